/*
 * Drives the theme menu in the top bar with real mouse and key events and follows a choice to its
 * effects: the stored preference, the palette and the button's icon. The keyboard tests rely on
 * focus, since key() types into whatever widget has it, so the menu must be opened before its
 * items can be reached. Later tests leave the menu aside and work on the ThemeController behind
 * it: how often it signals, how it follows the system, and what it reads at construction.
 */
#include "shell/ui/theme_menu.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "records/storage_keys.h"
#include "shell/ui/content_area.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/menu_item.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/frame_fixture.h"
#include "shell/ui/top_bar.h"

namespace keystrel::shell::ui {
namespace {

using testing::FrameFixture;

class ThemeMenuTest : public FrameFixture {
 protected:
  // Looked up through the frame at each call, so the tests use the menu that the top bar really
  // shows.
  ThemeMenu& menu() { return *frame->topBar()->themeMenu(); }
  QString focusedItem() {
    QWidget* focused = QApplication::focusWidget();
    // An empty string stands for no focus at all, so a lost focus fails the comparison and does
    // not crash.
    return focused ? focused->accessibleName() : QString();
  }
  void key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  QString storedTheme() {
    // The fallback text tells a key that was never stored, or was removed, from one that holds a
    // theme name.
    return services.preferenceStorage.values.value(records::StorageKeys::theme,
                                                   QStringLiteral("<none>"));
  }
};

TEST_F(ThemeMenuTest, OpensOnTheCurrentChoiceAndMovesWithWrapping) {
  QTest::mouseClick(menu().button(), Qt::LeftButton);
  ASSERT_TRUE(menu().isOpen());
  EXPECT_EQ(menu().button()->expanded(), true);
  EXPECT_EQ(focusedItem(), QStringLiteral("System"));
  // System is the last entry and Light the first, so one step down from System goes round to the
  // top.
  key(Qt::Key_Down);
  EXPECT_EQ(focusedItem(), QStringLiteral("Light"));  // wraps
  key(Qt::Key_Up);
  EXPECT_EQ(focusedItem(), QStringLiteral("System"));
  key(Qt::Key_Escape);
  EXPECT_FALSE(menu().isOpen());
  EXPECT_EQ(QApplication::focusWidget(), menu().button());
  EXPECT_EQ(menu().button()->expanded(), false);
}

TEST_F(ThemeMenuTest, ChoosingSetsTheThemeAndMarksIt) {
  QTest::mouseClick(menu().button(), Qt::LeftButton);
  key(Qt::Key_Down);  // Light
  // The menu opened on System, so the first Down wraps to Light and the second reaches Dark.
  key(Qt::Key_Down);  // Dark
  key(Qt::Key_Space);
  EXPECT_FALSE(menu().isOpen());
  EXPECT_EQ(storedTheme(), QStringLiteral("dark"));
  EXPECT_EQ(services.palette.theme(), ResolvedTheme::Dark);
  EXPECT_EQ(menu().button()->iconName(), QStringLiteral("moon"));

  QTest::mouseClick(menu().button(), Qt::LeftButton);
  EXPECT_EQ(focusedItem(), QStringLiteral("Dark"));
  // Exactly the chosen item may be checked; comparing both ways also catches an old mark that was
  // left on.
  for (QAbstractButton* item : menu().menu()->items()) {
    EXPECT_EQ(item->isChecked(), item->accessibleName() == QStringLiteral("Dark"));
  }
  key(Qt::Key_Down);  // System
  key(Qt::Key_Return);
  EXPECT_EQ(storedTheme(), QStringLiteral("system"));  // stored, not removed
  // Choosing System writes "system", whereas a reset takes the key away, so the two leave
  // different storage behind.
  services.theme.resetTheme();
  EXPECT_EQ(storedTheme(), QStringLiteral("<none>"));
}

TEST_F(ThemeMenuTest, APressOutsideCloses) {
  QTest::mouseClick(menu().button(), Qt::LeftButton);
  ASSERT_TRUE(menu().isOpen());
  // The click below is given in window coordinates, so the point inside the content has to be
  // mapped from the viewport first.
  const QPoint inContent = frame->content()->viewport()->mapTo(&window, QPoint(20, 20));
  // Sent to the window and not to a widget, so that the press finds its target as a user's would.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inContent);
  EXPECT_FALSE(menu().isOpen());
}

TEST_F(ThemeMenuTest, TabLeavesAndClosesTheMenu) {
  for (Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
    // Each round starts from the button with the menu closed, so the second direction does not
    // depend on where the first left the focus.
    menu().button()->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    ASSERT_TRUE(menu().isOpen());
    key(tab);
    EXPECT_FALSE(menu().isOpen());
    EXPECT_EQ(menu().button()->expanded(), false);
    // The focus moved on from the button, as Tab would have from there.
    EXPECT_NE(QApplication::focusWidget(), menu().button());
    // Closing is not enough: the focus must not stay on an item inside the closed menu.
    EXPECT_FALSE(menu().menu()->isAncestorOf(QApplication::focusWidget()));
  }
}

TEST_F(ThemeMenuTest, ReadsAsAMenuOfItems) {
  QTest::mouseClick(menu().button(), Qt::LeftButton);
  QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(menu().menu()->panel());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->role(), QAccessible::PopupMenu);
  EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("Theme"));
  for (MenuItem* item : menu().menu()->items()) {
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(item);
    EXPECT_EQ(entry->role(), QAccessible::MenuItem);
    // Nothing has been chosen yet in this test, so System is the current choice.
    const bool chosen = item->text() == QStringLiteral("System");
    EXPECT_TRUE(entry->state().checkable);
    EXPECT_EQ(entry->state().checked, chosen);
    // The note beside the chosen item is read after its name.
    EXPECT_EQ(entry->text(QAccessible::Description), chosen ? QStringLiteral("On") : QString());
  }
}

