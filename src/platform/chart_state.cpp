/*
 * Implements ChartState's checked accessors. Grid cells and column widths are addressed from 0,
 * while data points, series names and categories are addressed from 1. Every access is checked
 * against the current counts before indexing. The count setters store the new count first and then
 * resize every vector that depends on it, so the nested vectors always match rows/cols and
 * dataRows/dataColumns, which both checks rely on. Out-of-range indices and too-small counts raise
 * errInvalidPropertyIndex.
 */
#include "platform/chart_state.hpp"

#include "brelmix/Error.hpp"

namespace brelmix::platform::detail {

namespace {

// Text already in range is kept and new cells start empty. Example: a 2x2 grid resized to 3 rows
// and 1 column truncates both old rows to one cell and adds a third row of one empty cell.
template <class T>
void resize2d(std::vector<std::vector<T>>& grid, int32_t rows, int32_t cols) {
  grid.resize(static_cast<size_t>(rows));
  for (auto& row : grid) row.resize(static_cast<size_t>(cols));
}

// A count below 1 (or, for the grid, below its fixed row and column) is refused.
void checkCount(int32_t count, int32_t least) {
  if (count < least) raise(errInvalidPropertyIndex);
}

}  // namespace

// Assigning a fresh Data restores every design default at once, with counts and vectors kept in
// step.
void ChartState::resetState() { d_ = Data(); }

void ChartState::clearGrid() {
  for (auto& row : d_.cells)
    for (auto& cell : row) cell.clear();
}

void ChartState::setGridRows(int32_t rows) {
  checkCount(rows, 1);
  d_.rows = rows;
  // The count is stored before resizing because resize2d takes both dimensions from d_.
  resize2d(d_.cells, d_.rows, d_.cols);
}

void ChartState::setGridCols(int32_t cols) {
  checkCount(cols, 1);
  d_.cols = cols;
  resize2d(d_.cells, d_.rows, d_.cols);
  // New columns get width -1, the same value as columns never given a width; shrinking drops the
  // widths of the removed columns.
  d_.widths.resize(static_cast<size_t>(d_.cols), -1);
}

void ChartState::checkCell(int32_t row, int32_t col) const {
  // Indices are 0-based: with cols 2, columns 0 and 1 pass and -1 or 2 raise.
  if (row < 0 || col < 0 || row >= d_.rows || col >= d_.cols) raise(errInvalidPropertyIndex);
}

String ChartState::cellText(int32_t row, int32_t col) const {
  checkCell(row, col);
  return d_.cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void ChartState::setCellText(int32_t row, int32_t col, StringView text) {
  checkCell(row, col);
  d_.cells[static_cast<size_t>(row)][static_cast<size_t>(col)] = String(text);
}

void ChartState::setColumnWidth(int32_t col, int32_t twips) {
  // Row 0 is used only to check the column, because rows is never below 1.
  checkCell(0, col);
  d_.widths[static_cast<size_t>(col)] = twips;
}

int32_t ChartState::columnWidth(int32_t col) const {
  checkCell(0, col);
  return d_.widths[static_cast<size_t>(col)];
}

void ChartState::setDataColumns(int32_t count) {
  checkCount(count, 1);
  d_.dataColumns = count;
  resize2d(d_.points, d_.dataRows, d_.dataColumns);
  // Existing series names are kept; added columns get empty names.
  d_.seriesNames.resize(static_cast<size_t>(count));
}

void ChartState::setDataRows(int32_t count) {
  checkCount(count, 1);
  d_.dataRows = count;
  resize2d(d_.points, d_.dataRows, d_.dataColumns);
  // Categories track the row count the way seriesNames tracks the column count.
  d_.categories.resize(static_cast<size_t>(count));
}

void ChartState::checkPoint(int32_t row, int32_t column) const {
  // Indices are 1-based: with dataRows 3, rows 1 to 3 pass and 0 or 4 raise.
  if (row < 1 || column < 1 || row > d_.dataRows || column > d_.dataColumns) raise(errInvalidPropertyIndex);
}

void ChartState::setDataPoint(int32_t row, int32_t column, double value, StringView label) {
  checkPoint(row, column);
  // The value and the label are replaced together.
  point(row, column) = {value, String(label)};
}

double ChartState::dataPoint(int32_t row, int32_t column) const {
  checkPoint(row, column);
  return point(row, column).value;
}

String ChartState::dataLabel(int32_t row, int32_t column) const {
  checkPoint(row, column);
  return point(row, column).label;
}

void ChartState::setSeriesName(int32_t column, StringView name) {
  checkPoint(1, column);
  // column - 1 turns the checked 1-based column into a vector index.
  d_.seriesNames[static_cast<size_t>(column - 1)] = String(name);
}

String ChartState::seriesName(int32_t column) const {
  checkPoint(1, column);
  return d_.seriesNames[static_cast<size_t>(column - 1)];
}

void ChartState::setCategory(int32_t row, StringView label) {
  // Column 1 always exists, so only the row is really checked.
  checkPoint(row, 1);
  d_.categories[static_cast<size_t>(row - 1)] = String(label);
}

String ChartState::category(int32_t row) const {
  checkPoint(row, 1);
  return d_.categories[static_cast<size_t>(row - 1)];
}

}  // namespace brelmix::platform::detail
