/*
 * Checks how a learner's record turns into what the learn screen shows: the panel for the next
 * step, the path of lessons, the parts of the course and the key caps of a lesson. Helpers build
 * the records, finished() by completing lessons one after another and leftAt() by adding a
 * checkpoint on top. The functions under test return plain data, which is flattened into text and
 * enums for comparison. Titles, counts and lesson order are taken from the real catalogue, so a
 * change there also changes what these tests must expect.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "course/course_parts.h"
#include "course/learning_path.h"
#include "course/lesson_catalogue.h"
#include "course/lesson_key_caps.h"
#include "course/next_step_panel.h"
#include "course/record_updates.h"
#include "keyboard/keyboard_layouts.h"

namespace keystrel::course {
namespace {

// A fixed time in UTC keeps the records the same on every run and in every time zone.
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

// Each completion works on the record returned by the one before, so the lessons add up. The
// default accuracy of 90 earns 2 stars, and the 96 used for a finished course earns 3.
LearningRecord finished(const QStringList& ids, double accuracy = 90, LearningRecord record = {}) {
  for (const QString& id : ids)
    record = completeLesson(record, id, accuracy, {}, kNow).record;
  return record;
}

// The count must not exceed the number of lessons in the catalogue, as first() requires.
QStringList lessonIds(int count) {
  QStringList ids;
  for (const Lesson& lesson : courseLessons().first(count))
    ids.append(lesson.id);
  return ids;
}

// The exercise number is the index to resume at and, because indexes start at 0, also the number
// of exercises already done: 3 shows as "Done 3 of 4 exercises".
LearningRecord leftAt(const QString& lessonId, int exercise, LearningRecord record) {
  return saveCheckpoint(record, Checkpoint{lessonId,
                                           static_cast<double>(exercise),
                                           40,
                                           2,
                                           {},
                                           QStringLiteral("2026-12-14T10:00:00.000Z")});
}

// A fact without a label gives its value alone, with no leading space.
QStringList factTexts(const NextStepPanel& panel) {
  QStringList texts;
  for (const LessonFact& fact : panel.facts)
    texts.append(fact.label.isEmpty() ? fact.value : fact.label + ' ' + fact.value);
  return texts;
}

// Here is tested before Done, so a lesson being replayed shows as the current place even though it
// is finished: markers(6, 4) gives four Done, Here, one Done and three Ahead. An empty here equals
// no index, which leaves the strip without a current place.
QList<CourseMarker> markers(int done, std::optional<int> here) {
  QList<CourseMarker> list;
  for (int i = 0; i < lessonCount(); ++i) {
    list.append(here == i  ? CourseMarker::Here
                : i < done ? CourseMarker::Done
                           : CourseMarker::Ahead);
  }
  return list;
}

// The facts end after the keys, with no "Pass at" entry for this lesson, unlike the later ones.
TEST(NextStepPanelTest, ANewLearnerIsOfferedTheFirstLessonWithoutAPassMark) {
  const NextStepPanel panel = nextStepPanel({});
  EXPECT_EQ(panel.lesson->id, "meet-the-keyboard");
  EXPECT_EQ(panel.eyebrow, "Start here");
  EXPECT_EQ(panel.line, "Find out which finger belongs on which key.");
  EXPECT_EQ(factTexts(panel), QStringList({"Lesson 1 of 10", "Beginner", "Keys 8"}));
  EXPECT_EQ(panel.markers, markers(0, 0));
  EXPECT_EQ(panel.markersName, "0 of 10 lessons completed");
  EXPECT_EQ(panel.buttonLabel, "Start lesson");
  EXPECT_EQ(panel.symbol, StepSymbol::Arrow);
}

TEST(NextStepPanelTest, MidCourseItContinuesOrResumes) {
  const LearningRecord three = finished(lessonIds(3));
  const NextStepPanel next = nextStepPanel(three);
  EXPECT_EQ(next.eyebrow, "Continue learning");
  EXPECT_EQ(next.lesson->id, "right-hand");
  EXPECT_EQ(factTexts(next), QStringList({"Lesson 4 of 10", "Beginner", "Keys 10", "Pass at 85%"}));
  // Three lessons done puts the learner at index 3, which is lesson 4.
  EXPECT_EQ(next.markers, markers(3, 3));
  EXPECT_EQ(next.buttonLabel, "Continue to next lesson");

  // Left partway through a lesson already finished once: resuming it comes first, and its
  // best shows.
  const NextStepPanel resumed = nextStepPanel(leftAt("top-row", 3, finished(lessonIds(6))));
  EXPECT_EQ(resumed.eyebrow, "Pick up where you left off");
  EXPECT_EQ(resumed.lesson->id, "top-row");
  EXPECT_EQ(factTexts(resumed),
            QStringList({"Lesson 5 of 10", "Beginner", "Keys 10", "Done 3 of 4 exercises",
                         "Pass at 85%", "Best 2 of 3 stars"}));
  // The accuracy of 90 from finished() gave 2 stars, and leaving the replay partway does not take
  // them away.
  EXPECT_EQ(resumed.facts.last().stars, 2);
  // The strip marks the resumed lesson 5 at index 4 and not the next unfinished one at index 6.
  EXPECT_EQ(resumed.markers, markers(6, 4));
  EXPECT_EQ(resumed.buttonLabel, "Resume lesson");
}

// With nothing left to continue, the panel falls back to the last lesson and a general line in
// place of the lesson's own.
TEST(NextStepPanelTest, AFinishedCourseOffersAReplayWithNoMarkerHere) {
  const NextStepPanel panel = nextStepPanel(finished(lessonIds(10), 96));
  EXPECT_EQ(panel.eyebrow, "Course complete");
  EXPECT_EQ(panel.lesson->id, "sentences");
  EXPECT_EQ(panel.line,
            "You have finished every lesson. Replay any of them to keep your hands sharp.");
  EXPECT_EQ(factTexts(panel).last(), "Best 3 of 3 stars");
  EXPECT_EQ(panel.markers, markers(10, std::nullopt));
  EXPECT_EQ(panel.buttonLabel, "Replay lesson");
  EXPECT_EQ(panel.symbol, StepSymbol::Replay);

  // Resuming after the course is done puts the lesson back on the strip.
  const NextStepPanel resumed = nextStepPanel(leftAt("home-row", 2, finished(lessonIds(10))));
  EXPECT_EQ(resumed.eyebrow, "Pick up where you left off");
  EXPECT_EQ(resumed.line, "The eight keys your fingers always come back to.");
  EXPECT_EQ(resumed.markers, markers(10, 1));
}

// The parts of a PathStep that expectSteps() compares, with the three possible texts reduced to
// the one that belongs to the step's form.
struct StepView {
  PathStepForm form;
  PathMarker marker;
  QString text;  // the locked text, the current button or the opener's last word
  bool railWalked;
};

// Reads only the text field that goes with each form, so the other two are not checked here.
std::vector<StepView> viewsOf(const LearningRecord& record) {
  std::vector<StepView> views;
  for (const PathStep& step : learningPath(record)) {
    const QString text = step.form == PathStepForm::Locked    ? step.lockedText
                         : step.form == PathStepForm::Current ? step.buttonLabel
                                                              : step.actionWord;
    views.push_back({step.form, step.marker, text, step.railWalked});
  }
  return views;
}

// The sizes are asserted first because the loop indexes both lists. A failed assertion leaves this
// helper only, and the calling test runs on.
void expectSteps(const LearningRecord& record, const std::vector<StepView>& expected) {
  const std::vector<StepView> views = viewsOf(record);
  ASSERT_EQ(views.size(), expected.size());
  for (size_t i = 0; i < views.size(); ++i) {
    // Names the lesson in a failure message; this relies on the path having its steps in catalogue
    // order.
    SCOPED_TRACE(courseLessons().at(static_cast<qsizetype>(i)).id.toStdString());
    EXPECT_EQ(views[i].form, expected[i].form);
    EXPECT_EQ(views[i].marker, expected[i].marker);
    EXPECT_EQ(views[i].text, expected[i].text);
    EXPECT_EQ(views[i].railWalked, expected[i].railWalked);
  }
}

constexpr auto kCurrent = PathStepForm::Current;
constexpr auto kLocked = PathStepForm::Locked;
constexpr auto kOpener = PathStepForm::Opener;
constexpr auto kTick = PathMarker::Tick;
constexpr auto kLock = PathMarker::Lock;
constexpr auto kNumber = PathMarker::Number;

// The rail stays unwalked even after the current step, since nothing has been finished yet.
TEST(LearningPathTest, ANewLearnerHasOneCurrentStepAndTheRestLocked) {
  const std::vector<StepView> views = viewsOf({});
  EXPECT_EQ(views[0].form, kCurrent);
  EXPECT_EQ(views[0].marker, kNumber);
  EXPECT_EQ(views[0].text, "Start lesson");
  EXPECT_EQ(views[1].text, "Locked. Finish Meet the keyboard to unlock this lesson.");
  for (size_t i = 1; i < views.size(); ++i) {
    EXPECT_EQ(views[i].form, kLocked);
    EXPECT_EQ(views[i].marker, kLock);
  }
  for (const StepView& view : views)
    EXPECT_FALSE(view.railWalked);
}

TEST(LearningPathTest, StepsTakeTheirFormFromTheirStateAndTheCheckpoint) {
  // Lessons 1 to 3 done, a replay of lesson 2 left at exercise 3 of 6: lesson 4 is current,
  // the rails are walked up to it and no further.
  const LearningRecord record = leftAt("home-row", 3, finished(lessonIds(3)));
  // The placeholder takes the title of the lesson just before the locked one, so lesson 5 waits
  // for Right hand, which is lesson 4.
  const QString locked = QStringLiteral("Locked. Finish %1 to unlock this lesson.");
  // The last value is about the rail leading on from a step. Lesson 3 has it set because the rail
  // reaches the current lesson 4, and lesson 4 does not because lesson 5 is locked. Lesson 2 stays
  // an opener with a tick while it is being replayed, and only its action word changes.
  expectSteps(record, {
                          {kOpener, kTick, "Replay", true},
                          {kOpener, kTick, "Resume, 3 of 6 done", true},
                          {kOpener, kTick, "Replay", true},
                          {kCurrent, kNumber, "Start lesson", false},
                          {kLocked, kLock, locked.arg("Right hand"), false},
                          {kLocked, kLock, locked.arg("Top row"), false},
                          {kLocked, kLock, locked.arg("Bottom row"), false},
                          {kLocked, kLock, locked.arg("The whole alphabet"), false},
                          {kLocked, kLock, locked.arg("Numbers"), false},
                          {kLocked, kLock, locked.arg("Capitals and Shift"), false},
                      });
  const PathStep replay = learningPath(record).at(1);
  EXPECT_EQ(replay.stars, 2);
  // The spoken name puts the number, title, description, result and action into one text, so the
  // stars and the progress are not left to the picture alone.
  EXPECT_EQ(replay.accessibleName,
            "Lesson 2: Home row. The eight keys your fingers always come back to. Completed, 2 "
            "of 3 stars. Resume, 3 of 6 done");
}

// The current step is the first lesson not yet finished, whatever was completed after it.
// Finishing lesson 3 still opens lesson 4, but as an ordinary opener.
TEST(LearningPathTest, TheCurrentStepResumesAndALessonDoneOutOfOrderIsAnOpener) {
  // Lesson 3 finished with lesson 2 never done (a record from elsewhere): lesson 2 is current,
  // lesson 4 open but not current, and the rail from 3 leads to an available step, unwalked.
  LearningRecord record = leftAt("home-row", 2, finished({"meet-the-keyboard", "left-hand"}));
  const QList<PathStep> steps = learningPath(record);
  EXPECT_EQ(steps[1].form, kCurrent);
  // A current step with a checkpoint says this on its button, while a finished one shows its
  // progress as the action word.
  EXPECT_EQ(steps[1].buttonLabel, "Resume lesson");
  EXPECT_EQ(steps[2].form, kOpener);
  EXPECT_EQ(steps[3].form, kOpener);
  EXPECT_EQ(steps[3].actionWord, "Start");
  // Lesson 4 was never completed, so the name goes from the description straight to the action,
  // with no result between them.
  EXPECT_EQ(steps[3].accessibleName,
            "Lesson 4: Right hand. Now the same for your right fingers. Start");
  EXPECT_TRUE(steps[0].railWalked);
  EXPECT_FALSE(steps[2].railWalked);
}

// Joining the parts' lessons must give the course order exactly, which rules out a lesson that is
// missing, repeated or out of place.
TEST(CoursePartsTest, EveryLessonBelongsToOnePartInOrder) {
  QStringList ids;
  QStringList lines;
  for (const CoursePart& part : courseParts()) {
    ids += part.lessonIds;
    lines.append(partLessonsLine(part));
  }
  EXPECT_EQ(ids, lessonIds(10));
  EXPECT_EQ(lines, QStringList({"Lessons 1 and 2", "Lessons 3 and 4", "Lessons 5 and 6", "Lesson 7",
                                "Lessons 8 and 9", "Lesson 10"}));
  // The course's own parts have one or two lessons, so a part made by hand covers the list with a
  // comma. The numbers are positions in the course and not within the part.
  EXPECT_EQ(partLessonsLine({"three", "Three", {"home-row", "left-hand", "right-hand"}}),
            "Lessons 2, 3 and 4");
}

// The lesson has 25 keys and the default limit is 10, which leaves 15 for the "+15" text. The
// accessible name goes past that limit: E is the eleventh key and is still read out, as are the
// last ones.
TEST(LessonKeyCapsTest, ShowsTheFirstKeysAndCountsTheRest) {
  const Lesson* alphabet = lessonById("full-keyboard");
  const LessonKeyCaps caps = lessonKeyCaps(alphabet->keys, keyboard::defaultLayout());
  ASSERT_EQ(caps.shown.size(), 10);
  EXPECT_EQ(caps.rest, 15);
  EXPECT_EQ(caps.restText, "+15");
  EXPECT_EQ(caps.shown[7].label, ";");
  EXPECT_EQ(caps.shown[7].finger, keyboard::Finger::RightPinky);
  EXPECT_TRUE(caps.accessibleName.startsWith("Keys: A, S, D, F, J, K, L, ;, Q, W, E"));
  EXPECT_TRUE(caps.accessibleName.endsWith("B, N, M."));

  // A limit above the number of keys shows them all and leaves the rest text empty, not "+0".
  const LessonKeyCaps all = lessonKeyCaps(alphabet->keys, keyboard::defaultLayout(), 30);
  EXPECT_EQ(all.shown.size(), 25);
  EXPECT_TRUE(all.restText.isEmpty());
}

}  // namespace
}  // namespace keystrel::course
