/*
 * Checks which sections the home screen shows for a given learning record, and where its buttons,
 * links and cards lead. Each test starts with a new learner's screen already on show, then writes
 * to the shared records through a value object of its own. The screen is never told of the change
 * directly, so a passing test also proves that it follows the records. Sections that do not apply
 * are expected to be null, not merely hidden.
 */
#include "home/ui/home_screen.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "course/lesson_catalogue.h"
#include "course/ui/step_button.h"
#include "home/ui/home_sections.h"
#include "home/ui/next_step_banner.h"
#include "home/ui/screen_link_card.h"
#include "progress/ui/focus_next_card.h"
#include "shell/navigation.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/text_link.h"
#include "support/shell_services.h"
#include "typing/test_history_value.h"

namespace keystrel::home::ui {
namespace {

class HomeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* column = new QVBoxLayout(&window);
    screen = new HomeScreen(services.context);
    column->addWidget(screen);
    window.resize(1280, 1600);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Stores one result behind the screen's back. Its 42 and 97.4 are what the summary later shows
  // as "42 wpm" and "97% accuracy".
  void addTest() {
    typing::TestHistoryValue(services.records)
        .addResult({"r1", "2026-12-01T10:00:00.000Z", 60, 60, 42, 97.4, 300, 292, 8});
  }

  // Must outlive the window and the screen inside it, which hold on to its context. Members are
  // destroyed in reverse order, so it stays declared first.
  testing::ShellServices services;
  QWidget window;
  HomeScreen* screen = nullptr;
};

TEST_F(HomeScreenTest, ANewLearnerSeesHowItWorksAndTheFirstLesson) {
  EXPECT_NE(screen->howItWorks(), nullptr);
  EXPECT_EQ(screen->soFar(), nullptr);
  EXPECT_EQ(screen->focusNext(), nullptr);
  NextStepBanner* next = screen->nextStep();
  EXPECT_EQ(next->title()->text(), "Start with the first lesson");
  EXPECT_TRUE(next->paragraph().endsWith(" " + course::courseLessons().first().title + "."));
  // The button exists for a new learner too and is only hidden, unlike the sections above, which
  // are null.
  EXPECT_FALSE(next->weakKeysButton()->isVisible());
  next->stepButton()->click();
  EXPECT_EQ(services.navigation.place(),
            shell::ScreenPlace::lesson(course::courseLessons().first().id));
}

TEST_F(HomeScreenTest, OneFinishedTestShowsSoFarWithNoWeakKeyPanel) {
  addTest();
  ASSERT_NE(screen->soFar(), nullptr);
  EXPECT_EQ(screen->howItWorks(), nullptr);
  const QList<SummaryFigure>& figures = screen->soFar()->figures();
  ASSERT_EQ(figures.size(), 4);
  EXPECT_EQ(figures[0].value, "0 of 10");
  EXPECT_EQ(figures[1].value, "42 wpm");
  EXPECT_EQ(figures[1].hint, "97% accuracy");
  EXPECT_EQ(figures[3].value, "1");
  // A finished test brings no key statistics with it, so there is nothing to build this card from.
  EXPECT_EQ(screen->focusNext(), nullptr);
  screen->soFar()->progressLink()->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::Progress);
}

TEST_F(HomeScreenTest, ALessonFinishedElsewhereShowsAtOnce) {
  // A second value over the same records and clock stands for a change made on another screen. No
  // event loop turn comes between the write and the checks, so the screen has to update within the
  // call.
  course::LearningRecordValue elsewhere(services.records, services.wallClock);
  elsewhere.completeLesson(course::courseLessons().first().id, 100, {});
  ASSERT_NE(screen->soFar(), nullptr);
  EXPECT_EQ(screen->soFar()->figures()[0].value, "1 of 10");
  EXPECT_EQ(screen->nextStep()->title()->text(), "Carry on with the course");
  EXPECT_EQ(screen->nextStep()->stepButton()->text(), "Continue to next lesson");
}

TEST_F(HomeScreenTest, TheFinishedCourseOffersReplayAndWeakKeys) {
  course::LearningRecordValue elsewhere(services.records, services.wallClock);
  for (const course::Lesson& lesson : course::courseLessons())
    elsewhere.completeLesson(lesson.id, 100, {});
  // Fetched after the last lesson is stored, so the test does not depend on one banner object
  // living through the updates.
  NextStepBanner* next = screen->nextStep();
  EXPECT_EQ(next->title()->text(), "You have finished the course");
  EXPECT_EQ(next->paragraph(),
            "Replay any lesson to keep it sharp, or practise the keys you still miss.");
  EXPECT_TRUE(next->weakKeysButton()->isVisible());
  EXPECT_EQ(next->stepButton()->text(), "Replay lesson");
  next->weakKeysButton()->click();
  EXPECT_EQ(services.navigation.place().screen, shell::ScreenId::WeakKeys);
}

TEST_F(HomeScreenTest, WeakKeysBringTheCardOfKeysToPractise) {
  course::LearningRecordValue elsewhere(services.records, services.wallClock);
  course::KeyStatsMap stats;
  // The figures for "f" are 10 of 20 and for "j" 20 of 20, so just "f" counts as weak and gets a
  // tile.
  stats["f"] = {20, 10, {}};
  stats["j"] = {20, 20, {}};
  elsewhere.recordKeyStats(stats);
  ASSERT_NE(screen->focusNext(), nullptr);
  EXPECT_TRUE(screen->focusNext()->isVisible());
  ASSERT_EQ(screen->focusNext()->tiles().size(), 1);
  EXPECT_EQ(screen->focusNext()->tiles().front().key, "f");
  // A reset has to undo the whole change: the card goes and the new learner's section comes back.
  elsewhere.resetProgress();
  EXPECT_EQ(screen->focusNext(), nullptr);
  EXPECT_NE(screen->howItWorks(), nullptr);
}

TEST_F(HomeScreenTest, GoToCardsOpenEachAreaByKeyboard) {
  const QList<ScreenLinkCard*>& cards = screen->goToCards();
  // The loop takes its expectation from each card, so this count is what catches a missing card.
  ASSERT_EQ(cards.size(), shell::learningScreens().size());
  for (ScreenLinkCard* card : cards) {
    // No frame surrounds the screen here, so navigating only changes the recorded place and the
    // cards stay valid for the next turn of the loop.
    card->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_EQ(services.navigation.place().screen, card->screen());
  }
  // The arrow moves while the pointer is over a card, and back when it leaves.
  QTest::mouseMove(cards.first(), cards.first()->rect().center());
  QEvent enter(QEvent::HoverEnter);
  QApplication::sendEvent(cards.first(), &enter);
  // Read straight after the event, so the shift must already be at its full travel and not part of
  // the way there.
  EXPECT_DOUBLE_EQ(cards.first()->arrowShift(), ScreenLinkCard::kArrowTravelPx);
  QEvent leave(QEvent::HoverLeave);
  QApplication::sendEvent(cards.first(), &leave);
  EXPECT_DOUBLE_EQ(cards.first()->arrowShift(), 0.0);
}

}  // namespace
}  // namespace keystrel::home::ui
