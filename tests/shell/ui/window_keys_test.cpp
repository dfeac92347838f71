/*
 * Checks which key presses reach a listener registered with WindowKeys::listen(). A key sent to
 * the window is offered to the listener together with what has the focus, and the listener's
 * return value decides whether the focused control gets it as well. The fixture records what was
 * heard in `heard` and answers with `take`, so a test sets up focus, presses keys and compares the
 * record. The last tests end listeners and the service in different orders, to show that either
 * may go first.
 */
#include "shell/ui/window_keys.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/text_field.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_frame_clock.h"

namespace keystrel::shell::ui {
namespace {

using input::KeyFocusOn;

// One call to the listener, kept by value so that a test can look at it after the key event is
// over.
struct Heard {
  input::KeyEvent key;
  input::KeyFocus focus;
};

// A window with a listener that has its own input, a button and another text field.
class WindowKeysFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any dialog is made, so that dialogs open and close under reduced motion.
    motion.setReducedMotion(true);
    listener = new QWidget;
    ownInput = new QLineEdit(listener);
    button = new Button(palette, QStringLiteral("Start"));
    field = new TextField(palette, QStringLiteral("Name"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(listener);
    layout->addWidget(button);
    layout->addWidget(field);
    WindowKeys::listen(
        *listener,
        [this](const input::KeyEvent& key, input::KeyFocus focus) {
          // Recorded before answering, so keys that are left alone show up in `heard` as well as
          // those that are taken.
          heard.push_back({key, focus});
          return take;
        },
        ownInput);
    window.resize(640, 480);
    window.show();
    QApplication::setActiveWindow(&window);
    // press() needs the window's handle and its focus widget, so the window must be shown and
    // active before a test begins.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Puts the focus on the window itself, so the first key of a test is heard with
    // KeyFocusOn::Window and not with some control.
    window.setFocus();
  }

  // Through the window, which hands the key to its focus widget as real key presses go.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
  }

  QStringList heardKeys() const {
    QStringList keys;
    for (const Heard& each : heard)
      keys.append(each.key.key);
    return keys;
  }

  testing::ManualFrameClock frames;
  // Holds on to `frames`, which is therefore declared before it.
  Motion motion{frames};
  Palette palette;
  QWidget window;
  QWidget* listener = nullptr;
  QLineEdit* ownInput = nullptr;
  Button* button = nullptr;
  TextField* field = nullptr;
  std::vector<Heard> heard;
  // The listener's answer: false lets the key go on to the focused control, true ends it there.
  bool take = false;
};

TEST_F(WindowKeysFixture, TheFocusDecidesWhatTheListenerHears) {
  press(Qt::Key_A);
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard.back().key.key, "a");
  EXPECT_EQ(heard.back().focus.on, KeyFocusOn::Window);

  ownInput->setFocus();
  press(Qt::Key_B);
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_EQ(heard.back().focus.on, KeyFocusOn::OwnInput);
  EXPECT_EQ(ownInput->text(), "b") << "a key left alone goes on to the focused control";

  field->setFocus();
  press(Qt::Key_C);
  EXPECT_EQ(heard.size(), 2U) << "another text field keeps its typing";
  EXPECT_EQ(field->text(), "c");

  // Space on a focused button presses the button; other keys still come.
  button->setFocus();
  // Space and Return give one click each and leave no entry in `heard`, which is why the list
  // below goes from "b" straight to "j".
  QSignalSpy clicks(button, &Button::clicked);
  press(Qt::Key_Space);
  press(Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 2);
  press(Qt::Key_J);
  EXPECT_EQ(heardKeys(), QStringList({"a", "b", "j"}));
  EXPECT_EQ(heard.back().focus.on, KeyFocusOn::Button);
}

