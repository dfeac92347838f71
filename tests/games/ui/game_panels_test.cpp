/*
 * Tests the panels and small widgets that surround a game, such as the pause overlay, challenge
 * settings, timer, streak badge and sound toggle, each without a game behind it. The panels open
 * over a stage inside a shown page, because focus, geometry and mouse clicks need a real window.
 * Widgets report what the player asks for through signals, and the tests play the screen's part by
 * handing the new state back through setters. Animations and timers move on manual clocks, so
 * delays can be checked to the millisecond.
 */
#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "games/ui/challenge_settings_panel.h"
#include "games/ui/choice_group.h"
#include "games/ui/finger_instruction.h"
#include "games/ui/game_panel.h"
#include "games/ui/hud_timer.h"
#include "games/ui/particle_burst.h"
#include "games/ui/pause_overlay.h"
#include "games/ui/sound_toggle.h"
#include "games/ui/streak_badge.h"
#include "keyboard/character_targets.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "support/manual_clock.h"
#include "support/manual_frame_clock.h"
#include "support/manual_timers.h"

namespace keystrel::games::ui {
namespace {

// A game page: a head-up display with a button above the stage, and a control inside the
// stage that had the focus.
class GamePageFixture : public ::testing::Test {
 protected:
  // Done here and not in a constructor because gtest's fatal assertions cannot be used in
  // constructors.
  void SetUp() override {
    hudButton = new QPushButton(QStringLiteral("Sound"));
    stage = new QWidget();
    stage->setMinimumHeight(420);
    stageControl = new QPushButton(QStringLiteral("In the stage"), stage);
    stageControl->move(10, 10);
    auto* layout = new QVBoxLayout(&page);
    // Adding a widget to the layout makes it a child of `page`, which deletes it; the raw pointers
    // below own nothing.
    layout->addWidget(hudButton);
    layout->addWidget(stage, 1);
    page.resize(640, 560);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // The panels give the focus back on closing, so it has to start on a control inside the stage.
    stageControl->setFocus(Qt::TabFocusReason);
  }

  // Ticks until no further frame is asked for. The limit of 200 keeps an animation that never ends
  // from hanging the test.
  void settle() {
    for (int i = 0; i < 200 && frames.frameRequested(); ++i)
      frames.tick(shell::ui::Motion::kFrameMs);
  }
  // The stage in the page's coordinates, so that it can be compared with a panel's geometry.
  QRect stageRect() const { return {stage->mapTo(&page, QPoint(0, 0)), stage->size()}; }

  testing::ManualFrameClock frames;
  shell::ui::Motion motion{frames};
  shell::ui::Palette palette;
  QWidget page;
  QPushButton* hudButton = nullptr;
  QWidget* stage = nullptr;
  QPushButton* stageControl = nullptr;
};

TEST_F(GamePageFixture, APanelSpringsUpCentredOnTheStageAndKeepsTheFocusInside) {
  PauseOverlay pause(palette, motion, page, *stage);
  QSignalSpy escapes(&pause, &GamePanel::escapePressed);
  pause.open();
  EXPECT_EQ(QApplication::focusWidget(), pause.resumeButton());
  // One frame in, the panel is still on its way, and its place is kept to compare with the place
  // where it comes to rest.
  frames.tick(shell::ui::Motion::kFrameMs);
  const QRect entering = pause.panel()->geometry();
  settle();
  const QRect rest = pause.panel()->geometry();
  EXPECT_GT(entering.top(), rest.top());  // still coming up from below
  EXPECT_EQ(rest.center().x(), stageRect().center().x());
  EXPECT_EQ(rest.width(), GamePanel::maxWidth(GamePanelSize::Small));
  EXPECT_TRUE(stageRect().contains(rest));

  hudButton->setFocus(Qt::OtherFocusReason);  // outside the panel: inert
  EXPECT_TRUE(pause.isAncestorOf(QApplication::focusWidget()));
  QSignalSpy hudClicks(hudButton, &QPushButton::clicked);
  // Sent to the window at the button's position and not to the button itself, so that whatever
  // lies on top there takes the click, as with a real mouse.
  QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {},
                    hudButton->mapTo(&page, hudButton->rect().center()));
  EXPECT_EQ(hudClicks.count(), 0);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(escapes.count(), 1);
  EXPECT_TRUE(pause.isOpen());  // the screen decides what Escape does

