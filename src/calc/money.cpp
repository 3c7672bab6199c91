#include "calc/money.hpp"

#include <cmath>

#include "brelmix/Error.hpp"
#include "brelmix/Value.hpp"
#include "numbers/rounding.hpp"

namespace brelmix::calc {

namespace {
double finite(double value) {
  if (!std::isfinite(value)) raise(errOverflow);
  return value;
}
}  // namespace

double divide(double a, double b) {
  if (b == 0) raise(a == 0 ? errOverflow : errDivisionByZero);
  return finite(a / b);
}

double power(double base, double exponent) {
  if (base < 0 && exponent != std::trunc(exponent)) raise(errInvalidCall);
  if (base == 0 && exponent < 0) raise(errInvalidCall);
  return finite(std::pow(base, exponent));
}

Currency money(double value) { return Currency::fromDouble(value); }

double roundTo(double value, int32_t decimals) {
  if (decimals == kNoRounding) return value;
  return CDbl(numbers::RoundValues(Value(value), decimals));
}

Currency roundTo(Currency value, int32_t decimals) {
  if (decimals == kNoRounding) return value;
  return CCur(numbers::RoundValues(Value(value), decimals));
}

}  // namespace brelmix::calc
