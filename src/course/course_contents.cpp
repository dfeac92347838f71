/*
 * Builds the ten lessons of the course for one keyboard layout. buildLessons resolves the key
 * groups into the layout's characters once, then hands them to the lesson functions that need
 * them. Each lesson after the first names the one before it as its requirement, and this chain
 * decides what lessonStatus unlocks. Lesson ids also key the learner's results and are repeated in
 * courseParts, so renaming one separates it from both. Exercise positions matter too, because a
 * checkpoint stores an index into the list.
 */
#include "course/course_contents.h"

#include "course/drills.h"
#include "course/key_groups.h"
#include "course/key_names.h"
#include "keyboard/character_targets.h"
#include "keyboard/layout_keys.h"

namespace keystrel::course {
namespace {

using keyboard::KeyboardLayout;

// The prompts for the three exercises of threeStepSet, in the order the learner meets them.
// Callers fill it by position, so reordering the fields would swap prompts without an error.
struct ThreeStepPrompts {
  QString repeat;
  QString alternate;
  QString mixed;
};

// Three drills over one list of characters: each key repeated, neighbours in turn, and
// random groups seeded by the set's name.
QList<Exercise> threeStepSet(const QString& name, const QStringList& characters,
                             const ThreeStepPrompts& prompts) {
  // The name prefixes the ids: "top-row" gives top-row-repeat, top-row-alternate and
  // top-row-mixed. The mixed drill takes its own id as the seed, so a new name can change its text
  // as well as its id.
  return {
      {name + QStringLiteral("-repeat"),
       ExerciseKind::Drill,
       repeatDrill(characters),
       prompts.repeat,
       {}},
      {name + QStringLiteral("-alternate"),
       ExerciseKind::Drill,
       alternateDrill(characters),
       prompts.alternate,
       {}},
      {name + QStringLiteral("-mixed"),
       ExerciseKind::Drill,
       mixedDrill(characters, name + QStringLiteral("-mixed")),
       prompts.mixed,
       {}},
  };
}

// The characters of the lesson's key groups on one layout.
struct LayoutCharacters {
  explicit LayoutCharacters(const KeyboardLayout& layout)
      : layout(layout)
      , leftHome(of(KeyGroups::leftHome))
      , rightHome(of(KeyGroups::rightHome))
      , home(of(KeyGroups::home))
      , topRow(of(KeyGroups::topRow))
      , bottomRow(of(KeyGroups::bottomRow))
      , allLetters(of(KeyGroups::allLetters)) {}

  // Takes codes that name keys, such as "f" and "j", and gives what those keys type on this
  // layout.
  QStringList of(const QStringList& codes) const { return keyboard::baseCharacters(codes, layout); }

