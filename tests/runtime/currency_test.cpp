#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "brelmix/Currency.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix {
namespace {

using test::failureNumber;

constexpr int64_t kMaxRaw = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinRaw = std::numeric_limits<int64_t>::min();

TEST(Currency, FromDoubleRoundsToTenThousandthsHalvesToEven) {
  struct Case {
    double value;
    int64_t raw;
  } cases[] = {
      {0.0, 0},
      {0.00005, 0},         // half: to the even 0
      {0.00015, 2},         // half: to the even 2, though the binary value lies just below
      {0.00025, 2},
      {0.00035, 4},
      {-0.00015, -2},
      {0.000051, 1},        // beyond the half
      {0.00004999, 0},
      {1.00005, 10000},     // the binary value lies just above the half: still even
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

TEST(Currency, FromDoubleBeyondTheRangeIsOverflow) {
  for (double v : {1e15, -1e15, 922337203685478.0, 1e300, std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_EQ(failureNumber([&] { Currency::fromDouble(v); }), 6) << v;
  }
}

TEST(Currency, WholeUnitsAndDoubleForm) {
  EXPECT_EQ(Currency(7).raw(), 70000);
  EXPECT_EQ(Currency(std::numeric_limits<int32_t>::min()).raw(), int64_t{-2147483648} * 10000);
  EXPECT_EQ(Currency::fromRaw(15000).toDouble(), 1.5);
  EXPECT_EQ(Currency::fromRaw(-1).toDouble(), -0.0001);
  EXPECT_LT(Currency::fromRaw(-1), Currency());
}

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
  EXPECT_EQ(failureNumber([] { -Currency::fromRaw(kMinRaw); }), 6);
  EXPECT_EQ((-Currency::fromRaw(kMaxRaw)).raw(), -kMaxRaw);
}

}  // namespace
}  // namespace brelmix
