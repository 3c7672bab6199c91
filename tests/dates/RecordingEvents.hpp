#pragma once
// Pending events that record the clock's timer each time they are handed control, and stop
// a wait that never ends by failing after many calls.
#include <functional>
#include <stdexcept>
#include <vector>

#include "brelmix/Clock.hpp"
#include "brelmix/Events.hpp"

namespace brelmix::test {

class RecordingEvents : public PendingEvents {
 public:
  explicit RecordingEvents(Clock& clock) : clock_(clock) {}

  void process() override {
    if (readings.size() >= kMaxCalls) throw std::runtime_error("the wait does not end");
    readings.push_back(clock_.timer());
    if (onProcess) onProcess();
  }

  static constexpr size_t kMaxCalls = 1000;
  std::vector<double> readings;  // the timer at each call
  std::function<void()> onProcess;

 private:
  Clock& clock_;
};

}  // namespace brelmix::test
