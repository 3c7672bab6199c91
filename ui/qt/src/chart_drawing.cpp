/*
 * Turns a ChartData into Qt Charts series and axes, and returns the entries for the separate
 * legend widget. drawChart clears the chart and sets its title, shadow and number locale, then
 * runs a Builder once. The Builder scans every value to find the axis range and picks a drawing
 * routine from the type code through kindOf. Each series goes in through add() so that axes() can
 * attach it, and the Builder collects one legend entry per series, or per category for pies. Pies
 * and rings skip the axes. seriesColour's palette colours bars, lines, areas and slices alike.
 */
#include "chart_drawing.hpp"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "brelmix/RegionalSettings.hpp"

namespace brelmix::qt::detail {

QColor seriesColour(int i) {
  // Blue, red, green and orange first, as the classic chart control began; then hues and
  // shades that stay apart from them and from each other.
  static const QColor colours[kSeriesColours] = {QColor(31, 90, 200),   QColor(220, 30, 40),   QColor(40, 150, 50),
                                                 QColor(255, 140, 0),   QColor(130, 60, 170),  QColor(0, 170, 190),
                                                 QColor(140, 90, 40),   QColor(235, 100, 190), QColor(150, 160, 20),
                                                 QColor(100, 100, 100), QColor(20, 30, 100),   QColor(250, 210, 60)};
  // The double modulo keeps negative indexes in range: i = -1 gives -1 % 12 = -1, plus 12 is 11. i
  // = 13 gives 1, so the palette repeats after twelve.
  return colours[((i % kSeriesColours) + kSeriesColours) % kSeriesColours];
}

namespace {

enum Kind { Bars, Lines, Areas, Steps, Combination, Pie, Ring };

// Codes come in pairs: 0–1 bars, 2–3 lines, 4–5 areas, 6–7 steps, 8–9 bars with lines. 15 is a
// ring, and every other code, negatives included, is a pie.
Kind kindOf(int type) {
  switch (type) {
    case 0:
    case 1: return Bars;
    case 2:
    case 3: return Lines;
    case 4:
    case 5: return Areas;
    case 6:
    case 7: return Steps;
    case 8:
    case 9: return Combination;
    case 15: return Ring;
    default: return Pie;
  }
}

// Only the even codes 0 to 8 are deep. Code 9, code 15 and the pie codes are flat, even the even
// ones such as 10.
bool isDeep(int type) { return type >= 0 && type <= 8 && type % 2 == 0; }

// Lit from the left: light edge, full colour, dark edge.
QBrush cylinderBrush(const QColor& c) {
  // ObjectMode stretches the 0..1 gradient over each bar's own rectangle, so every bar gets the
  // full light-to-dark sweep whatever its width.
  QLinearGradient g(0, 0, 1, 0);
  g.setCoordinateMode(QGradient::ObjectMode);
  g.setColorAt(0.0, c.lighter(170));
  g.setColorAt(0.45, c);
  g.setColorAt(1.0, c.darker(220));
  return QBrush(g);
}

// Lit from above.
QBrush shadedBrush(const QColor& c, int alpha = 255) {
  QLinearGradient g(0, 0, 0, 1);
  g.setCoordinateMode(QGradient::ObjectMode);
  QColor top = c.lighter(160), bottom = c.darker(200);
  top.setAlpha(alpha);
  bottom.setAlpha(alpha);
  g.setColorAt(0.0, top);
  g.setColorAt(1.0, bottom);
  return QBrush(g);
}

class Builder {
 public:
  // low_ and high_ start at 0, so the range always contains zero: values 5 and 8 give 0..8, and
  // values -3 and -1 give -3..0. Only an empty or all-zero table leaves them equal, and high_ then
  // becomes 1 so the axis has a span.
  Builder(QChart& chart, const ChartData& d) : chart_(chart), d_(d), deep_(isDeep(d.type)) {
    for (const auto& row : d.values)
      for (double v : row) {
        low_ = std::min(low_, v);
        high_ = std::max(high_, v);
      }
    if (high_ == low_) high_ = low_ + 1;
  }

