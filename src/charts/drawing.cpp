#include "charts/drawing.hpp"

#include <algorithm>

#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::charts {

String ChartHeading(StringView title, StringView subtitle) {
  if (rt::IsBlank(subtitle)) return String(title);
  if (rt::IsBlank(title)) return String(subtitle);
  return String(title) + u" / " + String(subtitle);
}

void DrawFromGrid(ChartWindow& w, const ChartTexts& texts, std::optional<int> chartType) {
  constexpr StringView kPointMask = u"0.00";
  // A grid of only its header row or column still gives the chart one empty point.
  const int32_t series = std::max(1, w.gridCols() - 1);
  const int32_t categories = std::max(1, w.gridRows() - 1);
  w.setDataColumns(series);
  w.setDataRows(categories);
  for (int32_t c = 1; c <= series; ++c) w.setSeriesName(c, c < w.gridCols() ? w.cellText(0, c) : String());
  for (int32_t r = 1; r <= categories; ++r) {
    w.setCategory(r, r < w.gridRows() ? w.cellText(r, 0) : String());
    for (int32_t c = 1; c <= series; ++c) {
      const bool inGrid = r < w.gridRows() && c < w.gridCols();
      const double value = inGrid ? rt::ParseLocaleNumber(w.cellText(r, c)).value_or(0.0) : 0.0;
      w.setDataPoint(r, c, value, rt::FormatNumber(value, kPointMask));
    }
  }
  if (chartType) w.setChartType(*chartType);
  w.setTitle(ChartWindow::Title::Chart, ChartHeading(texts.title, texts.subtitle));
  w.setTitle(ChartWindow::Title::Footnote, texts.footnote);
  w.setTitle(ChartWindow::Title::XAxis, texts.xTitle);
  w.setTitle(ChartWindow::Title::YAxis, texts.yTitle);
  w.setLegendVisible(texts.legend);
  w.redraw();
}

}  // namespace brelmix::charts
