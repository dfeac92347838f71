/*
 * Runs the guided tour over a real window with fake services, covering when it opens, how it is
 * closed, where the focus goes and which sounds it makes. A GuidedTour is attached to the window
 * and found again through it. Its dialog exists only while the tour is showing. The seen flag
 * lives in the stored preferences and outlasts a tour object, while the dismissal is part of that
 * object's own state.
 */
#include "home/ui/guided_tour.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "home/ui/tour_dialog.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/live_announcer.h"
#include "sounds/sound_catalogue.h"
#include "sounds/sound_switch.h"
#include "sounds/ui/click_sounds.h"
#include "support/shell_services.h"

namespace keystrel::home::ui {
namespace {

class GuidedTourTest : public ::testing::Test {
 protected:
  // The window must really be active before a test starts, since focus is checked and keys go to
  // the focus widget. The click sounds are installed as well, so that a stray button click would
  // show up in played().
  void SetUp() override {
    window.resize(1120, 640);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    sounds::ui::installClickSounds(window, services.context);
  }
  GuidedTour* start() { return new GuidedTour(window, services.context); }
  // Null whenever the tour is closed, so it is fetched anew after each action instead of being
  // kept.
  TourDialog* dialog() { return GuidedTour::of(window)->dialog(); }
  bool seen() const { return services.preferences.prefs().tourSeen; }
  // Through the window, as the learner clicks, so the click sounds see it too.
  void click(QWidget* widget) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(&window, widget->rect().center()));
    QApplication::processEvents();
    // Moves past the moment the click sounds wait for, so a sound they were going to make is
    // already in the list when a test looks.
    services.timers.advance(sounds::ui::ClickSounds::kResultDrawnMs);
  }
  // Turns the clips played back into sound names by comparing each clip's bytes with the first
  // clip of each catalogue entry. A sound that matches none of them is left out of the list.
  QStringList played() const {
    QStringList names;
    for (const auto& sound : services.audio.played) {
      const QString file = QString::fromUtf8(services.clipDecoder.bytesOf(sound.clip));
      for (const sounds::SoundEntry& entry : sounds::clickSounds()) {
        if (entry.clips.value(0) == file) names.append(entry.name);
      }
    }
    return names;
  }

  // Declared first so that it outlives the window, whose click sounds and tour were given its
  // context.
  testing::ShellServices services;
  QWidget window;
};

TEST_F(GuidedTourTest, FirstStartOpensOverHomeAtStepOneWithNextFocused) {
  start();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_TRUE(dialog()->isOpen());
  EXPECT_EQ(dialog()->stepLabel(), "Step 1 of 5");
  EXPECT_EQ(dialog()->announcer()->lastAnnouncement(), "Step 1 of 5");
  EXPECT_EQ(dialog()->title(), "Welcome to Keystrel");
  EXPECT_FALSE(dialog()->backButton()->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), dialog()->nextButton());
}

TEST_F(GuidedTourTest, SkipClosesItForGoodAndIsStored) {
  start();
  click(dialog()->skipButton());
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_TRUE(seen());
  EXPECT_TRUE(GuidedTour::of(window)->state().dismissed);
  // The next start: the same records, a new window.
  delete GuidedTour::of(window);
  // The new tour starts on Help and then sees the move to Home, so arriving there is checked as
  // well as starting.
  services.navigation.navigate(shell::ScreenId::Help);
  start();
  services.navigation.navigate(shell::ScreenId::Home);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_TRUE(played().isEmpty()) << played().join(", ").toStdString();
}

TEST_F(GuidedTourTest, StepsPlayTheirSoundsAndBackToOneFocusesNext) {
  start();
  click(dialog()->nextButton());
  click(dialog()->nextButton());
  EXPECT_EQ(dialog()->stepLabel(), "Step 3 of 5");
  EXPECT_EQ(dialog()->announcer()->lastAnnouncement(), "Step 3 of 5");
  EXPECT_TRUE(dialog()->backButton()->isEnabled());
  click(dialog()->backButton());
  // Back is given the focus on purpose: the step to 1 disables it, and the focus has to move to
  // Next instead of being lost.
  dialog()->backButton()->setFocus();
  click(dialog()->backButton());
  EXPECT_EQ(dialog()->step(), 1);
  EXPECT_EQ(QApplication::focusWidget(), dialog()->nextButton());
  for (int i = 0; i < 4; ++i)
    click(dialog()->nextButton());
  EXPECT_EQ(dialog()->nextButton()->text(), "Finish");
  click(dialog()->nextButton());
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_TRUE(seen());
  // Only the tour's own sounds: its buttons make no click.
  QStringList expected(8, QStringLiteral("tourStep"));
  expected.append(QStringLiteral("tourDone"));
  EXPECT_EQ(played(), expected);
}

TEST_F(GuidedTourTest, NoSoundWhileSoundIsOff) {
  // Written to the records before the tour starts, through the same stored switch that the sounds
  // obey.
  sounds::SoundSwitchValue(services.records, services.wallClock).update([](auto& s) {
    s.on = false;
  });
  start();
  click(dialog()->nextButton());
  click(dialog()->nextButton());
  EXPECT_TRUE(played().isEmpty());
}

TEST_F(GuidedTourTest, EscapeAndAClickOutsideDismissLikeSkip) {
  start();
  click(dialog()->nextButton());
  click(dialog()->nextButton());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_TRUE(seen());

  // An explicit request opens the tour again although it has been seen and dismissed.
  GuidedTour::of(window)->request();
  ASSERT_NE(dialog(), nullptr);
  // A point in the window's corner, clear of the dialog.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(GuidedTourTest, ARequestOnHelpAfterItWasSeenStartsAtStepOne) {
  services.preferences.update([](shell::InterfacePreferences prefs) {
    prefs.tourSeen = true;
    return prefs;
  });
  services.navigation.navigate(shell::ScreenId::Help);
  start();
  EXPECT_EQ(dialog(), nullptr);
  // The free function needs only the window, so a page can ask for the tour without holding the
  // GuidedTour.
  requestTour(window);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->step(), 1);
  click(dialog()->skipButton());
  EXPECT_TRUE(seen());
  EXPECT_EQ(dialog(), nullptr);

  // Clearing everything forgets it was seen; dismissed in this run, it waits for the next start.
  services.navigation.navigate(shell::ScreenId::Home);
  services.preferences.reset();
  EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
}  // namespace keystrel::home::ui
