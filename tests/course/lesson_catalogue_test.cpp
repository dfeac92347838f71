/*
 * Pins down the course text for several keyboard layouts: the exact drill strings, the prose that
 * names keys, and the structure that has to match across layouts. Two parameterised suites look up
 * one exercise or one lesson per table row and compare a single string with it. The plain tests
 * then walk through the layouts, check that a layout's lessons are built once and kept, and cover
 * lookup by id. The helpers hand out pointers into those kept lists, so the string checks rely on
 * the lists staying in place.
 */
#include "course/lesson_catalogue.h"

#include <gtest/gtest.h>

#include "keyboard/keyboard_layouts.h"

namespace keystrel::course {
namespace {

// Searches by exercise id across the lessons of one layout, so a table row need not say which
// lesson the exercise is in. The returned pointer outlives the call only because lessonsForLayout
// returns a reference to a list that stays alive; with a list returned by value it would dangle.
// An id that matches nothing gives null.
const Exercise* findExercise(const QString& layoutId, const QString& exerciseId) {
  for (const Lesson& lesson : lessonsForLayout(keyboard::layoutById(layoutId))) {
    for (const Exercise& exercise : lesson.exercises) {
      if (exercise.id == exerciseId) return &exercise;
    }
  }
  return nullptr;
}

// One exercise on one layout, with the whole text it must produce, spaces included.
struct ContentCase {
  QString layout;
  QString exercise;
  QString content;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so it must stay in the same
// namespace as ContentCase. It leaves out the content, which EXPECT_EQ already prints on a
// mismatch.
void PrintTo(const ContentCase& c, std::ostream* out) {
  *out << c.layout.toStdString() << " " << c.exercise.toStdString();
}

class ExerciseContentTest : public ::testing::TestWithParam<ContentCase> {};

// The fatal null check comes first, so a renamed or removed exercise fails by itself instead of
// crashing the whole run at the dereference below.
TEST_P(ExerciseContentTest, ComesOutExactly) {
  const ContentCase& c = GetParam();
  const Exercise* exercise = findExercise(c.layout, c.exercise);
  ASSERT_NE(exercise, nullptr);
  EXPECT_EQ(exercise->content, c.content);
}

// The strings are compared in full, so a change in how a drill is put together shows up here, even
// if the new text is just as good to type. Rows for other layouts show the same exercise following
// the key positions: home-right ends in ";;;;" on us but in "mmmm" on fr, capitals-drill starts
// with "Aa" on us and "Qq" on fr, and the German top row has "zzzz" between "tttt" and "uuuu".
INSTANTIATE_TEST_SUITE_P(
    Layouts, ExerciseContentTest,
    ::testing::Values(
        ContentCase{"us", "home-index", "ffffff jjjjjj"},
        ContentCase{"us", "home-index-alt", "fjfjfjfj jfjfjfjf jfjfjfjf fjfjfjfj"},
        ContentCase{"us", "home-left", "aaaa ssss dddd ffff"},
        ContentCase{"us", "home-right", "jjjj kkkk llll ;;;;"},
        ContentCase{"us", "home-all", "ssas ;lss ;;l; skss ldsa afa; fssj kslf"},
        ContentCase{"us", "home-words", "asks ala a salad alfalfa flask flask falls skald flask"},
        ContentCase{"us", "left-hand-repeat", "aaaa ssss dddd ffff gggg eeee rrrr tttt"},
        ContentCase{
            "us", "left-hand-alternate",
            "asas sasa sdsd dsds dfdf fdfd fgfg gfgf gege egeg erer rere rtrt trtr tata atat"},
        ContentCase{"us", "left-hand-mixed", "sgse tddt afrd fatd dfgs ffff rdsd sead"},
        ContentCase{"us", "right-hand-repeat", "jjjj kkkk llll ;;;; hhhh uuuu iiii oooo"},
        ContentCase{"us", "right-hand-mixed", "o;kh kiil i;kl olhi ouhu illi ihju ujkj"},
        ContentCase{"us", "top-row-mixed", "tqep peoo yqei ypyw oyqe ruto truw reeu"},
        ContentCase{"us", "top-row-words",
                    "paper would a sure dark party letter less would like draw last"},
        ContentCase{"us", "bottom-row-alternate",
                    "zxzx xzxz xcxc cxcx cvcv vcvc vbvb bvbv bnbn nbnb nmnm mnmn mzmz zmzm"},
        ContentCase{"us", "bottom-row-mixed", "vccb bccn czbc mvvc vzzn xnvz xznc mznz"},
        ContentCase{"us", "bottom-row-words",
                    "picture time line very many sound sentence walk from around sell leave"},
        ContentCase{"us", "full-mixed", "twyq xjri robq yrpb wqdu txnl bnei efcy ;okn ajuk"},
        ContentCase{"us", "full-words-1",
                    "stood instead important party stop over cannot could name inside deep miss "
                    "upon important"},
        ContentCase{"us", "full-words-2",
                    "was know after want cannot love does as would quiet alfalfa quick from about"},
        ContentCase{"us", "numbers-alternate",
                    "1212 2121 2323 3232 3434 4343 4545 5454 5656 6565 6767 7676 7878 8787 8989 "
                    "9898 9090 0909 0101 1010"},
        ContentCase{"us", "numbers-mixed", "3811 4037 7385 5907 8333 8983 1097 6140"},
        ContentCase{"us", "sentences-1",
                    "We walk to the river every morning. They found the old map under the table."},
        ContentCase{"us", "sentences-2",
                    "The train was late again this morning. She plays the same song until it is "
                    "right. Practice a little every day and it sticks."},
        ContentCase{"us", "capitals-drill", "Aa Ss Dd Ff Jj Kk Ll Gg Hh Ee Rr Uu Ii Oo"},
        ContentCase{"fr", "home-right", "jjjj kkkk llll mmmm"},
        ContentCase{"fr", "home-words", "klqf mfmk mmfd jjls ddfs mfkq sldj jkfd ssfk mkjl"},
        ContentCase{"fr", "capitals-drill", "Qq Ss Dd Ff Jj Kk Ll Gg Hh Ee Rr Uu Ii Oo"},
        ContentCase{"fr", "numbers-repeat", "1111 2222 3333 4444 5555 6666 7777 8888 9999 0000"},
        ContentCase{"de", "top-row-repeat", "qqqq wwww eeee rrrr tttt zzzz uuuu iiii oooo pppp"},
        ContentCase{"de", "capitals-words",
                    "The Quick Brown Fox Jumps Over A Lazy Dog And Runs Far Away Home"}));

// The text member is a function that picks one string out of a lesson, which lets a single test
// body check descriptions, intro lines and prompts alike. The name also becomes part of the test's
// name, so it must be unique in the table and made of letters, digits or underscores.
struct TextCase {
  const char* name;
  QString layout;
  QString lesson;
  std::function<QString(const Lesson&)> text;
  QString expected;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

class LessonTextTest : public ::testing::TestWithParam<TextCase> {};

// Here lessonById gets the layout as a second argument; the lookup test further down leaves it
// out.
TEST_P(LessonTextTest, NamesTheLayoutsKeys) {
  const TextCase& c = GetParam();
  const Lesson* lesson = lessonById(c.lesson, keyboard::layoutById(c.layout));
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(c.text(*lesson), c.expected);
}

QString description(const Lesson& lesson) {
  return lesson.description;
}
QString firstIntro(const Lesson& lesson) {
  return lesson.intro.at(0);
}
// Reads the third intro line by a fixed index, so it suits only lessons that have at least three;
// at() has no fallback for a missing element.
QString lastIntro(const Lesson& lesson) {
  return lesson.intro.at(2);
}
// The index is captured by value because the returned function runs long after this call has
// ended. It counts from zero, so prompt(2) reads the third exercise.
std::function<QString(const Lesson&)> prompt(int exercise) {
  return [exercise](const Lesson& lesson) { return lesson.exercises.at(exercise).prompt; };
}

// The rows cover the ways a list of keys is written: "A, S, D and F" within a sentence, "A, S, D,
// F" with commas alone, and the semicolon spelled out as a word. The other layouts check that the
// names come from the layout: M closes the French home row, Ö is the German little finger's key,
// and the Turkish dotless i is named by its capital, I.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LessonTextTest,
    ::testing::Values(
        TextCase{"HomeRowDescription", "us", "home-row", description,
                 "Learn the home row: A, S, D and F for the left hand, J, K, L and semicolon for "
                 "the right. These are the keys your fingers rest on and return to after every "
                 "reach."},
        TextCase{"HomeRowIntro", "us", "home-row", firstIntro,
                 "Rest your left fingers on A, S, D and F. Rest your right fingers on J, K, L and "
                 "the semicolon."},
        TextCase{"LeftHandPromptWithCommasAlone", "us", "home-row", prompt(2),
                 "Your left hand: A, S, D, F."},
        TextCase{"RightHandPrompt", "us", "home-row", prompt(3),
                 "Your right hand: J, K, L and semicolon."},
        TextCase{"LittleFingerKey", "us", "right-hand", lastIntro,
                 "Your right little finger handles the semicolon and everything to the right of "
                 "it."},
        TextCase{"TopRowDescription", "us", "top-row", description,
                 "Learn the row above the home row: Q, W, E, R, T, Y, U, I, O and P. The "
                 "important habit is returning each finger to its home key after the reach."},
        TextCase{"BottomRowDescription", "us", "bottom-row", description,
                 "Learn Z, X, C, V, B, N and M. These reaches are shorter but more awkward, and "
                 "they are where most people pick up bad habits."},
        TextCase{"FrenchHomeRowIntro", "fr", "home-row", firstIntro,
                 "Rest your left fingers on Q, S, D and F. Rest your right fingers on J, K, L and "
                 "M."},
        TextCase{"GermanLittleFingerKey", "de", "right-hand", lastIntro,
                 "Your right little finger handles Ö and everything to the right of it."},
        TextCase{"TurkishDotlessIIsNamedI", "tr", "top-row", description,
                 "Learn the row above the home row: Q, W, E, R, T, Y, U, I, O and P. The important "
                 "habit is returning each finger to its home key after the reach."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LessonCatalogueTest, IsTheSameCourseOnEveryLayout) {
  // Exercises per lesson in course order, one entry for each of the ten lessons. A lesson added to
  // the course needs an entry here too, since the loop indexes this list by lesson position.
  const QList<int> exerciseCounts{1, 6, 3, 3, 4, 4, 3, 3, 2, 2};
  for (const keyboard::KeyboardLayout& layout : keyboard::keyboardLayouts()) {
    const QList<Lesson>& lessons = lessonsForLayout(layout);
    // Fatal, because the loop below uses the same index for this layout's list and for the default
    // layout's list.
    ASSERT_EQ(lessons.size(), lessonCount()) << layout.id.toStdString();
    for (qsizetype i = 0; i < lessons.size(); ++i) {
      const Lesson& lesson = lessons.at(i);
      const Lesson& us = courseLessons().at(i);
      // Order counts from one while the list counts from zero, so the lesson at index 0 has order
      // 1.
      EXPECT_EQ(lesson.order, i + 1);
      EXPECT_EQ(lesson.id, us.id);
      EXPECT_EQ(lesson.requiredLesson, us.requiredLesson);
      // The keys are the same on every layout, even where the texts differ. They identify
      // positions by the default layout's characters, and the label for a given layout is worked
      // out when they are shown.
      EXPECT_EQ(lesson.keys, us.keys);
      EXPECT_EQ(lesson.passingAccuracy, us.passingAccuracy);
      EXPECT_EQ(lesson.exercises.size(), exerciseCounts.at(i)) << lesson.id.toStdString();
      for (const Exercise& exercise : lesson.exercises) {
        // A drill text never starts, ends or doubles a space.
        EXPECT_EQ(exercise.content, exercise.content.simplified())
            << layout.id.toStdString() << " " << exercise.id.toStdString();
        // Checks both directions: an Explore exercise must have no text, and an exercise of
        // another kind must have some.
        EXPECT_EQ(exercise.content.isEmpty(), exercise.kind == ExerciseKind::Explore)
            << layout.id.toStdString() << " " << exercise.id.toStdString();
      }
    }
  }
}

// Compares addresses, not contents: equal copies would fail. Callers such as findExercise keep
// pointers into the list, so a second request must not rebuild it.
TEST(LessonCatalogueTest, KeepsEachLayoutsLessonsOnceBuilt) {
  const keyboard::KeyboardLayout& french = keyboard::layoutById(QStringLiteral("fr"));
  EXPECT_EQ(&lessonsForLayout(french), &lessonsForLayout(french));
  EXPECT_EQ(&courseLessons(), &lessonsForLayout(keyboard::defaultLayout()));
}

// Null has two meanings for nextLesson: "sentences" is the last lesson and has no successor, while
// an unknown id has no place in the course at all. Neither wraps round to the first lesson.
TEST(LessonCatalogueTest, FindsLessonsAndTheirSuccessors) {
  ASSERT_NE(nextLesson("meet-the-keyboard"), nullptr);
  EXPECT_EQ(nextLesson("meet-the-keyboard")->id, "home-row");
  EXPECT_EQ(nextLesson("sentences"), nullptr);
  EXPECT_EQ(nextLesson("no-such-lesson"), nullptr);
  EXPECT_EQ(lessonById("no-such-lesson"), nullptr);
  ASSERT_NE(lessonById("left-hand"), nullptr);
  EXPECT_EQ(lessonById("left-hand")->title, "Left hand");
}

}  // namespace
}  // namespace keystrel::course