  // Back to the control that had the focus before the panel opened, despite the attempt above to
  // move it to the head-up display.
  pause.dismiss();
  EXPECT_EQ(QApplication::focusWidget(), stageControl);
}

TEST_F(GamePageFixture, TheFocusGoesBackOnlyToAControlInTheStage) {
  // Moves the focus out of the stage before the panel opens, so there is no stage control to go
  // back to.
  hudButton->setFocus(Qt::OtherFocusReason);
  PauseOverlay pause(palette, motion, page, *stage);
  pause.open();
  pause.dismiss();
  EXPECT_NE(QApplication::focusWidget(), hudButton);
}

TEST_F(GamePageFixture, PanelsFitNarrowStagesAndScrollWhenTallerThanThem) {
  // Puts the panel in its final place without frames, so its geometry can be read right after each
  // resize.
  motion.setReducedMotion(true);
  ChallengeSettingsPanel settings(palette, motion, page, *stage);
  settings.open();
  for (const QSize size : {QSize(560, 460), QSize(900, 700), QSize(1600, 900)}) {
    SCOPED_TRACE(size.width());
    page.resize(size);
    // Lets the resize reach the layouts and the panel before anything is measured.
    QApplication::processEvents();
    const QRect panel = settings.panel()->geometry();
    EXPECT_TRUE(stageRect().contains(panel));
    EXPECT_LE(panel.width(), GamePanel::maxWidth(GamePanelSize::Large));
    // Both limits hold at each size: the stage less its two margins decides on a narrow page, the
    // panel's own maximum on a wide one.
    EXPECT_LE(panel.width(), stage->width() - 2 * GamePanel::kStageMargin);
  }
  // Reduced motion: in place at once.
  EXPECT_FALSE(frames.frameRequested());
}

TEST_F(GamePageFixture, ThePauseOverlayLabelsItsButtonsByWhatTheScreenOffers) {
  PauseOverlay pause(palette, motion, page, *stage);
  EXPECT_EQ(pause.panel()->accessibleName(), QStringLiteral("Paused"));
  EXPECT_EQ(pause.restartButton()->text(), QStringLiteral("Restart round"));
  // The overlay is not open yet, so `isVisible` would be false for all its buttons; `isHidden`
  // tells whether this one was hidden on its own account.
  EXPECT_TRUE(pause.finishButton()->isHidden());
  EXPECT_EQ(pause.exitButton()->text(), QStringLiteral("Exit to Play"));
  pause.setOffersFinish(true);
  EXPECT_EQ(pause.restartButton()->text(), QStringLiteral("Restart challenge"));
  EXPECT_FALSE(pause.finishButton()->isHidden());
  // A label set by the screen replaces the one that came with offering to finish.
  pause.setRestartLabel(QStringLiteral("Restart flight"));
  EXPECT_EQ(pause.restartButton()->text(), QStringLiteral("Restart flight"));

  QSignalSpy finished(&pause, &PauseOverlay::finishRequested);
  pause.open();
  pause.finishButton()->click();
  EXPECT_EQ(finished.count(), 1);
}

class ChoiceGroupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(600, 200);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&group);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Looks up the focus widget at each press, because an arrow key moves the focus to another
  // button.
  void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  shell::ui::Palette palette;
  QWidget window;
  // Declared after `window`, which becomes its parent through the layout. It is destroyed first
  // and so leaves the window's children; otherwise the window would try to delete a member. The
  // `true` on Beta disables it.
  ChoiceGroup group{
      palette,
      QStringLiteral("type"),
      QStringLiteral("Pick one"),
      {{"a", "Alpha", "First"}, {"b", "Beta", "Second", true}, {"c", "Gamma"}, {"d", "Delta"}},
      3};
};

