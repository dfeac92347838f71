/*
 * Drives a real help screen in a shown window and checks what its links and buttons do to the
 * services around it. The screen, the host, the navigation and the preferences meet in one shared
 * set of services, so a test clicks a control and then reads the result from the fake host or the
 * navigation place, or from the sheet or tour that opened. The fixture navigates to Help before it
 * builds the screen, and waits for the window to become active before a test body runs.
 */
#include "home/ui/help_screen.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "home/ui/guided_tour.h"
#include "home/ui/licences_sheet.h"
#include "home/ui/site_link.h"
#include "home/ui/tour_dialog.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/controls/button.h"
#include "support/shell_services.h"

namespace keystrel::home::ui {
namespace {

class HelpScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.navigation.navigate(shell::ScreenId::Help);
    auto* column = new QVBoxLayout(&window);
    screen = new HelpScreen(services.context);
    column->addWidget(screen);
    window.resize(1280, 3000);
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt gives a focus widget only while one of the program's windows is active, and the licences
    // test reads it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Matches on the visible text, not the accessible name, and gives nullptr when no link has that
  // text. Callers use the result unchecked except for "Privacy".
  SiteLink* siteLink(const QString& text) {
    for (SiteLink* link : screen->siteLinks()) {
      if (link->text() == text) return link;
    }
    return nullptr;
  }

  // Declared before the window so that it is destroyed after it: members go in reverse order, and
  // the window takes the screen with it as its child.
  testing::ShellServices services;
  QWidget window;
  HelpScreen* screen = nullptr;
};

TEST_F(HelpScreenTest, SiteLinksAskTheHostAndShowTheFailureLine) {
  SiteLink* privacy = siteLink("Privacy");
  ASSERT_NE(privacy, nullptr);
  EXPECT_EQ(privacy->accessibleName(), "Privacy (opens in your browser)");
  // A middle click is not a choice.
  QTest::mouseClick(privacy, Qt::MiddleButton);
  EXPECT_TRUE(services.host.openedPages.isEmpty());

  services.host.succeeds = false;
  QTest::mouseClick(privacy, Qt::LeftButton);
  // The host records the address even when it reports failure, so the list proves the attempt and
  // the failure line proves the outcome.
  EXPECT_EQ(services.host.openedPages, QStringList{"https://keystrel.app/privacy"});
  ASSERT_NE(screen->failureLine(privacy), nullptr);
  EXPECT_EQ(screen->failureLine(privacy)->text(),
            "Your browser could not be opened from here. The address is keystrel.app/privacy.");
  // A later success leaves it.
  services.host.succeeds = true;
  QTest::mouseClick(privacy, Qt::LeftButton);
  EXPECT_TRUE(screen->failureLine(privacy)->isVisible());
  // The failure line belongs to the one link that failed, so another link has none.
  EXPECT_EQ(screen->failureLine(siteLink("Terms")), nullptr);

  siteLink("Keystrel's website")->click();
  EXPECT_EQ(services.host.openedPages.last(), "https://keystrel.app/");
}

TEST_F(HelpScreenTest, WhereShouldIGoLinksOpenTheirScreens) {
  const QList<shell::ScreenId> expected{shell::ScreenId::Learn,    shell::ScreenId::FingerGuide,
                                        shell::ScreenId::Practice, shell::ScreenId::WeakKeys,
                                        shell::ScreenId::Play,     shell::ScreenId::Test,
                                        shell::ScreenId::Progress, shell::ScreenId::History};
  // Stops the test on a wrong count, since the loop pairs links and screens by index.
  ASSERT_EQ(screen->whereLinks().size(), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    screen->whereLinks()[i]->click();
    EXPECT_EQ(services.navigation.place().screen, expected[i]) << i;
  }
}

TEST_F(HelpScreenTest, TakeTheTourOpensItAtStepOneEvenWhenSeen) {
  services.preferences.update([](shell::InterfacePreferences prefs) {
    prefs.tourSeen = true;
    return prefs;
  });
  // The tour and the help screen are not connected here. They share only the window and the
  // services, so the click has to reach the tour through those.
  auto* tour = new GuidedTour(window, services.context);
  EXPECT_EQ(tour->dialog(), nullptr);
  screen->tourButton()->click();
  ASSERT_NE(tour->dialog(), nullptr);
  EXPECT_EQ(tour->dialog()->step(), 1);
}

TEST_F(HelpScreenTest, TheLicencesSheetShowsTheNoticesAndEscapeClosesIt) {
  screen->licencesButton()->click();
  auto* sheet = window.findChild<LicencesSheet*>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->title(), "Third-party licences");
  QFile notices(LicencesSheet::kNoticesResource);
  ASSERT_TRUE(notices.open(QIODevice::ReadOnly));
  // The text edit gives its line breaks back as a single newline, so a resource with carriage
  // returns would not compare equal.
  EXPECT_EQ(sheet->notices()->toPlainText(), QString::fromUtf8(notices.readAll()));
  EXPECT_EQ(QApplication::focusWidget(), sheet->closeButton());
  EXPECT_LE(sheet->notices()->height(), 448);

  // The focus starts on the close button. Moving it into the text proves that Escape still reaches
  // the sheet from there.
  sheet->notices()->setFocus();
  QTest::keyClick(sheet->notices(), Qt::Key_Escape);
  EXPECT_FALSE(sheet->isOpen());
}

}  // namespace
}  // namespace keystrel::home::ui
