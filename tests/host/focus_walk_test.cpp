#include <QApplication>
#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

#include "games/ui/game_panel.h"
#include "host/screens.h"
#include "keyboard/ui/keyboard_chooser_tab.h"
#include "shell/ui/content_area.h"
#include "shell/ui/controls/radio_button.h"
#include "shell/ui/focus_ring_probe.h"
#include "shell/ui/frame_fixture.h"
#include "shell/ui/sidebar.h"
#include "shell/ui/sidebar_entry.h"
#include "shell/ui/theme_controller.h"
#include "typing/ui/test_settings_dialog.h"

namespace keystrel::host {
namespace {

using shell::ScreenId;
using shell::ScreenPlace;
using shell::ThemeChoice;

// Tab through the whole window as the program builds it: every registered screen in the
// frame, with the keyboard tab on its edge.
class FocusWalk : public testing::FrameFixture {
 protected:
  void SetUp() override {
    registry = allScreens();
    FrameFixture::SetUp();
    frame->setEdgeTab(new keyboard::ui::KeyboardChooserTab(services.context));
    settle();
  }

  // Navigates to the screen and gives what the content area shows.
  QWidget* show(ScreenId screen) {
    if (screen == ScreenId::Lesson) {
      services.navigation.navigate(ScreenPlace::lesson(QStringLiteral("home-row")));
    } else if (screen == ScreenId::Drill) {
      services.navigation.navigate(ScreenPlace::drill(QStringLiteral("home-row")));
    } else {
      services.navigation.navigate(screen);
    }
    settle();
    return frame->content()->currentScreen();
  }

  static QWidget* openGamePanel(QWidget* screen) {
    for (auto* panel : screen->findChildren<games::ui::GamePanel*>())
      if (panel->isVisible()) return panel;
    return nullptr;
  }

  // Every stop from `first` round to it again, each ring checked on what is drawn now.
  QList<QWidget*> walkFrom(QWidget* first) {
    first->clearFocus();
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    for (int i = 0; i < 200; ++i) {
      QWidget* focused = QApplication::focusWidget();
      if (!focused || (i > 0 && focused == first)) break;
      stops.append(focused);
      if (testing::ringOf(focused))
        testing::expectRingDrawnWhole(focused, window.grab().toImage(), services.palette);
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    return stops;
  }
};

TEST_F(FocusWalk, EveryScreenReadsInOrderWithItsRingsWhole) {
  for (const ThemeChoice theme : {ThemeChoice::Light, ThemeChoice::Dark}) {
    SCOPED_TRACE(theme == ThemeChoice::Light ? "light" : "dark");
    services.theme.setTheme(theme);
    for (const shell::ScreenDefinition& definition : shell::screenTable()) {
      SCOPED_TRACE(definition.label.toStdString());
      QWidget* screen = show(definition.id);
      ASSERT_TRUE(screen);
      // A game opens on a modal panel: the focus stays inside it, as in any dialog.
      if (QWidget* panel = openGamePanel(screen)) {
        ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
        for (QWidget* stop : walkFrom(QApplication::focusWidget()))
          EXPECT_TRUE(panel->isAncestorOf(stop)) << stop->accessibleName().toStdString();
        continue;
      }
      const QList<QWidget*> stops = walkFrom(frame->sidebar()->entries().first());
      ASSERT_FALSE(stops.isEmpty());
      // Sidebar, top bar, page, then the tab on the edge: nothing of the frame after the page.
      EXPECT_EQ(stops.last(), frame->edgeTab());
      qsizetype firstOnPage = -1;
      for (qsizetype i = 0; i < stops.size(); ++i) {
        if (screen->isAncestorOf(stops.at(i)) && firstOnPage < 0) firstOnPage = i;
        if (firstOnPage >= 0 && i < stops.size() - 1) {
          EXPECT_TRUE(screen->isAncestorOf(stops.at(i)))
              << stops.at(i)->accessibleName().toStdString() << " among the page's stops";
        }
      }
    }
  }
}

TEST_F(FocusWalk, TheSettingsSheetsChoicesShowWholeRingsOnEveryFill) {
  for (const ThemeChoice theme : {ThemeChoice::Light, ThemeChoice::Dark}) {
    SCOPED_TRACE(theme == ThemeChoice::Light ? "light" : "dark");
    services.theme.setTheme(theme);
    auto* dialog = typing::ui::TestSettingsDialog::openOver(&window, services.context);
    ASSERT_TRUE(dialog);
    settle();
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first);
    ASSERT_TRUE(dialog->isAncestorOf(first));
    walkFrom(first);
    // The segments at either end of the row "15s … 1m", chosen (filled) and not.
    QHash<QString, shell::ui::RadioButton*> segments;
    for (auto* option : dialog->findChildren<shell::ui::RadioButton*>())
      segments.insert(option->text(), option);
    ASSERT_TRUE(segments.contains("15s") && segments.contains("1m"));
    segments["1m"]->click();
    ASSERT_TRUE(segments["1m"]->isChecked());
    for (const char* label : {"15s", "1m"}) {
      segments[label]->clearFocus();
      segments[label]->setFocus(Qt::TabFocusReason);
      testing::expectRingDrawnWhole(segments[label], window.grab().toImage(), services.palette);
    }
    QTest::keyClick(segments["1m"], Qt::Key_Home);
    ASSERT_TRUE(segments["15s"]->isChecked());
    ASSERT_TRUE(segments["15s"]->hasFocus());
    testing::expectRingDrawnWhole(segments["15s"], window.grab().toImage(), services.palette);
    dialog->dismiss();
    settle();
  }
}

// Once navigation hands the focus to the new screen, every screen must take it.
TEST_F(FocusWalk, NavigationLeavesTheFocusOnTheNewScreen) {
  QWidget* entry = frame->sidebar()->entries().at(1);
  entry->setFocus(Qt::TabFocusReason);
  QTest::keyClick(entry, Qt::Key_Return);
  settle();
  EXPECT_TRUE(frame->content()->currentScreen()->isAncestorOf(QApplication::focusWidget()));
  for (const shell::ScreenDefinition& definition : shell::screenTable()) {
    SCOPED_TRACE(definition.label.toStdString());
    QWidget* screen = show(definition.id);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isAncestorOf(QApplication::focusWidget()));
  }
}

}  // namespace
}  // namespace keystrel::host
