#include "shell/ui/theme_menu.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "records/storage_keys.h"
#include "shell/ui/content_area.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/frame_fixture.h"
#include "shell/ui/top_bar.h"

namespace keystrel::shell::ui {
namespace {

using testing::FrameFixture;

class ThemeMenuTest : public FrameFixture {
 protected:
  ThemeMenu& menu() { return *frame->topBar()->themeMenu(); }
  QString focusedItem() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->accessibleName() : QString();
  }
  void key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  QString storedTheme() {
    return services.preferenceStorage.values.value(records::StorageKeys::theme,
                                                   QStringLiteral("<none>"));
  }
};

TEST_F(ThemeMenuTest, OpensOnTheCurrentChoiceAndMovesWithWrapping) {
  QTest::mouseClick(menu().button(), Qt::LeftButton);
  ASSERT_TRUE(menu().isOpen());
  EXPECT_EQ(menu().button()->expanded(), true);
  EXPECT_EQ(focusedItem(), QStringLiteral("System"));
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
  key(Qt::Key_Down);  // Dark
  key(Qt::Key_Space);
  EXPECT_FALSE(menu().isOpen());
  EXPECT_EQ(storedTheme(), QStringLiteral("dark"));
  EXPECT_TRUE(services.palette.isDark());
  EXPECT_EQ(menu().button()->iconName(), QStringLiteral("moon"));

  QTest::mouseClick(menu().button(), Qt::LeftButton);
  EXPECT_EQ(focusedItem(), QStringLiteral("Dark"));
  for (QAbstractButton* item : menu().menu()->findChildren<QAbstractButton*>()) {
    EXPECT_EQ(item->isChecked(), item->accessibleName() == QStringLiteral("Dark"));
  }
  key(Qt::Key_Down);  // System
  key(Qt::Key_Return);
  EXPECT_EQ(storedTheme(), QStringLiteral("system"));  // stored, not removed
  services.theme.resetTheme();
  EXPECT_EQ(storedTheme(), QStringLiteral("<none>"));
}

TEST_F(ThemeMenuTest, APressOutsideCloses) {
  QTest::mouseClick(menu().button(), Qt::LeftButton);
  ASSERT_TRUE(menu().isOpen());
  QTest::mouseClick(frame->content()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(menu().isOpen());
}

TEST_F(ThemeMenuTest, FollowingTheSystemSwitchesAtOnce) {
  services.appearance.change(true);
  EXPECT_TRUE(services.palette.isDark());
  EXPECT_EQ(menu().button()->iconName(), QStringLiteral("moon"));
  services.theme.setTheme(ThemeChoice::Light);
  services.appearance.change(false);
  services.appearance.change(true);
  EXPECT_FALSE(services.palette.isDark());  // a forced choice ignores the system
}

// The theme is read from the preference storage when the controller is made, before any
// record is loaded, so the first frame already has the right palette.
TEST(ThemeController, TheStoredThemeIsAppliedFromTheStart) {
  testing::ManualTaskQueue tasks;
  records::RecordStore store(tasks);
  testing::MemoryPreferenceStorage preferences;
  preferences.values.insert(records::StorageKeys::theme, QStringLiteral("dark"));
  records::RecordStorage storage(store, &preferences);
  Motion motion;
  Palette palette;
  testing::FakeAppearance appearance;
  ThemeController theme(storage, appearance, palette, motion);
  EXPECT_TRUE(palette.isDark());
  EXPECT_EQ(theme.currentTheme(), ThemeChoice::Dark);
  EXPECT_TRUE(motion.reducedMotion());  // passed on from the system
}

}  // namespace
}  // namespace keystrel::shell::ui
