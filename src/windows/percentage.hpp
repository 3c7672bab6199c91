#pragma once
// The progress window's arithmetic and its bar display rule.
#include <cstdint>

#include "brelmix/Displays.hpp"

namespace brelmix::windows {

// An argument the caller left out: the window keeps or computes the value itself.
inline constexpr int32_t kNotGiven = -1;

// count * 100 / total, the product in 32-bit arithmetic (beyond it, failure 6), the
// division in double precision, rounded to the nearest whole number with halves to even;
// 0 when total is not above 0.
int32_t PercentFromCounters(int32_t count, int32_t total);

// Shows value on the bar when it lies between the bar's minimum and maximum (read back
// from the bar), else the maximum: a value above 100 or below 0 shows a full bar.
void ShowOnBar(ProgressWindow& window, ProgressWindow::Bar bar, int32_t value);

}  // namespace brelmix::windows
