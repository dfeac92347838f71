/*
 * Drives the typing test screen in a shown window with real key events and time that moves only
 * when a test advances it. Keys go into the typing area, then the checks read what the stats bar,
 * announcements, result view, stored history and learning record make of them. The fixture's own
 * settings, history and learning values share their record store with the screen, so a change on
 * one side is visible on the other. The screen swaps its typing area for a result view when time
 * runs out and back on a retry, so those pointers must be fetched again after each swap.
 */
#include "typing/ui/typing_test_view.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "course/learning_record_value.h"
#include "input/ui/progress_rule.h"
#include "input/ui/typing_area.h"
#include "keyboard/ui/key_colours.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "records/storage_keys.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/button.h"
#include "support/shell_services.h"
#include "typing/test_history_value.h"
#include "typing/test_settings_value.h"
#include "typing/ui/test_result_view.h"
#include "typing/ui/test_stats_bar.h"

namespace keystrel::typing::ui {
namespace {

// A 15-second test on a shown window, typed with real key events.
class TypingTestViewTest : public ::testing::Test {
 protected:
  // The length is stored before the screen is built, so its very first test already runs for 15
  // seconds. The window is activated as well as shown because the focus checks depend on it being
  // the active window.
  void SetUp() override {
    settings.updateSettings([](TestSettings& s) { s.duration = 15; });
    view = new TypingTestView(services.context, &window);
    window.resize(1100, 900);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Reads the text from the cursor onwards at the moment of the call, so typing the returned
  // string is free of errors. Near the end of the text the string may be shorter than count.
  QString ahead(int count) const {
    const input::TypingState& state = view->controller().state();
    return state.text.mid(state.progress.cursor, count);
  }

  // Declared first so that it is destroyed last, after the window and the values built on it.
  testing::ShellServices services;
  TestSettingsValue settings{services.records, services.wallClock};
  TestHistoryValue history{services.records};
  // Another screen's view of the learning record, made before the test screen.
  course::LearningRecordValue learning{services.records, services.wallClock};
  // Owns the view as its parent and, being declared after the values, is destroyed before them,
  // taking the view with it.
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
  // 5 of the 15 seconds have passed, so the rule is one third full.
  EXPECT_NEAR(view->statsBar()->rule().ratio(), 1.0 / 3, 1e-9);

  // 5 and 10 seconds make the full 15, so this step ends the test and brings in the result.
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
  // The speed is taken from the stored result, so this also proves that the announcement and the
  // history agree.
  EXPECT_EQ(view->announcement(),
            QStringLiteral("Test finished. %1 words per minute at 100 percent accuracy.")
                .arg(stored.first().wpm));

  QTest::keyClick(result->tryAgainButton(), Qt::Key_Return);
  ASSERT_NE(view->typingArea(), nullptr);
  EXPECT_EQ(view->resultView(), nullptr);
  EXPECT_EQ(view->controller().status(), input::TypingStatus::Idle);
  EXPECT_EQ(QApplication::focusWidget(), view->typingArea()->input());
}

// Every node under `node` whose name is `name`.
int namedNodes(QAccessibleInterface* node, const QString& name) {
  // Walks the tree depth first, counting the node itself. The whole name must match, so a node
  // named "100% accuracy" doesn't count as "accuracy".
  int found = node->text(QAccessible::Name) == name ? 1 : 0;
  for (int i = 0; i < node->childCount(); ++i)
    found += namedNodes(node->child(i), name);
  return found;
}

TEST_F(TypingTestViewTest, EachLiveFigureIsReadOnceAsItsPhraseAndTheRuleAsAValue) {
  QTest::keyClicks(view->typingArea()->input(), ahead(8));
  services.timers.advance(6'000);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(view->statsBar());
  ASSERT_NE(bar, nullptr);
  const QString accuracy = QStringLiteral("100% accuracy");
  // The phrase must occur exactly once, while its bare unit words must not turn up as nodes of
  // their own, or a screen reader would say them twice.
  EXPECT_EQ(namedNodes(bar, accuracy), 1);
  EXPECT_EQ(namedNodes(bar, QStringLiteral("accuracy")), 0);
  EXPECT_EQ(namedNodes(bar, QStringLiteral("wpm")), 0);
  EXPECT_EQ(namedNodes(bar, QStringLiteral("0:09 left")), 1);

  // Qt's accessibility query takes a non-const object, whereas the stats bar hands out its rule as
  // const.
  QAccessibleInterface* rule = QAccessible::queryAccessibleInterface(
      const_cast<input::ui::ProgressRule*>(&view->statsBar()->rule()));
  EXPECT_EQ(rule->role(), QAccessible::ProgressBar);
  EXPECT_EQ(rule->text(QAccessible::Name), QStringLiteral("Time elapsed"));
  EXPECT_TRUE(rule->text(QAccessible::Description).isEmpty());
  QAccessibleValueInterface* value = rule->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  EXPECT_EQ(value->currentValue().toInt(), 40);  // 6 of 15 seconds
}

// Counts the layout requests that reach a widget, its ancestors or anything inside it.
class LayoutRequests : public QObject {
 public:
  // The filter sits on the application because layout requests go to many widgets, including
  // ancestors of the watched one, and a filter on that widget alone would miss those.
  explicit LayoutRequests(QWidget* widget) : m_widget(widget) { qApp->installEventFilter(this); }
  ~LayoutRequests() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    // isAncestorOf is false for a widget and itself, hence the separate equality test. Objects
    // that aren't widgets give a null cast and are passed over.
    if (event->type() == QEvent::LayoutRequest && widget &&
        (widget->isAncestorOf(m_widget) || widget == m_widget || m_widget->isAncestorOf(widget))) {
      ++count;
    }
    // Returning false lets the event go on to its receiver; returning true would swallow it and
    // stop the very layouts being counted.
    return false;
  }

 private:
  // Not owned. It must outlive this counter, which uses it whenever a widget gets a layout
  // request.
  QWidget* m_widget;
};

TEST_F(TypingTestViewTest, KeystrokesThatKeepTheFiguresWidthsLeaveThePageLayoutAlone) {
  // Types one key every 40 ms. Layout requests are posted, not sent directly, so without
  // processEvents they would wait in the queue and the count could stay at zero for the wrong
  // reason.
  const auto typeAtPace = [this](int keys) {
    for (int i = 0; i < keys; ++i) {
      QTest::keyClicks(view->typingArea()->input(), ahead(1));
      services.timers.advance(40);
      QApplication::processEvents();
    }
  };
  QTest::keyClicks(view->typingArea()->input(), ahead(10));
  services.timers.advance(6'000);
  // The speed falls to two digits and the page settles to that.
  typeAtPace(5);
  const QString speedBefore = view->statsBar()->speedText();
  // Created only after the page has settled, so earlier layout work isn't counted. The next 15
  // keys take the elapsed time from 6.2 to 6.8 seconds, which leaves 8.8 to 8.2 and crosses no
  // whole second.
  LayoutRequests requests(view->statsBar());
  // Two-digit speeds, a full accuracy and the same second left throughout.
  typeAtPace(15);
  // Equal length keeps the premise of the test true, and a changed text shows that the figure
  // really was updated, without which a count of zero would prove nothing.
  ASSERT_EQ(view->statsBar()->speedText().size(), speedBefore.size());
  EXPECT_NE(view->statsBar()->speedText(), speedBefore);
  EXPECT_EQ(requests.count, 0);
}

TEST_F(TypingTestViewTest, KeystrokesWriteNothingUntilTheTestEnds) {
  // Lets work left over from opening the screen run out, so that the baseline holds no write still
  // on its way.
  services.timers.advance(5'000);
  services.tasks.runAll();
  const int commits = services.database->attempts;
  // 30 keys at 50 ms take 1.5 seconds, so the 15-second test is still running at the comparison
  // below.
  for (int i = 0; i < 30; ++i) {
    QTest::keyClicks(view->typingArea()->input(), ahead(1));
    services.timers.advance(50);
  }
  services.tasks.runAll();
  EXPECT_EQ(services.database->attempts, commits);
  // The end of the test does write, so the count above would have seen a keystroke's write.
  services.timers.advance(15'000);
  services.tasks.runAll();
  EXPECT_GT(services.database->attempts, commits);
}

TEST_F(TypingTestViewTest, ASlowerTestIsMeasuredAgainstTheBest) {
  QTest::keyClicks(view->typingArea()->input(), ahead(30));
  services.timers.advance(15'000);
  ASSERT_NE(view->resultView(), nullptr);
  QTest::keyClick(view->resultView()->tryAgainButton(), Qt::Key_Return);

  QTest::keyClicks(view->typingArea()->input(), ahead(10));
  services.timers.advance(15'000);
  ASSERT_NE(view->resultView(), nullptr);
  // 30 correct characters are 6 words of five in a quarter of a minute, or 24 wpm. The second
  // run's 10 characters give 8 wpm, which is 16 below the best.
  EXPECT_EQ(view->resultView()->standing(), "16 wpm off your best of 24");
}

TEST_F(TypingTestViewTest, AFinishedTestsKeystrokesReachTheLearningRecordAtOnce) {
  QSignalSpy changes(&learning, &course::LearningRecordValue::changed);
  QTest::keyClicks(view->typingArea()->input(), ahead(12));
  EXPECT_EQ(changes.count(), 0);  // a running test records nothing yet
  services.timers.advance(15'000);
  ASSERT_NE(view->resultView(), nullptr);

  // Seen by the other screen before anything is flushed.
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(learning.totalKeystrokes(), 12);
  for (const auto& entry : learning.record()->keyStats)
    EXPECT_EQ(entry.value.correct, entry.value.attempts) << entry.key.toStdString();
  services.tasks.runAll();
  EXPECT_TRUE(services.store.readRecord(records::StorageKeys::progress).has_value());

  // A test dropped by a restart leaves the record as it was.
  QTest::keyClick(view->resultView()->tryAgainButton(), Qt::Key_Return);
  QTest::keyClicks(view->typingArea()->input(), ahead(5));
  view->restartButton()->click();
  // The five dropped keystrokes would have made the total 17 and raised a second change.
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(learning.totalKeystrokes(), 12);
}

TEST_F(TypingTestViewTest, ALengthChosenMidTestStartsAFreshOne) {
  QTest::keyClicks(view->typingArea()->input(), ahead(5));
  const int id = view->controller().testId();
  settings.updateSettings([](TestSettings& s) { s.duration = 30; });
  EXPECT_EQ(view->controller().testId(), id + 1);
  EXPECT_EQ(view->controller().status(), input::TypingStatus::Idle);
  EXPECT_EQ(view->statsBar()->timeText(), "0:30 on the clock");
  // 60 seconds outlast both lengths, so neither the abandoned test nor the fresh one, still
  // waiting for a key, may store a result.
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
    // The second pass goes back to "us" because the first left "de" stored, and choosing "de"
    // later would then change nothing.
    services.preferences.chooseLayout(storedFirst ? "de" : "us");
    QWidget screen;
    auto* waiting = new TypingTestView(services.context);
    (new QVBoxLayout(&screen))->addWidget(waiting);
    screen.resize(1100, 900);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    if (!storedFirst) services.preferences.chooseLayout("de");
    // Steps through at least 400 ms of animation, handling events after each frame so that the
    // requested repaints reach the screen.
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
    // Key rectangles are relative to the keyboard's drawn area, so they are shifted into widget
    // coordinates before being mapped to the window.
    key.translate(keyboard->keyboardRect().topLeft());
    // Near the lower left corner of the face, clear of its legends.
    const QPoint probe = keyboard->mapTo(
        &screen,
        QPointF(key.left() + key.width() * 0.15, key.top() + key.height() * 0.75).toPoint());
    // grabWindow copies pixels already displayed; QWidget::grab would paint the widget anew and
    // hide a missed repaint.
    const QImage onScreen = screen.screen()->grabWindow(screen.winId()).toImage();
    const QColor lit =
        keyboard::ui::keyColours(services.palette, look, keyboard->highlight().colorized, false)
            .face;
    EXPECT_EQ(onScreen.pixelColor(probe).name(), lit.name()) << hint->code.toStdString();
  }
}

}  // namespace
}  // namespace keystrel::typing::ui
