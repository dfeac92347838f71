#pragma once

#include <array>
#include <optional>

#include <QString>

namespace keystrel::typing {

// How hard the test's text is; `Mixed` admits passages of every level.
enum class TextDifficulty { Mixed, Easy, Medium, Hard };

// In the order the settings offer them.
inline constexpr std::array<TextDifficulty, 4> kTextDifficulties{
    TextDifficulty::Mixed, TextDifficulty::Easy, TextDifficulty::Medium, TextDifficulty::Hard};

// "mixed", "easy", "medium", "hard": as records store it.
QString textDifficultyId(TextDifficulty difficulty);
std::optional<TextDifficulty> textDifficultyFromId(const QString& id);

// "Mixed", "Easy" …, and the line that says what the learner will type.
QString textDifficultyLabel(TextDifficulty difficulty);
QString textDifficultyDescription(TextDifficulty difficulty);

}  // namespace keystrel::typing
