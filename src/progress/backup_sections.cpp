/*
 * Takes the backup section supplied by each record's owner and adds what a restore's preview
 * shows: row headings, and a function that turns the section's JSON into the values beside them.
 * The learning, game and settings functions pass the JSON through the record's own normalise
 * first, so the preview describes the repaired record and not the raw file. Each function must
 * return as many values as there are headings, in the same order.
 */
#include "progress/backup_sections.h"

#include "core/number_format.h"
#include "course/learning_backup_section.h"
#include "course/learning_record.h"
#include "games/catch_save.h"
#include "games/game_backup_sections.h"
#include "games/rocket_save.h"
#include "progress/data_summaries.h"
#include "typing/durations.h"
#include "typing/test_settings.h"
#include "typing/text_difficulty.h"
#include "typing/typing_backup_sections.h"

namespace keystrel::progress {
namespace {

using records::Json;

// `reached` arrives ready to show, such as "Level 4", so both games share the wording. For a game
// not played, the level and score are left out altogether.
QString gamePreview(bool played, const QString& reached, double bestScore) {
  if (!played) return QStringLiteral("Not played");
  return QStringLiteral("%1 unlocked, best score %2")
      .arg(reached, core::formatGroupedNumber(bestScore));
}

}  // namespace

records::BackupSections backupSections() {
  records::BackupSection history = typing::historyBackupSection();
  history.previewRows = {QStringLiteral("Typing tests")};
  history.previewValues = [](const Json& tests) {
    // The history is counted as it stands in the file, without normalising its entries; anything
    // that is not an array counts as 0.
    return QStringList{core::formatGroupedNumber(tests.is_array() ? double(tests.size()) : 0)};
  };

  records::BackupSection learning = course::learningBackupSection();
  learning.previewRows = {QStringLiteral("Lessons completed"), QStringLiteral("Keys practised"),
                          QStringLiteral("Lesson in progress")};
  learning.previewValues = [](const Json& value) {
    // Normalising gives a whole record to read from, so the three values below need no checks of
    // the JSON's shape.
    const course::LearningRecord record = course::LearningRecord::normalise(value);
    // Same order as the headings above: lessons, keys, then whether a checkpoint is held.
    return QStringList{core::formatGroupedNumber(double(record.lessons.size())),
                       core::formatGroupedNumber(double(record.keyStats.size())),
                       record.checkpoint ? QStringLiteral("Yes") : QStringLiteral("None")};
  };

  records::BackupSection catchLetter = games::catchBackupSection();
  // The single heading reuses the section's own title, so the two cannot differ.
  catchLetter.previewRows = {catchLetter.title};
  catchLetter.previewValues = [](const Json& value) {
    const games::CatchSave save = games::CatchSave::normalise(value);
    return QStringList{
        gamePreview(wasPlayed(save),
                    QStringLiteral("Level %1").arg(core::formatGroupedNumber(save.unlockedLevel)),
                    save.bestScore)};
  };

  records::BackupSection rocket = games::rocketBackupSection();
  rocket.previewRows = {rocket.title};
  rocket.previewValues = [](const Json& value) {
    const games::RocketSave save = games::RocketSave::normalise(value);
    return QStringList{
        gamePreview(wasPlayed(save),
                    QStringLiteral("Stage %1").arg(core::formatGroupedNumber(save.unlockedStage)),
                    save.bestScore)};
  };

  records::BackupSection settings = typing::settingsBackupSection();
  settings.previewRows = {settings.title};
  settings.previewValues = [](const Json& value) {
    // Null is answered before normalising, which would otherwise turn it into settings and show a
    // duration and difficulty in place of this text.
    if (value.is_null()) return QStringList{QStringLiteral("The defaults")};
    const typing::TestSettings read = typing::TestSettings::normalise(value);
    // The difficulty follows a comma inside the phrase, hence the lower case.
    return QStringList{QStringLiteral("%1, %2 text")
                           .arg(typing::longDurationLabel(read.duration),
                                typing::textDifficultyLabel(read.textDifficulty).toLower())};
  };

  return {{history, learning, catchLetter, rocket, settings}};
}

}  // namespace keystrel::progress
