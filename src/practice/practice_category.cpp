/*
 * Holds the fixed catalogue of practice cards: the groups, and the categories that sit under them.
 * A category joins its group by repeating the group's id, such as "skill", so the two lists must
 * agree on those texts. Each category also carries its keys and a build, which picks between key
 * patterns, words and sentences. Callers get references to the shared lists, or a pointer into one
 * when they look a category up by id.
 */
#include "practice/practice_category.h"

#include "course/key_groups.h"

namespace keystrel::practice {

using course::KeyGroups::allLetters;

const QList<PracticeGroup>& practiceGroups() {
  // Built at the first call and kept until the program ends; the language makes that happen once
  // even if several threads call together.
  static const QList<PracticeGroup> kGroups{
      {QStringLiteral("skill"), QStringLiteral("Practice by keyboard row"),
       QStringLiteral("Drill one row at a time, or the number row's long reaches.")},
      {QStringLiteral("hand"), QStringLiteral("Practice by hand"),
       QStringLiteral("Keep each finger in its own column, one hand at a time.")},
      {QStringLiteral("real"), QStringLiteral("Build real typing"),
       QStringLiteral("Words and sentences, where typing starts to feel like writing.")},
  };
  return kGroups;
}

const QList<PracticeCategory>& practiceCategories() {
  // Ids must stay unique, as the lookup below stops at the first match. The two hand categories
  // share out the 26 letters and the semicolon without overlap, 15 keys to the left and 12 to the
  // right, so a key moved between them has to leave one list and join the other.
  static const QList<PracticeCategory> kCategories{
      {QStringLiteral("home-row"), QStringLiteral("Home row"),
       QStringLiteral("A S D F and J K L ;"),
       QStringLiteral("Drill the eight keys your fingers rest on. The home row is the reference "
                      "point every other reach returns to, so it is worth revisiting however "
                      "experienced you are."),
       QStringLiteral("skill"), course::KeyGroups::home, PracticeBuild::Keys},
      {QStringLiteral("top-row"), QStringLiteral("Top row"), QStringLiteral("Q W E R T Y U I O P"),
       QStringLiteral("Practise reaching up from the home row and coming straight back down "
                      "again."),
       QStringLiteral("skill"), course::KeyGroups::topRow, PracticeBuild::Keys},
      {QStringLiteral("bottom-row"), QStringLiteral("Bottom row"), QStringLiteral("Z X C V B N M"),
       QStringLiteral("The bottom row asks for shorter but more awkward reaches, and it is where "
                      "most people fall back on the wrong finger."),
       QStringLiteral("skill"), course::KeyGroups::bottomRow, PracticeBuild::Keys},
      {QStringLiteral("numbers"), QStringLiteral("Numbers"), QStringLiteral("1 through 0"),
       QStringLiteral("The longest reaches on the keyboard, and the ones most typists never "
                      "learn without looking down."),
       QStringLiteral("skill"), course::KeyGroups::digits, PracticeBuild::Keys},
      {QStringLiteral("left-hand"),
       QStringLiteral("Left hand"),
       QStringLiteral("Everything your left fingers own"),
       QStringLiteral("Work the left hand on its own so each finger keeps to its own column."),
       QStringLiteral("hand"),
       {"q", "w", "e", "r", "t", "a", "s", "d", "f", "g", "z", "x", "c", "v", "b"},
       PracticeBuild::Keys},
      {QStringLiteral("right-hand"),
       QStringLiteral("Right hand"),
       QStringLiteral("Everything your right fingers own"),
       QStringLiteral("Work the right hand on its own, mirroring the left-hand drill."),
       QStringLiteral("hand"),
       {"y", "u", "i", "o", "p", "h", "j", "k", "l", ";", "n", "m"},
       PracticeBuild::Keys},
      {QStringLiteral("words"), QStringLiteral("Common words"), QStringLiteral("Everyday English"),
       QStringLiteral("Practise on real words rather than key patterns, which is where typing "
                      "starts to feel like writing."),
       QStringLiteral("real"), allLetters, PracticeBuild::Words},
      {QStringLiteral("sentences"), QStringLiteral("Sentences"),
       QStringLiteral("Capitals, spaces and full stops"),
       QStringLiteral("Full sentences with punctuation and capital letters, using Shift on the "
                      "opposite hand."),
       QStringLiteral("real"), allLetters, PracticeBuild::Sentences},
  };
  return kCategories;
}

// Searches in list order, so "numbers" is found at the fourth entry. The pointer leads into the
// shared list: it stays good while the program runs, and the caller must not delete it. An id that
// matches nothing, the empty one included, gives null, so callers check before use.
const PracticeCategory* practiceCategoryById(const QString& id) {
  for (const PracticeCategory& category : practiceCategories())
    if (category.id == id) return &category;
  return nullptr;
}

}  // namespace keystrel::practice
