#pragma once
// A clock fixed at a given moment, with a timer that stands still (sleeping moves it on
// instead of waiting) and scripted draws.
#include <cmath>
#include <deque>

#include "brelmix/Clock.hpp"

namespace brelmix::test {

class FixedClock : public Clock {
 public:
  explicit FixedClock(Date moment = Date::fromParts(2024, 3, 15, 10, 30, 0)) : moment(moment) {}

  Date now() override { return moment; }
  double timer() override { return timerSeconds; }
  // No real wait: the timer moves on by the time asked, past midnight back to 0.
  void sleep(double seconds) override {
    if (seconds > 0) timerSeconds = std::fmod(timerSeconds + seconds, 86400.0);
  }
  void randomize(double seed) override { seeds.push_back(seed); }
  double rnd() override {
    if (draws.empty()) return 0.5;
    double d = draws.front();
    draws.pop_front();
    return d;
  }

  Date moment;
  double timerSeconds = 37800.0;
  std::deque<double> draws;
  std::deque<double> seeds;
};

}  // namespace brelmix::test
