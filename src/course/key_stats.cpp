/*
 * Sums, merges and stores the statistics kept for each key. Reading repairs the stored numbers so
 * that correct stays between 0 and attempts, which keeps keyAccuracy between 0 and 100. Merging
 * and reading add entries through the map's operator[], so the map itself settles their order.
 */
#include "course/key_stats.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/rounding.h"
#include "course/record_fields.h"

namespace keystrel::course {
namespace {

MistakeCounts mistakesFromJson(const records::Json& stored) {
  MistakeCounts mistakes;
  if (!stored.is_object()) return mistakes;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (!records::isFiniteNumber(it.value())) continue;
    // A count that rounds to nothing is no mistake at all.
    const double count = core::roundHalfUp(std::max(0.0, it.value().get<double>()));
    // Tested before the map is touched, since operator[] would add an entry even for a zero. A
    // stored 0.4 is dropped, while 0.5 counts as 1.
    if (count > 0) mistakes[QString::fromStdString(it.key())] = count;
  }
  return mistakes;
}

}  // namespace

double keyAccuracy(const KeyStats& stats) {
  // Avoids dividing by zero; otherwise 45 right of 50 gives 90.
  if (stats.attempts <= 0) return 100;
  return stats.correct / stats.attempts * 100;
}

double totalKeystrokes(const KeyStatsMap& stats) {
  double total = 0;
  for (const auto& entry : stats)
    total += entry.value.attempts;
  return total;
}

KeyStatsMap mergeKeyStats(const KeyStatsMap& first, const KeyStatsMap& second) {
  KeyStatsMap merged = first;
  for (const auto& [key, added] : second) {
    // A key the first map lacks starts from zeros, so the same additions serve new and known keys.
    KeyStats& stats = merged[key];
    stats.attempts += added.attempts;
    stats.correct += added.correct;
    for (const auto& [name, count] : added.mistakes)
      stats.mistakes[name] += count;
  }
  return merged;
}

KeyStatsMap keyStatsFromJson(const records::Json& stored) {
  KeyStatsMap stats;
  if (!stored.is_object()) return stats;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    const std::optional<double> attempts = numberField(it.value(), "attempts");
    const std::optional<double> correct = numberField(it.value(), "correct");
    if (!attempts || !correct) continue;
    KeyStats entry;
    entry.attempts = std::max(0.0, *attempts);
    // Needs the repaired attempts as its upper bound, because std::clamp requires a range that is
    // not reversed. Stored attempts of -3 with 5 correct become 0 and 0.
    entry.correct = std::clamp(*correct, 0.0, entry.attempts);
    entry.mistakes = mistakesFromJson(fieldOf(it.value(), "mistakes"));
    stats[QString::fromStdString(it.key())] = entry;
  }
  return stats;
}

records::Json keyStatsJson(const KeyStatsMap& stats) {
  records::Json json = records::Json::object();
  for (const auto& [key, entry] : stats) {
    records::Json fields = records::Json::object();
    fields["attempts"] = numberJson(entry.attempts);
    fields["correct"] = numberJson(entry.correct);
    // A key typed without mistakes is stored as its two numbers alone.
    if (!entry.mistakes.isEmpty()) {
      records::Json mistakes = records::Json::object();
      for (const auto& [name, count] : entry.mistakes)
        mistakes[name.toStdString()] = numberJson(count);
      fields["mistakes"] = mistakes;
    }
    json[key.toStdString()] = fields;
  }
  return json;
}

}  // namespace keystrel::course
