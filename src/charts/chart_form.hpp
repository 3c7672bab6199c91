#pragma once
// FrmGra's own behaviour: its menu (chart type items, copy the chart, print it, copy the
// data as text, hide), Escape as "Salir", and the layout on every change of size (a
// smallest size; the chart takes the client area's width and all the height the grid
// leaves; the grid keeps its height below the chart). Every handler tells its own failure
// in a box: "Error: " and the description, flags 16, title "Error # " and the number.
#include <memory>

#include "brelmix/Displays.hpp"

namespace brelmix::charts {

// The smallest outer size of the window, and the gap between chart and grid (twips).
inline constexpr int32_t kChartMinWidth = 3000;
inline constexpr int32_t kChartMinHeight = 4000;
inline constexpr int32_t kChartGridGap = 100;

// The items of the Opciones menu (MnuOpt indexes).
enum ChartOption : int { kOptCopy = 1, kOptPrint = 2, kOptCopyData = 3, kOptSeparator = 4, kOptExit = 5 };
inline constexpr int kKeyEscape = 27;

// Lays the window out in its present size.
void LayOutChartWindow(ChartWindow& w);
// The grid as text onto the clipboard, with the hourglass pointer meanwhile.
void CopyGridToClipboard(ChartWindow& w);

class ChartForm final : private ChartWindow::Events {
 public:
  ChartForm();
  ~ChartForm() override;
  ChartForm(const ChartForm&) = delete;
  ChartForm& operator=(const ChartForm&) = delete;

  // The window, loaded first when it is not.
  ChartWindow& window();
  // The window as it is (loaded or not).
  ChartWindow& display() { return *window_; }

 private:
  void optionChosen(int index) override;
  void chartTypeChosen(int index) override;
  void keyDown(int keyCode) override;
  void resized() override;

  std::unique_ptr<ChartWindow> window_;
};

}  // namespace brelmix::charts
