// Value coercion as rules (markers, Boolean forms, the number readers, the logical words)
// and what the clFunc members add: the readers' silent defaults, the system symbol asked
// for, the logical-field warning.
#include <gtest/gtest.h>

#include "brelmix/clFunc.hpp"
#include "frame/coercion.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

TEST(CoercionRules, MissingAndZeroMarkers) {
  struct Case {
    String in, missing, zeroToEmpty, missingToZero, blankToZero;
  } cases[] = {
      {u"   ", u"??", u"   ", u"0", u"0"},
      {u" x ", u" x ", u" x ", u" x ", u" x "},
      {u"", u"??", u"", u"0", u"0"},
      {u" ?? ", u" ?? ", u" ?? ", u"0", u" ?? "},
      {u" 0 ", u" 0 ", u"", u" 0 ", u" 0 "},
      {u"00", u"00", u"00", u"00", u"00"},
      {u"\t", u"\t", u"\t", u"\t", u"\t"},  // only blanks are trimmed
      {String(u"a\0b", 3), String(u"a\0b", 3), String(u"a\0b", 3), String(u"a\0b", 3), String(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.in));
    EXPECT_EQ(detail::MissingMarker(c.in), c.missing);
    EXPECT_EQ(detail::ZeroToEmpty(c.in), c.zeroToEmpty);
    EXPECT_EQ(detail::MissingToZero(c.in), c.missingToZero);
    EXPECT_EQ(detail::BlankToZero(c.in), c.blankToZero);
  }
}

