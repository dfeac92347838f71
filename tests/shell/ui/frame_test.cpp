#include <QLabel>

#include <gtest/gtest.h>

#include "records/storage_keys.h"
#include "shell/ui/content_area.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/frame_fixture.h"
#include "shell/ui/saving_notice.h"
#include "shell/ui/sidebar.h"
#include "shell/ui/sidebar_entry.h"
#include "shell/ui/top_bar.h"

namespace keystrel::shell::ui {
namespace {

using testing::FrameFixture;

class FrameTest : public FrameFixture {
 protected:
  void go(const ScreenPlace& place) {
    services.navigation.navigate(place);
    settle();
  }
  void go(ScreenId screen) { go(ScreenPlace{screen, {}, {}}); }
  void pressToggle() {
    QTest::mouseClick(frame->topBar()->sidebarToggle(), Qt::LeftButton);
    settle();
  }
  bool storedCollapsed() { return services.preferences.prefs().sidebarCollapsed; }
  QList<ScreenId> currentEntries() {
    QList<ScreenId> current;
    for (SidebarEntry* entry : frame->sidebar()->entries()) {
      if (entry->isCurrent()) current.append(entry->screen());
    }
    return current;
  }
};

TEST_F(FrameTest, ALessonClosesTheSidebarAndLearnOpensItAgain) {
  EXPECT_TRUE(frame->sidebar()->isOpen());
  go(ScreenPlace::lesson(QStringLiteral("home-row")));
  EXPECT_FALSE(frame->sidebar()->isOpen());
  EXPECT_EQ(frame->topBar()->sidebarToggle()->expanded(), false);
  go(ScreenId::Learn);
  EXPECT_TRUE(frame->sidebar()->isOpen());
}

TEST_F(FrameTest, TheOverrideIsHeldPerScreenAndHomeKeepsThePreference) {
  pressToggle();  // close on Home: stored
  EXPECT_FALSE(frame->sidebar()->isOpen());
  EXPECT_TRUE(storedCollapsed());

  go(ScreenPlace::lesson(QStringLiteral("home-row")));
  pressToggle();  // open during the lesson: not stored
  EXPECT_TRUE(frame->sidebar()->isOpen());
  EXPECT_TRUE(storedCollapsed());

  go(ScreenId::Home);
  EXPECT_FALSE(frame->sidebar()->isOpen());
  go(ScreenPlace::lesson(QStringLiteral("numbers")));  // another lesson: the same screen id
  EXPECT_TRUE(frame->sidebar()->isOpen());
}

TEST_F(FrameTest, TheCurrentEntryIsTheTopLevelScreen) {
  go(ScreenId::History);
  EXPECT_EQ(currentEntries(), QList<ScreenId>{ScreenId::Progress});
  go(ScreenId::FingerGuide);
  EXPECT_EQ(currentEntries(), QList<ScreenId>{ScreenId::Learn});
  go(ScreenPlace::lesson(QStringLiteral("x")));
  EXPECT_EQ(currentEntries(), QList<ScreenId>{ScreenId::Learn});

  // Choosing an entry navigates.
  for (SidebarEntry* entry : frame->sidebar()->entries()) {
    if (entry->screen() == ScreenId::Play) QTest::mouseClick(entry, Qt::LeftButton);
  }
  settle();
  EXPECT_EQ(services.navigation.place().screen, ScreenId::Play);
}

TEST_F(FrameTest, ADifferentKeyShowsTheScreenAfreshAndTheSameKeyKeepsIt) {
  go(ScreenPlace::lesson(QStringLiteral("a")));
  QPointer<QWidget> first = frame->content()->currentScreen();
  ASSERT_TRUE(first);
  go(ScreenPlace::lesson(QStringLiteral("a")));
  EXPECT_EQ(frame->content()->currentScreen(), first.data());
  go(ScreenPlace::lesson(QStringLiteral("b")));
  settle();
  EXPECT_NE(frame->content()->currentScreen(), first.data());
}

TEST_F(FrameTest, ScreensMadeOnFirstUseShowABusyPageMeanwhile) {
  services.navigation.navigate(ScreenId::Progress);
  EXPECT_TRUE(frame->content()->isBusy());
  settle();
  EXPECT_FALSE(frame->content()->isBusy());
  ASSERT_TRUE(frame->content()->currentScreen());
  EXPECT_EQ(frame->content()->currentScreen()->accessibleName(), QStringLiteral("Progress"));

  go(ScreenId::Home);
  services.navigation.navigate(ScreenId::Progress);  // made before: at once
  EXPECT_FALSE(frame->content()->isBusy());
}

TEST_F(FrameTest, TheSavingNoticeFollowsTheStoreWithoutAnyNavigation) {
  EXPECT_FALSE(frame->savingNotice()->isVisible());
  services.database->refuseCommits = true;
  services.store.writeRecord(records::StorageKeys::progress, QStringLiteral("{}"));
  settle();
  EXPECT_TRUE(frame->savingNotice()->isVisible());
  EXPECT_EQ(frame->savingNotice()->accessibleName(), SavingNotice::kText);

  services.database->refuseCommits = false;
  services.store.writeRecord(records::StorageKeys::history, QStringLiteral("[]"));
  settle();
  EXPECT_FALSE(frame->savingNotice()->isVisible());
}

TEST_F(FrameTest, TheTopBarNamesTheArea) {
  go(ScreenId::History);
  EXPECT_EQ(frame->topBar()->findChildren<QLabel*>().first()->text(), QStringLiteral("Progress"));
}

}  // namespace
}  // namespace keystrel::shell::ui
