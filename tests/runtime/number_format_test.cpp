/*
 * Tests the number formatter and the plain text conversions for doubles, Currency and integers.
 * Most cases go through expectMasks, which formats each value once in the point locale and once in
 * the comma locale. In masks, "." and "," stand for the locale's decimal and grouping symbols.
 * Rounding is half away from zero on a fifteen-significant-digit form of the value, so binary
 * near-halves still round up.
 */
#include "runtime/number_format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/support/Platform.hpp"

namespace brelmix {
namespace {

// Converts to UTF-8 for gtest failure messages.
std::string u8(StringView s) { return toUtf8(s); }

// A value and mask with the text expected in each of the two locales.
struct MaskCase {
  double value;
  const char16_t* mask;
  const char16_t* point;  // in the point locale
  const char16_t* comma;  // in the comma locale
};

class NumberFormat : public test::PlatformTest {
 protected:
  // The locale is set before each call and the comma run is tagged in its message, so a failure
  // shows which locale broke.
  void expectMasks(std::initializer_list<MaskCase> cases) {
    for (const auto& c : cases) {
      usePointLocale();
      EXPECT_EQ(rt::FormatNumber(c.value, c.mask), c.point) << c.value << " " << u8(c.mask);
      useCommaLocale();
      EXPECT_EQ(rt::FormatNumber(c.value, c.mask), c.comma) << c.value << " " << u8(c.mask) << " (comma)";
    }
  }
};

// "#" prints a digit only when needed (0.5 in "####.0" gives ".5"), while "0" always prints one. A
// minus goes before leading literal text ("-$ 1.0"). A value with more than 15 digits keeps only
// 15 significant ones, and the rest become zeros.
TEST_F(NumberFormat, MasksTheLibraryUses) {
  expectMasks({
      {0.5, u"###0.0", u"0.5", u"0,5"},
      {0.5, u"####.0", u".5", u",5"},
      {1, u"####.0", u"1.0", u"1,0"},
      {1, u"$ ####.0", u"$ 1.0", u"$ 1,0"},
      {-1, u"$ ####.0", u"-$ 1.0", u"-$ 1,0"},
      {1234.56, u"$ ####.0", u"$ 1234.6", u"$ 1234,6"},
      {2147000000, u"#,##0", u"2,147,000,000", u"2.147.000.000"},
      {0, u"#,##0", u"0", u"0"},
      {999, u"#,##0", u"999", u"999"},
      {-1234567, u"#,##0", u"-1,234,567", u"-1.234.567"},
      {1234.5, u"###0.00", u"1234.50", u"1234,50"},
      {0.005, u"###0.00", u"0.01", u"0,01"},  // halves away from zero
      {-0.005, u"###0.00", u"-0.01", u"-0,01"},
      {1234567.891, u"###,##0.00", u"1,234,567.89", u"1.234.567,89"},
      {0.5, u"###,##0.00", u"0.50", u"0,50"},
      {-1234.5, u"###,##0.00", u"-1,234.50", u"-1.234,50"},
      {12345, u"000000000000000", u"000000000012345", u"000000000012345"},
      {12345.5, u"000000000000000", u"000000000012346", u"000000000012346"},
      {1234567890123456789.0, u"000000000000000", u"1234567890123460000", u"1234567890123460000"},
  });
}

// 2.675 is stored just below the half, yet its 15-digit form 2.67500000000000 rounds to 2.68. A
// result that rounds to all zeros drops the minus sign, and with "#" alone it prints nothing.
TEST_F(NumberFormat, RoundsHalvesAwayOnTheFifteenDigitForm) {
  expectMasks({
      {2.675, u"0.00", u"2.68", u"2,68"},  // binary value just below the half
      {1.005, u"0.00", u"1.01", u"1,01"},
      {0.125, u"0.00", u"0.13", u"0,13"},
      {-2.5, u"0", u"-3", u"-3"},
      {9.995, u"0.00", u"10.00", u"10,00"},  // carry into a new digit
      {999.9996, u"#,##0.000", u"1,000.000", u"1.000,000"},
      {0.1 + 0.2, u"0.0000000000000000", u"0.3000000000000000", u"0,3000000000000000"},
      {-0.001, u"0.00", u"0.00", u"0,00"},  // negative zero after rounding: no sign
      {-0.4, u"0", u"0", u"0"},
      {-0.4, u"#", u"", u""},
  });
}

// "%" multiplies by 100: 0.125 becomes 12.5, which rounds to 13%. Each "," ending the integer part
// divides by 1000, so 1234567 becomes 1234.567 and prints as 1,235.
TEST_F(NumberFormat, PercentAndScaling) {
  expectMasks({
      {0.125, u"0%", u"13%", u"13%"},
      {0.5, u"0%", u"50%", u"50%"},
      {-0.0125, u"0.0%", u"-1.3%", u"-1,3%"},
      {1.234, u"#,##0.0%", u"123.4%", u"123,4%"},
      {1234567, u"#,##0,", u"1,235", u"1.235"},  // "," before the end scales by 1000
      {1234567890, u"0,,", u"1235", u"1235"},
      {1234567, u"0.0,", u"1234567.0,", u"1234567,0,"},  // after the point a comma is text
  });
}

// The sections apply in order to positive, negative and zero values. The negative section brings
// its own signs, so -5 in "(0.00)" prints (5.00). The zero section applies only to an exact zero.
// -0.001 in "(0.0)" rounds to zero, so it switches to the first section's look, giving 0.000.
TEST_F(NumberFormat, Sections) {
  expectMasks({
      {5, u"0.00;(0.00);\"cero\"", u"5.00", u"5,00"},
      {-5, u"0.00;(0.00);\"cero\"", u"(5.00)", u"(5,00)"},
      {0, u"0.00;(0.00);\"cero\"", u"cero", u"cero"},
      {-0.0, u"0.00;(0.00);\"cero\"", u"cero", u"cero"},
      {0.001, u"0.00;(0.00);\"cero\"", u"0.00", u"0,00"},   // rounds to zero: not an exact zero
      {-0.001, u"0.00;(0.00);\"cero\"", u"0.00", u"0,00"},  // nor negative any more
      {-0.001, u"0.000;(0.0)", u"0.000", u"0,000"},
      {-5, u"0;;\"z\"", u"-5", u"-5"},  // an empty section stands for the first
      {0, u"0;-0;", u"0", u"0"},
      {-5, u"0;\"menos \"0", u"menos 5", u"menos 5"},
      {0, u"0;(0);\"a;b\"", u"a;b", u"a;b"},  // ";" inside quotes is text
      {-3, u"0;(0);z;nulo", u"(3)", u"(3)"},  // a fourth section is ignored
  });
}

// A mask with no digit placeholder prints only its text, after a minus for negatives, and "\"
// makes the next character literal. Surplus integer digits go into the leftmost placeholder, as
// with 1e20. Unused "#" places print nothing, which leaves "()" empty for a seven-digit number.
TEST_F(NumberFormat, LiteralsAndPlaceholders) {
  expectMasks({
      {5, u"\"Total\"", u"Total", u"Total"},  // no digit placeholders: the text alone
      {-5, u"abc", u"-abc", u"-abc"},
      {1234.5, u"#,##0.00 \\k\\g", u"1,234.50 kg", u"1.234,50 kg"},
      {1234.5, u"\"$\" #,##0.00", u"$ 1,234.50", u"$ 1.234,50"},
      {5551234567.0, u"(###) ###-####", u"(555) 123-4567", u"(555) 123-4567"},
      {1234567, u"(###) ###-####", u"() 123-4567", u"() 123-4567"},
      {12.5, u".00", u"12.50", u"12,50"},
      {5, u"#.##", u"5.", u"5,"},
      {1.5, u"0.0#", u"1.5", u"1,5"},
      {1, u"0.0#", u"1.0", u"1,0"},
      {1.25, u"0.0#", u"1.25", u"1,25"},
      {5, u"000,000", u"000,005", u"000.005"},
      {5, u"#0#", u"05", u"05"},
      {1e20, u"#,##0", u"100,000,000,000,000,000,000", u"100.000.000.000.000.000.000"},
      {12, u"0 \\# 0", u"1 # 2", u"1 # 2"},
      {12, u"\"0.0\"0", u"0.012", u"0.012"},  // quoted digits and points are text
      {7, u"0\"", u"7", u"7"},                // an unclosed quote runs to the end
      {7, u"0\\", u"7", u"7"},
  });
}

// "E+" always shows the exponent sign and "E-" only a negative one. The integer placeholders set
// the mantissa's digits before the point, so 00.0 gives 12.3E+3. Rounding the mantissa can carry
// into the exponent: 9.99 becomes 1.0E+01.
TEST_F(NumberFormat, ExponentForms) {
  expectMasks({
      {12345.678, u"0.00E+00", u"1.23E+04", u"1,23E+04"},
      {0.00012, u"0.0E-0", u"1.2E-4", u"1,2E-4"},
      {12000, u"0.0e-0", u"1.2e4", u"1,2e4"},
      {9.99, u"0.0E+00", u"1.0E+01", u"1,0E+01"},
      {-12345, u"00.0E+0", u"-12.3E+3", u"-12,3E+3"},
      {0, u"0.00E+00", u"0.00E+00", u"0,00E+00"},
      {1e300, u"0.0E+000", u"1.0E+300", u"1,0E+300"},
      {5, u"0E", u"5E", u"5E"},  // "E" without a sign is text
  });
}

TEST_F(NumberFormat, GroupingLeftOutWhenTheLocaleHasNone) {
  // A grouping symbol of NUL makes "," in the mask add nothing.
  RegionalSettings r = RegionalSettings::commaLocale();
  r.groupingSymbol = u'\0';
  platform::setRegional(r);
  EXPECT_EQ(rt::FormatNumber(1234567.891, u"###,##0.00"), u"1234567,89");
}

// An empty mask gives the DoubleToText form. With mask "0.00", infinities and NaN give fixed texts
// instead of digits. The largest double prints all 309 integer digits, and the smallest subnormal
// rounds to 0.00.
TEST_F(NumberFormat, EmptyMaskAndValuesBeyondTheRealNumbers) {
  EXPECT_EQ(rt::FormatNumber(1234.5, u""), u"1234.5");
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(rt::FormatNumber(inf, u"0.00"), u"1.#INF");
  EXPECT_EQ(rt::FormatNumber(-inf, u"0.00"), u"-1.#INF");
  EXPECT_EQ(rt::FormatNumber(std::nan(""), u"0.00"), u"-1.#IND");
  EXPECT_EQ(rt::DoubleToText(inf), u"1.#INF");
  EXPECT_EQ(rt::FormatNumber(1.7976931348623157e308, u"0").size(), 309u);
  EXPECT_EQ(rt::FormatNumber(5e-324, u"0.00"), u"0.00");
}

// Zero padding is not capped at 15 places. An embedded NUL and non-ASCII text pass through as
// literals, and masks made only of empty sections fall back to the default text with a sign.
TEST_F(NumberFormat, LongAndStrangeMasksDoNotBreak) {
  const String zeros(400, u'0');
  const String longFraction = u"0." + String(400, u'0');
  EXPECT_EQ(rt::FormatNumber(7, zeros), String(399, u'0') + u"7");
  EXPECT_EQ(rt::FormatNumber(0.25, longFraction), u"0.25" + String(398, u'0'));
  EXPECT_EQ(rt::FormatNumber(1, String(u"0\0x", 3)), String(u"1\0x", 3));
  EXPECT_EQ(rt::FormatNumber(1, u"漢0字"), u"漢1字");
  EXPECT_EQ(rt::FormatNumber(3, u";;;;;"), u"3");
  EXPECT_EQ(rt::FormatNumber(-3, u";"), u"-3");
}

// DoubleToText writes up to 15 significant digits without grouping. From 1e15 up, or below 1e-4,
// it uses exponent form with at least two exponent digits. So 999999999999999 stays plain while
// 9999999999999999 rounds to 1E+16, and 0.1 + 0.2 prints 0.3.
TEST_F(NumberFormat, DoubleToText) {
  struct Case {
    double value;
    const char16_t* point;
    const char16_t* comma;
  } cases[] = {
      {0, u"0", u"0"},
      {-0.0, u"0", u"0"},
      {12.5, u"12.5", u"12,5"},
      {-12.5, u"-12.5", u"-12,5"},
      {0.5, u"0.5", u"0,5"},
      {1234567, u"1234567", u"1234567"},
      {0.1 + 0.2, u"0.3", u"0,3"},
      {1.0 / 3.0, u"0.333333333333333", u"0,333333333333333"},
      {2.0 / 3.0, u"0.666666666666667", u"0,666666666666667"},
      {123456789012345.0, u"123456789012345", u"123456789012345"},
      {999999999999999.0, u"999999999999999", u"999999999999999"},
      {1e15, u"1E+15", u"1E+15"},
      {1234567890123456.0, u"1.23456789012346E+15", u"1,23456789012346E+15"},
      {9999999999999999.0, u"1E+16", u"1E+16"},
      {0.0001, u"0.0001", u"0,0001"},
      {0.00012, u"0.00012", u"0,00012"},
      {1e-5, u"1E-05", u"1E-05"},
      {-2.5e-7, u"-2.5E-07", u"-2,5E-07"},
      {1.7976931348623157e308, u"1.79769313486232E+308", u"1,79769313486232E+308"},
      {5e-324, u"4.94065645841247E-324", u"4,94065645841247E-324"},
      {1e100, u"1E+100", u"1E+100"},
  };
  for (const auto& c : cases) {
    usePointLocale();
    EXPECT_EQ(rt::DoubleToText(c.value), c.point) << c.value;
    useCommaLocale();
    EXPECT_EQ(rt::DoubleToText(c.value), c.comma) << c.value;
  }
}

// The raw Currency value counts ten-thousandths: 125000 is 12.5 and 10500 is 1.05, with trailing
// fraction zeros dropped. Both int64 extremes print exactly.
TEST_F(NumberFormat, CurrencyAndIntegerTexts) {
  struct Case {
    int64_t raw;
    const char16_t* point;
    const char16_t* comma;
  } cases[] = {
      {0, u"0", u"0"},
      {125000, u"12.5", u"12,5"},
      {-1, u"-0.0001", u"-0,0001"},
      {10000, u"1", u"1"},
      {10500, u"1.05", u"1,05"},
      {-12345678, u"-1234.5678", u"-1234,5678"},
      {std::numeric_limits<int64_t>::max(), u"922337203685477.5807", u"922337203685477,5807"},
      {std::numeric_limits<int64_t>::min(), u"-922337203685477.5808", u"-922337203685477,5808"},
  };
  for (const auto& c : cases) {
    usePointLocale();
    EXPECT_EQ(rt::CurrencyToText(Currency::fromRaw(c.raw)), c.point) << c.raw;
    useCommaLocale();
    EXPECT_EQ(rt::CurrencyToText(Currency::fromRaw(c.raw)), c.comma) << c.raw;
  }
  // IntegerToText gives the same digits in either locale, including the int64 minimum, whose
  // magnitude has no positive int64.
  EXPECT_EQ(rt::IntegerToText(0), u"0");
  EXPECT_EQ(rt::IntegerToText(-32768), u"-32768");
  EXPECT_EQ(rt::IntegerToText(2147483647), u"2147483647");
  EXPECT_EQ(rt::IntegerToText(std::numeric_limits<int64_t>::min()), u"-9223372036854775808");
}

}  // namespace
}  // namespace brelmix
