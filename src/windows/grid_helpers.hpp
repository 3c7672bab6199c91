#pragma once
// Column captions of a host data grid and column widths.
#include <cstdint>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"

namespace brelmix::windows {

// The captions of grid.Columns(0 .. Count - 1) joined by the character of code
// `separator`, which is added only once the text so far is not blank. The grid is reached
// by member name; a grid without those members fails (438), a code outside 0..255 fails
// (5) when it is used.
String JoinGridCaptions(Object& grid, int32_t separator);

// total * percent / 100, rounded to the nearest whole number with halves to even; beyond
// the Long range, failure 6.
int32_t ColumnWidth(int32_t total, double percent);

}  // namespace brelmix::windows
