#include "sounds/limiter.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "sounds/mixer.h"

namespace keystrel::sounds {
namespace {

constexpr int kRate = 44100;

// A key-like click: a burst of noise that dies away within 40 ms.
ClipPtr clickClip(unsigned seed) {
  std::mt19937 noise(seed);
  std::uniform_real_distribution<float> sample(-0.9F, 0.9F);
  auto clip = std::make_shared<AudioClip>();
  for (int i = 0; i < kRate / 25; ++i)
    clip->samples.push_back(sample(noise) * std::exp(-static_cast<float>(i) / 400.0F));
  return clip;
}

// The longest run of consecutive frames at full scale.
int longestRunAtFullScale(const std::vector<float>& frames) {
  int longest = 0;
  int run = 0;
  for (float frame : frames) {
    run = std::abs(frame) >= 0.999F ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(Limiter, AFastBurstOfKeysStaysInRangeWithoutBeingPinned) {
  Mixer mixer(kRate);
  std::vector<float> heard;
  std::vector<float> block(256);
  // A key every 2 ms for half a second: twenty voices overlap at a time.
  for (int key = 0; key < 250; ++key) {
    mixer.add(clickClip(static_cast<unsigned>(key)), 1.0, 1.0);
    std::vector<float> step(88);
    mixer.mix(step);
    heard.insert(heard.end(), step.begin(), step.end());
  }
  while (mixer.playing()) {
    mixer.mix(block);
    heard.insert(heard.end(), block.begin(), block.end());
  }
  const auto loudest = std::max_element(heard.begin(), heard.end(),
                                        [](float a, float b) { return std::abs(a) < std::abs(b); });
  EXPECT_LE(std::abs(*loudest), Limiter::kCeiling + 1e-6F);
  EXPECT_GT(std::abs(*loudest), 0.5F);  // turned down, not silenced
  EXPECT_EQ(longestRunAtFullScale(heard), 0);
}

TEST(Limiter, AQuietStreamPassesUnchangedOnlyLate) {
  Limiter limiter(kRate);
  std::vector<float> in;
  for (int i = 0; i < 2000; ++i)
    in.push_back(0.9F * std::sin(static_cast<float>(i) / 7.0F));
  std::vector<float> out = in;
  out.resize(in.size() + static_cast<std::size_t>(limiter.latency()), 0.0F);
  limiter.process(out);
  for (std::size_t i = 0; i < in.size(); ++i)
    ASSERT_EQ(out[i + static_cast<std::size_t>(limiter.latency())], in[i]) << i;
  EXPECT_GT(limiter.latency(), 0);
}

TEST(Limiter, ALoudStepIsTurnedDownBeforeItArrivesAndReleasedSmoothly) {
  Limiter limiter(kRate);
  const auto latency = static_cast<std::size_t>(limiter.latency());
  std::vector<float> out(40000, 0.5F);
  std::fill(out.begin() + 1000, out.begin() + 1500, 2.0F);  // four times the ceiling's need
  limiter.process(out);
  for (float frame : out)
    ASSERT_LE(std::abs(frame), Limiter::kCeiling + 1e-6F);
  // The gain falls over the attack before the step and never jumps by more than a step's share.
  const auto gainAt = [&](std::size_t i) {
    const std::size_t source = i - latency;
    return out[i] / (source >= 1000 && source < 1500 ? 2.0 : 0.5);
  };
  double largestChange = 0;
  for (std::size_t i = latency + 1; i < out.size(); ++i)
    largestChange = std::max(largestChange, std::abs(gainAt(i) - gainAt(i - 1)));
  EXPECT_LT(largestChange, 0.05);
  EXPECT_NEAR(gainAt(latency + 1000), Limiter::kCeiling / 2.0, 1e-6);  // down in time
  // Long after the step the stream is back at its own level.
  EXPECT_NEAR(out.back(), 0.5F, 1e-4);
}

}  // namespace
}  // namespace keystrel::sounds
