/*
 * Checks how the test settings are read, written, updated and shared. The first three tests work
 * on plain values: normalise repairs JSON field by field, toJson writes it back, and
 * updateSettings applies a change and stamps the time. The last puts three views over one stored
 * record and checks that a change through one reaches the others and leaves their fields alone.
 */
#include "typing/test_settings.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "keyboard/practice_aid_settings.h"
#include "records/record_storage.h"
#include "sounds/sound_switch.h"
#include "support/fixed_wall_clock.h"
#include "support/memory_records.h"
#include "typing/test_settings_value.h"

namespace keystrel::typing {
namespace {

using records::Json;

TEST(TestSettings, ReadFieldByField) {
  struct Case {
    const char* stored;
    TestSettings expected;
  };
  TestSettings custom;
  custom.duration = 120;
  custom.customDuration = 900;
  custom.textDifficulty = TextDifficulty::Hard;
  custom.sound = false;
  custom.updatedAt = QStringLiteral("2026-12-01T10:00:00.000Z");
  TestSettings quiet;
  quiet.sound = false;
  // Each bad field falls back by itself: 90.5 is not whole, 10 is too short, 4000 too long,
  // "expert" is no difficulty and 0 is not a boolean. 900.0 is whole and so accepted. In the last
  // case the bad time is dropped while the sound setting stands.
  const Case cases[] = {
      {"null", TestSettings{}},
      {"[1, 2]", TestSettings{}},
      {"\"text\"", TestSettings{}},
      {R"({"duration": 90.5, "customDuration": 10, "textDifficulty": "expert", "sound": 0})",
       TestSettings{}},
      {R"({"duration": 4000, "showKeyboard": "yes", "colorKeys": null})", TestSettings{}},
      {R"({"duration": 120, "customDuration": 900.0, "textDifficulty": "hard", "sound": false,
           "updatedAt": "2026-12-01T10:00:00.000Z", "unknown": 1})",
       custom},
      {R"({"sound": false, "updatedAt": 17})", quiet},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestSettings::normalise(Json::parse(c.stored)), c.expected) << c.stored;
  }
}

TEST(TestSettings, WrittenInFieldOrderWithoutUnknownFields) {
  const TestSettings read =
      TestSettings::normalise(Json::parse(R"({"extra": true, "sound": false})"));
  // Compared as text because the order of the fields is part of the check. With no time stamped
  // yet, updatedAt is left out and not written as null.
  EXPECT_EQ(records::jsonText(read.toJson()),
            R"({"duration":60,"customDuration":300,"textDifficulty":"mixed","showKeyboard":true,)"
            R"("showHandGuide":true,"colorKeys":true,"sound":false})");
  EXPECT_EQ(TestSettings::normalise(read.toJson()), read);
}

TEST(TestSettings, AnUpdateLaysChangesOverAndStampsTheTime) {
  const testing::FixedWallClock clock;
  TestSettings current;
  current.textDifficulty = TextDifficulty::Easy;
  const TestSettings updated = updateSettings(
      current, [](TestSettings& s) { s.duration = s.customDuration = 300; }, clock.now);
  EXPECT_EQ(updated.duration, 300);
  EXPECT_EQ(updated.textDifficulty, TextDifficulty::Easy);
  EXPECT_EQ(updated.updatedAt, QStringLiteral("2026-12-14T08:51:03.120Z"));

  // A change that breaks a rule reads as that field's default; the others stand.
  const TestSettings broken = updateSettings(
      updated, [](TestSettings& s) { s.duration = 5, s.sound = false; }, clock.now);
  // The default of 60 comes back, not the 300 held before the change: the result is normalised
  // like stored data, with no memory of the earlier value.
  EXPECT_EQ(broken.duration, 60);
  EXPECT_EQ(broken.customDuration, 300);
  EXPECT_FALSE(broken.sound);
}

// The practice aids and the sound switch change their own fields of the one settings record;
// every view of it sees each change at once, and what it sees is what is stored.
TEST(TestSettings, PartsShareTheRecordWithItsOwner) {
  testing::MemoryRecords memory;
  testing::FixedWallClock clock;
  // Written before the views exist, so this is what they first read: one good field, one broken
  // and one that no view knows.
  memory.storage.writeStored(TestSettings::storageKey(),
                             R"({"duration":120,"showKeyboard":"yes","extra":1})");
  TestSettingsValue settings(memory.records, clock);
  keyboard::PracticeAidSettingsValue aids(memory.records, clock);
  sounds::SoundSwitchValue soundSwitch(memory.records, clock);
  EXPECT_EQ(settings.settings().duration, 120);
  EXPECT_TRUE(aids.value()->showKeyboard);

  int told = 0;
  // The change below goes through the practice aids, so this counts whether the owner of the
  // settings hears of it, and that it hears once.
  QObject::connect(&settings, &TestSettingsValue::changed, [&told] { ++told; });
  aids.update([](keyboard::PracticeAidSettings& a) { a.showHandGuide = false; });
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(settings.settings().showHandGuide);
  EXPECT_EQ(settings.settings().duration, 120);
  EXPECT_EQ(settings.settings().updatedAt, QStringLiteral("2026-12-14T08:51:03.120Z"));
  // The aids write their three fields, so the broken showKeyboard is stored as true and the two
  // missing ones are added, followed by the time. Duration and the unknown field stay as they
  // were, and defaults of other parts, such as customDuration, are not filled in.
  EXPECT_EQ(memory.storage.readStored(TestSettings::storageKey()),
            QStringLiteral(R"({"duration":120,"showKeyboard":true,"extra":1,)"
                           R"("showHandGuide":false,"colorKeys":true,)"
                           R"("updatedAt":"2026-12-14T08:51:03.120Z"})"));

  // Now the other way round: the owner writes, the sound switch follows, and the hand guide turned
  // off earlier must survive.
  settings.updateSettings([](TestSettings& s) { s.sound = false; });
  EXPECT_FALSE(soundSwitch.value()->on);
  EXPECT_FALSE(aids.value()->showHandGuide);

  // A record that is not an object reads as the defaults, and a part's change starts anew.
  memory.storage.writeStored(TestSettings::storageKey(), QStringLiteral("[1]"));
  // The write above goes to storage behind the views' backs, so values read earlier must be
  // forgotten before the new record can be seen.
  memory.storedValues.forgetStoredValues();
  soundSwitch.update([](sounds::SoundSwitch& s) { s.on = false; });
  // 60 and not the earlier 120: nothing of the old record is carried into the new one.
  EXPECT_EQ(settings.settings().duration, 60);
  EXPECT_FALSE(settings.settings().sound);
}

}  // namespace
}  // namespace keystrel::typing
