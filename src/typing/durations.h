#pragma once

#include <array>
#include <variant>

#include <QString>

namespace keystrel::typing {

// Test lengths are whole seconds from 15 s to an hour.
inline constexpr int kShortestTest = 15;
inline constexpr int kLongestTest = 3600;
inline constexpr std::array<int, 4> kStandardLengths{15, 30, 60, 120};
inline constexpr std::array<int, 6> kCustomPresets{180, 300, 600, 900, 1800, 3600};

enum class LengthUnit { Minutes, Seconds };

// A length as the custom editor shows it: "5" minutes, "90" seconds.
struct LengthAmount {
  QString amount;
  LengthUnit unit = LengthUnit::Seconds;

  bool operator==(const LengthAmount&) const = default;
};

inline const QString kLengthOutOfRange =
    QStringLiteral("Choose a time between 15 seconds and 60 minutes.");

bool isValidDuration(double seconds);
bool isStandardDuration(int seconds);
// The seconds of an amount the learner typed, or the message why it is refused.
std::variant<int, QString> parseDuration(const QString& amount, LengthUnit unit);
LengthAmount durationToAmount(int seconds);
// 15s, 1m, 1m 30s.
QString shortDurationLabel(int seconds);
// 15 seconds, 1 minute, 1 minute 30 seconds.
QString longDurationLabel(int seconds);

}  // namespace keystrel::typing
