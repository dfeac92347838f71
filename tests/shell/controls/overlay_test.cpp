/*
 * Opens modal dialogs and side sheets over a small window and checks that they take over input
 * while open and give it back when closed. Clicks are sent to the native window, so whatever lies
 * on top receives them, and keys go to whichever widget holds the focus. That lets the tests see
 * whether something behind an overlay can still be reached. The remaining tests cover the rules
 * for closing, one overlay over another, panel sizes and what a screen reader is told.
 */
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/modal_dialog.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/side_sheet.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

// A window with a button that opens things and a field, both behind any overlay.
class OverlayFixture : public ::testing::Test {
 protected:
  // Reduced motion lets a test check visibility and focus straight after opening or closing,
  // without waiting for an animation. The opener gets the focus last, as the place every overlay
  // must hand it back to.
  void SetUp() override {
    motion.setReducedMotion(true);
    opener = new QPushButton(QStringLiteral("Open"));
    field = new QLineEdit();
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(opener);
    layout->addWidget(field);
    layout->addStretch();
    window.resize(900, 600);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    opener->setFocus(Qt::TabFocusReason);
  }

  // Cancel is added first, so it is the first stop when the dialog opens. The window is given as
  // the parent, and cancel and confirm point to the buttons of the dialog made last.
  ModalDialog* makeDialog() {
    auto* dialog = new ModalDialog(palette, motion, &window, QStringLiteral("Clear everything?"),
                                   QStringLiteral("Your results cannot be brought back."));
    cancel = dialog->addAction(QStringLiteral("Cancel"));
    confirm = dialog->addAction(QStringLiteral("Clear"), kDestructiveButton);
    return dialog;
  }

  // The section button is the first control in the sheet and takes the focus on opening. Its
  // pointer is replaced by each call, so it belongs to the newest sheet.
  SideSheet* makeSheet() {
    auto* sheet = new SideSheet(palette, motion, &window, QStringLiteral("Test settings"));
    sectionButton = new Button(palette, QStringLiteral("Reset settings"), kOutlineButton);
    sheet->addSection(sectionButton);
    sheet->addFooterAction(QStringLiteral("Done"), kPrimaryButton);
    return sheet;
  }

  // Through the window, as a real click: whatever is on top at that point receives it.
  void clickWindowAt(QPoint point) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
  }
  // Gives window coordinates as clickWindowAt() needs them; the widget must be inside the window.
  QPoint centreOf(const QWidget* widget) const {
    return widget->mapTo(&window, widget->rect().center());
  }

  // Needs a focused widget. Sending keys there, and not to a named control, is what shows where
  // the focus really went.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Both are declared before the window and so outlive the overlays it owns, which were built with
  // them.
  Palette palette;
  Motion motion;
  QWidget window;
  QPushButton* opener = nullptr;
  QLineEdit* field = nullptr;
  Button* cancel = nullptr;
  Button* confirm = nullptr;
  Button* sectionButton = nullptr;
};

TEST_F(OverlayFixture, TheFocusStaysInsideAndGoesBackWhereItWas) {
  ModalDialog* dialog = makeDialog();
  dialog->open();
  EXPECT_EQ(QApplication::focusWidget(), cancel);
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), confirm);
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), cancel);  // wraps round inside
  press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), confirm);

  // The focus must return to the control that last had it inside the dialog, here confirm, and not
  // to the first one.
  field->setFocus(Qt::OtherFocusReason);  // something behind tries to take it
  EXPECT_EQ(QApplication::focusWidget(), confirm);

  press(Qt::Key_Escape);
  EXPECT_FALSE(dialog->isOpen());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), opener);
}

