#pragma once
// The rounding rules of peso amounts: to multiples of 1,000, 100 and 50, worked on the
// exact whole pesos and decimals of a Currency, and the rounding of any number to a count
// of decimals.
#include <cstdint>

#include "brelmix/Currency.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::numbers {

// With e the whole pesos of the amount, f its decimals and r the last three (or two)
// digits of e:
//
// To a multiple of 1,000: up (e - r + 1000) when r + f reaches 500 with mitadArriba, or
// passes 500 without it; otherwise down (e - r).
Currency RMiles(Currency valor, bool mitadArriba);
// Up to the next 1,000 only when r + f passes 500; otherwise e (decimals dropped, the last
// three digits kept).
Currency RMilesSML(Currency valor);
// The same two rules on the last two digits, the half 50 and the step 100.
Currency RCientos(Currency valor, bool mitadArriba);
Currency RCientosSML(Currency valor);
// Up to the next multiple of 50 (decimals never step up): r 0 or 50 gives e, below 50
// e - r + 50, above it e - r + 100.
Currency RCincuenta(Currency valor);
//
// A negative amount is rounded as its magnitude and keeps its sign, so a credit rounds
// like the charge it cancels: -1,500 goes to -2,000 wherever 1,500 goes to 2,000, and the
// result is always one of the two multiples around the amount (or, for the SML rules,
// its whole pesos). A result beyond the Currency range is failure 6.

// valor rounded to nDec decimals, halves to even, as a number of its own kind: Currency
// stays Currency (exactly), Double and Date round on their 15-digit decimal form, whole
// numbers come back as they are, Empty and Boolean become Integer, Null stays Null and a
// numeric text becomes a Double. A negative nDec is failure 5 (a Double or a Date also
// takes at most 22 decimals); a text that is not a number is failure 13.
Value RoundValues(const Value& valor, int32_t nDec);

}  // namespace brelmix::numbers
