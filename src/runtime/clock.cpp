// The clock seam: the system's local clock, real sleeps and a per-thread generator by
// default.
#include "brelmix/Clock.hpp"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>

#include "runtime/thread_seam.hpp"

namespace brelmix {

Clock::~Clock() = default;

void Clock::sleep(double seconds) {
  if (!(seconds > 0)) return;
  constexpr double kDay = 86400.0;  // keeps the conversion to the thread's ticks in range
  std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, kDay)));
}

namespace {

class SystemClock final : public Clock {
 public:
  Date now() override {
    auto tp = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(tp);
    std::tm local{};
    localtime_r(&t, &local);
    return Date::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec);
  }

  double timer() override {
    auto tp = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(tp);
    std::tm local{};
    localtime_r(&t, &local);
    auto sub = std::chrono::duration_cast<std::chrono::microseconds>(tp.time_since_epoch()).count() % 1000000;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(sub) / 1e6;
  }

  void randomize(double seed) override {
    uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    engine_.seed(bits);
  }

  double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_{std::random_device{}()};
};

using Seam = rt::detail::ThreadSeam<Clock, SystemClock>;

}  // namespace

namespace platform {

Clock& clock() { return Seam::current(); }
void setClock(std::shared_ptr<Clock> clock) { Seam::install(std::move(clock)); }

}  // namespace platform

}  // namespace brelmix
