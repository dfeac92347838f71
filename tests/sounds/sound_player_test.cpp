/*
 * Runs SoundPlayer with a real SoundLoader between a fake decoder and a fake output, so both the
 * clips decoded and the sounds played can be read back. Turning sound on decodes some clips at
 * once and leaves the others to the idle queue; play() then takes random draws to pick a clip, a
 * rate and a gain. The choice of clip and the variation are also tested alone, with fixed draws.
 * Other tests turn sound off or destroy the player at awkward moments and check that nothing more
 * happens.
 */
#include "sounds/sound_player.h"

#include <set>

#include <gtest/gtest.h>

#include "sounds/draws_random.h"
#include "sounds/sound_loader.h"
#include "sounds/sound_variation.h"
#include "support/fake_clip_decoder.h"
#include "support/fake_sound_output.h"
#include "support/manual_idle_queue.h"

namespace keystrel::sounds {
namespace {

using testing::DrawsRandom;
using testing::FakeClipDecoder;
using testing::FakeSoundOutput;
using testing::ManualIdleQueue;
using testing::SeededRandom;

// The clip's bytes are its file name, so the decoder shows which clips were decoded.
QByteArray nameAsBytes(const QString& file) {
  // Lets fileOf() turn a played clip back into its file name.
  return file.toUtf8();
}

struct PlayerFixture {
  explicit PlayerFixture(core::RandomSource& random,
                         const SoundCatalogue& catalogue = interfaceSounds())
      : player(catalogue, loader, output, random, idle) {}

  FakeSoundOutput output;
  FakeClipDecoder decoder;
  ManualIdleQueue idle;
  SoundLoader loader{output, decoder, nameAsBytes};
  // Declared last because it is built from the members above, and so it is also destroyed before
  // them.
  SoundPlayer player;

  // Sound on, then `times` plays of `name`, each of which reaches the output.
  void playTimes(const QString& name, int times) {
    player.setEnabled(true);
    for (int i = 0; i < times; ++i)
      player.play(name);
    // A failed ASSERT leaves only this function; the calling test goes on with whatever was
    // played.
    ASSERT_EQ(output.played.size(), static_cast<std::size_t>(times));
  }

