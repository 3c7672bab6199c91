#include "windows/percentage.hpp"

#include "brelmix/Error.hpp"
#include "runtime/rounding.hpp"

namespace brelmix::windows {

int32_t PercentFromCounters(int32_t count, int32_t total) {
  if (total <= 0) return 0;
  const int64_t product = int64_t{count} * 100;
  if (product > INT32_MAX || product < INT32_MIN) raise(errOverflow);
  return rt::ToLong(static_cast<double>(product) / total);
}

void ShowOnBar(ProgressWindow& window, ProgressWindow::Bar bar, int32_t value) {
  const int32_t minimum = window.barMinimum(bar);
  const int32_t maximum = window.barMaximum(bar);
  window.setBarValue(bar, minimum <= value && value <= maximum ? value : maximum);
}

}  // namespace brelmix::windows