  // The entries come in the order the series were added; for pies they are the categories instead.
  std::vector<LegendEntry> build() {
    switch (kindOf(d_.type)) {
      case Bars: bars(0, columns()); break;
      case Lines:
        for (int c = 0; c < columns(); ++c) line(c, false);
        break;
      case Areas: stackedAreas(); break;
      case Steps:
        for (int c = 0; c < columns(); ++c) line(c, true);
        break;
      case Combination:
        // The first series (column 0) is drawn as bars, and every later one as a line over them.
        bars(0, 1);
        for (int c = 1; c < columns(); ++c) line(c, false);
        break;
      case Pie:
      case Ring: pies(kindOf(d_.type) == Ring); return legend_;
    }
    axes();
    return legend_;
  }

 private:
  int columns() const { return static_cast<int>(d_.series.size()); }
  int rows() const { return static_cast<int>(d_.categories.size()); }
  double value(int row, int col) const { return d_.values[static_cast<size_t>(row)][static_cast<size_t>(col)]; }

  // The columns from to to−1 share one QBarSeries, so their bars stand side by side within each
  // category, and each gets a box in the legend.
  void bars(int from, int to) {
    auto* series = new QBarSeries();
    for (int c = from; c < to; ++c) {
      auto* set = new QBarSet(d_.series[c]);
      for (int r = 0; r < rows(); ++r) *set << value(r, c);
      const QColor colour = seriesColour(c);
      legend_.push_back({d_.series[c], colour, false});
      if (deep_) {
        set->setBrush(cylinderBrush(colour));
        set->setBorderColor(colour.darker(250));
      } else {
        set->setColor(colour);
        set->setBorderColor(Qt::black);
      }
      series->append(set);
    }
    add(series);
  }

  // A line, or a staircase of flat steps one category wide. Deep ones are ribbons: a band
  // below the line, shaded from the top.
  void line(int c, bool steps) {
    auto* upper = new QLineSeries();
    for (int r = 0; r < rows(); ++r) {
      if (steps) {
        // Each step spans half a category either side of its point, so at r + 0.5 the line jumps
        // straight to the next row's value.
        upper->append(r - 0.5, value(r, c));
        upper->append(r + 0.5, value(r, c));
      } else {
        upper->append(r, value(r, c));
      }
    }
    upper->setName(d_.series[c]);
    const QColor colour = seriesColour(c);
    // A flat line's legend mark is a line; a deep ribbon's is a filled box.
    legend_.push_back({d_.series[c], colour, !deep_});
    if (!deep_) {
      upper->setPen(QPen(colour, 2));
      add(upper);
      return;
    }
    auto* lower = new QLineSeries();
    // The ribbon is 4% of the value span thick: low_ 0 and high_ 200 give a band 8 below every
    // point. Deep steps have no band and reach down to zero, or to the lowest value when that is
    // negative.
    const double band = steps ? 0.0 : (high_ - low_) * 0.04;
    for (const QPointF& p : upper->points()) lower->append(p.x(), steps ? std::min(0.0, low_) : p.y() - band);
    auto* area = new QAreaSeries(upper, lower);
    area->setName(d_.series[c]);
    // Steps reach down to the axis: see-through, so that a later series does not hide one
    // before it.
    area->setBrush(shadedBrush(colour, steps ? 200 : 255));
    area->setPen(QPen(colour.darker(200), 1.5));
    add(area);
  }

  // Each series stacked on the ones before it.
  void stackedAreas() {
    // base holds each category's running total: with 3 then 4 in a row, the first area spans 0..3,
    // the second 3..7, and top becomes 7.
    std::vector<double> base(static_cast<size_t>(rows()), 0.0);
    double top = 0;
    for (int c = 0; c < columns(); ++c) {
      auto* lower = new QLineSeries();
      auto* upper = new QLineSeries();
      for (int r = 0; r < rows(); ++r) {
        lower->append(r, base[static_cast<size_t>(r)]);
        base[static_cast<size_t>(r)] += value(r, c);
        upper->append(r, base[static_cast<size_t>(r)]);
        top = std::max(top, base[static_cast<size_t>(r)]);
      }
      auto* area = new QAreaSeries(upper, lower);
      area->setName(d_.series[c]);
      const QColor colour = seriesColour(c);
      legend_.push_back({d_.series[c], colour, false});
      if (deep_)
        area->setBrush(shadedBrush(colour));
      else
        area->setColor(colour);
      area->setPen(QPen(colour.darker(deep_ ? 220 : 150), deep_ ? 2 : 1));
      add(area);
    }
    // The stack's top can exceed every single value, so the range grows to it before axes() sets
    // the y axis.
    high_ = std::max(high_, top);
  }

