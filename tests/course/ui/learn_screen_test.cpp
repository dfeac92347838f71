/*
 * Drives the learn screen as a learner would and reads back its labels, accessible names and the
 * place it navigates to. The screen is built on a set of test services, and the tests change the
 * record or the layout through those services, not through the screen. The progress, next step,
 * path and curriculum parts are then expected to agree with the new state. Only the keyboard test
 * shows the window, since it depends on real focus.
 */
#include "course/ui/learn_screen.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "course/ui/course_guide.h"
#include "course/ui/course_progress_view.h"
#include "course/ui/curriculum_part_panel.h"
#include "course/ui/curriculum_tab.h"
#include "course/ui/curriculum_tabs.h"
#include "course/ui/learning_path_view.h"
#include "course/ui/lesson_key_list.h"
#include "course/ui/next_step_card.h"
#include "course/ui/path_step_button.h"
#include "course/ui/star_rating.h"
#include "course/ui/step_button.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/interface_preferences.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/text_link.h"
#include "support/shell_services.h"

namespace keystrel::course::ui {
namespace {

// The texts of the widget's labels, in the order they were made.
QStringList textsIn(const QWidget* widget) {
  QStringList texts;
  // The search goes through nested widgets too, so a text counts wherever it sits inside the part.
  for (const QLabel* label : widget->findChildren<QLabel*>())
    texts.append(label->text());
  return texts;
}

// Returns the name given to assistive technology, which can say more than the visible text: the
// title "Meet the keyboard" is read as "Lesson 1: Meet the keyboard".
QString readName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class LearnScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* column = new QVBoxLayout(&window);
    screen = new LearnScreen(services.context);
    // Adding the screen to the layout makes the window its parent, so the window deletes it and
    // the screen member is only a borrowed pointer.
    column->addWidget(screen);
  }
  // Key focus needs an active window, so a test that relies on focusWidget() calls this first.
  void showWindow() {
    window.resize(1280, 2400);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void settle() {
    QApplication::processEvents();
    services.tasks.runAll();
  }

  // Declared before the window so that it is destroyed after it: the screen, a child of the
  // window, was built on this context.
  testing::ShellServices services;
  QWidget window;
  LearnScreen* screen = nullptr;
};

TEST_F(LearnScreenTest, ANewLearnerStartsAtTheFirstLessonWithEveryOtherLocked) {
  EXPECT_TRUE(textsIn(screen->progress()).contains("0 of 10 lessons"));
  EXPECT_TRUE(textsIn(screen->progress()).contains("0%"));
  // Ten lessons with at most three stars each make 30.
  EXPECT_TRUE(textsIn(screen->progress()).contains("0 of 30 stars earned"));

  NextStepCard* next = screen->nextStep();
  EXPECT_EQ(next->eyebrow(), "Start here");
  EXPECT_EQ(next->title()->text(), "Meet the keyboard");
  EXPECT_EQ(readName(next->title()), "Lesson 1: Meet the keyboard");
  EXPECT_EQ(next->line(), "Find out which finger belongs on which key.");
  EXPECT_EQ(next->facts(), QStringList({"Lesson: 1 of 10", "Beginner", "Keys: 8"}));
  EXPECT_EQ(next->stepButton()->text(), "Start lesson");

  const QList<QWidget*>& steps = screen->path()->stepContents();
  ASSERT_EQ(steps.size(), 10);
  // Fatal, so that first() below is never called on an empty list.
  ASSERT_EQ(steps[0]->findChildren<StepButton*>().size(), 1);
  EXPECT_EQ(steps[0]->findChildren<StepButton*>().first()->text(), "Start lesson");
  EXPECT_TRUE(
      textsIn(steps[1]).contains("Locked. Finish Meet the keyboard to unlock this lesson."));
  // Skips the first, open step. A locked step must hold no button at all; a disabled one would
  // fail too.
  for (QWidget* locked : steps.sliced(1))
    EXPECT_TRUE(locked->findChildren<QAbstractButton*>().isEmpty()) << "a locked step opens";

  // These percentages repeat the thresholds of starsForAccuracy, so a change there must reach this
  // sentence as well.
  EXPECT_TRUE(textsIn(screen->guide())
                  .contains("Stars come from accuracy, never speed: one at 70%, two at 85%, "
                            "three at 95%."));
  EXPECT_TRUE(textsIn(screen->guide()).contains("Lessons 1 and 2"));
  CurriculumTabs* curriculum = screen->curriculum();
  EXPECT_EQ(curriculum->selected(), 0);
  EXPECT_TRUE(textsIn(curriculum->panel()).contains("Explore, no score"));
  EXPECT_TRUE(textsIn(curriculum->panel()).contains("Pass at 85%"));
  EXPECT_TRUE(textsIn(curriculum->panel()).contains("01"));
}

TEST_F(LearnScreenTest, ALessonFinishedElsewhereShowsAtOnce) {
  // A second value over the same records stands in for another screen. No events are processed
  // between its writes and the checks, so the update has to arrive within the call itself.
  LearningRecordValue elsewhere(services.records, services.wallClock);
  elsewhere.completeLesson("meet-the-keyboard", 100, {});
  EXPECT_TRUE(textsIn(screen->progress()).contains("1 of 10 lessons"));
  // An accuracy of 100 earns three stars, and finishing the first lesson unlocks the second.
  EXPECT_TRUE(textsIn(screen->progress()).contains("3 of 30 stars earned"));
  EXPECT_EQ(screen->nextStep()->eyebrow(), "Continue learning");
  EXPECT_EQ(screen->nextStep()->title()->text(), "Home row");
  EXPECT_TRUE(screen->nextStep()->facts().contains("Pass at: 85%"));

  const QList<QWidget*>& steps = screen->path()->stepContents();
  // A finished step is one large button for replaying, whereas the open step below contains a
  // StepButton. The cast gives null if the step has the wrong type.
  auto* done = qobject_cast<PathStepButton*>(steps[0]);
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(readName(done),
            "Lesson 1: Meet the keyboard. Find out which finger belongs on which key. Completed, "
            "3 of 3 stars. Replay");
  ASSERT_EQ(steps[1]->findChildren<StepButton*>().size(), 1);
  EXPECT_EQ(steps[1]->findChildren<StepButton*>().first()->text(), "Continue to next lesson");

  // Left partway through, the step resumes; a replay opens the lesson by its id.
  elsewhere.saveCheckpoint({"home-row", 3, 20, 1, {}, "2026-12-14T10:00:00.000Z"});
  // A checkpoint takes precedence over the plain "Continue learning" wording. Its index 3 means
  // three of the lesson's six exercises are done.
  EXPECT_EQ(screen->nextStep()->eyebrow(), "Pick up where you left off");
  EXPECT_TRUE(screen->nextStep()->facts().contains("Done: 3 of 6 exercises"));
  EXPECT_EQ(screen->nextStep()->stepButton()->text(), "Resume lesson");
  // Fetches the step again instead of using the earlier pointer, so the test does not depend on
  // that widget surviving the checkpoint update.
  qobject_cast<PathStepButton*>(screen->path()->stepContents()[0])->click();
  EXPECT_EQ(services.navigation.place(), shell::ScreenPlace::lesson("meet-the-keyboard"));
  screen->nextStep()->stepButton()->click();
  EXPECT_EQ(services.navigation.place(), shell::ScreenPlace::lesson("home-row"));
  screen->nextStep()->guideButton()->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::FingerGuide);
}