TEST_F(ThemeMenuTest, EveryChangeSignalsOnce) {
  QSignalSpy changes(&services.theme, &ThemeController::themeChanged);
  services.theme.setTheme(ThemeChoice::Dark);  // palette switches
  EXPECT_EQ(changes.count(), 1);
  services.theme.setTheme(ThemeChoice::System);  // choice changes, palette switches back
  EXPECT_EQ(changes.count(), 2);
  services.theme.setTheme(ThemeChoice::Light);  // choice changes, palette stays light
  EXPECT_EQ(changes.count(), 3);
  services.theme.setTheme(ThemeChoice::System);
  // The return to System just before was the fourth signal, though the palette stayed light; the
  // system's turn to dark is the fifth.
  services.appearance.change(true);  // followed from the system
  EXPECT_EQ(changes.count(), 5);
  services.theme.resetTheme();  // already following the system: the choice is forgotten
  EXPECT_EQ(changes.count(), 6);
}

TEST_F(ThemeMenuTest, FollowingTheSystemSwitchesAtOnce) {
  services.appearance.change(true);
  EXPECT_EQ(services.palette.theme(), ResolvedTheme::Dark);
  EXPECT_EQ(menu().button()->iconName(), QStringLiteral("moon"));
  services.theme.setTheme(ThemeChoice::Light);
  // Light is now forced, so the system goes to light and back to dark to show that neither turn
  // reaches the palette.
  services.appearance.change(false);
  services.appearance.change(true);
  EXPECT_EQ(services.palette.theme(), ResolvedTheme::Light);  // a forced choice ignores the system
}

// The theme is read from the preference storage when the controller is made, before any
// record is loaded, so the first frame already has the right palette.
TEST(ThemeController, TheStoredThemeIsAppliedFromTheStart) {
  testing::ManualTaskQueue tasks;
  records::RecordStore store(tasks);
  testing::MemoryPreferenceStorage preferences;
  // Has to be in place before the controller is constructed below, because nothing later in the
  // test asks for a theme.
  preferences.values.insert(records::StorageKeys::theme, QStringLiteral("dark"));
  records::RecordStorage storage(store, &preferences);
  records::StoredValues values(storage);
  records::RecordAccess records(store, values);
  Motion motion;
  Palette palette;
  testing::FakeAppearance appearance;
  // Construction alone must bring the palette to dark and the choice to Dark; setTheme() is not
  // called.
  ThemeController theme(records, appearance, palette, motion);
  EXPECT_EQ(palette.theme(), ResolvedTheme::Dark);
  EXPECT_EQ(theme.currentTheme(), ThemeChoice::Dark);
  EXPECT_TRUE(motion.reducedMotion());  // passed on from the system
}

}  // namespace
}  // namespace keystrel::shell::ui
