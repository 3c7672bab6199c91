#pragma once
// The clock, the elapsed-seconds timer, short sleeps and the pseudo-random generator.
//
// Example:
//
//   struct FixedClock : brelmix::Clock {   // a test's clock: 30 November 2026, 09:00
//     brelmix::Date now() override { return brelmix::Date::fromParts(2026, 11, 30, 9, 0, 0); }
//     double timer() override { return 9 * 3600.0; }
//     void randomize(double) override {}
//     double rnd() override { return 0.5; }
//   };
//   brelmix::platform::setClock(std::make_shared<FixedClock>());   // this thread only
//   brelmix::platform::clock().now().day();                         // 30
//   brelmix::platform::setClock(nullptr);                           // the system clock again
#include <memory>

#include "brelmix/Date.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API Clock {
 public:
  virtual ~Clock();
  // Current local date and time.
  virtual Date now() = 0;
  // Seconds since midnight, with fractions.
  virtual double timer() = 0;
  // Sleeps for the given seconds (nothing for a count that is not positive, at most a day
  // at a time). By default a real sleep of the calling thread; a clock whose timer does
  // not follow real time overrides it to move its timer on instead.
  virtual void sleep(double seconds);
  // Reseeds the generator.
  virtual void randomize(double seed) = 0;
  // Next draw, uniform in [0, 1).
  virtual double rnd() = 0;
};

namespace platform {
BRELMIX_API Clock& clock();
// Installs a clock for this thread; nullptr restores the system clock.
BRELMIX_API void setClock(std::shared_ptr<Clock> clock);
}  // namespace platform

}  // namespace brelmix