TEST_F(WindowKeysFixture, ADialogOverTheListenerKeepsItsKeys) {
  auto* dialog = new ModalDialog(palette, motion, &window, QStringLiteral("Rename"));
  auto* name = new TextField(palette, QStringLiteral("New name"));
  dialog->addContent(name);
  Button* cancel = dialog->addAction(QStringLiteral("Cancel"));
  dialog->setInitialFocus(name);
  dialog->open();
  ASSERT_TRUE(name->hasFocus());
  press(Qt::Key_A);
  EXPECT_EQ(name->text(), "a");
  // With a button focused no text field claims the key, so it is the dialog itself that must keep
  // "b" from the listener.
  cancel->setFocus();
  press(Qt::Key_B);
  // A key that types no text has to be held back as well.
  press(Qt::Key_Shift);
  EXPECT_TRUE(heard.empty());

  dialog->dismiss();
  // Once the dialog is dismissed the same listener hears again, without being registered anew.
  press(Qt::Key_C);
  EXPECT_EQ(heardKeys(), QStringList{"c"});
}

TEST_F(WindowKeysFixture, ATakenKeyGoesNoFurther) {
  take = true;
  ownInput->setFocus();
  press(Qt::Key_A);
  EXPECT_EQ(heardKeys(), QStringList{"a"});
  EXPECT_TRUE(ownInput->text().isEmpty());
}

TEST_F(WindowKeysFixture, RepeatsAndPhysicalCodesComeAsTheyAre) {
  // X11 key code 50 is the left Shift.
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0, 0);
  QApplication::sendEvent(&window, &shift);
  // The last argument marks the event as an auto-repeat; keyClick() offers no such flag, so both
  // events are built by hand.
  QKeyEvent held(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
  QApplication::sendEvent(&window, &held);
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_EQ(heard[0].key.key, "Shift");
  EXPECT_EQ(heard[0].key.code, "ShiftLeft");
  EXPECT_FALSE(heard[0].key.repeat);
  EXPECT_EQ(heard[1].key.key, "a");
  EXPECT_TRUE(heard[1].key.repeat);
}

TEST_F(WindowKeysFixture, HeardOnlyWhileShownAndOnlyInItsOwnWindow) {
  // The listener stays registered while hidden: "a" passes it by, and "b" arrives after show()
  // alone.
  listener->hide();
  press(Qt::Key_A);
  listener->show();
  press(Qt::Key_B);

  QWidget other;
  other.resize(200, 100);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  // The listener still belongs to the first window here, so "c" must not appear.
  QTest::keyClick(other.windowHandle(), Qt::Key_C);

  // Moved to the other window, it hears that one instead.
  listener->setParent(&other);
  // setParent() hides a widget, and a hidden listener hears nothing, so it has to be shown again.
  listener->show();
  QTest::keyClick(other.windowHandle(), Qt::Key_D);
  // Goes to the first window, which the listener has left, so "e" is missing from the list.
  press(Qt::Key_E);
  EXPECT_EQ(heardKeys(), QStringList({"b", "d"}));
}

TEST_F(WindowKeysFixture, AListenerThatGoesLeavesNothingBehind) {
  // One that ends itself while handling a key, and one destroyed while listening.
  auto* closing = new QWidget;
  window.layout()->addWidget(closing);
  closing->show();
  int closingHeard = 0;
  WindowKeys::listen(*closing, [&](const input::KeyEvent&, input::KeyFocus) {
    // Counted before the delete: the owner's end may take this handler with it, so nothing
    // captured may be touched afterwards.
    ++closingHeard;
    delete closing;
    return true;
  });
  press(Qt::Key_A);
  EXPECT_EQ(closingHeard, 1);
  EXPECT_TRUE(heard.empty()) << "the newest listener took the key";

  delete listener;
  press(Qt::Key_B);
  // Both owners are gone by now, one from inside its handler and one between keys, and neither
  // left an entry.
  EXPECT_EQ(WindowKeys::of(window).listenerCount(), 0);
  EXPECT_TRUE(heard.empty());
}

TEST(WindowKeysLifetime, TheServiceMayGoBeforeItsListeners) {
  QWidget window;
  auto* owner = new QWidget(&window);
  int heard = 0;
  WindowKeys::listen(*owner, [&](const input::KeyEvent&, input::KeyFocus) {
    ++heard;
    return true;
  });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_A);
  // Taken away while `owner` is still registered; the next key then reaches nobody and the count
  // stays at 1.
  delete &WindowKeys::of(window);
  QTest::keyClick(&window, Qt::Key_B);
  EXPECT_EQ(heard, 1);
  delete owner;  // its listener finds no service to leave
}

}  // namespace
}  // namespace keystrel::shell::ui
