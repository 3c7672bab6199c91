#pragma once
// A chart controller on recording displays, recordsets held in memory, and what a test
// reads back: the window, the grid, the boxes shown.
#include <algorithm>
#include <string>
#include <vector>

#include "brelmix/clGraph.hpp"
#include "frame/module_state.hpp"
#include "tests/support/FakeRecordset.hpp"
#include "tests/windows/WindowsFixture.hpp"

namespace brelmix::test {

using Grid = std::vector<std::vector<std::string>>;
using Strings = std::vector<std::string>;

class ChartsTest : public WindowsTest {
 protected:
  ChartsTest() { detail::Main(); }

  RecordingChartWindow& window() { return *displays->chart; }
  Grid grid() { return window().grid(); }
  size_t redraws() const {
    return static_cast<size_t>(std::count(displays->log.calls.begin(), displays->log.calls.end(), "redraw"));
  }

  // A recordset of the given fields; each row lists its values in the fields' order.
  static std::shared_ptr<FakeRecordset> records(std::vector<String> fields, std::vector<std::vector<Value>> rows) {
    std::vector<FakeRecordset::Row> held;
    for (auto& values : rows) {
      FakeRecordset::Row row;
      for (size_t i = 0; i < values.size(); ++i) row[fields[i]] = std::move(values[i]);
      held.push_back(std::move(row));
    }
    return std::make_shared<FakeRecordset>(std::move(fields), std::move(held));
  }

  // The one box shown was the error report of `label` for failure `number`.
  void expectReported(int32_t number, StringView label) {
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].title, u"Error No. " + fromUtf8(std::to_string(number)));
    EXPECT_TRUE(box->shown[0].prompt.ends_with(u" " + String(label))) << toUtf8(box->shown[0].prompt);
    EXPECT_EQ(box->shown[0].flags, 17);
  }

  clGraph graph;
};

}  // namespace brelmix::test