// True becomes -1 as a Long and 1 through BoolOne.
TEST(CoercionRules, BooleanForms) {
  EXPECT_EQ(detail::BoolDigit(true), u"1");
  EXPECT_EQ(detail::BoolDigit(false), u"0");
  EXPECT_EQ(detail::BoolLong(true), -1);
  EXPECT_EQ(detail::BoolLong(false), 0);
  EXPECT_EQ(detail::BoolOne(true), 1);
  EXPECT_EQ(detail::BoolOne(false), 0);
  EXPECT_TRUE(detail::NonZero(-5));
  EXPECT_FALSE(detail::NonZero(0));

  // LeadingNumberIsTrue reads only the leading number: "2abc" is true, while "0,5" and "0.0" are
  // false. YesNo is false only for "no" and "Nada" among these cases; the empty text, "x" and
  // "ñandú" all give true.
  struct Case {
    String in;
    bool leadingNumber, siNo;
  } cases[] = {
      {u"0.0", false, true}, {u"2abc", true, true}, {u"abc", false, true},   {u"0,5", false, true},
      {u"no", false, false}, {u"", false, true},    {u"x", false, true},     {u" 1 ", true, true},
      {u"ñ", false, true},   {u"&H0", false, true}, {u"Nada", false, false}, {u"ñandú", false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(detail::LeadingNumberIsTrue(c.in), c.leadingNumber) << toUtf8(c.in);
    EXPECT_EQ(detail::YesNo(c.in), c.siNo) << toUtf8(c.in);
  }
  // A leading number too large for a Double fails with errOverflow instead of answering.
  EXPECT_EQ(failureNumber([] { detail::LeadingNumberIsTrue(u"9E999"); }), errOverflow);
}

// The readers use the fixed regional settings of the platform doubles.
using CoercionReaders = PlatformTest;

TEST_F(CoercionReaders, AmountWithAKnownSeparatorUnderEitherLocale) {
  struct Case {
    bool comma;
    String in, sep;
    double expected;
  } cases[] = {
      {true, u"1.5", u".", 1.5},        {true, u"5", u".", 5},      {true, u"abc", u".", 0},
      {true, u"1,5", u",", 1.5},        {false, u"1,5", u",", 1.5}, {false, u"1.5", u".", 1.5},
      {false, u"2", u",", 2},           {false, u" 3 ", u"", 3},    {true, u"1E400", u".", 0},
      {false, u"-12.25", u".", -12.25}, {true, u"5", u"5", 5},  // a one-character text is not touched
      {false, u"5", u"5", 5},
  };
  for (const auto& c : cases) {
    c.comma ? useCommaLocale() : usePointLocale();
    EXPECT_DOUBLE_EQ(detail::AmountWithSeparator(c.in, c.sep, c.comma ? u"," : u"."), c.expected)
        << toUtf8(c.in) << (c.comma ? " comma" : " point");
  }
}

// The ceiling sits below the Long maximum: 2147000000 passes and 2147000001 gives 0. Halves round
// to even, so 2.5 gives 2 and 3.5 gives 4. Blank text gives 0, while letters and out-of-range
// values fail. Under the comma locale, "1.500" reads as 1500.
TEST_F(CoercionReaders, LongStopsShortOfTheLongMaximum) {
  struct Case {
    String in;
    int32_t expected;
  } cases[] = {
      {u"2147000000", 2147000000},       {u"2147000001", 0}, {u"", 0}, {u"  ", 0}, {u"2.5", 2}, {u"3.5", 4},
      {u"-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(detail::LongUpToCeiling(c.in), c.expected) << toUtf8(c.in);
  struct Failure {
    String in;
    int32_t number;
  } failures[] = {{u"abc", errTypeMismatch}, {u"-2147483649", errOverflow}, {u"1E400", errOverflow}};
  for (const auto& c : failures)
    EXPECT_EQ(failureNumber([&] { detail::LongUpToCeiling(c.in); }), c.number) << toUtf8(c.in);
  useCommaLocale();
  EXPECT_EQ(detail::LongUpToCeiling(u"2,5"), 2);
  EXPECT_EQ(detail::LongUpToCeiling(u"1.500"), 1500);
}

// Words are matched against a fixed list, ignoring case and surrounding spaces. The advice text
// puts the field name in uppercase.
TEST(CoercionRules, LogicalWords) {
  for (const char16_t* w :
       {u" si ", u"YES", u"s", u"1", u"true", u"Enabled", u"y", u"No", u"not", u"n", u"0", u"FALSE", u"disabled"})
    EXPECT_TRUE(detail::IsLogicalWord(w)) << toUtf8(w);
  for (const char16_t* w : {u"SII", u"sí", u"\tSI", u"", u"NOT SI"})  // tabs are not trimmed
    EXPECT_FALSE(detail::IsLogicalWord(w)) << toUtf8(w);
  EXPECT_EQ(detail::LogicalWordAdvice(u"estado civil"),
            u"El campo o variable 'ESTADO CIVIL' de tipo LOGICO, solo permite uno de los siguientes valores "
            u"(SI,YES,S,1,TRUE,ENABLED,Y,NO,NOT,N,0,FALSE,DISABLED)\r\nEscriba un valor correcto en este campo");
}

class CoercionTest : public PlatformTest {
 protected:
  clFunc f;
};

// The readers that can fail answer their defaults without a message.
TEST_F(CoercionTest, FailingReadersGiveTheirDefaults) {
  // The clFunc wrappers swallow failures: "9E999", which overflows in LeadingNumberIsTrue, still
  // counts as true here. Failing Long reads give 0, and no box is shown.
  EXPECT_TRUE(f.ValueToBoolean(u"9E999"));  // a leading number too large for a Double is not zero
  EXPECT_EQ(f.ValueToLong(u"abc"), 0);
  EXPECT_EQ(f.ValueToLong(u"-2147483649"), 0);
  EXPECT_EQ(f.ValueToLong(u"1E400"), 0);
  EXPECT_EQ(f.ValueToLong(u"2.5"), 2);
  EXPECT_TRUE(box->shown.empty());
}

// It asks the system for its symbol, which also updates the separator property and the
// working text.
TEST_F(CoercionTest, ValueToDoubleAsksTheSystemSymbol) {
  // ValueToDouble replaces FunSeparador with the system symbol. Under the comma locale, FunQuery
  // is left holding "0,5".
  useCommaLocale();
  f.FunSeparador(u".");
  EXPECT_DOUBLE_EQ(f.ValueToDouble(u"1.5", u"."), 1.5);
  EXPECT_EQ(f.FunSeparador(), u",");
  EXPECT_EQ(f.FunQuery(), u"0,5");
  usePointLocale();
  EXPECT_DOUBLE_EQ(f.ValueToDouble(u"1,5", u","), 1.5);
  EXPECT_EQ(f.FunSeparador(), u".");
}

// The third argument decides whether an invalid word is warned about. Valid words and unwarned
// failures show nothing, and a warned failure shows one validation box built from
// LogicalWordAdvice.
TEST_F(CoercionTest, LogicalWordsAreAcceptedAndOthersWarned) {
  EXPECT_TRUE(f.ValorLogicoValido(u" si ", u"x", true));
  EXPECT_FALSE(f.ValorLogicoValido(u"SII", u"activo", false));
  EXPECT_TRUE(box->shown.empty());
  EXPECT_FALSE(f.ValorLogicoValido(u"SII", u"estado civil", true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Mensaje de Validación");
  EXPECT_EQ(box->shown[0].prompt, detail::LogicalWordAdvice(u"estado civil"));
}

}  // namespace
}  // namespace brelmix::test
