#pragma once

// The backup's sections laid out from the records' owners, with stand-ins for the two game
// saves, whose owners do not read backups yet.

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/iso_date.h"
#include "course/learning_record.h"
#include "records/backup_section.h"
#include "records/storage_keys.h"
#include "typing/test_history.h"
#include "typing/test_result.h"
#include "typing/test_settings.h"

namespace keystrel::testing {

using records::BackupSection;
using records::Json;
using records::RepairCountRule;
using Kind = RepairCountRule::Kind;

// A game save as its owner might read it: a level, a best score, ratings per level and the
// last 30 rounds, each with a date and a score.
inline Json standInGameSave(const Json& stored, const char* ratings, const char* level) {
  const auto number = [&stored](const char* field, double least, double fallback) {
    const Json& value = records::fieldOf(stored, field);
    return records::isFiniteNumber(value) ? std::max(least, value.get<double>()) : fallback;
  };
  Json save = Json::object();
  save["version"] = 1;
  save[level] = std::round(number(level, 1, 1));
  save["bestScore"] = number("bestScore", 0, 0);
  save[ratings] = Json::object();
  const Json& storedRatings = records::fieldOf(stored, ratings);
  if (storedRatings.is_object()) {
    for (auto it = storedRatings.begin(); it != storedRatings.end(); ++it) {
      if (records::isFiniteNumber(*it) && it->get<double>() >= 0 && it->get<double>() <= 3) {
        save[ratings][it.key()] = std::round(it->get<double>());
      }
    }
  }
  save["recent"] = Json::array();
  const Json& recent = records::fieldOf(stored, "recent");
  if (recent.is_array()) {
    for (const Json& round : recent) {
      if (save["recent"].size() == 30) break;
      if (!records::isDateText(records::fieldOf(round, "date"))) continue;
      const Json& score = records::fieldOf(round, "score");
      save["recent"].push_back(
          {{"date", round["date"]},
           {"score", records::isFiniteNumber(score) ? std::max(0.0, score.get<double>()) : 0.0}});
    }
  }
  return save;
}

inline BackupSection historySection() {
  BackupSection section{.name = QStringLiteral("typingHistory"),
                        .storageKey = records::StorageKeys::history,
                        .title = QStringLiteral("Typing tests"),
                        .shape = BackupSection::Shape::ResultList};
  section.readEntry = [](const Json& entry) -> std::optional<records::BackupListEntry> {
    const std::optional<typing::TestResult> result = typing::TestResult::fromJson(entry);
    if (!result) return std::nullopt;
    const Json copy = typing::TestHistory::normalise(Json::array({entry})).backupEntries().front();
    return records::BackupListEntry{copy, result->id,
                                    core::parseIsoDateTime(result->date)->toMSecsSinceEpoch()};
  };
  section.keptEntries = typing::TestHistory::kMaxResults;
  return section;
}

inline BackupSection learningSection() {
  BackupSection section{.name = QStringLiteral("learning"),
                        .storageKey = records::StorageKeys::progress,
                        .title = QStringLiteral("Lessons and key accuracy")};
  section.repair = [](const Json& value) {
    return course::LearningRecord::normalise(value).toJson();
  };
  section.counts = {
      {.label = QStringLiteral("Lessons"), .kind = Kind::FieldByField, .fields = {"lessons"}},
      {.label = QStringLiteral("Key statistics"),
       .kind = Kind::FieldByField,
       .fields = {"keyStats"}},
      {.label = QStringLiteral("Lesson in progress"),
       .kind = Kind::Presence,
       .fields = {"checkpoint"}},
      {.label = QStringLiteral("Achievements"),
       .kind = Kind::ListLength,
       .fields = {"achievements"}},
      {.label = QStringLiteral("Lessons and key accuracy record"),
       .kind = Kind::Rest,
       .fields = {"lessons", "keyStats", "checkpoint", "achievements"}},
  };
  return section;
}

inline BackupSection gameSection(const QString& name, const QString& key, const QString& title,
                                 const char* ratings, const char* level,
                                 const QString& ratingsLabel, const QString& roundsLabel,
                                 const QString& recordLabel) {
  BackupSection section{.name = name, .storageKey = key, .title = title};
  section.repair = [ratings, level](const Json& value) {
    return standInGameSave(value, ratings, level);
  };
  section.counts = {
      {.label = ratingsLabel, .kind = Kind::FieldByField, .fields = {ratings}},
      {.label = roundsLabel, .kind = Kind::EachEntry, .fields = {"recent"}, .keptEntries = 30},
      {.label = recordLabel, .kind = Kind::Rest, .fields = {ratings, "recent"}},
  };
  return section;
}

inline BackupSection settingsSection() {
  BackupSection section{.name = QStringLiteral("testSettings"),
                        .storageKey = records::StorageKeys::settings,
                        .title = QStringLiteral("Test settings")};
  section.repair = [](const Json& value) {
    Json settings = typing::TestSettings::normalise(value).toJson();
    settings.erase("updatedAt");
    return settings;
  };
  section.counts = {{.label = QStringLiteral("Test settings"), .kind = Kind::Rest, .fields = {}}};
  return section;
}

inline records::BackupSections backupSections() {
  return {{
      historySection(),
      learningSection(),
      gameSection(QStringLiteral("catchTheLetter"), records::StorageKeys::catchLetter,
                  QStringLiteral("Catch the Letter"), "stars", "unlockedLevel",
                  QStringLiteral("Catch the Letter level stars"),
                  QStringLiteral("Catch the Letter rounds"),
                  QStringLiteral("Catch the Letter record")),
      gameSection(QStringLiteral("rocketTyping"), records::StorageKeys::rocketTyping,
                  QStringLiteral("Rocket Typing"), "stageRatings", "unlockedStage",
                  QStringLiteral("Rocket Typing stage ratings"),
                  QStringLiteral("Rocket Typing flights"), QStringLiteral("Rocket Typing record")),
      settingsSection(),
  }};
}

}  // namespace keystrel::testing
