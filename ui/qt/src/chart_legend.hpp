#pragma once
// The legend of FrmGra's chart: every series (every category of a pie) with its colour, in
// as many columns as the chart's height needs, so that none is ever cut off. It stands at
// the chart's right and is part of the chart's picture (copy and print).
#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace brelmix::qt::detail {

struct LegendEntry {
  QString name;
  QColor colour;
  bool line = false;  // a line's mark instead of a filled box
};

class ChartLegend final : public QWidget {
 public:
  explicit ChartLegend(QWidget* parent);

  void setEntries(std::vector<LegendEntry> entries);
  const std::vector<LegendEntry>& entries() const { return entries_; }
  // Where entry i is drawn, in the legend's own coordinates.
  QRect entryRect(int i) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  int rowHeight() const;
  int rowsPerColumn(int height) const;
  // The width of each column for that height.
  std::vector<int> columnWidths(int height) const;
  int widthFor(int height) const;

  std::vector<LegendEntry> entries_;
};

}  // namespace brelmix::qt::detail
