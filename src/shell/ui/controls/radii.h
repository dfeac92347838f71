#pragma once

namespace keystrel::shell::ui {

// Corner radii in pixels, all derived from one base so the whole interface rounds alike.
inline constexpr double kRadiusBase = 8.0;
inline constexpr double kRadiusSmall = 0.6 * kRadiusBase;
inline constexpr double kRadiusMedium = 0.8 * kRadiusBase;
inline constexpr double kRadiusLarge = 1.0 * kRadiusBase;
inline constexpr double kRadiusExtraLarge = 1.4 * kRadiusBase;
inline constexpr double kRadius2ExtraLarge = 1.8 * kRadiusBase;

}  // namespace keystrel::shell::ui
