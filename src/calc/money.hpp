#pragma once
// The arithmetic the business formulas share: checked division and powers that fail the
// way the classic runtime does, products kept as Currency, and rounding to a count of
// decimals where -1 means "leave it as it is".
#include <cstdint>

#include "brelmix/Currency.hpp"

namespace brelmix::calc {

// The count of decimals that asks for no rounding.
inline constexpr int32_t kNoRounding = -1;

// a / b: a zero divisor is failure 11 (0 / 0 is failure 6); a result beyond the Double
// range failure 6.
double divide(double a, double b);
// base ^ exponent: a negative base with a fractional exponent, or 0 to a negative power,
// is failure 5; a result beyond the Double range failure 6.
double power(double base, double exponent);
// A Double result kept as Currency: four decimals, halves to even (failure 6 beyond range).
Currency money(double value);

// value rounded to decimals (halves to even) unless decimals is -1; any other negative
// count is failure 5.
double roundTo(double value, int32_t decimals);
Currency roundTo(Currency value, int32_t decimals);

}  // namespace brelmix::calc