  QString fileOf(const FakeSoundOutput::Played& played) const {
    return QString::fromUtf8(decoder.bytesOf(played.clip));
  }
};

TEST(SoundVariation, ClipChoiceStaysInsideTheList) {
  struct Case {
    int count;
    double r;
    int index;
  };
  // The index is the whole part of count * r: 3 * 0.3333 = 0.9999 gives 0 and 3 * 0.3334 = 1.0002
  // gives 1. A draw of 1.0 would give 3 and is held at the last index, 2.
  for (const Case& c : {Case{3, 0.0, 0}, Case{3, 0.3333, 0}, Case{3, 0.3334, 1}, Case{3, 0.99, 2},
                        Case{3, 1.0, 2}, Case{1, 0.999, 0}}) {
    EXPECT_EQ(clipIndex(c.count, c.r), c.index) << c.count << " clips, r " << c.r;
  }
}

TEST(SoundVariation, RateAndGainFollowTheDraws) {
  const SoundEntry keyPress = *findSound(interfaceSounds(), "keyPress");
  const SoundEntry complete = *findSound(interfaceSounds(), "complete");
  struct Case {
    const SoundEntry& entry;
    double r1, r2;
    double rate, gain;
  };
  // r1 moves the rate evenly from 0.95 to 1.05 and r2 the gain from 0.88 to 1.12 times 0.45, so
  // 0.5 leaves both at their middle. `complete` keeps 1.0 and 0.46 whatever is drawn.
  for (const Case& c :
       {Case{keyPress, 0.0, 0.0, 0.95, 0.45 * 0.88}, Case{keyPress, 0.5, 0.5, 1.0, 0.45},
        Case{keyPress, 1.0, 1.0, 1.05, 0.45 * 1.12}, Case{complete, 0.0, 1.0, 1.0, 0.46}}) {
    const Playback playback = playbackFor(c.entry, c.r1, c.r2);
    EXPECT_NEAR(playback.rate, c.rate, 1e-12) << c.entry.name.toStdString() << " " << c.r1;
    EXPECT_NEAR(playback.gain, c.gain, 1e-12) << c.entry.name.toStdString() << " " << c.r2;
  }
}

TEST(SoundPlayer, KeyPressesUseEveryClipAndVaryWithinTheirRange) {
  // The fixed seed makes every run see the same 300 plays, so the counts below cannot fail by
  // chance.
  SeededRandom random(7);
  PlayerFixture f(random);
  f.playTimes("keyPress", 300);
  std::set<QString> files;
  std::set<double> rates;
  for (const auto& played : f.output.played) {
    files.insert(f.fileOf(played));
    rates.insert(played.rate);
    EXPECT_GE(played.rate, 0.95);
    // Draws stay below 1, so the upper ends of rate and gain are never quite reached.
    EXPECT_LT(played.rate, 1.05);
    EXPECT_GE(played.gain, 0.45 * 0.88);
    EXPECT_LT(played.gain, 0.45 * 1.12);
  }
  EXPECT_EQ(files, (std::set<QString>{"key-press.wav", "key-press-2.wav", "key-press-3.wav"}));
  EXPECT_GT(rates.size(), 250U) << "the pitch should vary from press to press";
}

TEST(SoundPlayer, CompleteAlwaysPlaysAsItIs) {
  SeededRandom random(11);
  PlayerFixture f(random);
  f.playTimes("complete", 20);
  for (const auto& played : f.output.played) {
    // Compared exactly, not nearly: this sound must not be varied even by a rounding error.
    EXPECT_EQ(played.rate, 1.0);
    EXPECT_EQ(played.gain, 0.46);
  }
}

TEST(SoundPlayer, TheDrawPicksTheClip) {
  // One play uses three draws in the order clip, rate, gain; 3 * 0.7 = 2.1 picks index 2.
  DrawsRandom random({0.7, 0.5, 0.5});  // the third key press, at its own rate and volume
  PlayerFixture f(random);
  f.player.setEnabled(true);
  f.player.play("keyPress");
  ASSERT_EQ(f.output.played.size(), 1U);
  EXPECT_EQ(f.fileOf(f.output.played[0]), "key-press-3.wav");
  EXPECT_NEAR(f.output.played[0].rate, 1.0, 1e-6);
  EXPECT_NEAR(f.output.played[0].gain, 0.45, 1e-6);
}

TEST(SoundPlayer, WithSoundOffNothingIsDecodedOrPlayed) {
  SeededRandom random(1);
  PlayerFixture f(random);
  f.player.play("keyPress");
  f.player.play("wrong");
  // Gives any waiting work the chance to run, so that decoding which was merely put off would show
  // up.
  f.idle.becomeIdle();
  EXPECT_TRUE(f.decoder.decoded.isEmpty());
  EXPECT_TRUE(f.output.played.empty());
  EXPECT_FALSE(f.idle.waiting());
}

TEST(SoundPlayer, TurningSoundOnDecodesEagerClipsAtOnceAndTheRestWhenIdle) {
  SeededRandom random(1);
  PlayerFixture f(random, gameSounds());
  f.player.setEnabled(true);
  EXPECT_EQ(f.decoder.decoded,
            (QByteArrayList{"game/spawn.wav", "game/correct-1.wav", "game/correct-2.wav",
                            "game/correct-3.wav", "game/wrong.wav", "game/button.wav"}));
  EXPECT_EQ(f.idle.lastDeadlineMs, 4000);

  // The clips `correct` shares with `correctCharacter` are not decoded again.
  f.idle.becomeIdle();
  // Skips the six clips decoded when sound was turned on and looks only at what the idle turn
  // added.
  EXPECT_EQ(f.decoder.decoded.mid(6),
            (QByteArrayList{"game/setback.wav", "game/streak.wav", "game/level-complete.wav",
                            "game/new-best.wav"}));
}

TEST(SoundPlayer, TurningSoundOffBeforeIdleCancelsTheRest) {
  SeededRandom random(1);
  PlayerFixture f(random);
  f.player.setEnabled(true);
  f.player.setEnabled(false);
  EXPECT_FALSE(f.idle.waiting());
  // Only the clips decoded at once are here; the idle share was cancelled before it could start.
  EXPECT_EQ(f.decoder.decoded,
            (QByteArrayList{"key-press.wav", "key-press-2.wav", "key-press-3.wav", "wrong.wav"}));
}

TEST(SoundPlayer, ARemovedPlayerCancelsItsIdleWarming) {
  SeededRandom random(1);
  FakeSoundOutput output;
  FakeClipDecoder decoder;
  ManualIdleQueue idle;
  SoundLoader loader{output, decoder, nameAsBytes};
  {
    // Lives in its own block so that it ends while the idle queue is still there to be asked.
    SoundPlayer player(interfaceSounds(), loader, output, random, idle);
    player.setEnabled(true);
  }
  EXPECT_FALSE(idle.waiting());
}

TEST(SoundPlayer, AClipStillLoadingWhenSoundGoesOffIsNotPlayed) {
  SeededRandom random(1);
  PlayerFixture f(random);
  // Set before sound goes on, so the clip for the key press is still being decoded when sound goes
  // off.
  f.decoder.holdBack = true;
  f.player.setEnabled(true);
  f.player.play("keyPress");
  f.player.setEnabled(false);
  // The clip arrives only now, so whether sound is on has to be judged again at this moment and
  // not just when play() was called.
  f.decoder.finishAll();
  EXPECT_TRUE(f.output.played.empty());
}

TEST(SoundPlayer, UnknownNamesPlayNothing) {
  SeededRandom random(1);
  PlayerFixture f(random);
  f.player.setEnabled(true);
  f.player.play("trumpet");
  EXPECT_TRUE(f.output.played.empty());
}

TEST(SoundPlayer, KeySoundPlaysKeyPressOrWrong) {
  // The first draw, 0.0, picks the first of the three key press clips.
  DrawsRandom random({0.0, 0.5, 0.5});
  PlayerFixture f(random);
  f.player.setEnabled(true);
  playKeySound(f.player, true);
  playKeySound(f.player, false);
  ASSERT_EQ(f.output.played.size(), 2U);
  EXPECT_EQ(f.fileOf(f.output.played[0]), "key-press.wav");
  EXPECT_EQ(f.fileOf(f.output.played[1]), "wrong.wav");
}

}  // namespace
}  // namespace keystrel::sounds
