#include "brelmix/Currency.hpp"

#include <cmath>

#include "brelmix/Error.hpp"
#include "runtime/rounding.hpp"

namespace brelmix {

Currency Currency::fromDouble(double value) {
  if (!std::isfinite(value)) raise(errOverflow);
  // Below 1E10 the value's 15-significant-digit form still holds a fifth decimal, so a
  // half-way case is decided on the decimal number the value stands for (0.00015 gives
  // 0.0002) and not on its binary neighbour just below it.
  if (std::fabs(value) < 1e10) {
    rt::DecimalDigits d = rt::ToDecimal15(value);
    rt::RoundDigits(d, 4, true);
    int64_t raw = 0;
    for (char c : d.digits) raw = raw * 10 + (c - '0');
    // value = 0.digits x 10^exponent; after rounding there are at most four decimals.
    for (int shift = d.exponent + 4 - static_cast<int>(d.digits.size()); shift > 0; --shift) raw *= 10;
    return fromRaw(d.negative ? -raw : raw);
  }
  double scaled = rt::RoundHalfEven(value * kScale);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) raise(errOverflow);
  return fromRaw(static_cast<int64_t>(scaled));
}

double Currency::toDouble() const { return static_cast<double>(raw_) / kScale; }

Currency Currency::operator+(Currency other) const {
  int64_t r;
  if (__builtin_add_overflow(raw_, other.raw_, &r)) raise(errOverflow);
  return fromRaw(r);
}

Currency Currency::operator-(Currency other) const {
  int64_t r;
  if (__builtin_sub_overflow(raw_, other.raw_, &r)) raise(errOverflow);
  return fromRaw(r);
}

Currency Currency::operator-() const { return Currency() - *this; }

}  // namespace brelmix
