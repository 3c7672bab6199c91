#include "charts/chart_form.hpp"

#include <algorithm>

#include "brelmix/Clipboard.hpp"
#include "charts/grid_layout.hpp"
#include "frame/handlers.hpp"
#include "platform/window_size.hpp"

namespace brelmix::charts {

namespace {

using Control = ChartWindow::Control;

// The handlers' own box.
template <class Body>
void handled(Body&& body) {
  try {
    body();
  } catch (...) {
    detail::showOwnBox(u"Error: ", u"Error # ");
  }
}

}  // namespace

void LayOutChartWindow(ChartWindow& w) {
  if (w.minimised()) return;
  TwipsRect outer = w.bounds();
  if (platform::GrowToAtLeast(outer, kChartMinWidth, kChartMinHeight)) w.setBounds(outer);
  const TwipsSize client = w.clientSize();
  TwipsRect chart = w.controlBounds(Control::Chart);
  TwipsRect grid = w.controlBounds(Control::Grid);
  chart.width = client.width;
  // A grid taller than the client area leaves the chart no height rather than a negative one.
  chart.height = std::max(0, client.height - (grid.height + kChartGridGap));
  w.setControlBounds(Control::Chart, chart);
  grid.width = chart.width;
  grid.top = chart.height + kChartGridGap;
  w.setControlBounds(Control::Grid, grid);
}

void CopyGridToClipboard(ChartWindow& w) {
  w.setWaitPointer(true);
  try {
    const String text = GridText(w);
    platform::clipboard().clear();
    platform::clipboard().setText(text);
  } catch (...) {
    w.setWaitPointer(false);
    throw;
  }
  w.setWaitPointer(false);
}

ChartForm::ChartForm() : window_(platform::displays().newChartWindow()) { window_->setEvents(this); }

ChartForm::~ChartForm() { window_->setEvents(nullptr); }

ChartWindow& ChartForm::window() {
  if (!window_->loaded()) window_->load();
  return *window_;
}

void ChartForm::optionChosen(int index) {
  handled([&] {
    switch (index) {
      case kOptCopy: window_->copyChart(); break;
      case kOptPrint:
        window_->copyChart();
        window_->printClipboardPicture();
        break;
      case kOptCopyData: CopyGridToClipboard(*window_); break;
      case kOptExit: window_->hide(); break;
      default: break;
    }
  });
}

void ChartForm::chartTypeChosen(int index) {
  handled([&] {
    window_->setChartType(index);
    window_->redraw();
  });
}

void ChartForm::keyDown(int keyCode) {
  if (keyCode == kKeyEscape) optionChosen(kOptExit);
}

void ChartForm::resized() {
  handled([&] { LayOutChartWindow(*window_); });
}

}  // namespace brelmix::charts
