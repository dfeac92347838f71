/*
 * Exercises the push button and the text link through real mouse, keyboard and accessibility calls
 * in an active window. The tests cover what presses each control, when the focus ring appears, and
 * what a screen reader is told about name, role and state. Focus depends on the window being
 * active and on the order in which the fixture adds its widgets.
 */
#include "shell/ui/controls/button.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "shell/ui/controls/focus_ring.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {
namespace {

class ButtonFixture : public ::testing::Test {
 protected:
  // The order of adding is also the Tab order: a Tab from the first button must land on the
  // second, which the focus ring test relies on.
  void SetUp() override {
    first = new Button(palette, QStringLiteral("Start test"));
    button = new Button(palette, QStringLiteral("Restart"), kOutlineButton);
    link = new TextLink(palette, QStringLiteral("See all results"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(button);
    layout->addWidget(link);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Declared before the window so that it outlives the widgets built with it, which the window
  // deletes.
  Palette palette;
  QWidget window;
  Button* first = nullptr;
  Button* button = nullptr;
  TextLink* link = nullptr;
};

TEST_F(ButtonFixture, ClicksSpaceAndEnterPressItUnlessItIsDisabled) {
  // One click, one Space and one Return make the three signals. The count must still be three
  // after the same inputs reach the disabled button.
  QSignalSpy clicked(button, &QAbstractButton::clicked);
  QTest::mouseClick(button, Qt::LeftButton);
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Space);
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 3);

  button->setEnabled(false);
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::keyClick(button, Qt::Key_Space);
  QTest::keyClick(button, Qt::Key_Return);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  // The accessibility action does not travel as a mouse or key event, so the disabled state has to
  // stop it separately.
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicked.count(), 3);
  EXPECT_TRUE(accessible->state().disabled);
}

TEST_F(ButtonFixture, ShowsItsFocusRingOnlyForFocusFromTheKeyboard) {
  first->setFocus(Qt::TabFocusReason);
  QTest::keyClick(first, Qt::Key_Tab);
  ASSERT_TRUE(button->hasFocus());
  EXPECT_TRUE(button->hasKeyboardFocus());
  // Rings are looked up from the window because a ring need not be a child of its control. Exactly
  // one visible ring also proves that the first button's ring went away when focus left it.
  QList<FocusRing*> shown;
  for (FocusRing* ring : window.findChildren<FocusRing*>()) {
    if (ring->isVisible()) shown.append(ring);
  }
  ASSERT_EQ(shown.size(), 1);
  // The halo reaches beyond the button itself.
  EXPECT_TRUE(shown[0]->geometry().contains(button->geometry().adjusted(-3, -3, 3, 3)));

  // The focus has to leave the button first, so that it comes back through a mouse click and not
  // from the earlier Tab.
  QTest::mouseClick(first, Qt::LeftButton);
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(button->hasFocus());
  EXPECT_FALSE(button->hasKeyboardFocus());

  // Focus that the program moves after a key press shows the ring, as if by Tab.
  first->setFocus(Qt::MouseFocusReason);
  // The key press makes the keyboard the latest input. The plain setFocus() that follows gives no
  // Tab reason, so the ring can only come from remembering that key.
  QTest::keyClick(first, Qt::Key_Escape);
  button->setFocus();
  EXPECT_TRUE(button->hasKeyboardFocus());
}

TEST_F(ButtonFixture, ScreenReadersHearItsNameAndState) {
  auto* theme = new Button(palette, QStringLiteral("Change theme"), kGhostButton, kIconButton);
  theme->setIconName(QStringLiteral("keyboard"));
  window.layout()->addWidget(theme);

  QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(button);
  EXPECT_EQ(plain->role(), QAccessible::Button);
  EXPECT_EQ(plain->text(QAccessible::Name), QStringLiteral("Restart"));
  EXPECT_FALSE(plain->state().expandable);
  EXPECT_FALSE(plain->state().checkable);

  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(theme);
  EXPECT_EQ(menu->text(QAccessible::Name), QStringLiteral("Change theme"));
  EXPECT_EQ(theme->sizeHint(), QSize(32, 32));
  // Calling setExpanded() even with false marks the button as expandable; the plain button above,
  // where it was never called, reports that it is not.
  theme->setExpanded(false);
  EXPECT_TRUE(menu->state().expandable);
  EXPECT_FALSE(menu->state().expanded);
  theme->setExpanded(true);
  EXPECT_TRUE(menu->state().expanded);

  button->setCheckable(true);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(plain->state().checked);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(plain->state().checked);
}

// Space is tried first and must leave the count at 0, so the final 2 comes from Return and the
// mouse click.
TEST_F(ButtonFixture, ALinkAnswersEnterButNotSpace) {
  QSignalSpy clicked(link, &QAbstractButton::clicked);
  link->setFocus(Qt::TabFocusReason);
  QTest::keyClick(link, Qt::Key_Space);
  EXPECT_EQ(clicked.count(), 0);
  QTest::keyClick(link, Qt::Key_Return);
  QTest::mouseClick(link, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 2);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
  EXPECT_EQ(accessible->role(), QAccessible::Link);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("See all results"));
}

TEST_F(ButtonFixture, APlainLinkKeepsTheSizeOfTheTextAroundIt) {
  QWidget paragraph;
  QFont font = paragraph.font();
  font.setPixelSize(20);
  paragraph.setFont(font);
  // Created inside the paragraph, so it takes the 20 pixel font from its parent, while the
  // fixture's default link keeps its own 14.
  auto* plain = new TextLink(palette, QStringLiteral("help"), kPlainTextLink, &paragraph);
  EXPECT_EQ(plain->font().pixelSize(), 20);
  EXPECT_EQ(link->font().pixelSize(), 14);
}

}  // namespace
}  // namespace keystrel::shell::ui
