#pragma once

#include <array>
#include <optional>

#include <QString>

namespace keystrel::typing {

// In the order the settings offer them. A passage is never Mixed; Mixed as a test's setting
// admits the other three.
enum class TextDifficulty { Mixed, Easy, Medium, Hard };

inline constexpr std::array<TextDifficulty, 4> kTextDifficulties{
    TextDifficulty::Mixed, TextDifficulty::Easy, TextDifficulty::Medium, TextDifficulty::Hard};

// The stored word: "mixed", "easy", "medium" or "hard".
QString difficultyId(TextDifficulty difficulty);
std::optional<TextDifficulty> difficultyFromId(const QString& id);

// Whether a test of the chosen difficulty may use a text of the given one.
bool admits(TextDifficulty chosen, TextDifficulty ofText);

}  // namespace keystrel::typing
