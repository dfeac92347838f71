#pragma once

namespace keystrel::input {

// good / total as a percentage in 0..100, not rounded; 100 when nothing was typed.
double accuracyPercent(double good, double total);

}  // namespace keystrel::input
