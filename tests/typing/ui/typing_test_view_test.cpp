#include "typing/ui/typing_test_view.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "keyboard/ui/key_colours.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/button.h"
#include "support/shell_services.h"
#include "typing/test_history_value.h"
#include "typing/test_settings_value.h"
#include "typing/ui/progress_rule.h"
#include "typing/ui/test_result_view.h"
#include "typing/ui/test_stats_bar.h"
#include "typing/ui/typing_area.h"

namespace keystrel::typing::ui {
namespace {

// A 15-second test on a shown window, typed with real key events.
class TypingTestViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.updateSettings([](TestSettings& s) { s.duration = 15; });
    view = new TypingTestView(services.context, &window);
    window.resize(1100, 900);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QString ahead(int count) const {
    const TypingState& state = view->controller().state();
    return state.text.mid(state.progress.cursor, count);
  }

  testing::ShellServices services;
  TestSettingsValue settings{services.records, services.wallClock};
  TestHistoryValue history{services.records};
  QWidget window;
  TypingTestView* view = nullptr;
};

TEST_F(TypingTestViewTest, TypingATestToItsEndShowsTheResultWithFocusOnTryAgain) {
  ASSERT_NE(view->typingArea(), nullptr);
  EXPECT_EQ(view->statsBar()->timeText(), "0:15 on the clock");
  EXPECT_EQ(view->announcement(), "Ready. Start typing to begin.");

  QTest::keyClicks(view->typingArea()->input(), ahead(20));
  EXPECT_EQ(view->announcement(), "Test started.");
  EXPECT_FALSE(view->restartButton()->isHidden());
  services.timers.advance(5'000);
  EXPECT_EQ(view->statsBar()->timeText(), "0:10 left");
  EXPECT_EQ(view->statsBar()->errorsText(), "0 errors");
  EXPECT_NEAR(view->statsBar()->rule().ratio(), 1.0 / 3, 1e-9);

  services.timers.advance(10'000);
  TestResultView* result = view->resultView();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(view->typingArea(), nullptr);
  EXPECT_TRUE(view->statsBar()->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), result->tryAgainButton());
  EXPECT_EQ(result->standing(), "New personal best");
  // The badge is read as its words; its trophy is only a picture.
  auto* badge = result->findChild<shell::ui::Badge*>();
  ASSERT_NE(badge, nullptr);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(badge);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->role(), QAccessible::StaticText);
  EXPECT_EQ(read->text(QAccessible::Name), "New personal best");
  EXPECT_FALSE(result->showsNotSavedNote());
  const QList<TestResult> stored = history.history().results();
  ASSERT_EQ(stored.size(), 1);
  EXPECT_EQ(stored.first().correctCharacters, 20);
  EXPECT_EQ(view->announcement(),
            QStringLiteral("Test finished. %1 words per minute at 100 percent accuracy.")
                .arg(stored.first().wpm));

  QTest::keyClick(result->tryAgainButton(), Qt::Key_Return);
  ASSERT_NE(view->typingArea(), nullptr);
  EXPECT_EQ(view->resultView(), nullptr);
  EXPECT_EQ(view->controller().status(), TypingStatus::Idle);
  EXPECT_EQ(QApplication::focusWidget(), view->typingArea()->input());
}

TEST_F(TypingTestViewTest, ASlowerTestIsMeasuredAgainstTheBest) {
  QTest::keyClicks(view->typingArea()->input(), ahead(30));
  services.timers.advance(15'000);
  ASSERT_NE(view->resultView(), nullptr);
  QTest::keyClick(view->resultView()->tryAgainButton(), Qt::Key_Return);

  QTest::keyClicks(view->typingArea()->input(), ahead(10));
  services.timers.advance(15'000);
  ASSERT_NE(view->resultView(), nullptr);
  EXPECT_EQ(view->resultView()->standing(), "16 wpm off your best of 24");
}

TEST_F(TypingTestViewTest, ALengthChosenMidTestStartsAFreshOne) {
  QTest::keyClicks(view->typingArea()->input(), ahead(5));
  const int id = view->controller().testId();
  settings.updateSettings([](TestSettings& s) { s.duration = 30; });
  EXPECT_EQ(view->controller().testId(), id + 1);
  EXPECT_EQ(view->controller().status(), TypingStatus::Idle);
  EXPECT_EQ(view->statsBar()->timeText(), "0:30 on the clock");
  services.timers.advance(60'000);
  EXPECT_TRUE(history.history().results().isEmpty());
}

// The Test screen waiting for its first keystroke must light the next key from its first
// frames, however the layout reached it: stored before the screen was made, or chosen while
// it waits. What is on screen is checked, not a fresh drawing: a fade started before the
// keyboard had its size must still repaint the key where it is drawn now.
TEST_F(TypingTestViewTest, TheNextKeyIsLitBeforeTheFirstKeystroke) {
  services.motion.setReducedMotion(false);
  for (const bool storedFirst : {true, false}) {
    SCOPED_TRACE(storedFirst ? "stored before the screen" : "chosen while it waits");
    services.preferences.chooseLayout(storedFirst ? "de" : "us");
    QWidget screen;
    auto* waiting = new TypingTestView(services.context);
    (new QVBoxLayout(&screen))->addWidget(waiting);
    screen.resize(1100, 900);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    if (!storedFirst) services.preferences.chooseLayout("de");
    for (int ms = 0; ms < 400; ms += shell::ui::Motion::kFrameMs) {
      services.frames.tick(shell::ui::Motion::kFrameMs);
      QApplication::processEvents();
    }

    const auto hint = waiting->controller().hint();
    ASSERT_TRUE(hint);
    auto* keyboard = waiting->findChild<keyboard::ui::PracticeAidsPanel*>()->keyboard();
    ASSERT_EQ(keyboard->keyboardLayout().id, "de");
    const keyboard::KeyLook look = keyboard->lookOf(hint->code);
    ASSERT_EQ(look.state, keyboard::KeyState::Target);
    QRectF key;
    for (const keyboard::KeyPlacement& placement : keyboard->geometry().keys) {
      if (placement.key.code == hint->code) key = placement.rect;
    }
    key.translate(keyboard->keyboardRect().topLeft());
    // Near the lower left corner of the face, clear of its legends.
    const QPoint probe = keyboard->mapTo(
        &screen,
        QPointF(key.left() + key.width() * 0.15, key.top() + key.height() * 0.75).toPoint());
    const QImage onScreen = screen.screen()->grabWindow(screen.winId()).toImage();
    const QColor lit =
        keyboard::ui::keyColours(services.palette, look, keyboard->highlight().colorized, false)
            .face;
    EXPECT_EQ(onScreen.pixelColor(probe).name(), lit.name()) << hint->code.toStdString();
  }
}

}  // namespace
}  // namespace keystrel::typing::ui
