#include "platform/audio_output.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace keystrel::platform {
namespace {

// No other test of this program opens audio, so the address set here is the one used.
TEST(AudioOutput, WithoutASoundServerEverySoundIsSkipped) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile client(folder.filePath("client.conf"));
  ASSERT_TRUE(client.open(QIODevice::WriteOnly));
  client.write("autospawn = no\n");
  client.close();
  qputenv("PULSE_SERVER", QFile::encodeName("unix:" + folder.filePath("nothing-here")));
  qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(client.fileName()));

  AudioOutput output;
  EXPECT_FALSE(output.available());
  auto clip = std::make_shared<sounds::AudioClip>();
  clip->samples.assign(100, 0.5F);
  output.play(clip, 1.0, 1.0);
  EXPECT_FALSE(output.available()) << "a missing output is not looked for again";
}

}  // namespace
}  // namespace keystrel::platform
