#pragma once

namespace keystrel::shell::ui {

// Gaps and paddings in pixels, in steps of a quarter of the base text size (1 rem = 16 px),
// so layouts space alike. The name is the number of quarter steps: kSpace3 is 12 px.
inline constexpr int kSpaceUnit = 4;
inline constexpr int kSpace0_5 = kSpaceUnit / 2;
inline constexpr int kSpace1 = 1 * kSpaceUnit;
inline constexpr int kSpace1_5 = 3 * kSpaceUnit / 2;
inline constexpr int kSpace2 = 2 * kSpaceUnit;
inline constexpr int kSpace2_5 = 5 * kSpaceUnit / 2;
inline constexpr int kSpace3 = 3 * kSpaceUnit;
inline constexpr int kSpace3_5 = 7 * kSpaceUnit / 2;
inline constexpr int kSpace4 = 4 * kSpaceUnit;
inline constexpr int kSpace5 = 5 * kSpaceUnit;
inline constexpr int kSpace6 = 6 * kSpaceUnit;
inline constexpr int kSpace7 = 7 * kSpaceUnit;
inline constexpr int kSpace8 = 8 * kSpaceUnit;
inline constexpr int kSpace12 = 12 * kSpaceUnit;

}  // namespace keystrel::shell::ui
