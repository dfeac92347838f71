/*
 * Plays sounds through a real sound server and measures what its sink wrote. A click on a button
 * or a direct key sound is followed by a stretch of listening, and the loudest sample tells
 * silence from sound. It runs first with the sound setting off, then on, and is skipped where no
 * private server can start.
 */
#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/audio_output.h"
#include "platform/sndfile_clip_decoder.h"
#include "private_sound_server.h"
#include "shell/ui/controls/button.h"
#include "sounds/sound_services.h"
#include "sounds/switched_sound_player.h"
#include "sounds/ui/click_sounds.h"
#include "support/shell_services.h"
#include "typing/test_settings_value.h"

namespace keystrel::platform {
namespace {

// Works in int because the negative of -32768 does not fit in 16 bits. No samples at all also give
// 0, so silence alone does not prove that the sink is running.
int loudest(const std::vector<qint16>& samples) {
  int peak = 0;
  for (qint16 sample : samples)
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

// Lets the sink play for a while and gives what it wrote meanwhile.
std::vector<qint16> listen(testing::PrivateSoundServer& server, int ms) {
  // Throws away what was written earlier, so one sound's tail is less likely to be counted with
  // the next.
  server.takeSamples();
  QTest::qWait(ms);
  return server.takeSamples();
}

// The whole road, from a click or a key sound through the decoder, the mixer and the sink to
// a real sound server.
TEST(RealAudioOutput, ClicksAndKeysAreHeardOnlyWithSoundOn) {
  testing::PrivateSoundServer server;
  QString whyNot;
  // This has to come before AudioOutput is created, as it sets the variables that lead the client
  // to the private server.
  if (!server.start(&whyNot)) GTEST_SKIP() << "no private sound server: " << whyNot.toStdString();

  testing::ShellServices services;
  AudioOutput output;
  SndfileClipDecoder decoder;
  sounds::SoundServices sounds(output, decoder, services.idle, services.random);
  shell::ui::AppContext context{services.records, services.preferences, services.theme,
                                services.palette, services.motion,      services.navigation,
                                services.clock,   services.timers,      services.wallClock,
                                services.random,  services.host,        sounds,
                                nullptr,          services.data};
  // Once the server runs, a missing output is a failure and no longer a reason to skip.
  ASSERT_TRUE(output.available()) << "the sound server is running but cannot be reached";

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* button = new shell::ui::Button(services.palette, "Start");
  layout->addWidget(button);
  window.resize(320, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  sounds::ui::installClickSounds(window, context);
  sounds::SwitchedSoundPlayer keys(sounds::interfaceSounds(), sounds, services.records,
                                   services.wallClock);
  // In window coordinates, since the clicks go to the native window and must find the button the
  // way a user's click does.
  const QPoint centre = button->mapTo(&window, button->rect().center());

  typing::TestSettingsValue settings(services.records, services.wallClock);
  settings.updateSettings([](typing::TestSettings& s) { s.sound = false; });
  std::vector<qint16> heard = listen(server, 100);
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
  // The timers here are moved by hand, so a click sound waiting for its delay would never start
  // without this.
  services.timers.advance(sounds::ui::ClickSounds::kResultDrawnMs);
  keys.playKeySound(true);
  heard = listen(server, 600);
  // At 44 100 samples a second, 4410 are a tenth of a second, well below the 600 ms listened to.
  // This makes the zero below mean silence and not a sink that stopped.
  EXPECT_GT(heard.size(), 4410U) << "the sink should keep playing silence";
  EXPECT_EQ(loudest(heard), 0) << "sound is off";

  settings.updateSettings([](typing::TestSettings& s) { s.sound = true; });
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
  services.timers.advance(sounds::ui::ClickSounds::kResultDrawnMs);
  heard = listen(server, 600);
  // 1000 is about 3 percent of full scale, far enough above zero to mean a real sound.
  EXPECT_GT(loudest(heard), 1000) << "the click should be heard";

  // No click comes before this one, so the key sound is tested by itself.
  keys.playKeySound(true);
  heard = listen(server, 600);
  EXPECT_GT(loudest(heard), 1000) << "the key press should be heard";
}

}  // namespace
}  // namespace keystrel::platform
