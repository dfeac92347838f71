#pragma once

#include <array>
#include <optional>

#include <QString>

namespace keystrel::typing {

// The thirteen catalogue categories in their listed order, then General for a text that has
// none (a text mixed from several categories, or the fallback).
enum class PassageCategory {
  Nature,
  Science,
  Technology,
  Learning,
  Travel,
  DailyLife,
  Creativity,
  Animals,
  Space,
  Books,
  Work,
  Habits,
  History,
  General,
};

inline constexpr std::array<PassageCategory, 14> kPassageCategories{
    PassageCategory::Nature,     PassageCategory::Science, PassageCategory::Technology,
    PassageCategory::Learning,   PassageCategory::Travel,  PassageCategory::DailyLife,
    PassageCategory::Creativity, PassageCategory::Animals, PassageCategory::Space,
    PassageCategory::Books,      PassageCategory::Work,    PassageCategory::Habits,
    PassageCategory::History,    PassageCategory::General,
};

// The id as the catalogue writes it: "nature", "daily-life" … "general".
QString categoryId(PassageCategory category);
std::optional<PassageCategory> categoryFromId(const QString& id);

}  // namespace keystrel::typing
