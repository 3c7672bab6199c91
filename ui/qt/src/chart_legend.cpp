/*
 * Draws the chart's legend as columns of coloured marks and names, with a width that follows the
 * widget's height. setEntries stores the entries and sets the width. rowsPerColumn, columnWidths
 * and widthFor turn a height into a layout that entryRect and paintEvent reuse. resizeEvent sets
 * the width again whenever the height changes.
 */
#include "chart_legend.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace brelmix::qt::detail {

namespace {
constexpr int kMargin = 6;  // around the entries
constexpr int kGap = 10;    // between columns
}  // namespace

ChartLegend::ChartLegend(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("legend"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  // The width is fixed and the height expands: the layout decides the height, and the widget works
  // out its own width from it.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void ChartLegend::setEntries(std::vector<LegendEntry> entries) {
  entries_ = std::move(entries);
  QStringList names;
  for (const LegendEntry& e : entries_) names << e.name;
  setProperty("entries", names);  // what the legend lists, for tests and pictures
  // The height may still be zero at this point; rowsPerColumn's floor of 1 then puts one entry in
  // each column until resizeEvent sets the width again.
  setFixedWidth(widthFor(height()));
  update();
}

int ChartLegend::rowHeight() const { return fontMetrics().height() + 4; }

// A 200-pixel height with 20-pixel rows gives (200 − 12) / 20 = 9 entries per column, and never
// fewer than one.
int ChartLegend::rowsPerColumn(int height) const { return std::max(1, (height - 2 * kMargin) / rowHeight()); }

std::vector<int> ChartLegend::columnWidths(int height) const {
  const int rows = rowsPerColumn(height);
  const int swatch = fontMetrics().height();
  std::vector<int> widths;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Entries fill a column from top to bottom before the next column starts. Each column is as
    // wide as its widest swatch, plus the 4-pixel gap, plus the name.
    const size_t column = i / static_cast<size_t>(rows);
    if (column >= widths.size()) widths.push_back(0);
    widths[column] = std::max(widths[column], swatch + 4 + fontMetrics().horizontalAdvance(entries_[i].name));
  }
  return widths;
}

int ChartLegend::widthFor(int height) const {
  if (entries_.empty()) return 0;
  const std::vector<int> widths = columnWidths(height);
  // Two columns 80 and 60 wide give 12 + 10 + 140 = 162 pixels.
  int total = 2 * kMargin + kGap * static_cast<int>(widths.size() - 1);
  for (int w : widths) total += w;
  return total;
}

QSize ChartLegend::sizeHint() const { return {widthFor(height()), 0}; }

QRect ChartLegend::entryRect(int i) const {
  const int rows = rowsPerColumn(height());
  const std::vector<int> widths = columnWidths(height());
  const int column = i / rows, row = i % rows;
  int x = kMargin;
  for (int c = 0; c < column; ++c) x += widths[static_cast<size_t>(c)] + kGap;
  // The entries stand in the middle of the height when they fill one column only.
  const int used = std::min(static_cast<int>(entries_.size()), rows) * rowHeight();
  // Three 20-pixel entries in a 200-pixel height give top = (200 − 60) / 2 = 70. A full column
  // starts near the margin.
  const int top = std::max(kMargin, (height() - used) / 2);
  return QRect(x, top + row * rowHeight(), widths[static_cast<size_t>(column)], rowHeight());
}

void ChartLegend::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int wanted = widthFor(height());
  // Setting the width resizes the widget again; comparing first keeps that second call from
  // setting the width once more.
  if (wanted != width()) setFixedWidth(wanted);
}

void ChartLegend::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The mark is 4 pixels shorter than the font's height and is centred in its row.
  const int swatch = fontMetrics().height() - 4;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const LegendEntry& e = entries_[i];
    const QRect r = entryRect(static_cast<int>(i));
    const QRect mark(r.left(), r.top() + (r.height() - swatch) / 2, swatch, swatch);
    if (e.line) {
      p.setPen(QPen(e.colour, 3));
      p.drawLine(mark.left(), mark.center().y(), mark.right(), mark.center().y());
    } else {
      p.setPen(QPen(e.colour.darker(150), 1));
      p.setBrush(e.colour);
      p.drawRect(mark);
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(mark.right() + 6, r.top(), r.width() - swatch - 6, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               e.name);
  }
}

}  // namespace brelmix::qt::detail
