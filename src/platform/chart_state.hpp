/*
 * Gives ChartState a chart window whose whole state sits in one Data value d_, so resetState
 * brings back every design value with a single assignment. Plain getters and setters read and
 * write d_ directly. Title and Control values index fixed-size arrays by their underlying value.
 * The grid and data counts, by contrast, go through checked setters in the .cpp that keep the
 * nested vectors sized to the counts. redraw, copyChart and printClipboardPicture change nothing,
 * so a subclass sees only stored values.
 */
#pragma once
// The state of a chart window without a toolkit: the grid's cells, the chart's data, kind
// and texts, the controls' places and the window's frame. The default displays keep it and
// show nothing; test doubles build on it.
#include <array>
#include <vector>

#include "brelmix/Displays.hpp"

namespace brelmix::platform::detail {

class ChartState : public ChartWindow {
 public:
  // The design measures of the window and its controls, in twips.
  static constexpr TwipsSize kDesignClient{10215, 6795};
  // The chart sits at the top and the grid starts 120 twips below the chart's 3840-twip height.
  // The grid's top 3960 plus its height 2835 gives 6795, the client height, and both span the full
  // 10215 width.
  static constexpr TwipsRect kDesignChart{0, 0, 10215, 3840};
  static constexpr TwipsRect kDesignGrid{0, 3960, 10215, 2835};
  // The chart type a new or reset state starts with.
  static constexpr int kDesignChartType = 1;

  void clearGrid() override;
  int32_t gridRows() const override { return d_.rows; }
  int32_t gridCols() const override { return d_.cols; }
  void setGridRows(int32_t rows) override;
  void setGridCols(int32_t cols) override;
  String cellText(int32_t row, int32_t col) const override;
  void setCellText(int32_t row, int32_t col, StringView text) override;
  void setColumnWidth(int32_t col, int32_t twips) override;
  // Not part of ChartWindow; returns -1 for a column whose width was never set.
  int32_t columnWidth(int32_t col) const;

  int chartType() const override { return d_.chartType; }
  void setChartType(int code) override { d_.chartType = code; }
  int32_t dataColumns() const override { return d_.dataColumns; }
  int32_t dataRows() const override { return d_.dataRows; }
  void setDataColumns(int32_t count) override;
  void setDataRows(int32_t count) override;
  void setDataPoint(int32_t row, int32_t column, double value, StringView label) override;
  double dataPoint(int32_t row, int32_t column) const override;
  // Not part of ChartWindow; gives back the label stored by setDataPoint, which is empty until one
  // is set.
  String dataLabel(int32_t row, int32_t column) const;
  void setSeriesName(int32_t column, StringView name) override;
  String seriesName(int32_t column) const override;
  void setCategory(int32_t row, StringView label) override;
  String category(int32_t row) const override;
  // Each Title value selects its own slot in the four-slot titles array.
  void setTitle(Title which, StringView text) override { d_.titles[static_cast<size_t>(which)] = String(text); }
  String title(Title which) const override { return d_.titles[static_cast<size_t>(which)]; }
  void setLegendVisible(bool visible) override { d_.legend = visible; }
  bool legendVisible() const override { return d_.legend; }
  // Nothing is drawn, so there is nothing to refresh.
  void redraw() override {}

  // Each Control value selects its own slot in the two-slot controls array, holding bounds and
  // visibility.
  TwipsRect controlBounds(Control c) const override { return d_.controls[static_cast<size_t>(c)].bounds; }
  void setControlBounds(Control c, TwipsRect bounds) override { d_.controls[static_cast<size_t>(c)].bounds = bounds; }
  bool controlVisible(Control c) const override { return d_.controls[static_cast<size_t>(c)].visible; }
  void setControlVisible(Control c, bool visible) override { d_.controls[static_cast<size_t>(c)].visible = visible; }
  TwipsRect bounds() const override { return d_.bounds; }
  void setBounds(TwipsRect bounds) override { d_.bounds = bounds; }
  // The window can never be minimised here.
  bool minimised() const override { return false; }
  // No frame: the client area is the whole window.
  TwipsSize clientSize() const override { return {d_.bounds.width, d_.bounds.height}; }

  void setWaitPointer(bool wait) override { d_.waitPointer = wait; }
  // Not part of ChartWindow; reads back what setWaitPointer stored.
  bool waitPointer() const { return d_.waitPointer; }
  // Nothing to copy or print without a toolkit.
  void copyChart() override {}
  void printClipboardPicture() override {}

 protected:
  // Everything back at its design value, as each load leaves it.
  void resetState();

 private:
  // One data cell: its number and an optional label, both empty until set.
  struct Point {
    double value = 0;
    String label;
  };
  // Where one control sits and whether it shows; a control starts hidden.
  struct Placed {
    TwipsRect bounds;
    bool visible = false;
  };
  void checkCell(int32_t row, int32_t col) const;
  void checkPoint(int32_t row, int32_t column) const;
  // Converts 1-based indices to vector indices without checking, so callers run checkPoint first.
  Point& point(int32_t row, int32_t column) {
    return d_.points[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
  }
  const Point& point(int32_t row, int32_t column) const {
    return d_.points[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
  }

  // Starts as a 2x2 grid with unset widths, a single 1x1 data point with one series and one
  // category, no titles, no legend and the design geometry.
  struct Data {
    int32_t rows = 2, cols = 2;
    // The outer size must equal rows and every inner size cols, because checkCell tests the
    // counts, not the vectors.
    std::vector<std::vector<String>> cells = std::vector<std::vector<String>>(2, std::vector<String>(2));
    std::vector<int32_t> widths = std::vector<int32_t>(2, -1);
    int chartType = kDesignChartType;
    int32_t dataColumns = 1, dataRows = 1;
    // Sized dataRows by dataColumns, with the same rule as cells.
    std::vector<std::vector<Point>> points = std::vector<std::vector<Point>>(1, std::vector<Point>(1));
    std::vector<String> seriesNames = std::vector<String>(1);
    std::vector<String> categories = std::vector<String>(1);
    std::array<String, 4> titles;
    bool legend = false;
    // Listed in Control order: the chart first and the grid second, both hidden at first.
    std::array<Placed, 2> controls{Placed{kDesignChart}, Placed{kDesignGrid}};
    // The window starts at the origin with the design client size, and clientSize reports the same
    // size.
    TwipsRect bounds{0, 0, kDesignClient.width, kDesignClient.height};
    bool waitPointer = false;
  };
  Data d_;
};

}  // namespace brelmix::platform::detail
