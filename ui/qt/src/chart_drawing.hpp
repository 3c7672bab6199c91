#pragma once
// The chart of FrmGra drawn with Qt Charts from its data: one series a column, one
// category a row, in the kind its chart type code names.
#include <QString>
#include <QStringList>
#include <vector>

#include "chart_legend.hpp"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace brelmix::qt::detail {

struct ChartData {
  int type = 1;
  QStringList series;      // one name a column
  QStringList categories;  // one label a row
  // [row][column]: the values and the texts they are written with.
  std::vector<std::vector<double>> values;
  std::vector<std::vector<QString>> labels;
  QString title, xTitle, yTitle;
  bool legend = false;
};

// The colour of series (or pie slice) i: a qualitative palette of twelve colours far
// apart from each other, used up before any repeats.
QColor seriesColour(int i);
inline constexpr int kSeriesColours = 12;

// Replaces the chart's series and axes with the data's, and returns the legend's entries
// (Qt Charts' own legend stays hidden: it cuts off what does not fit). Qt Charts draws in the plane only:
// the three-dimensional kinds (codes 0, 2, 4, 6, 8) are drawn as their flat kind with
// shaded fills that give them depth (bars lit from the left like cylinders, lines as
// shaded ribbons, areas and steps filled with a shaded gradient) and the chart's drop
// shadow.
std::vector<LegendEntry> drawChart(QChart& chart, const ChartData& data);

}  // namespace brelmix::qt::detail
