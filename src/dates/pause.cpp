// The busy pause.
#include "dates/pause.hpp"

#include <algorithm>

namespace brelmix::dates {

namespace {

constexpr double kCheckSeconds = 0.01;
constexpr double kDaySeconds = 86400.0;

// Seconds passed by a timer that counts from midnight, added up reading by reading: a
// reading below the one before by more than half a day is the timer passing midnight; a
// smaller step back is the wall clock set back, and counts as no time (the wait then runs
// that much longer rather than ending early).
class Elapsed {
 public:
  explicit Elapsed(Clock& reloj) : reloj_(reloj), anterior_(reloj.timer()) {}

  double read() {
    const double ahora = reloj_.timer();
    double paso = ahora - anterior_;
    if (paso < 0) paso = paso < -kDaySeconds / 2 ? paso + kDaySeconds : 0;
    total_ += paso;
    anterior_ = ahora;
    return total_;
  }

 private:
  Clock& reloj_;
  double anterior_;
  double total_ = 0;
};

}  // namespace

void Pause(double segundos, Clock& reloj, PendingEvents& eventos) {
  Elapsed transcurrido(reloj);
  while (transcurrido.read() < segundos) {
    eventos.process();
    const double falta = segundos - transcurrido.read();
    if (falta > 0) reloj.sleep(std::min(falta, kCheckSeconds));
  }
}

}  // namespace brelmix::dates
