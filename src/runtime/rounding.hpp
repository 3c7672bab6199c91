#pragma once
// Rounding rules: halves to even (the classic conversions and Round) and halves away
// from zero (format masks), on a number's binary value or on its decimal form.
#include <cstdint>
#include <string>

#include "brelmix/Currency.hpp"

namespace brelmix::rt {

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);
// Rounds to a number of decimals (0..22), halves to even, on the value's
// 15-significant-digit decimal form (so 0.125 -> 0.12 and 2.675 -> 2.68).
double RoundHalfEven(double value, int decimals);
// Nearest whole number, halves away from zero.
double RoundHalfAway(double value);

// A Currency rounded to a number of decimals on its exact scaled value (no trip through
// Double): halves to even or away from zero; four or more decimals leave it unchanged. A
// negative count is failure 5; a result beyond the Currency range failure 6.
Currency RoundCurrency(Currency value, int decimals, bool halfEven);

// Real to Integer / Long, halves to even; out of range (or NaN) is failure 6.
int16_t ToInteger(double value);
int32_t ToLong(double value);
// The largest number the members that read a text as a Long accept: a round ceiling
// below the Long maximum (2147483647); a larger number gives their default instead.
inline constexpr double kLongCeiling = 2147000000.0;

// A finite number as decimal digits: value = ±0.d1d2d3... × 10^exponent, digits without
// leading or trailing zeros ("" for zero).
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
// The number's 15-significant-digit decimal form, as the classic runtime reads a Double.
DecimalDigits ToDecimal15(double value);
// Keeps `decimals` digits after the decimal point (may be negative), rounding halves to
// even or away from zero. A value that rounds to zero keeps its sign flag.
void RoundDigits(DecimalDigits& d, int decimals, bool halfEven);
double FromDigits(const DecimalDigits& d);

}  // namespace brelmix::rt
