#pragma once
// The data grid of the chart window, the single form of a chart's data: row 0 holds the
// series names (from column 1), column 0 the category labels (from row 1), cell (r, c) the
// value of series c for category r as text; cell (0, 0) stays empty.
#include <cstdint>

#include "brelmix/Displays.hpp"

namespace brelmix::charts {

// The width of the labels' column, and of the value columns when none is given.
inline constexpr int32_t kLabelColumnWidth = 1300;
inline constexpr int32_t kValueColumnWidth = 1400;
// The width a member passes when it gives none (-1): the value columns take
// kValueColumnWidth.
inline constexpr double kDefaultWidth = -1;

// Writes a cell, growing the grid first when the cell lies beyond it.
void WriteCell(ChartWindow& w, int32_t row, int32_t col, StringView text);

// A value as the grid holds it: the plain number with the regional decimal symbol and no
// grouping.
String ValueText(double value);

// The column of a series: the first column from 1 whose name in row 0 equals the series
// name (both trimmed, any case); when none does, column 1 until the first series has been
// placed (`newColumns` false), else a new column after the last.
int32_t SeriesColumn(const ChartWindow& w, StringView series, bool newColumns);

// The grid formatted for reading: the labels' column 1300 twips wide; every value cell
// written with the mask "###,##0.00" (a text that is not a number stays as it is) and its
// column `width` twips wide, 1400 when width is -1.
void FormatGrid(ChartWindow& w, double width);

// The grid as text: every cell of a row followed by a tab, every row ended by a carriage
// return (no line feed). Pending events are handled before each row.
String GridText(const ChartWindow& w);

}  // namespace brelmix::charts
