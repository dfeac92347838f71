/*
 * Checks that a player built from the records obeys the stored sound switch at every moment, not
 * just when it is made. The test stores the switch, asks for a sound and looks at what reached the
 * fake decoder and output. The task queue is never run, so a stored change has to reach the player
 * without waiting for a database flush.
 */
#include "sounds/switched_sound_player.h"

#include <gtest/gtest.h>

#include "records/record_access.h"
#include "records/record_storage.h"
#include "records/record_store.h"
#include "sounds/sound_services.h"
#include "support/fake_clip_decoder.h"
#include "support/fake_record_database.h"
#include "support/fake_sound_output.h"
#include "support/fixed_wall_clock.h"
#include "support/manual_idle_queue.h"
#include "support/manual_task_queue.h"
#include "support/memory_records.h"
#include "support/sequence_random.h"

namespace keystrel::sounds {
namespace {

// A player bound to the stored sound switch, over records in memory.
class SwitchedSoundPlayerTest : public ::testing::Test, protected testing::MemoryRecords {
 protected:
  void storeSound(bool on) {
    soundSwitch.update([on](SoundSwitch& s) { s.on = on; });
  }

  testing::FixedWallClock clock;
  SoundSwitchValue soundSwitch{records, clock};
  testing::FakeSoundOutput output;
  testing::FakeClipDecoder decoder;
  testing::ManualIdleQueue idle;
  testing::SequenceRandom random{{1, 2, 3}};
  // The loader returns the file's name as its bytes, so `decoder.decoded` reads as a list of file
  // names.
  SoundServices sounds{output, decoder, idle, random,
                       [](const QString& file) { return file.toUtf8(); }};
};

TEST_F(SwitchedSoundPlayerTest, FollowsTheSoundSwitch) {
  storeSound(false);
  SwitchedSoundPlayer player(interfaceSounds(), sounds, records, clock);
  player.playKeySound(true);
  idle.becomeIdle();
  EXPECT_TRUE(decoder.decoded.isEmpty());
  EXPECT_TRUE(output.played.empty());

  storeSound(true);
  // No idle moment comes between the update and this check, so turning sound on must itself start
  // the decoding.
  EXPECT_EQ(decoder.decoded,
            (QByteArrayList{"key-press.wav", "key-press-2.wav", "key-press-3.wav", "wrong.wav"}));
  player.playKeySound(false);
  EXPECT_EQ(output.played.size(), 1U);

  storeSound(false);
  player.play("complete");
  // Still the one sound from before, so "complete" was dropped.
  EXPECT_EQ(output.played.size(), 1U);
  EXPECT_FALSE(idle.waiting());
}

}  // namespace
}  // namespace keystrel::sounds
