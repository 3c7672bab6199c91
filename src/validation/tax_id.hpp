#pragma once
// The Colombian tax identifier (NIT): its modulus-11 check digit (DV) and the two-letter
// codes of identity document types.
#include <cstdint>

#include "brelmix/String.hpp"

namespace brelmix::validation {

// The weights of the 15 digit positions, the leftmost first (the units digit weighs 3).
inline constexpr int kNitWeights[15] = {71, 67, 59, 53, 47, 43, 41, 37, 29, 23, 19, 17, 13, 7, 3};

// What nitCheckDigit gives for an identifier that has no check digit.
inline constexpr int16_t kNoCheckDigit = -1;

// The check digit (0-9) of an identifier given without it, or -1 when none can be
// computed. Hyphens are dropped; more than 11 characters left is -1. The rest is read by
// its leading-number value (blanks inside skipped, a point or any other character ends
// it), rounded to a whole number and padded with zeros to 15 digits; zero, a negative
// number (from the &H/&O forms) or one of more than 15 digits is -1. A leading number
// beyond the Double range is failure 6.
int16_t nitCheckDigit(StringView nit);

// The prompt of DvNitCorrecto when the typed digit differs from the computed one.
String dvMismatchPrompt(StringView nit, int16_t dv, int16_t calculado);

// The two-letter code of a one-letter identity document type (trimmed, any case): N NI,
// C CC, E CE, U NU, T TI, R RC, P PA; anything else CC.
StringView identityTypeCode(StringView tipo);

}  // namespace brelmix::validation
