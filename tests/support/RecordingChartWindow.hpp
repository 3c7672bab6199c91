#pragma once
// A chart window that keeps its state as the default displays do and records its
// operations in the displays' log (cell writes as "cell r,c=text"); a test plays the user
// by firing the window's events, or by a function run while the window is shown modally.
#include <functional>
#include <string>

#include "platform/chart_state.hpp"
#include "tests/support/DisplayLog.hpp"

namespace brelmix::test {

class RecordingChartWindow : public Recorded<platform::detail::ChartState> {
 public:
  using Recorded::Recorded;
  // The frame around the client area (title bar and menu).
  static constexpr int32_t kFrameWidth = 120, kFrameHeight = 690;

  Events* events = nullptr;
  bool isMinimised = false;
  std::function<void(RecordingChartWindow&)> modalUser;

  void reset() override {
    resetState();
    ChartState::setBounds({2400, 2000, kDesignClient.width + kFrameWidth, kDesignClient.height + kFrameHeight});
  }
  void setEvents(Events* e) override { events = e; }
  void showModal() override {
    log_.record("showModal");
    visible_ = true;
    if (modalUser) modalUser(*this);
  }

  void clearGrid() override {
    log_.record("clearGrid");
    ChartState::clearGrid();
  }
  void setCellText(int32_t row, int32_t col, StringView text) override {
    log_.record("cell " + std::to_string(row) + "," + std::to_string(col) + "=" + toUtf8(text), "setCellText");
    ChartState::setCellText(row, col, text);
  }
  void setChartType(int code) override {
    log_.record("type " + std::to_string(code), "setChartType");
    ChartState::setChartType(code);
  }
  void redraw() override { log_.record("redraw"); }
  void setBounds(TwipsRect r) override {
    log_.record("window " + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
                    std::to_string(r.height),
                "setBounds");
    ChartState::setBounds(r);
  }
  bool minimised() const override { return isMinimised; }
  TwipsSize clientSize() const override {
    const TwipsRect outer = bounds();
    return {outer.width - kFrameWidth, outer.height - kFrameHeight};
  }
  void setWaitPointer(bool wait) override {
    log_.record(wait ? "wait pointer" : "normal pointer", "setWaitPointer");
    ChartState::setWaitPointer(wait);
  }
  void copyChart() override { log_.record("copyChart"); }
  void printClipboardPicture() override { log_.record("printClipboardPicture"); }

  // The grid as rows of cells, for comparing at a glance.
  std::vector<std::vector<std::string>> grid() const {
    std::vector<std::vector<std::string>> rows;
    for (int32_t r = 0; r < gridRows(); ++r) {
      rows.emplace_back();
      for (int32_t c = 0; c < gridCols(); ++c) rows.back().push_back(toUtf8(cellText(r, c)));
    }
    return rows;
  }
};

}  // namespace brelmix::test
