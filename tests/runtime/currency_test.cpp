/*
 * Checks Currency, which keeps an int64 raw count of ten-thousandths, and currencyFromDecimalText.
 * Input from a double and from text both round halves to the even neighbour. Results beyond the
 * raw range report failure number 6 and malformed text reports 13; both are read through
 * failureNumber.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "brelmix/Currency.hpp"
#include "brelmix/DecimalText.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix {
namespace {

using test::failureNumber;

// In whole units kMaxRaw is 922337203685477.5807 and kMinRaw is -922337203685477.5808, the bounds
// every overflow case below tests.
constexpr int64_t kMaxRaw = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinRaw = std::numeric_limits<int64_t>::min();

// The value is scaled by 10000 and a tie goes to the even neighbour: 2.5 gives exactly 25000, and
// 0.12345 becomes 1234.5 and rounds to the even 1234.
TEST(Currency, FromDoubleRoundsToTenThousandthsHalvesToEven) {
  struct Case {
    double value;
    int64_t raw;
  } cases[] = {
      {0.0, 0},
      {0.00005, 0},  // half: to the even 0
      {0.00015, 2},  // half: to the even 2, though the binary value lies just below
      {0.00025, 2},
      {0.00035, 4},
      {-0.00015, -2},
      {0.000051, 1},  // beyond the half
      {0.00004999, 0},
      {1.00005, 10000},  // the binary value lies just above the half: still even
      {2.5, 25000},
      {-2.5, -25000},
      {0.12345, 1234},
      {1234.56785, 12345678},
      {123456789.12345, 1234567891234},
      {9999999999.99995, 100000000000000},
      {12345678901.5, 123456789015000},
      {562949953421312.0, 5629499534213120000},  // 2^49: the scaled value is exact
      {-562949953421312.0, -5629499534213120000},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
}

// 922337203685478.0 lies just past the largest value, 922337203685477.5807, so it overflows just
// as 1e15, the infinities and NaN do.
TEST(Currency, FromDoubleBeyondTheRangeIsOverflow) {
  for (double v : {1e15, -1e15, 922337203685478.0, 1e300, std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_EQ(failureNumber([&] { Currency::fromDouble(v); }), 6) << v;
  }
}

TEST(Currency, WholeUnitsAndDoubleForm) {
  EXPECT_EQ(Currency(7).raw(), 70000);
  // The int32 minimum times 10000 still fits in the int64 raw count, so building from whole int32
  // units cannot overflow.
  EXPECT_EQ(Currency(std::numeric_limits<int32_t>::min()).raw(), int64_t{-2147483648} * 10000);
  EXPECT_EQ(Currency::fromRaw(15000).toDouble(), 1.5);
  // One raw unit is 0.0001, and a negative raw value compares below a default-constructed
  // Currency.
  EXPECT_EQ(Currency::fromRaw(-1).toDouble(), -0.0001);
  EXPECT_LT(Currency::fromRaw(-1), Currency());
}

// Sums and differences beyond the int64 raw range must report 6 rather than wrap. kMinRaw +
// kMaxRaw is exactly -1.
TEST(Currency, CheckedArithmetic) {
  EXPECT_EQ((Currency::fromRaw(15000) + Currency::fromRaw(22500)).raw(), 37500);
  EXPECT_EQ((Currency::fromRaw(15000) - Currency::fromRaw(22500)).raw(), -7500);
  EXPECT_EQ((-Currency(5)).raw(), -50000);
  EXPECT_EQ((Currency::fromRaw(kMaxRaw) - Currency::fromRaw(kMaxRaw)).raw(), 0);
  EXPECT_EQ((Currency::fromRaw(kMinRaw) + Currency::fromRaw(kMaxRaw)).raw(), -1);

  EXPECT_EQ(failureNumber([] { Currency::fromRaw(kMaxRaw) + Currency::fromRaw(1); }), 6);
  EXPECT_EQ(failureNumber([] { Currency::fromRaw(kMinRaw) + Currency::fromRaw(-1); }), 6);
  EXPECT_EQ(failureNumber([] { Currency::fromRaw(kMinRaw) - Currency::fromRaw(1); }), 6);
  EXPECT_EQ(failureNumber([] { Currency::fromRaw(kMaxRaw) - Currency::fromRaw(-1); }), 6);
  // Negating kMinRaw overflows because its magnitude is one larger than kMaxRaw, while negating
  // kMaxRaw succeeds.
  EXPECT_EQ(failureNumber([] { -Currency::fromRaw(kMinRaw); }), 6);
  EXPECT_EQ((-Currency::fromRaw(kMaxRaw)).raw(), -kMaxRaw);
}

// Text is rounded on its own decimal digits, so a tie decided thirty digits down, exponents such
// as 1.5E+3 and long runs of leading zeros all give exact raw values.
TEST(Currency, DecimalTextIsExactToTheNearestTenThousandth) {
  struct Case {
    const char* text;
    int64_t raw;
  } cases[] = {
      {"1234.50", 12345000},
      {"-21", -210000},
      {"+0.0001", 1},
      {"0", 0},
      {"-0.000", 0},
      {"0E+5", 0},
      {".5", 5000},
      {"7.", 70000},
      {"1.23455", 12346},                           // half: to the even 6
      {"1.23465", 12346},                           // half: to the even 6
      {"1.234650000000000000000000000001", 12347},  // just beyond the half, far down
      {"-0.00005", 0},
      {"0.000051", 1},
      {"1.5E+3", 15000000},
      {"15e-5", 2},  // 0.00015, half: to the even 2
      {"2e-9999999999999", 0},
      {"0.000000000000000000000000000000000000012", 0},
      {"00000000000000000000000000000123.4", 1234000},
      {"922337203685477.5807", kMaxRaw},
      {"-922337203685477.5808", kMinRaw},
      {"922337203685477.58069", kMaxRaw},
      {"-922337203685477.58084999", kMinRaw},
      {"-922337203685477.58085", kMinRaw},  // half: stays on the even 8
      {"99999.99995", 1000000000},          // half: up to the even, carrying into a new digit
  };
  for (const auto& c : cases) EXPECT_EQ(currencyFromDecimalText(c.text).raw(), c.raw) << c.text;
}

// Values past the range, including those that only round past it, and the infinities and NaN forms
// all report 6. Empty, partial, doubled or space-led text, a comma as the decimal point, and words
// that merely begin like Infinity or NaN report 13.
TEST(Currency, DecimalTextOutOfRangeOrMalformed) {
  struct Case {
    const char* text;
    int number;
  } cases[] = {
      {"922337203685477.5808", 6},
      {"922337203685477.58075", 6},    // rounds up beyond the range
      {"-922337203685477.580851", 6},  // beyond the half: rounds beyond the range
      {"1000000000000000", 6},
      {"1e30", 6},
      {"1E+9999999999999999999", 6},
      {"Infinity", 6},
      {"-Infinity", 6},
      {"NaN", 6},
      {"-sNaN12", 6},
      {"", 13},
      {"-", 13},
      {".", 13},
      {"1e", 13},
      {"1.2.3", 13},
      {"12,5", 13},
      {" 1", 13},
      {"1e+-2", 13},
      {"Inferno", 13},
      {"NaNa", 13},
      {"abc", 13},
  };
  for (const auto& c : cases) EXPECT_EQ(failureNumber([&] { currencyFromDecimalText(c.text); }), c.number) << c.text;
}

}  // namespace
}  // namespace brelmix
