#pragma once
// Amounts written as decimal text, independent of the regional settings: the form decimal
// arithmetic (Python's decimal, a database's NUMERIC) prints a number in.
#include <string_view>

#include "brelmix/Currency.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// A number with an optional sign, a "." as decimal point and an optional exponent
// ("1234.50", "-0.00005", "1.5E+3", "2e-7"), read exactly: the nearest ten-thousandth,
// halves to even. Infinity, NaN or a value beyond the Currency range is failure 6; a text
// of any other form failure 13.
BRELMIX_API Currency currencyFromDecimalText(std::string_view text);

}  // namespace brelmix