TEST_F(ChoiceGroupFixture, ArrowsMoveAndChooseWrappingAndPassingOverDisabledOptions) {
  // One button at a time can be reached with Tab, so the group is a single stop. The rest take the
  // focus by click, and the arrows move between them.
  EXPECT_EQ(group.button("a")->focusPolicy(), Qt::StrongFocus);  // none chosen: the first
  EXPECT_EQ(group.button("c")->focusPolicy(), Qt::ClickFocus);
  QSignalSpy chosen(&group, &ChoiceGroup::chosen);
  group.button("a")->setFocus(Qt::TabFocusReason);
  // Starting at a, Right passes over the disabled b to c, and Down goes on to d. Right wraps round
  // to a and Left wraps back to d, then Home and End jump to the two ends.
  const std::pair<Qt::Key, const char*> steps[] = {
      {Qt::Key_Right, "c"}, {Qt::Key_Down, "d"}, {Qt::Key_Right, "a"},
      {Qt::Key_Left, "d"},  {Qt::Key_Home, "a"}, {Qt::Key_End, "d"},
  };
  for (const auto& [key, id] : steps) {
    press(key);
    EXPECT_EQ(group.value(), QLatin1String(id));
    EXPECT_EQ(QApplication::focusWidget(), group.button(id));
    EXPECT_EQ(group.button(id)->focusPolicy(), Qt::StrongFocus);
  }
  // Each of the six steps lands on a new option, so each one emits once.
  EXPECT_EQ(chosen.count(), 6);

  group.button("b")->click();  // disabled: cannot be chosen
  EXPECT_EQ(group.value(), QStringLiteral("d"));
  EXPECT_EQ(group.button("b")->accessibleDescription(), QStringLiteral("Second"));
}

TEST_F(GamePageFixture, ChallengeSettingsShowTheStoredChoiceAndReportOneFieldChanged) {
  motion.setReducedMotion(true);
  ChallengeSettingsPanel panel(palette, motion, page, *stage);
  ChallengeSettings stored;
  stored.focus = ChallengeFocus::Weak;
  panel.setSettings(stored);
  // With no weak keys the options that depend on them are disabled, but a stored choice of one
  // stays shown and is not swapped for another.
  panel.setWeakKeyCount(0);
  ChoiceGroup* focus = panel.group(QStringLiteral("focus"));
  EXPECT_EQ(focus->value(), QStringLiteral("weak"));  // still shown as chosen
  EXPECT_FALSE(focus->button("weak")->isEnabled());
  EXPECT_FALSE(focus->button("mixed")->isEnabled());
  EXPECT_TRUE(focus->button("normal")->isEnabled());
  EXPECT_EQ(focus->accessibleDescription(),
            QStringLiteral(
                "Play a few rounds or lessons first and the game learns which keys you miss."));
  EXPECT_TRUE(panel.group(QStringLiteral("length"))->isHidden());  // letters fall

  QSignalSpy changed(&panel, &ChallengeSettingsPanel::settingsChanged);
  // The signal carries the whole settings with one field changed: the type becomes words, while
  // the weak focus stays although its option is disabled.
  panel.group(QStringLiteral("type"))->button("words")->click();
  ASSERT_EQ(changed.count(), 1);
  ChallengeSettings expected = stored;
  expected.type = ChallengeType::Words;
  EXPECT_EQ(changed.at(0).at(0).value<ChallengeSettings>(), expected);

  // Stored and shown back: the length group appears and the summary is announced.
  panel.setSettings(expected);
  EXPECT_FALSE(panel.group(QStringLiteral("length"))->isHidden());
  // The summary is the challenge's description closed with a full stop, and the same text goes to
  // screen readers.
  EXPECT_EQ(panel.summary(), describeChallenge(expected) + QLatin1Char('.'));
  EXPECT_EQ(panel.announcer()->lastAnnouncement(), panel.summary());
}

