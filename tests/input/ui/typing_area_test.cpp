/*
 * Exercises a typing area in a real, active window, from key event to judged text, focus handling
 * and scrolling. Keys reach the area's input widget, the driver turns them into actions, and the
 * fixture applies each action to its own state and hands the result back to the area. The tests
 * then read the state for what was typed and the area for what is shown. A button beside the area
 * gives focus somewhere else to go.
 */
#include "input/ui/typing_area.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "input/typing_input_driver.h"
#include "input/typing_state.h"
#include "input/ui/focus_prompt.h"
#include "input/ui/passage_view.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/text_field.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"

namespace keystrel::input::ui {
namespace {

// A window with a typing area driving a plain typing state, and a button to take the focus.
class TypingAreaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    motion.setReducedMotion(true);  // every transition completes at once
    area = new TypingArea(motion, typingAreaStyle(palette));
    button = new QPushButton(QStringLiteral("Elsewhere"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(area);
    // The area gets its driver before show() hands it the first state, so the loop is complete by
    // the time a key arrives.
    area->setDriver(&driver);
    show(QStringLiteral("Rest your fingers"));
  }

  // Starts a fresh typing state, so a test can call it again to swap the passage. It waits until
  // the window is active, because widgets hold keyboard focus only in an active window.
  void show(const QString& text) {
    state = input::createTypingState(text);
    area->setState(state);
    window.resize(900, 600);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Closes the loop that the driver opens: the old state goes in, a new one comes out, and the
  // area must be given it or it would keep showing the old text.
  void apply(const input::TypingAction& action) {
    state = action.kind == input::TypingAction::Kind::Backspace
                ? input::applyBackspace(state)
                : input::typeCharacter(state, action.character).state;
    area->setState(state);
  }

  shell::ui::Motion motion;
  shell::ui::Palette palette;
  input::TypingState state;
  // Both callbacks read the state member when called, so they see the latest state even after
  // show() has replaced it.
  input::TypingInputDriver driver{[this](const input::TypingAction& a) { apply(a); },
                                  [this] { return state.status == input::TypingStatus::Finished; }};
  // Declared after the driver, so it is destroyed first and takes the area and button, its
  // children through the layout, with it while the driver still exists.
  QWidget window;
  TypingArea* area = nullptr;
  QPushButton* button = nullptr;
};

TEST_F(TypingAreaFixture, TypedKeysAreJudgedMarkedAndErased) {
  EXPECT_TRUE(area->input()->hasFocus());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(area->input());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Typing test input"));
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);

  QTest::keyClicks(area->input(), QStringLiteral("Rez"));
  // Against "Rest", R and e are correct and z is wrong, giving "cc" and "x"; the dot is a
  // character not yet typed.
  EXPECT_EQ(state.progress.statusString.left(4), QStringLiteral("ccx."));
  QTest::keyClick(area->input(), Qt::Key_Backspace);
  QTest::keyClicks(area->input(), QStringLiteral("S"));  // capital S: still wrong
  EXPECT_EQ(state.progress.statusString.left(4), QStringLiteral("ccx."));
  // R, e, z and S count as four keystrokes. Backspace adds none, and it does not take back the
  // error for z, so z and S make two.
  EXPECT_EQ(state.progress.keystrokes, 4);
  EXPECT_EQ(state.progress.errors, 2);

  // Shortcuts and Tab type nothing.
  QTest::keyClick(area->input(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(area->input(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(state.progress.keystrokes, 4);
}

// Keystrokes repaint only the cells they change; what is on screen must still match a full
// drawing of the same state.
TEST_F(TypingAreaFixture, PartialRepaintsMatchAFullDrawing) {
  // Covers a wrong key, an erase, a run across a word boundary and two erases. Events are
  // processed after each batch so that it is painted by itself rather than merged with the next.
  for (const char* keys : {"Rez", "\b", "st yx", "\b\b"}) {
    QTest::keyClicks(area->input(), QString::fromLatin1(keys));
    QApplication::processEvents();
  }
  const QImage onScreen =
      window.screen()->grabWindow(window.winId()).toImage().copy(QRect(area->pos(), area->size()));
  const QImage full = area->grab().toImage();
  ASSERT_EQ(onScreen.size(), full.size());
  // Both images go to one format first, since QImage equality also depends on the format.
  EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
            full.convertToFormat(QImage::Format_RGB32));
}

TEST_F(TypingAreaFixture, DimmedWithAPromptWhileTheInputIsAway) {
  EXPECT_FALSE(area->isDimmed());
  button->setFocus();
  EXPECT_TRUE(area->isDimmed());
  const auto* prompt = area->findChild<FocusPrompt*>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisible());

  // A click on the passage brings the focus back.
  QTest::mouseClick(area->input(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(area->input()->hasFocus());
  EXPECT_FALSE(area->isDimmed());
  EXPECT_FALSE(prompt->isVisible());
}

TEST_F(TypingAreaFixture, ATypingKeyOnTheBareWindowRefocusesAndTypes) {
  area->input()->clearFocus();
  // With no focus widget at all, the keys below are sent to the window itself.
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);  // a shortcut leaves the focus alone
  EXPECT_FALSE(area->input()->hasFocus());

  QTest::keyClicks(&window, QStringLiteral("R"));
  EXPECT_TRUE(area->input()->hasFocus());
  // The key that brings the focus back is also typed, so the first letter is not lost.
  EXPECT_EQ(state.progress.statusString.left(2), QStringLiteral("c."));

  // With a control focused, keys are that control's business.
  button->setFocus();
  // Sent to the native window, the key follows Qt's normal routing to the focused button; the
  // count stays at the 1 from R.
  QTest::keyClick(window.windowHandle(), Qt::Key_E);
  EXPECT_EQ(state.progress.keystrokes, 1);
}

TEST_F(TypingAreaFixture, DialogsAndFocusedButtonsKeepTheirKeys) {
  auto* dialog = new shell::ui::ModalDialog(palette, motion, &window, QStringLiteral("Rename"));
  auto* name = new shell::ui::TextField(palette, QStringLiteral("New name"));
  dialog->addContent(name);
  dialog->setInitialFocus(name);
  dialog->open();
  // Goes to the window rather than to the field, so it shows that the open dialog's field, not the
  // typing area, receives the key.
  QTest::keyClick(window.windowHandle(), 'R');
  EXPECT_EQ(name->text(), QStringLiteral("R"));
  dialog->dismiss();

  QSignalSpy clicks(button, &QPushButton::clicked);
  button->setFocus();
  QTest::keyClick(window.windowHandle(), Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(state.progress.keystrokes, 0);
  EXPECT_TRUE(button->hasFocus());
}

TEST_F(TypingAreaFixture, NoPromptOnceFinished) {
  // One typed character followed by finishing leaves most of the passage untyped, so it is the
  // finished status that keeps the area undimmed.
  state = input::finishTyping(input::typeCharacter(state, QStringLiteral("R")).state);
  area->setState(state);
  button->setFocus();
  EXPECT_FALSE(area->isDimmed());
}

TEST_F(TypingAreaFixture, CaretLineStaysSecondAndFontFollowsWindowHeight) {
  QString text;
  // Makes 720 characters, enough to wrap into more than three lines.
  for (int i = 0; i < 60; ++i)
    text += QStringLiteral("lorem ipsum ");
  show(text);
  EXPECT_DOUBLE_EQ(area->passage().fontPixelSize(), 20.0);  // window of 600 px
  const PassageLayout& layout = area->passage().layout();
  ASSERT_GT(layout.lines.size(), 3);

  const int thirdLineStart = layout.lines.at(2).start;
  // Typing everything before the third line puts the caret at its start, which is line index 2.
  for (int i = 0; i < thirdLineStart; ++i)
    QTest::keyClick(area->input(), text.at(i).toLatin1());
  EXPECT_EQ(area->passage().caretLine(), 2);
  EXPECT_DOUBLE_EQ(area->scrollTarget(), area->passage().lineHeight());
  EXPECT_DOUBLE_EQ(area->passage().scrollTop(), area->passage().lineHeight());

  window.resize(900, 1100);
  QApplication::processEvents();
  // The size does not grow in proportion to the window: 600 gives 20 and 1100 gives 22.
  EXPECT_DOUBLE_EQ(area->passage().fontPixelSize(), 22.0);
  // Three lines of 1.95 times the font size: 3 * 1.95 * 22 = 128.7, rounded up to 129.
  EXPECT_EQ(area->height(), qCeil(3 * 1.95 * 22.0));
}

}  // namespace
}  // namespace keystrel::input::ui