TEST_F(OverlayFixture, WhatIsBehindTakesNoClicksAndNoShortcuts) {
  QSignalSpy opened(opener, &QPushButton::clicked);
  int shortcuts = 0;
  // A QShortcut reacts by default wherever the focus is in its window, so it would also fire from
  // inside the sheet if nothing held it back.
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &window);
  QObject::connect(shortcut, &QShortcut::activated, [&shortcuts] { ++shortcuts; });

  SideSheet* sheet = makeSheet();
  // Otherwise the first click beside the sheet would close it, and the later click and key would
  // reach the window rightly.
  sheet->setClosesOnOutsideClick(false);
  sheet->open();
  // Something the window gains while the sheet is open goes beneath it too.
  auto* late = new QPushButton(QStringLiteral("Late"), &window);
  // The centre is at (459, 319), which lies under the sheet's panel: 448 wide in a window of 900,
  // it begins at x 452.
  late->setGeometry(400, 300, 120, 40);
  late->show();
  QSignalSpy lateClicked(late, &QPushButton::clicked);

  clickWindowAt(centreOf(opener));
  clickWindowAt(centreOf(late));
  press(Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(opened.count(), 0);
  EXPECT_EQ(lateClicked.count(), 0);
  EXPECT_EQ(shortcuts, 0);
  EXPECT_TRUE(sheet->isOpen());

  // The same click and keys reach the window once the sheet is gone.
  sheet->dismiss();
  clickWindowAt(centreOf(opener));
  press(Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(opened.count(), 1);
  EXPECT_EQ(shortcuts, 1);
}

TEST_F(OverlayFixture, EscapeAndOutsideClicksCloseWhatTheyShould) {
  enum class Act { Escape, ClickOutside, ClickPanel };
  const struct {
    const char* name;
    bool sheet;
    bool closesOnEscape;
    Act act;
    bool closes;
  } cases[] = {
      {"dialog, Escape", false, true, Act::Escape, true},
      {"dialog that refuses Escape", false, false, Act::Escape, false},
      {"dialog, click beside it", false, true, Act::ClickOutside, false},
      {"sheet, Escape", true, true, Act::Escape, true},
      {"sheet, click beside it", true, true, Act::ClickOutside, true},
      {"sheet, click on its empty body", true, true, Act::ClickPanel, false},
  };
  for (const auto& c : cases) {
    // The two pointer types have no common type of their own, so one side is cast to the base and
    // the other converts to match.
    Overlay* overlay = c.sheet ? static_cast<Overlay*>(makeSheet()) : makeDialog();
    overlay->setClosesOnEscape(c.closesOnEscape);
    overlay->open();
    switch (c.act) {
      case Act::Escape:
        press(Qt::Key_Escape);
        break;
      case Act::ClickOutside:
        // Beside both panels: in a window 900 wide the dialog starts at x 226 and the sheet at
        // 452.
        clickWindowAt({10, 10});
        break;
      case Act::ClickPanel:
        // The sheet is 600 high, so its centre is at y 299 and the click lands at 499, still on
        // the panel but away from its section.
        clickWindowAt(overlay->panel()->geometry().center() + QPoint(0, 200));
        break;
    }
    EXPECT_EQ(overlay->isOpen(), !c.closes) << c.name;
    // Three of the cases leave the overlay open. Deleting it then must return the focus just as
    // closing does, and the next case needs the opener focused to start from.
    delete overlay;
    EXPECT_EQ(QApplication::focusWidget(), opener) << c.name;
  }
}

TEST_F(OverlayFixture, ADialogOverASheetClosesFirstAndHandsTheFocusBack) {
  SideSheet* sheet = makeSheet();
  ModalDialog* dialog = makeDialog();
  // The dialog is opened from inside the sheet, so the place to return to is the section button
  // and not the window's opener.
  QObject::connect(sectionButton, &QAbstractButton::clicked, dialog, &Overlay::open);
  sheet->open();
  ASSERT_EQ(QApplication::focusWidget(), sectionButton);
  press(Qt::Key_Return);
  ASSERT_TRUE(dialog->isOpen());
  EXPECT_EQ(QApplication::focusWidget(), cancel);

  // If the click got through, it would press the section button. The dialog also ignores clicks
  // beside it, so nothing may change.
  clickWindowAt(centreOf(sectionButton));  // the sheet is behind the dialog now
  EXPECT_TRUE(dialog->isOpen());
  // Each Escape closes just the topmost overlay, and the focus goes back one level at a time.
  press(Qt::Key_Escape);
  EXPECT_FALSE(dialog->isOpen());
  EXPECT_TRUE(sheet->isOpen());
  EXPECT_EQ(QApplication::focusWidget(), sectionButton);
  press(Qt::Key_Escape);
  EXPECT_FALSE(sheet->isOpen());
  EXPECT_EQ(QApplication::focusWidget(), opener);
}

TEST_F(OverlayFixture, PanelsKeepTheirPlaceAsTheWindowResizes) {
  ModalDialog* dialog = makeDialog();
  SideSheet* sheet = makeSheet();
  const struct {
    int windowWidth;
    int dialogWidth;
    int sheetWidth;
  } cases[] = {{900, 448, 448}, {400, 368, 400}};
  for (const auto& c : cases) {
    window.resize(c.windowWidth, 600);
    for (Overlay* overlay : {static_cast<Overlay*>(dialog), static_cast<Overlay*>(sheet)}) {
      overlay->open();
      const QRect panel = overlay->panel()->geometry();
      if (overlay == dialog) {
        EXPECT_EQ(panel.width(), c.dialogWidth) << c.windowWidth;
        EXPECT_EQ(panel.center().x(), window.rect().center().x()) << c.windowWidth;
        EXPECT_EQ(panel.center().y(), window.rect().center().y()) << c.windowWidth;
      } else {
        EXPECT_EQ(panel.width(), c.sheetWidth) << c.windowWidth;
        // QRect::right() is left plus width minus one, so both sides give 899 for a window of 900
        // when the panel touches the edge.
        EXPECT_EQ(panel.right(), window.rect().right()) << c.windowWidth;
        EXPECT_EQ(panel.height(), 600) << c.windowWidth;
      }
      overlay->dismiss();
    }
  }
}

TEST_F(OverlayFixture, ScreenReadersSeeAModalDialogNamedByItsTitle) {
  ModalDialog* dialog = makeDialog();
  // Role, name and description are asked of the panel, not of the overlay object around it.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dialog->panel());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Dialog);
  EXPECT_TRUE(accessible->state().modal);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Clear everything?"));
  EXPECT_EQ(accessible->text(QAccessible::Description),
            QStringLiteral("Your results cannot be brought back."));
}

}  // namespace
}  // namespace keystrel::shell::ui