TEST_F(GamePageFixture, WithLettersTheDurationGroupSpansTheRow) {
  page.resize(1400, 800);
  ChallengeSettingsPanel panel(palette, motion, page, *stage);
  panel.open();
  QApplication::processEvents();
  ChoiceGroup* duration = panel.group(QStringLiteral("duration"));
  ChoiceGroup* type = panel.group(QStringLiteral("type"));
  // With letters the length group is hidden and duration takes its room too, so it is more than
  // one and a half times as wide as type. With words the length group returns and duration falls
  // below that ratio.
  EXPECT_GT(duration->width(), type->width() * 3 / 2);
  ChallengeSettings words;
  words.type = ChallengeType::Words;
  panel.setSettings(words);
  QApplication::processEvents();
  EXPECT_LT(duration->width(), type->width() * 3 / 2);
}

TEST(HudTimerWidget, ReadsOnTheNextFrameThenEveryQuarterSecondWhilePlaying) {
  testing::ManualClock clock;
  testing::ManualTimers timers(clock);
  shell::ui::Palette palette;
  HudTimer timer(palette, timers);
  HudRail rail(palette);
  timer.setRail(&rail);
  qint64 playing = 0;
  // The timer asks this function for the playing time in milliseconds. It is independent of
  // `timers`, so the test can change the time without a reading being due.
  timer.setSession(60, [&] { return playing; });
  EXPECT_EQ(timer.clock().time, QStringLiteral("1:00"));
  EXPECT_EQ(rail.filled(), 0.0);

  timer.setPlaying(true);
  // 60 s less 1.6 s leaves 58.4 s, shown as 0:58; at 2.6 s played, 57.4 s are left, shown as 0:57.
  playing = 1'600;
  // Advancing by 0 runs what is already due, which is the first reading after play starts.
  timers.advance(0);
  EXPECT_EQ(timer.clock().time, QStringLiteral("0:58"));
  playing = 2'600;
  // The new time is there to be read, but the old one stays up until the full 250 ms have passed.
  timers.advance(249);
  EXPECT_EQ(timer.clock().time, QStringLiteral("0:58"));
  timers.advance(1);
  EXPECT_EQ(timer.clock().time, QStringLiteral("0:57"));
  EXPECT_EQ(timer.accessibleName(), QStringLiteral("Time 0:57"));

  timer.setPlaying(false);
  playing = 30'000;
  timers.advance(1'000);
  EXPECT_EQ(timer.clock().time, QStringLiteral("0:57"));  // the last reading holds

  // A length of 0 means no limit: the clock counts up, so 30,000 ms reads 0:30, and the rail is
  // hidden as there is no end to fill towards. The reading is taken at once, even though the timer
  // is not playing.
  timer.setSession(0, [&] { return playing; });
  EXPECT_EQ(timer.clock().label, QStringLiteral("Session"));
  EXPECT_EQ(timer.clock().time, QStringLiteral("0:30"));
  EXPECT_TRUE(rail.isHidden());
}

TEST(StreakBadgeWidget, ShowsFromTwoInARowAndAnnouncesMilestones) {
  testing::ManualFrameClock frames;
  shell::ui::Motion motion(frames);
  shell::ui::Palette palette;
  StreakBadge badge(palette, motion);
  badge.setStreak(1, std::nullopt);
  EXPECT_TRUE(badge.isHidden());
  // The second argument is the milestone just reached; without one the count shows but no praise
  // does.
  badge.setStreak(4, std::nullopt);
  EXPECT_FALSE(badge.isHidden());
  EXPECT_EQ(badge.accessibleName(), QStringLiteral("4 in a row"));
  EXPECT_TRUE(badge.milestoneText().isEmpty());
  badge.setStreak(5, 5);
  EXPECT_EQ(badge.milestoneText(), QStringLiteral("Nice streak!"));
  EXPECT_EQ(badge.announcer()->lastAnnouncement(), QStringLiteral("Nice streak!"));

  // A game can supply its own milestone wording, which replaces the default.
  StreakBadge rocket(palette, motion,
                     [](int streak) { return streak == 3 ? QStringLiteral("Nice!") : QString(); });
  rocket.setStreak(3, 3);
  EXPECT_EQ(rocket.milestoneText(), QStringLiteral("Nice!"));
}

TEST(FingerInstructionWidget, NamesTheKeyBeforeTheFinger) {
  shell::ui::Palette palette;
  FingerInstruction line(palette);
  EXPECT_EQ(line.phrase(), QStringLiteral("Start typing and the next key lights up here."));
  // The layout is fixed because the finger for a character depends on where its key sits.
  const keyboard::KeyboardLayout& us = keyboard::layoutById(QStringLiteral("us"));
  const std::pair<const char*, const char*> cases[] = {
      {"k", "Press K with your right middle finger"},
      {"a", "Press A with your left pinky finger"},
      {" ", "Press Space with your thumb"},
  };
  // Space is named in words, and the thumb is given without a side.
  for (const auto& [character, phrase] : cases) {
    line.setHint(keyboard::targetForCharacter(QString::fromUtf8(character), us), us);
    EXPECT_EQ(line.phrase(), QLatin1String(phrase));
  }
}

TEST(SoundToggleButton, ShowsTheSwitchAndAsksTheScreenToFlipIt) {
  shell::ui::Palette palette;
  SoundToggle toggle(palette);
  QSignalSpy asked(&toggle, &SoundToggle::toggleRequested);
  EXPECT_EQ(toggle.text(), QStringLiteral("Sound on"));
  EXPECT_TRUE(toggle.isChecked());
  // The click is just a request: the toggle shows the old state until `setSoundOn` is called, so
  // it cannot disagree with a screen that has not switched.
  toggle.click();
  EXPECT_EQ(asked.count(), 1);
  EXPECT_TRUE(toggle.isSoundOn());  // until the screen says otherwise
  toggle.setSoundOn(false);
  EXPECT_EQ(toggle.text(), QStringLiteral("Sound off"));
  EXPECT_EQ(toggle.iconName(), QStringLiteral("volume-x"));
}

TEST(ParticleBurstPainting, FliesOutAndPaintsNothingUnderReducedMotion) {
  testing::ManualFrameClock frames;
  shell::ui::Motion motion(frames);
  ParticleBurst burst(motion);
  // Counts the pixels that are not fully transparent. The image is cleared first because a new
  // QImage starts with undefined contents.
  const auto painted = [&burst] {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    burst.paint(painter, QRectF(0, 0, 200, 200));
    painter.end();
    int lit = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x)
        lit += qAlpha(image.pixel(x, y)) > 0;
    return lit;
  };
  burst.setBurst(GameBurst{1, 0.5, 0.5, 6, Qt::red});
  frames.tick(100);
  EXPECT_TRUE(burst.isRunning());
  EXPECT_GT(painted(), 0);
  // The first field tells bursts apart. Passing 1 again does not start over, so after 700 ms in
  // all the burst has ended.
  burst.setBurst(GameBurst{1, 0.5, 0.5, 6, Qt::red});  // the same burst carries on
  frames.tick(600);
  EXPECT_FALSE(burst.isRunning());
  EXPECT_EQ(painted(), 0);

  motion.setReducedMotion(true);
  // A new number, so that nothing painted is down to reduced motion and not to the burst being
  // taken for the finished one.
  burst.setBurst(GameBurst{2, 0.5, 0.5, 6, Qt::red});
  EXPECT_EQ(painted(), 0);
}

}  // namespace
}  // namespace keystrel::games::ui