TEST_F(LearnScreenTest, TheCurriculumTabsFollowTheArrowsHomeAndEnd) {
  showWindow();
  CurriculumTabs* curriculum = screen->curriculum();
  const QList<CurriculumTab*>& tabs = curriculum->tabs();
  ASSERT_EQ(tabs.size(), 6);
  tabs[0]->setFocus(Qt::TabFocusReason);
  struct Step {
    Qt::Key key;
    int selected;
    const char* title;
  };
  // Each row starts from the selection the row before it left. Up from tab 0 wraps to tab 5, and
  // Down from tab 5 wraps back to 0.
  const Step steps[] = {
      {Qt::Key_Down, 1, "One hand at a time"}, {Qt::Key_Up, 0, "Home position"},
      {Qt::Key_Up, 5, "Real sentences"},       {Qt::Key_Down, 0, "Home position"},
      {Qt::Key_End, 5, "Real sentences"},      {Qt::Key_Home, 0, "Home position"},
  };
  for (const Step& step : steps) {
    // Sent to whichever widget has focus, so the sequence continues only if focus moves together
    // with the selection.
    QTest::keyClick(QApplication::focusWidget(), step.key);
    SCOPED_TRACE(step.title);
    EXPECT_EQ(curriculum->selected(), step.selected);
    EXPECT_EQ(QApplication::focusWidget(), tabs[step.selected]);
    EXPECT_EQ(readName(curriculum->panel()), step.title);
    for (qsizetype i = 0; i < tabs.size(); ++i) {
      EXPECT_EQ(tabs[i]->isChecked(), i == step.selected);
      // Only the selected tab can be reached with the Tab key; the arrow keys move between the
      // others. The set therefore takes a single stop in the focus order.
      EXPECT_EQ(bool(tabs[i]->focusPolicy() & Qt::TabFocus), i == step.selected);
    }
  }
  // The loop ended on tab 0, so Down selects the second part, whose last lesson is "right-hand".
  QTest::keyClick(tabs[0], Qt::Key_Down);
  curriculum->panel()->lessonLinks().last()->click();
  EXPECT_EQ(services.navigation.place(), shell::ScreenPlace::lesson("right-hand"));
}

