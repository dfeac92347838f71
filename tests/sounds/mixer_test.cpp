/*
 * Feeds short constant or hand-written clips into a Mixer and examines the frames that come out.
 * Voices are added with a rate and a gain, and each mix() call moves all of them on by the length
 * of its buffer. The output runs late by latency() frames, so tests that compare values go through
 * heard(), which cuts the delay off, while those that only count sounding frames can leave it in.
 */
#include "sounds/mixer.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace keystrel::sounds {
namespace {

ClipPtr steadyClip(float value, std::size_t frames) {
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(frames, value);
  return clip;
}

// The next `frames` frames as heard, once the limiter's delay has passed.
std::vector<float> heard(Mixer& mixer, std::size_t frames) {
  // Asks for the delay on top of the wanted frames, so that exactly `frames` remain once the
  // silent start is cut off.
  std::vector<float> out(frames + static_cast<std::size_t>(mixer.latency()));
  mixer.mix(out);
  out.erase(out.begin(), out.begin() + mixer.latency());
  return out;
}

// Counts by value, so it only suits clips without zero samples; the silence of the delay is left
// out.
std::size_t soundingFrames(const std::vector<float>& out) {
  return static_cast<std::size_t>(
      std::count_if(out.begin(), out.end(), [](float frame) { return frame != 0.0F; }));
}

TEST(Mixer, QuietVoicesAddUpUnchanged) {
  Mixer mixer;
  mixer.add(steadyClip(0.25F, 100), 1.0, 1.0);
  // At half gain this adds 0.5 * 0.5 = 0.25 to the first voice's 0.25, which makes 0.5.
  mixer.add(steadyClip(0.5F, 100), 1.0, 0.5);
  for (float frame : heard(mixer, 64))
    ASSERT_FLOAT_EQ(frame, 0.5F);
}

TEST(Mixer, ARateAboveOneShortensTheClip) {
  struct Case {
    double rate;
    std::size_t frames;
  };
  // 1000 frames at 1.05 last 1000 / 1.05 = 952.4 output frames, so 953 carry sound.
  for (const Case& c : {Case{1.0, 1000}, Case{1.05, 953}, Case{0.95, 1053}}) {
    Mixer mixer;
    mixer.add(steadyClip(0.5F, 1000), c.rate, 1.0);
    // Has to hold the slowest case, 1000 / 0.95 = 1052.6 and so 1053 frames, as well as the delay.
    std::vector<float> out(1200);
    mixer.mix(out);
    EXPECT_EQ(soundingFrames(out), c.frames) << "rate " << c.rate;
    EXPECT_FALSE(mixer.playing()) << "rate " << c.rate;
  }
}

TEST(Mixer, AVoiceCarriesOnAcrossBuffersAndThenFallsSilent) {
  Mixer mixer;
  mixer.add(steadyClip(0.5F, 300), 1.0, 1.0);
  std::vector<float> out = heard(mixer, 256);
  EXPECT_EQ(soundingFrames(out), 256U);
  // Of the 300 frames 256 have been heard, so 44 remain. The buffer still holds the old sound, so
  // mix() must overwrite it and not add to it.
  mixer.mix(out);
  EXPECT_EQ(soundingFrames(out), 44U);
  mixer.mix(out);
  EXPECT_EQ(soundingFrames(out), 0U);
  EXPECT_FALSE(mixer.playing());
}

TEST(Mixer, ResamplingInterpolatesBetweenSamples) {
  auto ramp = std::make_shared<AudioClip>();
  ramp->samples = {0.0F, 0.4F, 0.8F};
  Mixer mixer;
  mixer.add(ramp, 0.5, 1.0);  // half speed: a new output frame every half sample
  const std::vector<float> out = heard(mixer, 6);
  // The read positions are 0, 0.5, 1, 1.5, 2 and 2.5; the last lies beyond the final sample, whose
  // value is held.
  const std::vector<float> expected{0.0F, 0.2F, 0.4F, 0.6F, 0.8F, 0.8F};
  for (std::size_t i = 0; i < out.size(); ++i)
    EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
}

TEST(Mixer, AClipAtAnotherSampleRateIsPlayedAtItsOwnSpeed) {
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(441, 0.5F);  // 20 ms at 22 050 Hz
  clip->sampleRate = 22050;
  Mixer mixer(44100);
  mixer.add(clip, 1.0, 1.0);
  std::vector<float> out(1000);
  mixer.mix(out);
  // 441 samples at half the output rate last twice as many frames: 441 * 44100 / 22050 = 882.
  EXPECT_EQ(soundingFrames(out), 882U);
}

}  // namespace
}  // namespace keystrel::sounds