  // Declared first because members initialise in declaration order and of() reads it for each list
  // below. Being a reference, it needs the caller's layout to outlive this object.
  const KeyboardLayout& layout;
  QStringList leftHome;
  QStringList rightHome;
  QStringList home;
  QStringList topRow;
  QStringList bottomRow;
  QStringList allLetters;
};

// The only lesson that requires nothing, so lessonStatus gives Available for it on an empty
// record. Its one exercise has an empty text, as there is nothing set to type. It can have no
// resumable checkpoint, since the index would have to be at least 1 and also below the size, which
// is 1.
Lesson meetTheKeyboard() {
  return {
      "meet-the-keyboard",
      1,
      "Meet the keyboard",
      "Find out which finger belongs on which key.",
      "An introduction to the keyboard and the eight fingers that type on it. Press any key and "
      "see which finger it belongs to, with no clock and nothing to get wrong.",
      Difficulty::Beginner,
      std::nullopt,
      KeyGroups::home,
      {"Every key on the keyboard belongs to one finger.",
       "Press any key you like. The keyboard will light up the key and the hand below will raise "
       "the finger that presses it.",
       "Nothing is being timed and nothing here is wrong. Have a look around, then move on when "
       "you are ready."},
      {{"explore",
        ExerciseKind::Explore,
        {},
        "Press any key to see which finger it belongs to.",
        {}}},
      0,
  };
}

// Widens step by step: index fingers, then each hand, then the whole row in mixed order, then
// words. The %1 and %2 places in the texts are filled from the same character lists as the drills,
// so the keys named there are the ones the learner is asked to type.
Lesson homeRow(const LayoutCharacters& characters) {
  // The codes name keys, not characters, so they pass through of() before a drill uses them.
  const QStringList indexKeys = characters.of({"f", "j"});
  return {
      "home-row",
      2,
      "Home row",
      "The eight keys your fingers always come back to.",
      QStringLiteral("Learn the home row: %1 for the left hand, %2 for the right. These are the "
                     "keys your fingers rest on and return to after every reach.")
          .arg(keyNameList(characters.leftHome), keyNameList(characters.rightHome)),
      Difficulty::Beginner,
      "meet-the-keyboard",
      KeyGroups::home,
      {QStringLiteral("Rest your left fingers on %1. Rest your right fingers on %2.")
           .arg(keyNameList(characters.leftHome),
                keyNameList(characters.rightHome, SemicolonName::WithArticle)),
       "Feel for the small bumps on F and J. They are there so you can find your place without "
       "looking down.",
       "After every key you press, bring the finger straight back to its home key."},
      {
          {"home-index",
           ExerciseKind::Drill,
           repeatDrill(indexKeys, 6),
           "Start with your index fingers. Feel the bump on each key.",
           {}},
          {"home-index-alt",
           ExerciseKind::Drill,
           alternateDrill(indexKeys, 4),
           "Now swap between them without looking down.",
           {}},
          {"home-left",
           ExerciseKind::Drill,
           repeatDrill(characters.leftHome),
           QStringLiteral("Your left hand: %1.").arg(keyNameSeries(characters.leftHome)),
           {}},
          {"home-right",
           ExerciseKind::Drill,
           repeatDrill(characters.rightHome),
           QStringLiteral("Your right hand: %1.").arg(keyNameList(characters.rightHome)),
           {}},
          {"home-all",
           ExerciseKind::Drill,
           mixedDrill(characters.home, "home-all"),
           "All eight together. Take your time.",
           {}},
          {"home-words",
           ExerciseKind::Words,
           wordDrill(characters.home, "home-words", 10),
           "Real words, made only from the home row.",
           {}},
      },
      85,
  };
}

// The lesson's ten key codes include c and v, but the drills use only the other eight. The key
// list holds the codes as they are, while the drills get the layout's characters, so on some
// layouts the two can differ.
Lesson leftHand(const LayoutCharacters& characters) {
  return {
      "left-hand",
      3,
      "Left hand",
      "Give your left fingers keys of their own.",
      "Practise the left hand on its own, so each finger learns the keys it owns before both "
      "hands work together.",
      Difficulty::Beginner,
      "home-row",
      {"a", "s", "d", "f", "g", "e", "r", "t", "c", "v"},
      {"Your left hand covers the left half of the keyboard.",
       "Each finger has its own column of keys running from top to bottom.",
       "Your index finger does the most work: it covers two columns."},
      threeStepSet("left-hand", characters.of({"a", "s", "d", "f", "g", "e", "r", "t"}),
                   {"One key at a time, left hand only.", "Move between neighbouring keys.",
                    "Now in any order."}),
      85,
  };
}

// Mirrors leftHand: ten key codes, of which n and m stay out of the drills. The code ";" goes
// through of() as well, because the key in that place may type another character, such as ö on a
// German keyboard, and the name in the text has to follow it.
Lesson rightHand(const LayoutCharacters& characters) {
  return {
      "right-hand",
      4,
      "Right hand",
      "Now the same for your right fingers.",
      "Practise the right hand on its own, mirroring the left-hand lesson so both hands learn "
      "their own territory.",
      Difficulty::Beginner,
      "left-hand",
      {"j", "k", "l", ";", "h", "u", "i", "o", "n", "m"},
      {"Your right hand covers the right half of the keyboard.",
       "Your right index finger reaches for H and U as well as J and N.",
       QStringLiteral("Your right little finger handles %1 and everything to the right of it.")
           .arg(keyNameList(characters.of({";"}), SemicolonName::WithArticle))},
      threeStepSet("right-hand", characters.of({"j", "k", "l", ";", "h", "u", "i", "o"}),
                   {"One key at a time, right hand only.", "Move between neighbouring keys.",
                    "Now in any order."}),
      85,
  };
}

// The exercises are put together before the lesson, because a word drill has to follow the three
// that threeStepSet returns.
Lesson topRow(const LayoutCharacters& characters) {
  QList<Exercise> exercises = threeStepSet(
      "top-row", characters.topRow,
      {"Reach up and come back after every key.", "Move along the row.", "Any key, in any order."});
  // The joined lists let the words draw on both rows, as the prompt says. Appended last, this
  // exercise has index 3, so a checkpoint on it means that three are done.
  exercises.append({"top-row-words",
                    ExerciseKind::Words,
                    wordDrill(characters.home + characters.topRow, "top-row-words", 12),
                    "Words using the two rows you know.",
                    {}});
  return {
      "top-row",
      5,
      "Top row",
      "Reach up, then come straight back.",
      QStringLiteral("Learn the row above the home row: %1. The important habit is returning each "
                     "finger to its home key after the reach.")
          .arg(keyNameList(characters.topRow)),
      Difficulty::Beginner,
      "right-hand",
      KeyGroups::topRow,
      {"The top row sits just above your home keys.",
       "Reach up with one finger, press, and bring it straight back down.",
       "Keep your other fingers resting on their home keys while you reach."},
      exercises,
      85,
  };
}

// Has the same shape as topRow, but the word drill now gets all letters instead of two rows,
// because this lesson completes the three letter rows.
Lesson bottomRow(const LayoutCharacters& characters) {
  QList<Exercise> exercises = threeStepSet(
      "bottom-row", characters.bottomRow,
      {"Reach down, then straight back up.", "Move between the keys.", "Any key, in any order."});
  exercises.append({"bottom-row-words",
                    ExerciseKind::Words,
                    wordDrill(characters.allLetters, "bottom-row-words", 12),
                    "Words using every letter you have learned.",
                    {}});
  return {
      "bottom-row",
      6,
      "Bottom row",
      "The row below, and the trickiest reaches.",
      QStringLiteral("Learn %1. These reaches are shorter but more awkward, and they are where "
                     "most people pick up bad habits.")
          .arg(keyNameList(characters.bottomRow)),
      Difficulty::Beginner,
      "top-row",
      KeyGroups::bottomRow,
      {"The bottom row sits below your home keys.",
       "These are short reaches, but they twist the hand more than the top row does.",
       "Move only the finger that owns the key, and let the rest stay put."},
      exercises,
      85,
  };
}

// Has no three-step set, only one mixed drill and then two word drills. The word drills share
// their letters and count and differ only in the id they pass, so that string is what can tell
// their texts apart.
Lesson fullKeyboard(const LayoutCharacters& characters) {
  const QStringList& letters = characters.allLetters;
  return {
      "full-keyboard",
      7,
      "The whole alphabet",
      "Every letter, all three rows together.",
      "Bring all three letter rows together and type using the full alphabet, with each finger "
      "keeping to the keys it owns.",
      Difficulty::Intermediate,
      "bottom-row",
      KeyGroups::allLetters,
      {"You now know every letter on the keyboard.",
       "This lesson mixes all three rows, so your fingers have to find their own keys without a "
       "pattern to follow.",
       "Accuracy matters more than speed here. Slow down wherever you need to."},
      {
          {"full-mixed",
           ExerciseKind::Drill,
           mixedDrill(letters, "full-mixed", 10),
           "Letters from every row, in no particular order.",
           {}},
          {"full-words-1",
           ExerciseKind::Words,
           wordDrill(letters, "full-words-1", 14),
           "Common words, using the whole alphabet.",
           {}},
          {"full-words-2",
           ExerciseKind::Words,
           wordDrill(letters, "full-words-2", 14),
           "Keep going. Let your fingers find the keys.",
           {}},
      },
      88,
  };
}

// Takes no layout characters, so it reads the same on every layout. KeyGroups::digits serves
// twice, as the lesson's key codes and as the characters to type, which works because a digit
// key's code is the digit itself.
Lesson numbers() {
  return {
      "numbers",
      8,
      "Numbers",
      "The longest reach on the keyboard.",
      "Learn the number row. These are the furthest reaches your fingers make, and the ones most "
      "typists never learn properly.",
      Difficulty::Intermediate,
      "full-keyboard",
      KeyGroups::digits,
      {"The number row sits above the top row: the longest reach your fingers make.",
       "Each number belongs to the same finger as the letters below it.",
       "Most people look down for numbers. Learning them properly is what stops that."},
      // The digits themselves, also where the layout needs Shift for them.
      threeStepSet("numbers", KeyGroups::digits,
                   {"One number at a time.", "Move between neighbouring numbers.",
                    "Any number, in any order."}),
      85,
  };
}

// The drill is written for US keys and translated, so it follows the keys to whatever the layout
// types there. The word exercise is fixed text instead and stays the same on every layout.
Lesson capitals(const LayoutCharacters& characters) {
  return {
      "capitals",
      9,
      "Capitals and Shift",
      "Use the opposite hand for Shift.",
      "Learn to type capital letters using the Shift key on the opposite hand, which keeps both "
      "hands balanced instead of contorting one.",
      Difficulty::Intermediate,
      "numbers",
      KeyGroups::allLetters,
      {"A capital letter needs Shift held down at the same time.",
       "Always use the Shift key on the opposite side to the letter: left Shift for a letter "
       "typed with your right hand, and the other way round.",
       "Watch the hand guide. It lights the little finger holding Shift as well as the finger "
       "pressing the letter."},
      {
          {"capitals-drill",
           ExerciseKind::Drill,
           keyboard::translateFromUs("Aa Ss Dd Ff Jj Kk Ll Gg Hh Ee Rr Uu Ii Oo",
                                     characters.layout),
           "A capital, then the same letter in lower case.",
           {}},
          {"capitals-words",
           ExerciseKind::Words,
           "The Quick Brown Fox Jumps Over A Lazy Dog And Runs Far Away Home",
           "Capital at the start of every word.",
           {}},
      },
      85,
  };
}

// Independent of the layout. The second argument of sentenceDrill is the number of sentences, and
// the first prompt says "Two", so changing that count means changing the prompt with it.
Lesson sentences() {
  return {
      "sentences",
      10,
      "Real sentences",
      "Put it all together with punctuation.",
      "Type complete sentences with capitals, spaces and full stops. This is the point at which "
      "typing stops being an exercise and starts being useful.",
      Difficulty::Advanced,
      "capitals",
      KeyGroups::allLetters,
      {"Everything comes together here: letters, capitals, spaces and punctuation.",
       "Your thumbs press the space bar. Either one will do, whichever feels natural.",
       "Read a word ahead of the one you are typing. It is what makes typing feel smooth."},
      {
          {"sentences-1",
           ExerciseKind::Sentence,
           sentenceDrill("sentences-1", 2),
           "Two short sentences. Mind the capital letters.",
           {}},
          {"sentences-2",
           ExerciseKind::Sentence,
           sentenceDrill("sentences-2", 3),
           "A little longer this time.",
           {}},
      },
      90,
  };
}

}  // namespace

// The list order is the course order and has to match the order numbers 1 to 10 and the chain of
// requirements, because currentLesson picks the first lesson without a result. With a lesson
// placed ahead of the one it requires, that pick could be a locked lesson. The characters are
// worked out once here and shared by the seven lessons that take them.
QList<Lesson> buildLessons(const KeyboardLayout& layout) {
  const LayoutCharacters characters(layout);
  return {
      meetTheKeyboard(),    homeRow(characters),   leftHand(characters),     rightHand(characters),
      topRow(characters),   bottomRow(characters), fullKeyboard(characters), numbers(),
      capitals(characters), sentences(),
  };
}

}  // namespace keystrel::course
