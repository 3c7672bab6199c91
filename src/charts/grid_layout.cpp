#include "charts/grid_layout.hpp"

#include "brelmix/Events.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::charts {

void WriteCell(ChartWindow& w, int32_t row, int32_t col, StringView text) {
  if (row >= w.gridRows()) w.setGridRows(row + 1);
  if (col >= w.gridCols()) w.setGridCols(col + 1);
  w.setCellText(row, col, text);
}

String ValueText(double value) { return rt::DoubleToText(value); }

int32_t SeriesColumn(const ChartWindow& w, StringView series, bool newColumns) {
  const String wanted = rt::UCase(rt::Trim(series));
  const int32_t cols = w.gridCols();
  for (int32_t c = 1; c < cols; ++c)
    if (rt::UCase(rt::Trim(w.cellText(0, c))) == wanted) return c;
  return newColumns ? cols : 1;
}

void FormatGrid(ChartWindow& w, double width) {
  constexpr StringView kMask = u"###,##0.00";
  w.setColumnWidth(0, kLabelColumnWidth);
  const int32_t columnWidth = width == kDefaultWidth ? kValueColumnWidth : rt::ToLong(width);
  for (int32_t c = 1; c < w.gridCols(); ++c) {
    for (int32_t r = 1; r < w.gridRows(); ++r) {
      if (const auto number = rt::ParseLocaleNumber(w.cellText(r, c)))
        w.setCellText(r, c, rt::FormatNumber(*number, kMask));
    }
    w.setColumnWidth(c, columnWidth);
  }
}

String GridText(const ChartWindow& w) {
  String text;
  for (int32_t r = 0; r < w.gridRows(); ++r) {
    DoEvents();
    for (int32_t c = 0; c < w.gridCols(); ++c) {
      text += w.cellText(r, c);
      text += u'\t';
    }
    text += u'\r';
  }
  return text;
}

}  // namespace brelmix::charts
