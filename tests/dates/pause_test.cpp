// The busy pause, on a clock whose sleeps move its timer on instead of waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "dates/pause.hpp"
#include "tests/dates/RecordingEvents.hpp"
#include "tests/support/FixedClock.hpp"

namespace brelmix::test {
namespace {

// Records every requested sleep before handing it to FixedClock, whose sleep moves timerSeconds
// forward. This lets the tests check both the total waited and the longest single sleep.
class SleepLogClock : public FixedClock {
 public:
  void sleep(double seconds) override {
    sleeps.push_back(seconds);
    FixedClock::sleep(seconds);
  }
  double slept() const { return std::accumulate(sleeps.begin(), sleeps.end(), 0.0); }
  std::vector<double> sleeps;
};

class PauseTest : public ::testing::Test {
 protected:
  SleepLogClock clock;
  // Declared after clock because members are initialised in declaration order and events is built
  // from clock.
  RecordingEvents events{clock};
};

// With each sleep at most 0.01 s, a 0.05 s wait needs at least five sleeps, hence at least five
// readings. Strictly increasing readings show the timer moved between every hand-over.
TEST_F(PauseTest, WaitsTheTimeAskedHandingControlToTheEventsBetweenShortSleeps) {
  clock.timerSeconds = 37800.0;
  dates::Pause(0.05, clock, events);
  EXPECT_NEAR(clock.timerSeconds, 37800.05, 1e-6);
  EXPECT_GE(clock.slept(), 0.05 - 1e-9);
  ASSERT_FALSE(clock.sleeps.empty());
  EXPECT_LE(*std::max_element(clock.sleeps.begin(), clock.sleeps.end()), 0.01);
  // Control goes to the events first and again after every sleep but the last.
  ASSERT_GE(events.readings.size(), 5u);
  EXPECT_EQ(events.readings.front(), 37800.0);
  EXPECT_TRUE(std::is_sorted(events.readings.begin(), events.readings.end()));
  EXPECT_EQ(std::adjacent_find(events.readings.begin(), events.readings.end()), events.readings.end());
}

TEST_F(PauseTest, WaitsAcrossMidnight) {
  clock.timerSeconds = 86399.98;
  dates::Pause(0.05, clock, events);
  // 86399.98 plus 0.05 wraps past 86400 to 0.03. The total slept stays 0.05, so the wrap neither
  // ends the wait early nor stretches it.
  EXPECT_NEAR(clock.timerSeconds, 0.03, 1e-6);
  EXPECT_NEAR(clock.slept(), 0.05, 1e-6);
}

TEST_F(PauseTest, AClockSetBackDoesNotShortenTheWait) {
  clock.timerSeconds = 37800.0;
  events.onProcess = [&] {
    if (events.readings.size() == 2) clock.timerSeconds -= 3600;  // during the wait
  };
  dates::Pause(0.05, clock, events);
  EXPECT_GE(clock.slept(), 0.05 - 1e-9);
  // The hour taken off at the second reading may add at most 0.02 s of extra sleep.
  EXPECT_LE(clock.slept(), 0.07);
}

TEST_F(PauseTest, ACountThatIsNotPositiveReturnsAtOnce) {
  // The same fixture serves every value in the loop, so each empty check also covers the earlier
  // values; NaN counts as not positive.
  for (double segundos : {0.0, -5.0, std::nan("")}) {
    SCOPED_TRACE(segundos);
    dates::Pause(segundos, clock, events);
    EXPECT_TRUE(events.readings.empty());
    EXPECT_TRUE(clock.sleeps.empty());
  }
}

}  // namespace
}  // namespace brelmix::test