  // One pie a series, side by side; one slice a category.
  void pies(bool ring) {
    // n is at least 1 so that the position and size divisions stay defined when there are no
    // series.
    const int n = std::max(1, columns());
    for (int c = 0; c < columns(); ++c) {
      auto* pie = new QPieSeries();
      pie->setName(d_.series[c]);
      for (int r = 0; r < rows(); ++r) {
        // Negative values become empty slices. The label joins the category with the text the
        // value was written with.
        QPieSlice* slice = pie->append(d_.categories[r], std::max(0.0, value(r, c)));
        slice->setLabel(d_.categories[r] + QStringLiteral(": ") +
                        d_.labels[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        slice->setLabelVisible(true);
        slice->setColor(seriesColour(r));
        slice->setBorderColor(Qt::white);
      }
      // The pies are spread evenly across the chart: two series give centres at 0.25 and 0.75 and
      // a size of min(0.75, 0.45) = 0.45. A ring's hole is half of that.
      pie->setHorizontalPosition((c + 0.5) / n);
      pie->setPieSize(std::min(0.75, 0.9 / n));
      if (ring) pie->setHoleSize(std::min(0.75, 0.9 / n) * 0.5);
      chart_.addSeries(pie);
    }
    // The slices of every pie share the categories' colours: the legend names them once.
    for (int r = 0; r < rows(); ++r) legend_.push_back({d_.categories[r], seriesColour(r), false});
  }

  // Only series added here get axes; pies go straight to the chart and stay out of added_.
  void add(QAbstractSeries* s) {
    chart_.addSeries(s);
    added_.push_back(s);
  }

  void axes() {
    auto* x = new QBarCategoryAxis();
    x->append(d_.categories);
    x->setTitleText(d_.xTitle);
    auto* y = new QValueAxis();
    // The axis starts at zero, or at the lowest value when that is negative, and ends 5% above the
    // highest value, or at zero when nothing is positive. applyNiceNumbers then rounds both ends
    // to tidy steps.
    y->setRange(std::min(0.0, low_), high_ > 0 ? high_ * 1.05 : 0.0);
    y->applyNiceNumbers();
    // Whole amounts for large figures; cents for small ones.
    y->setLabelFormat(std::max(std::abs(low_), std::abs(high_)) >= 1000 ? "%.0f" : "%.2f");
    y->setTitleText(d_.yTitle);
    chart_.addAxis(x, Qt::AlignBottom);
    chart_.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : added_) {
      s->attachAxis(x);
      s->attachAxis(y);
    }
  }

  // These refer to the caller's chart and data, so a Builder lives only for the single build()
  // call in drawChart.
  QChart& chart_;
  const ChartData& d_;
  bool deep_;
  double low_ = 0, high_ = 0;
  // The series already in the chart, kept so that axes() can attach both axes to each one once the
  // axes exist.
  std::vector<QAbstractSeries*> added_;
  std::vector<LegendEntry> legend_;
};

}  // namespace

std::vector<LegendEntry> drawChart(QChart& chart, const ChartData& data) {
  // removeAllSeries deletes the old series. Removing an axis only detaches it, so each axis is
  // deleted here.
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  chart.setTitle(data.title);
  // Qt Charts' own legend stays hidden; the returned entries feed the window's legend widget
  // instead.
  chart.legend()->setVisible(false);
  chart.setDropShadowEnabled(isDeep(data.type));
  // The axis numbers in the regional symbols the grid uses: decimal comma with point
  // grouping, or decimal point with comma grouping.
  const bool comma = platform::regional().decimalSymbol == u',';
  // Only the decimal symbol decides: a comma picks a locale with a decimal comma, and any other
  // symbol one with a decimal point.
  chart.setLocale(comma ? QLocale(QLocale::Spanish, QLocale::Colombia)
                        : QLocale(QLocale::English, QLocale::UnitedStates));
  chart.setLocalizeNumbers(true);
  std::vector<LegendEntry> legend = Builder(chart, data).build();
  // With the legend off, the entries are dropped, so the caller gets an empty list and can hide
  // its legend.
  if (!data.legend) legend.clear();
  return legend;
}

}  // namespace brelmix::qt::detail
