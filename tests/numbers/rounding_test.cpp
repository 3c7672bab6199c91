// Peso amounts rounded to thousands, hundreds and fifties, and RoundValues.
#include <gtest/gtest.h>

#include <random>

#include "brelmix/clFunc.hpp"
#include "numbers/rounding.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/LateBound.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// An amount from its text with up to four decimals ("1234400.75"), exactly.
Currency cur(const char* text) {
  int64_t raw = 0;
  // -1 marks that no point has been seen yet; after the point, decimals counts the digits read.
  int decimals = -1;
  bool negative = false;
  for (const char* p = text; *p; ++p) {
    if (*p == '-')
      negative = true;
    else if (*p == '.')
      decimals = 0;
    else {
      raw = raw * 10 + (*p - '0');
      if (decimals >= 0) ++decimals;
    }
  }
  // Scales to four decimal places: "1234400.75" reads as raw 123440075 with 2 decimals, and two
  // more factors of ten give 12344007500.
  for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) raw *= 10;
  return Currency::fromRaw(negative ? -raw : raw);
}

class RoundingTest : public PlatformTest {
 protected:
  clFunc f;
};

TEST_F(RoundingTest, ThousandsAndHundredsWithAndWithoutTheHalf) {
  struct Case {
    const char* valor;
    const char* milesArriba;  // RMiles(valor, true)
    const char* miles;        // RMiles(valor, false)
    // The SML columns keep the whole pesos while the part above the multiple is at most half of
    // it, and go to the next multiple beyond that: 1500 stays 1500, 1500.01 becomes 2000,
    // 1234400.75 becomes 1234400.
    const char* milesSML;
    // The hundreds follow the same rules: 1250 gives 1300 with true, 1200 with false, and stays
    // 1250 under RCientosSML.
    const char* cientosArriba;
    const char* cientos;
    const char* cientosSML;
  } cases[] = {
      {"1499.99", "1000", "1000", "1499", "1500", "1500", "1500"},
      {"1500", "2000", "1000", "1500", "1500", "1500", "1500"},
      {"1500.01", "2000", "2000", "2000", "1500", "1500", "1500"},
      {"499", "0", "0", "499", "500", "500", "500"},
      {"0", "0", "0", "0", "0", "0", "0"},
      {"0.5", "0", "0", "0", "0", "0", "0"},
      {"1250", "1000", "1000", "1250", "1300", "1200", "1250"},
      {"1251", "1000", "1000", "1251", "1300", "1300", "1300"},
      {"49.99", "0", "0", "49", "0", "0", "49"},
      {"50", "0", "0", "50", "100", "0", "50"},
      {"50.0001", "0", "0", "50", "100", "100", "100"},
      {"1234400", "1234000", "1234000", "1234400", "1234400", "1234400", "1234400"},
      {"1234400.75", "1234000", "1234000", "1234400", "1234400", "1234400", "1234400"},
      {"1234500", "1235000", "1234000", "1234500", "1234500", "1234500", "1234500"},
      {"1234500.50", "1235000", "1235000", "1235000", "1234500", "1234500", "1234500"},
      {"999999.9999", "1000000", "1000000", "1000000", "1000000", "1000000", "1000000"},
      {"922337203684999.9999", "922337203685000", "922337203685000", "922337203685000", "922337203685000",
       "922337203685000", "922337203685000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.valor);
    const Currency v = cur(c.valor);
    // The flag decides only the exact half. With true 1500 goes up to 2000, with false down to
    // 1000, and 1500.01 goes up either way.
    EXPECT_EQ(f.RMiles(v, true), cur(c.milesArriba));
    EXPECT_EQ(f.RMiles(v, false), cur(c.miles));
    EXPECT_EQ(f.RMilesSML(v), cur(c.milesSML));
    EXPECT_EQ(f.RCientos(v, true), cur(c.cientosArriba));
    EXPECT_EQ(f.RCientos(v, false), cur(c.cientos));
    EXPECT_EQ(f.RCientosSML(v), cur(c.cientosSML));
  }
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(RoundingTest, FiftiesIgnoreTheDecimals) {
  struct Case {
    const char* valor;
    const char* esperado;
  } cases[] = {
      {"1201", "1250"}, {"1250", "1250"}, {"1251", "1300"},      {"1200.90", "1200"}, {"7", "50"},
      {"0", "0"},       {"0.99", "0"},    {"1249.9999", "1250"}, {"99", "100"},       {"150.5", "150"},
  };
  // RCincuenta drops the decimals and raises the whole pesos to the next multiple of 50: 1201
  // gives 1250, 1200.90 gives 1200, 150.5 gives 150.
  for (const auto& c : cases) EXPECT_EQ(f.RCincuenta(cur(c.valor)), cur(c.esperado)) << c.valor;
}

// A negative amount rounds as its magnitude and keeps its sign.
TEST_F(RoundingTest, NegativeAmountsRoundLikeTheirMagnitude) {
  EXPECT_EQ(f.RMiles(cur("-1500"), true), cur("-2000"));
  EXPECT_EQ(f.RMiles(cur("-1500"), false), cur("-1000"));
  EXPECT_EQ(f.RMiles(cur("-1499.99"), true), cur("-1000"));
  EXPECT_EQ(f.RMilesSML(cur("-1234400.75")), cur("-1234400"));
  EXPECT_EQ(f.RMilesSML(cur("-1234500.50")), cur("-1235000"));
  EXPECT_EQ(f.RCientos(cur("-1250"), true), cur("-1300"));
  EXPECT_EQ(f.RCientosSML(cur("-1251")), cur("-1300"));
  EXPECT_EQ(f.RCincuenta(cur("-1201")), cur("-1250"));
  EXPECT_EQ(f.RCincuenta(cur("-7")), cur("-50"));

  // Every result lies on a multiple next to the amount (or, for the SML rules, is its
  // whole pesos), on both sides of zero alike.
  std::mt19937_64 gen(20240315);
  // Raw values carry four decimals, so the amounts reach ±9,999,999,999.9999.
  std::uniform_int_distribution<int64_t> raw(-99'999'999'999'999, 99'999'999'999'999);
  for (int i = 0; i < 2000; ++i) {
    const Currency v = Currency::fromRaw(raw(gen));
    const Currency m = -v;
    EXPECT_EQ(f.RMiles(v, true), -f.RMiles(m, true));
    EXPECT_EQ(f.RMilesSML(v), -f.RMilesSML(m));
    EXPECT_EQ(f.RCientos(v, false), -f.RCientos(m, false));
    EXPECT_EQ(f.RCientosSML(v), -f.RCientosSML(m));
    EXPECT_EQ(f.RCincuenta(v), -f.RCincuenta(m));
    // e is the whole pesos, cut toward zero by integer division, and below cuts e to thousands the
    // same way. Raw 12345678 (1234.5678) gives e 1234 and below 1000, which RMiles returns because
    // 234 is under half.
    const int64_t e = v.raw() / 10000;
    const Currency below = Currency::fromRaw((e / 1000 * 1000) * 10000);
    const Currency r = f.RMiles(v, true);
    EXPECT_TRUE(r == below || r == below + Currency(v.raw() < 0 ? -1000 : 1000)) << v.raw();
  }
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(RoundingTest, AResultBeyondTheRangeIsToldInTheMembersOwnBox) {
  const Currency max = Currency::fromRaw(INT64_MAX);  // 922,337,203,685,477.5807
  const Currency min = Currency::fromRaw(INT64_MIN);
  // Whatever stays in range rounds, the lowest amount too.
  EXPECT_EQ(f.RMiles(max, true), cur("922337203685000"));
  EXPECT_EQ(f.RMiles(min, true), cur("-922337203685000"));
  // At INT64_MIN the part above the thousands, 477.5808, is under half, so the whole pesos are
  // kept.
  EXPECT_EQ(f.RMilesSML(min), cur("-922337203685477"));
  EXPECT_EQ(f.RCincuenta(cur("922337203685449")), cur("922337203685450"));
  EXPECT_TRUE(box->shown.empty());

  EXPECT_EQ(f.RCientos(max, false), max);  // 77.5807 passes the half: 922,337,203,685,500 is too much
  // 77.5808 past the hundreds would take the minimum to -922337203685500, which is out of range,
  // so the minimum comes back unchanged and a box is shown.
  EXPECT_EQ(f.RCientosSML(min), min);
  // The whole pesos of the maximum rise to the next fifty, 922337203685500, which is beyond the
  // range; the minimum fails the same way on the negative side.
  EXPECT_EQ(f.RCincuenta(max), max);
  EXPECT_EQ(f.RCincuenta(min), min);
  ASSERT_EQ(box->shown.size(), 4u);
  const String cientos = u"Se ha producido un error en la función Redondeo a Cientos: Desbordamiento";
  const String cincuenta = u"Se ha producido un error en la función Redondeo a cincuenta: Desbordamiento";
  EXPECT_EQ(box->shown[0].prompt, cientos);
  EXPECT_EQ(box->shown[1].prompt, cientos);
  EXPECT_EQ(box->shown[2].prompt, cincuenta);
  EXPECT_EQ(box->shown[3].prompt, cincuenta);
  for (const auto& b : box->shown) {
    EXPECT_EQ(b.flags, 16);
    EXPECT_EQ(b.title, u"Error No.6");
  }
}

// Doubles, Currency amounts and Dates round half to even and keep their kind: 2.5 gives 2,
// Currency 0.135 gives 0.14, and the Date serial 45001.5 gives 45002. Integers stay as they are,
// text comes back as a Double, true as the Integer -1, an empty Value as the Integer 0, and Null
// stays Null.
TEST_F(RoundingTest, RoundValuesHalvesToEvenInTheKindOfTheValue) {
  struct Case {
    Value valor;
    int32_t nDec;
    Value esperado;
  } cases[] = {
      {Value(2.5), 0, Value(2.0)},
      {Value(3.5), 0, Value(4.0)},
      {Value(0.125), 2, Value(0.12)},
      {Value(-2.5), 0, Value(-2.0)},
      {Value(1234.5678), 2, Value(1234.57)},
      {Value(cur("0.125")), 2, Value(cur("0.12"))},
      {Value(cur("0.135")), 2, Value(cur("0.14"))},
      {Value(cur("-2.5")), 0, Value(cur("-2"))},
      {Value(cur("922337203685477.5807")), 2, Value(cur("922337203685477.58"))},
      {Value(cur("922337203685477.5807")), 4, Value(cur("922337203685477.5807"))},
      {Value(cur("123456789012.3449")), 2, Value(cur("123456789012.34"))},  // exact, no Double on the way
      {Value(int16_t{7}), 2, Value(int16_t{7})},
      {Value(int32_t{70000}), 0, Value(int32_t{70000})},
      {Value(u"2.5"), 0, Value(2.0)},
      {Value(u" 1.005 "), 2, Value(1.0)},
      {Value(true), 0, Value(int16_t{-1})},
      {Value(), 3, Value(int16_t{0})},
      {Value(Null), 2, Value(Null)},
      {Value(Date::fromSerial(45000.5)), 0, Value(Date::fromSerial(45000.0))},
      {Value(Date::fromSerial(45001.5)), 0, Value(Date::fromSerial(45002.0))},
  };
  for (const auto& c : cases) {
    // Null is traced through the text "Null" instead of being handed to CStr.
    SCOPED_TRACE(toUtf8(CStr(c.valor.isNull() ? Value(u"Null") : c.valor)));
    const Value r = f.RoundValues(c.valor, c.nDec);
    // The kind is checked on its own, so the result's type is pinned as well as its value.
    EXPECT_EQ(r.kind(), c.esperado.kind());
    EXPECT_EQ(r, c.esperado);
  }
}

TEST_F(RoundingTest, RoundValuesFailuresReachTheCaller) {
  // Failures reach the caller without a box: 13 for text that is not a number, empty text
  // included, and 5 for an nDec of -1, -2 or 23.
  EXPECT_EQ(failureNumber([&] { f.RoundValues(Value(u"abc"), 2); }), 13);
  EXPECT_EQ(failureNumber([&] { f.RoundValues(Value(u""), 0); }), 13);
  EXPECT_EQ(failureNumber([&] { f.RoundValues(Value(1.5), -1); }), 5);
  EXPECT_EQ(failureNumber([&] { f.RoundValues(Value(cur("1.5")), -1); }), 5);
  EXPECT_EQ(failureNumber([&] { f.RoundValues(Value(int32_t{3}), -2); }), 5);
  EXPECT_EQ(failureNumber([&] { f.RoundValues(Value(1.5), 23); }), 5);
  EXPECT_EQ(failureNumber([&] { f.RoundValues(Value(Currency::fromRaw(INT64_MAX)), 3); }), 6);  // .581 is beyond
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(RoundingTest, TextsAreReadByTheLocale) {
  useCommaLocale();
  // "2,675" reads as 2.675 and rounds to 2.68.
  EXPECT_EQ(f.RoundValues(Value(u"2,675"), 2), Value(2.68));
  EXPECT_EQ(failureNumber([&] { f.RoundValues(Value(u"2.675,5"), 2); }), 0);  // grouping point
  // The grouping point makes this 2675.5, which rounds half to even to 2676.
  EXPECT_EQ(f.RoundValues(Value(u"2.675,5"), 0), Value(2676.0));
}

class RoundingLateBoundTest : public LateBoundTest {};

TEST_F(RoundingLateBoundTest, MembersAreReachedByName) {
  EXPECT_EQ(call(u"RMiles", {Value(1500.0), Value(true)}), Value(cur("2000")));
  // Member names match without regard to case.
  EXPECT_EQ(call(u"rmiles", {Value(int32_t{1500}), Value(int16_t{1})}), Value(cur("1000")));  // 1 is not true
  // The text is converted to an amount first; 1234500.50 lies past the half, so it gives 1235000.
  EXPECT_EQ(call(u"RMilesSML", {Value(u"1234500.50")}), Value(cur("1235000")));
  EXPECT_EQ(call(u"RCientos", {Value(int32_t{1250}), Value(false)}), Value(cur("1200")));
  EXPECT_EQ(call(u"RCientosSML", {Value(int32_t{1251})}), Value(cur("1300")));
  EXPECT_EQ(call(u"RCincuenta", {Value(int32_t{7})}), Value(cur("50")));
  EXPECT_EQ(call(u"RoundValues", {Value(0.125), Value(int32_t{2})}), Value(0.12));
  EXPECT_EQ(call(u"RoundValues", {Value(cur("2.5")), Value(int32_t{0})}), Value(cur("2")));
  // A failure inside a member called by name still reaches the caller as 13.
  EXPECT_EQ(failureNumber([&] { call(u"RoundValues", {Value(u"x"), Value(int32_t{0})}); }), 13);
}

}  // namespace
}  // namespace brelmix::test
