/*
 * Tests the Value conversion functions (CDbl, CLng, CInt, CCur, CBool, CDate, CStr) on Values
 * holding Empty, Null, Booleans, 16- and 32-bit integers, Doubles, Currency, Dates, text and
 * objects. Text goes through the locale number and date rules set by the PlatformTest fixture, so
 * the same text can convert differently after useCommaLocale or useMonthFirstDates. Currency is
 * checked by its raw count of ten-thousandths. Failures are compared by number: 94 for Null, 13
 * for a type mismatch and 6 for overflow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "brelmix/Value.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// Builds a Date Value from its parts, with the time parts defaulting to 0.
Value dateValue(int32_t y, int32_t m, int32_t d, int32_t h = 0, int32_t n = 0, int32_t s = 0) {
  return Value(Date::fromParts(y, m, d, h, n, s));
}
// A Value holding a fresh object, for the type-mismatch cases.
Value objectValue() { return Value(std::make_shared<Object>()); }

class ValueTest : public PlatformTest {};

// Values that every numeric conversion accepts, with the result of each.
struct NumericCase {
  const char* name;
  Value in;
  double cdbl;
  int32_t clng;
  int64_t ccurRaw;
  bool cbool;
};

// CInt is checked against CLng's result. Where that result fits in 16 bits, CInt must give the
// same number; otherwise it must overflow with failure 6. This ties the two conversions to the
// same half-even rounding.
void expectNumeric(const NumericCase& c) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(CDbl(c.in), c.cdbl);
  EXPECT_EQ(CLng(c.in), c.clng);
  EXPECT_EQ(CCur(c.in).raw(), c.ccurRaw);
  EXPECT_EQ(CBool(c.in), c.cbool);
  if (c.clng >= -32768 && c.clng <= 32767) {
    EXPECT_EQ(CInt(c.in), c.clng);
  } else {
    EXPECT_EQ(failureNumber([&] { CInt(c.in); }), 6);
  }
}

// True converts to -1, which is -10000 raw Currency. Double to integer rounds half to even (2.5 to
// 2, 0.5 to 0), and Double to Currency rounds at the fourth decimal, so 2.5000001 gives 25000. A
// Date converts through its serial, where 18:00 adds 0.75 of a day. Text of 0.00015 gives raw 2 by
// half-even at the fifth decimal.
TEST_F(ValueTest, NumericConversionsUnderThePointLocale) {
  const NumericCase cases[] = {
      {"Empty", Value(), 0.0, 0, 0, false},
      {"True", Value(true), -1.0, -1, -10000, true},
      {"False", Value(false), 0.0, 0, 0, false},
      {"Integer", Value(int16_t{-7}), -7.0, -7, -70000, true},
      {"Long", Value(int32_t{40000}), 40000.0, 40000, 400000000, true},
      {"Double half down to even", Value(2.5), 2.5, 2, 25000, true},
      {"Double half up to even", Value(3.5), 3.5, 4, 35000, true},
      {"Double negative half", Value(-2.5), -2.5, -2, -25000, true},
      {"Double small", Value(0.4), 0.4, 0, 4000, true},
      {"Double half to zero", Value(0.5), 0.5, 0, 5000, true},
      {"Double beyond the half", Value(2.5000001), 2.5000001, 3, 25000, true},
      {"Currency", Value(Currency::fromRaw(-35000)), -3.5, -4, -35000, true},
      {"Currency fraction", Value(Currency::fromRaw(1)), 0.0001, 0, 1, true},
      {"Date", dateValue(2024, 3, 15, 18, 0), 45366.75, 45367, 453667500, true},
      {"Date before the epoch", Value(Date::fromSerial(-1.25)), -1.25, -1, -12500, true},
      {"String with blanks", Value(u" 2.5 "), 2.5, 2, 25000, true},
      {"String grouped", Value(u"1,234.5"), 1234.5, 1234, 12345000, true},
      {"String negative", Value(u"-3.5"), -3.5, -4, -35000, true},
      {"String zero", Value(u"0"), 0.0, 0, 0, false},
      {"String of a tiny amount", Value(u"0.00015"), 0.00015, 0, 2, true},
  };
  for (const auto& c : cases) expectNumeric(c);
}

// Under the comma locale, text needs the comma decimal and point grouping, while a Double is
// unaffected.
TEST_F(ValueTest, NumericConversionsUnderTheCommaLocale) {
  useCommaLocale();
  const NumericCase cases[] = {
      {"decimal comma", Value(u"2,5"), 2.5, 2, 25000, true},
      {"grouped", Value(u"1.234,5"), 1234.5, 1234, 12345000, true},
      {"blanks and sign", Value(u" -3,5 "), -3.5, -4, -35000, true},
      {"zero", Value(u"0,0"), 0.0, 0, 0, false},
      {"Double is not text", Value(3.5), 3.5, 4, 35000, true},
  };
  for (const auto& c : cases) expectNumeric(c);
}

// A text becomes Currency from its decimal digits, never through a Double: every digit of
// the range is kept, the fifth decimal and beyond round halves to even.
TEST_F(ValueTest, CurrencyFromTextIsExact) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    const char16_t* text;
    int64_t raw;
  } cases[] = {
      {u"922337203685477.5807", kMax},
      {u"-922337203685477.5808", kMin},
      {u"(922337203685477.5808)", kMin},
      {u"123456789012345.6789", 1234567890123456789},
      {u"922,337,203,685,477.58065", kMax - 1},  // half: to the even ...806
      {u"922337203685477.58074999", kMax},
      {u"-922337203685477.58085", kMin},  // half: to the even ...808, still in range
      {u"0.00005", 0},
      {u"0.00015", 2},
      {u"0.000050000000000000000000000001", 1},
      {u"-0.00025", -2},
      {u"0.0000099", 0},
      {u"0000000000000000000000001.5", 15000},
      {u"1.5E3", 15000000},
      {u"92233720368547758.07E-2", kMax},
      {u" $ 12.30 ", 123000},
      {u"&H7FFFFFFF", int64_t{2147483647} * 10000},
      {u"&HFFFF", -10000},
  };
  // Text is scaled by shifting the decimal point four places in its digit string. So
  // 922337203685477.58074999 keeps 5807 and drops 4999, which is below the half. By contrast
  // 922337203685477.58075 is exactly half after an odd 7, so it rounds up to 5808 and overflows.
  for (const auto& c : cases) EXPECT_EQ(CCur(Value(c.text)).raw(), c.raw) << toUtf8(c.text);
  // The digits are read in full before scaling, so these 30 digits with E-30 give 0.12345678...,
  // that is 1234.5678... ten-thousandths, which rounds to 1235.
  EXPECT_EQ(CCur(Value(u"123456789012345678901234567890E-30")).raw(), 1235);

  // Outside the range: overflow; not a number: type mismatch.
  for (const char16_t* text : {u"922337203685477.5808", u"-922337203685477.58086", u"922337203685477.58075", u"1E15",
                               u"10000000000000000000", u"1E400", u"&H1FFFFFFFF"})
    EXPECT_EQ(failureNumber([&] { CCur(Value(text)); }), 6) << toUtf8(text);
  // Here the comma groups, so the text reads as a 19-digit integer far beyond the Currency range.
  EXPECT_EQ(failureNumber([] { CCur(Value(u"922337203685477,5807")); }), 6);  // "," groups here
  // A second decimal point is a type mismatch, not an overflow.
  EXPECT_EQ(failureNumber([] { CCur(Value(u"1.2.3")); }), 13);

  // The decimal symbol is the locale's.
  useCommaLocale();
  // The same maximum, written with the comma locale's symbols.
  EXPECT_EQ(CCur(Value(u"922.337.203.685.477,5807")).raw(), kMax);
  EXPECT_EQ(CCur(Value(u"-0,00015")).raw(), -2);
  // The point after the comma decimal would be grouping after the decimal symbol, so the text is
  // rejected.
  EXPECT_EQ(failureNumber([] { CCur(Value(u"1,5.0")); }), 13);
}

// Boolean words are accepted in English and Spanish, in any case and with surrounding blanks. Any
// other text must be a locale number, and a nonzero number is true.
TEST_F(ValueTest, BooleanWordsInEitherLanguage) {
  struct Case {
    String text;
    bool value;
  } cases[] = {
      {u"True", true},      {u"true", true},      {u" FALSE ", false}, {u"False", false},
      {u"Verdadero", true}, {u"VERDADERO", true}, {u"falso", false},   {u"-1", true},
      {u"0", false},        {u"0.0", false},      {u"0.5", true},      {u" 2 ", true},
  };
  for (const auto& c : cases) EXPECT_EQ(CBool(Value(c.text)), c.value) << toUtf8(c.text);
  // The words are not numbers.
  EXPECT_EQ(failureNumber([] { CInt(Value(u"True")); }), 13);
  EXPECT_EQ(failureNumber([] { CDbl(Value(u"Falso")); }), 13);
}

// Numbers convert as serials, so True is day -1. dateValue(100, 1, 1) is serial -657434, the
// lowest serial the FailureNumbers cases accept.
TEST_F(ValueTest, DateConversions) {
  struct Case {
    const char* name;
    Value in;
    double serial;
  } cases[] = {
      {"Empty", Value(), 0.0},
      {"date text", Value(u"15/03/2024"), 45366.0},
      {"date text with time", Value(u"15/03/2024 18:00"), 45366.75},
      {"time text", Value(u"06:00"), 0.25},
      {"serial text", Value(u"45366.5"), 45366.5},
      {"dotted pair reads as a day and month", Value(u"2.5"), Date::fromParts(2024, 5, 2).serial()},
      {"Double", Value(-1.25), -1.25},
      {"Long", Value(int32_t{2}), 2.0},
      {"Integer", Value(int16_t{-1}), -1.0},
      {"Currency", Value(Currency::fromRaw(15000)), 1.5},
      {"True", Value(true), -1.0},
      {"Date", dateValue(100, 1, 1), -657434.0},
  };
  for (const auto& c : cases) EXPECT_EQ(CDate(c.in).serial(), c.serial) << c.name;
  // With month-first dates, the same slashed text reads the month before the day.
  useMonthFirstDates();
  EXPECT_EQ(CDate(Value(u"03/04/2024")).serial(), Date::fromParts(2024, 3, 4).serial());
}

// CStr writes numbers with the locale's decimal symbol and no grouping, and Booleans as True or
// False. Dates follow the locale's order, with the time added only when it is not midnight; a
// serial with no day part gives the time alone.
TEST_F(ValueTest, TextForms) {
  struct Case {
    const char* name;
    Value in;
    String text;
  } cases[] = {
      {"Empty", Value(), u""},
      {"Integer", Value(int16_t{-5}), u"-5"},
      {"Long", Value(int32_t{123456}), u"123456"},
      {"Double", Value(2.5), u"2.5"},
      {"whole Double", Value(100.0), u"100"},
      {"Currency", Value(Currency::fromRaw(15000)), u"1.5"},
      {"True", Value(true), u"True"},
      {"False", Value(false), u"False"},
      {"String", Value(u" a "), u" a "},
      {"Date", dateValue(2024, 3, 15), u"15/03/2024"},
      {"Date and time", dateValue(2024, 3, 15, 10, 30), u"15/03/2024 10:30:00"},
      {"time alone", Value(Date::fromSerial(0.25)), u"06:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(CStr(c.in), c.text) << c.name;

  useCommaLocale();
  EXPECT_EQ(CStr(Value(2.5)), u"2,5");
  // Currency prints without trailing zeros, with up to its four decimals.
  EXPECT_EQ(CStr(Value(Currency::fromRaw(-12345))), u"-1,2345");
  EXPECT_EQ(CStr(Value(int32_t{-1234567})), u"-1234567");  // no grouping
  useMonthFirstDates();
  EXPECT_EQ(CStr(dateValue(1999, 12, 30)), u"12/30/1999");
}

// Null gives 94 and an object gives 13 for each of the seven conversions. Range checks come after
// half-even rounding. For CDate, -657435 is one day before the -657434 serial of dateValue(100, 1,
// 1), so it overflows.
TEST_F(ValueTest, FailureNumbers) {
  struct Case {
    const char* name;
    std::function<void()> action;
    int32_t number;
  } cases[] = {
      // Null: invalid use of Null, whatever the target.
      {"CInt Null", [] { CInt(Value(Null)); }, 94},
      {"CLng Null", [] { CLng(Value(Null)); }, 94},
      {"CDbl Null", [] { CDbl(Value(Null)); }, 94},
      {"CCur Null", [] { CCur(Value(Null)); }, 94},
      {"CDate Null", [] { CDate(Value(Null)); }, 94},
      {"CBool Null", [] { CBool(Value(Null)); }, 94},
      {"CStr Null", [] { CStr(Value(Null)); }, 94},
      // An object: type mismatch.
      {"CInt object", [] { CInt(objectValue()); }, 13},
      {"CLng object", [] { CLng(objectValue()); }, 13},
      {"CDbl object", [] { CDbl(objectValue()); }, 13},
      {"CCur object", [] { CCur(objectValue()); }, 13},
      {"CDate object", [] { CDate(objectValue()); }, 13},
      {"CBool object", [] { CBool(objectValue()); }, 13},
      {"CStr object", [] { CStr(objectValue()); }, 13},
      // A text that is not a number (or a date, or a Boolean word): type mismatch.
      {"CInt text", [] { CInt(Value(u"abc")); }, 13},
      {"CLng empty text", [] { CLng(Value(u"")); }, 13},
      {"CDbl date text", [] { CDbl(Value(u"15/03/2024")); }, 13},
      {"CCur text", [] { CCur(Value(u"12abc")); }, 13},
      {"CBool text", [] { CBool(Value(u"si")); }, 13},
      {"CBool empty text", [] { CBool(Value(u"")); }, 13},
      {"CDate text", [] { CDate(Value(u"31/4/2024")); }, 13},
      {"CDate garbage", [] { CDate(Value(u"15/03/2024 x")); }, 13},
      // Beyond the target's range: overflow.
      {"CInt 32767.5", [] { CInt(Value(32767.5)); }, 6},
      {"CInt -32768.6", [] { CInt(Value(-32768.6)); }, 6},
      {"CInt Long", [] { CInt(Value(int32_t{32768})); }, 6},
      {"CInt text", [] { CInt(Value(u"40000")); }, 6},
      {"CLng 2147483647.5", [] { CLng(Value(2147483647.5)); }, 6},
      {"CLng Currency", [] { CLng(Value(Currency::fromRaw(int64_t{3} << 50))); }, 6},
      {"CCur 1E20", [] { CCur(Value(1e20)); }, 6},
      {"CDate 1E7", [] { CDate(Value(1e7)); }, 6},
      {"CDate before year 100", [] { CDate(Value(-657435.0)); }, 6},
      {"CDate serial text", [] { CDate(Value(u"3000000")); }, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(failureNumber(c.action), c.number) << c.name;

  // The edges of the ranges still convert.
  EXPECT_EQ(CInt(Value(32767.4)), 32767);
  // -32768.5 rounds half to even to -32768, and -2147483648.5 to -2147483648; both stay inside
  // their ranges.
  EXPECT_EQ(CInt(Value(-32768.5)), -32768);
  EXPECT_EQ(CLng(Value(-2147483648.5)), -2147483647 - 1);
}

}  // namespace
}  // namespace brelmix::test
