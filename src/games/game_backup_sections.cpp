/*
 * Describes each game's save to the backup as a section built by one shared template. A section
 * joins the storage key and title with a repair function and three count rules, which divide the
 * save into ratings, recent rounds and the remainder. The games differ in their texts, ratings
 * field, storage key and save type.
 */
#include "games/game_backup_sections.h"

#include "games/catch_save.h"
#include "games/rocket_save.h"
#include "records/storage_keys.h"

namespace keystrel::games {
namespace {

using Kind = records::RepairCountRule::Kind;

// The strings are read as Latin-1, so other characters would come out garbled.
struct GameSectionTexts {
  const char* name;
  const char* title;
  const char* ratings;  // the field of the best rating per level or stage
  const char* ratingsLabel;
  const char* recentLabel;
  const char* recordLabel;
};

// Save must offer a static normalise() whose result has toJson(), and a kMostRecent constant for
// the recent list.
template <typename Save>
records::BackupSection gameSection(const GameSectionTexts& texts, const QString& key) {
  records::BackupSection section{.name = QString::fromLatin1(texts.name),
                                 .storageKey = key,
                                 .title = QString::fromLatin1(texts.title)};
  // The value goes through the save type and back, so only what that type writes out survives a
  // repair.
  section.repair = [](const records::Json& value) { return Save::normalise(value).toJson(); };
  // The last rule names the fields the first two cover, which leaves it the rest of the save. A
  // field given a rule of its own belongs in that list too.
  section.counts = {
      {.label = QString::fromLatin1(texts.ratingsLabel),
       .kind = Kind::FieldByField,
       .fields = {texts.ratings}},
      {.label = QString::fromLatin1(texts.recentLabel),
       .kind = Kind::EachEntry,
       .fields = {"recent"},
       .keptEntries = Save::kMostRecent},
      {.label = QString::fromLatin1(texts.recordLabel),
       .kind = Kind::Rest,
       .fields = {texts.ratings, "recent"}},
  };
  return section;
}

}  // namespace

records::BackupSection catchBackupSection() {
  return gameSection<CatchSave>(
      {"catchTheLetter", "Catch the Letter", "stars", "Catch the Letter level stars",
       "Catch the Letter rounds", "Catch the Letter record"},
      records::StorageKeys::catchLetter);
}

records::BackupSection rocketBackupSection() {
  return gameSection<RocketSave>(
      {"rocketTyping", "Rocket Typing", "stageRatings", "Rocket Typing stage ratings",
       "Rocket Typing flights", "Rocket Typing record"},
      records::StorageKeys::rocketTyping);
}

}  // namespace keystrel::games
