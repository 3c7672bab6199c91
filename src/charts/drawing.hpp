#pragma once
// Drawing the chart from the grid: one series a column from column 1, named in row 0; one
// category a row from row 1, named in column 0.
#include <optional>

#include "brelmix/Displays.hpp"

namespace brelmix::charts {

struct ChartTexts {
  String title;
  String subtitle;
  String footnote;
  String xTitle;
  String yTitle;
  bool legend = false;
};

// The chart's heading: the title and the subtitle joined by " / ", or the one that is not
// blank.
String ChartHeading(StringView title, StringView subtitle);

// Sets the chart's data from the grid (a cell that is not a number draws as 0; each point
// is labelled with its value in the mask "0.00"), its kind (none keeps the present one)
// and its texts, and draws it.
void DrawFromGrid(ChartWindow& w, const ChartTexts& texts, std::optional<int> chartType);

}  // namespace brelmix::charts