TEST_F(LearnScreenTest, TheGermanLayoutNamesItsOwnKeys) {
  LessonKeyList list(services.palette);
  // The keys are given as the default layout's characters, and the list turns them into the
  // layout's labels, so ";" comes out as Ö.
  list.setKeys({"a", "s", "d", "f", "j", "k", "l", ";"}, keyboard::layoutById("de"));
  EXPECT_EQ(list.labels(), QStringList({"A", "S", "D", "F", "J", "K", "L", "Ö"}));
  EXPECT_EQ(readName(&list), "Keys: A, S, D, F, J, K, L, Ö.");

  // The screen follows a change of layout: the home row's description names Ö.
  services.preferences.chooseLayout("de");
  const QStringList panel = textsIn(screen->curriculum()->panel());
  EXPECT_TRUE(std::any_of(panel.begin(), panel.end(), [](const QString& text) {
    return text.startsWith("Learn the home row:") && text.contains("Ö");
  })) << panel.join('\n').toStdString();
  // The first part holds two lessons and so two key lists; the second belongs to the home row.
  const QList<LessonKeyList*> lists = screen->curriculum()->panel()->findChildren<LessonKeyList*>();
  ASSERT_EQ(lists.size(), 2);
  EXPECT_EQ(lists[1]->labels().last(), "Ö");
}

TEST(StarRatingTest, ClampsAndNamesItsStars) {
  testing::ShellServices services;
  StarRating rating(services.palette, 2, kStarRatingLg);
  EXPECT_EQ(readName(&rating), "2 of 3 stars");
  EXPECT_EQ(rating.sizeHint().height(), 32);
  // A value above the range is cut to three, and the accessible name must follow the cut value,
  // not the 7 passed in.
  rating.setStars(7);
  EXPECT_EQ(rating.stars(), 3);
  EXPECT_EQ(readName(&rating), "3 of 3 stars");
}

}  // namespace
}  // namespace keystrel::course::ui
