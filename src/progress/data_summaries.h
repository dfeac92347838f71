#pragma once

#include <QString>

namespace keystrel::course {
struct LearningRecord;
}
namespace keystrel::games {
struct CatchSave;
struct RocketSave;
}  // namespace keystrel::games
namespace keystrel::typing {
class TestHistory;
struct TestSettings;
}  // namespace keystrel::typing

namespace keystrel::progress {

// A game counts as played once it has one finished game or one Challenge session.
bool wasPlayed(const games::CatchSave& save);
bool wasPlayed(const games::RocketSave& save);

// What each record of the data panel holds, in a few words, and whether it holds anything.
struct RecordSummary {
  QString text;
  bool empty = true;

  bool operator==(const RecordSummary&) const = default;
};

RecordSummary historySummary(const typing::TestHistory& history);
RecordSummary learningSummary(const course::LearningRecord& record);
RecordSummary catchSummary(const games::CatchSave& save);
RecordSummary rocketSummary(const games::RocketSave& save);
RecordSummary settingsSummary(const typing::TestSettings& settings);

}  // namespace keystrel::progress
