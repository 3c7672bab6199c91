/*
 * Checks the runtime's rounding in four parts: whole-number half-even and half-away rounding of
 * doubles, decimal rounding done on a 15-significant-digit decimal form, range-checked conversion
 * to 16- and 32-bit integers, and exact rounding of scaled Currency values. The decimal path has
 * three stages, and each is also tested on its own. ToDecimal15 gives sign, digits and exponent,
 * RoundDigits cuts and carries those digits, and FromDigits turns them back into a double.
 * Failures are read back through failureNumber: 5 for a decimal count out of range, 6 for a result
 * beyond the target type.
 */
#include "runtime/rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/support/FailureNumber.hpp"

namespace brelmix {
namespace {

using test::failureNumber;

// Shared infinity for the pass-through and overflow cases in every test below.
const double kInf = std::numeric_limits<double>::infinity();

// Each case gives the result under both rules. They differ only at an exact half: half-even picks
// the even neighbour (2.5 gives 2), while half-away moves away from zero (2.5 gives 3, -2.5 gives
// -3).
TEST(Rounding, WholeNumbersHalfEvenAndHalfAway) {
  struct Case {
    double value, even, away;
  } cases[] = {
      {0.5, 0, 1},
      {1.5, 2, 2},
      {2.5, 2, 3},
      {3.5, 4, 4},
      {-0.5, 0, -1},
      {-2.5, -2, -3},
      {-3.5, -4, -4},
      {2.4999999999999996, 2, 2},
      {2.5000000000000004, 3, 3},
      {0.49999999999999994, 0, 0},                                   // just below the half: not up, in either rule
      {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},  // already whole
      {1e300, 1e300, 1e300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::RoundHalfEven(c.value), c.even) << c.value;
    EXPECT_EQ(rt::RoundHalfAway(c.value), c.away) << c.value;
  }
  // NaN and infinity pass through unrounded. NaN is checked with isnan because a NaN never
  // compares equal to anything.
  EXPECT_TRUE(std::isnan(rt::RoundHalfEven(std::nan(""))));
  EXPECT_EQ(rt::RoundHalfEven(kInf), kInf);
}

// The half is decided on the 15-significant-digit decimal form, not on the exact binary value. For
// 2.675 the form is 2675 with exponent 1, so the cut falls after 267 and the rest is a bare 5.
// Since 7 is odd, it rounds up to 2.68. For 1.005 the form is 1005 and 0 is even, so the result is
// 1.00.
TEST(Rounding, DecimalsHalfEvenOnTheFifteenDigitForm) {
  struct Case {
    double value;
    int decimals;
    double expected;
  } cases[] = {
      {0.125, 2, 0.12},
      {0.135, 2, 0.14},
      {2.675, 2, 2.68},  // the binary value lies below the half; its 15-digit form does not
      {1.005, 2, 1.0},
      {1.015, 2, 1.02},
      {-0.125, 2, -0.12},
      {-2.675, 2, -2.68},
      {12345.6789, 0, 12346},
      {2.5, 0, 2},
      {3.5, 0, 4},
      {9.995, 2, 10.0},  // carries into a new digit
      {0.1 + 0.2, 15, 0.3},
      {123.456, 22, 123.456},
      {1e20 + 0.5, 2, 1e20},
      {5e-324, 2, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::RoundHalfEven(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
  // RoundHalfEven drops the sign of a result that rounds to zero. FromDigits on rounded digits
  // keeps it instead; see the tiny case in RoundDigitsCarriesAndKeepsTheSign.
  EXPECT_FALSE(std::signbit(rt::RoundHalfEven(-0.001, 2)));  // no negative zero
  EXPECT_EQ(rt::RoundHalfEven(kInf, 2), kInf);
  // Decimal counts from 0 through 22 are accepted, as the 22-decimal case above shows; -1 and 23
  // raise failure 5.
  EXPECT_EQ(failureNumber([] { rt::RoundHalfEven(1.5, -1); }), 5);
  EXPECT_EQ(failureNumber([] { rt::RoundHalfEven(1.5, 23); }), 5);
}

// Both conversions round half to even first and only then check the range. So 32767.5 becomes
// 32768 and overflows, while -32768.5 becomes -32768 and fits. NaN and infinities raise failure 6
// as well.
TEST(Rounding, ToIntegerAndToLongRoundHalfEvenAndCheckTheRange) {
  struct Case {
    double value;
    int32_t expected;  // 0 with overflow set: failure 6
    bool overflow;
  } integers[] = {
      {2.5, 2, false},           {3.5, 4, false},     {-2.5, -2, false}, {32767.4, 32767, false}, {32767.5, 0, true},
      {-32768.5, -32768, false}, {-32768.6, 0, true}, {40000, 0, true},  {std::nan(""), 0, true}, {kInf, 0, true},
  };
  for (const auto& c : integers) {
    if (c.overflow) {
      // An overflowing case carries no meaningful expected value; only the failure number is
      // compared.
      EXPECT_EQ(failureNumber([&] { rt::ToInteger(c.value); }), 6) << c.value;
    } else {
      EXPECT_EQ(rt::ToInteger(c.value), c.expected) << c.value;
    }
  }
  // The same Case layout serves ToLong. Writing -2147483647 - 1 gives the lowest int32 value
  // without a literal that does not fit in int.
  Case longs[] = {
      {0.5, 0, false},          {1.5, 2, false},
      {-1.5, -2, false},        {2147483647.4, 2147483647, false},
      {2147483647.5, 0, true},  {-2147483648.5, -2147483647 - 1, false},
      {-2147483648.6, 0, true}, {1e10, 0, true},
      {-kInf, 0, true},         {std::nan(""), 0, true},
  };
  for (const auto& c : longs) {
    if (c.overflow) {
      EXPECT_EQ(failureNumber([&] { rt::ToLong(c.value); }), 6) << c.value;
    } else {
      EXPECT_EQ(rt::ToLong(c.value), c.expected) << c.value;
    }
  }
}

// ToDecimal15 writes the value as 0.d1d2... times ten to the exponent, with at most 15 significant
// digits and trailing zeros dropped. So 123.45 is 12345 with exponent 3, 0.001 is 1 with exponent
// -2, and 0.1 + 0.2 rounds to 300000000000000 and shrinks to 3. Zero of either sign gives empty
// digits, exponent 0 and no negative flag.
TEST(Rounding, DecimalFormHasFifteenSignificantDigits) {
  struct Case {
    double value;
    bool negative;
    const char* digits;
    int exponent;
  } cases[] = {
      {0.0, false, "", 0},
      {-0.0, false, "", 0},
      {123.45, false, "12345", 3},
      {0.001, false, "1", -2},
      {-1e-5, true, "1", -4},
      {0.1 + 0.2, false, "3", 0},
      {1.0 / 3.0, false, "333333333333333", 0},
      {2.0 / 3.0, false, "666666666666667", 0},
      {123456789012345678.0, false, "123456789012346", 18},
      {1e308, false, "1", 309},
      {5e-324, false, "494065645841247", -323},
  };
  for (const auto& c : cases) {
    rt::DecimalDigits d = rt::ToDecimal15(c.value);
    EXPECT_EQ(d.negative, c.negative) << c.value;
    EXPECT_EQ(d.digits, c.digits) << c.value;
    EXPECT_EQ(d.exponent, c.exponent) << c.value;
  }
}

// RoundDigits keeps exponent + decimals leading digits and rounds on the rest. For 9995 with
// exponent 1 and 2 decimals it keeps 999 and the rest is a bare 5. Rounding up then carries
// through every 9, leaving 1 with exponent 2, that is 10. When nothing is kept, the digit before
// the cut counts as even, so a bare 5 goes to empty digits (zero) under half-even.
TEST(Rounding, RoundDigitsCarriesAndKeepsTheSign) {
  struct Case {
    const char* digits;
    int exponent;
    int decimals;
    bool halfEven;
    const char* outDigits;
    int outExponent;
  } cases[] = {
      {"9995", 1, 2, false, "1", 2},                              // 9.995 -> 10.00
      {"9995", 1, 2, true, "1", 2},                               // the previous digit is odd: up as well
      {"9985", 1, 2, true, "998", 1},                             // even: stays
      {"9985", 1, 2, false, "999", 1}, {"5", 0, 0, true, "", 0},  // 0.5 -> 0
      {"5", 0, 0, false, "1", 1},                                 // 0.5 -> 1
      {"5", -1, 0, false, "", 0},                                 // 0.05 -> 0
      {"125", 4, -2, true, "12", 4},                              // 1250 -> 1200
      {"125", 4, -2, false, "13", 4},                             // 1250 -> 1300
      {"135", 4, -2, true, "14", 4},                              // 1350 -> 1400
      {"99999", 5, -1, false, "1", 6},                            // 99999 -> 100000
      {"12501", 1, 1, true, "13", 1},                             // beyond the half: up whatever the rule
      {"123", 3, 5, true, "123", 3},                              // nothing to cut
  };
  for (const auto& c : cases) {
    // Cases start positive; the sign is checked separately below.
    rt::DecimalDigits d{false, c.digits, c.exponent};
    rt::RoundDigits(d, c.decimals, c.halfEven);
    EXPECT_EQ(d.digits, c.outDigits) << c.digits << " " << c.decimals;
    EXPECT_EQ(d.exponent, c.outExponent) << c.digits << " " << c.decimals;
  }
  // Rounded to nothing, the digits keep their negative flag, so FromDigits gives negative zero.
  rt::DecimalDigits tiny{true, "4", -2};  // -0.004 to two decimals
  rt::RoundDigits(tiny, 2, false);
  EXPECT_TRUE(tiny.negative);
  EXPECT_EQ(tiny.digits, "");
  EXPECT_TRUE(std::signbit(rt::FromDigits(tiny)));
}

// FromDigits rebuilds the double from the digit form. Exponents far past the double range give
// infinity or zero, and the listed values of at most 15 significant digits survive ToDecimal15 and
// back unchanged.
TEST(Rounding, FromDigits) {
  EXPECT_EQ(rt::FromDigits({false, "12345", 3}), 123.45);
  EXPECT_EQ(rt::FromDigits({true, "1", -2}), -0.001);
  EXPECT_EQ(rt::FromDigits({false, "333333333333333", 0}), 0.333333333333333);
  EXPECT_EQ(rt::FromDigits({false, "1", 400}), kInf);
  EXPECT_EQ(rt::FromDigits({false, "1", -400}), 0.0);
  for (double v : {123.456, 0.1, 1e-300, 9.87654321e250, -4.25}) EXPECT_EQ(rt::FromDigits(rt::ToDecimal15(v)), v) << v;
}

// Currency rounds on its exact scaled value: raw ten-thousandths in, raw out.
TEST(Rounding, CurrencyExactlyHalfEvenOrHalfAway) {
  // raw is the amount in ten-thousandths, so 1250 is 0.125. Rounding to fewer than four decimals
  // works on that integer, with no Double involved.
  struct Case {
    int64_t raw;
    int decimals;
    int64_t even, away;
  } cases[] = {
      {1250, 2, 1200, 1300},  // 0.125
      {1350, 2, 1400, 1400},  // 0.135
      {-1250, 2, -1200, -1300},
      {123449, 2, 123400, 123400},  // 12.3449: below the half, whatever a Double says
      {25000, 0, 20000, 30000},     // 2.5
      {35000, 0, 40000, 40000},
      {-25000, 0, -20000, -30000},
      {12345, 3, 12340, 12350},
      {12345, 4, 12345, 12345},  // four or more decimals: as it is
      {12345, 9, 12345, 12345},
      {INT64_MAX, 2, 9223372036854775800, 9223372036854775800},
      {INT64_MIN, 2, -9223372036854775800, -9223372036854775800},
  };
  // With 2 decimals the raw value is cut at a multiple of 100. For 1250 that leaves 12 with a
  // remainder of exactly 50, so half-even keeps 12 (1200) and half-away goes to 13 (1300). For
  // INT64_MAX the remainder 07 is below the half, so it rounds down to ...5800.
  for (const auto& c : cases) {
    EXPECT_EQ(rt::RoundCurrency(Currency::fromRaw(c.raw), c.decimals, true).raw(), c.even) << c.raw;
    EXPECT_EQ(rt::RoundCurrency(Currency::fromRaw(c.raw), c.decimals, false).raw(), c.away) << c.raw;
  }
  // At 0 decimals INT64_MAX is 922337203685477.5807, which rounds up to 922337203685478 and no
  // longer fits once scaled back by 10000, hence failure 6. A negative decimal count gives failure
  // 5.
  EXPECT_EQ(failureNumber([] { rt::RoundCurrency(Currency::fromRaw(INT64_MAX), 0, true); }), 6);
  EXPECT_EQ(failureNumber([] { rt::RoundCurrency(Currency(1), -1, true); }), 5);
}

}  // namespace
}  // namespace brelmix
