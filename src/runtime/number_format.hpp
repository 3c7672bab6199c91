#pragma once
// Numbers as text: format masks with the regional symbols and the plain text forms of
// Double and Currency.
#include <cstdint>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"

namespace brelmix::rt {

// Formats a number with a mask: "#" optional digit, "0" required digit, "," grouping
// (anywhere in the integer part), "." decimal point, "%" (multiplies by 100), "E+"/"E-"
// exponents, ";" sections (positive;negative;zero), literal text in quotes or after "\",
// and other characters ("$", blanks) as they stand. The output uses the regional decimal
// and grouping symbols. Digits round half away from zero on the number's 15-significant-
// digit decimal form, as the classic runtime does.
String FormatNumber(double value, StringView mask);

// The classic plain text of a Double: up to 15 significant digits, the regional decimal
// symbol, exponent form ("1E+15", "1.5E-05") below 1E-4... beyond 15 integer digits.
String DoubleToText(double value);
// Currency as plain text: up to four decimals, trailing zeros dropped.
String CurrencyToText(Currency value);
// Plain text of a whole number.
String IntegerToText(int64_t value);
// Appends the digits of a non-negative number, with leading zeros up to minDigits.
void AppendDigits(String& out, uint64_t value, int minDigits = 1);

}  // namespace brelmix::rt
