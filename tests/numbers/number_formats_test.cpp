// Number formats as rules: the system decimal symbol, the separator check, texts with
// either separator, split amounts, the number readers and decimals cut without rounding;
// and what the clFunc members add (the separator, split amount and working text they
// keep, the separator check's box, the readers' silent defaults).
#include <gtest/gtest.h>

#include <cmath>

#include "brelmix/clFunc.hpp"
#include "numbers/number_formats.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// The rules read the fixed regional settings of the platform doubles.
using NumberFormatRules = PlatformTest;

TEST_F(NumberFormatRules, SystemDecimalSymbolFollowsTheLocaleAndLeavesTheSample) {
  detail::SplitAmount importe;
  detail::WorkingText trabajo;
  useCommaLocale();
  // Besides returning the symbol, FindDecimalSymbol writes it into importe.funSeparador and leaves
  // the locale's sample text in trabajo.funQuery.
  EXPECT_EQ(numbers::FindDecimalSymbol(importe, trabajo), u",");
  EXPECT_EQ(importe.funSeparador, u",");
  EXPECT_EQ(trabajo.funQuery, u"0,5");
  usePointLocale();
  EXPECT_EQ(numbers::FindDecimalSymbol(importe, trabajo), u".");
  EXPECT_EQ(trabajo.funQuery, u"0.5");

  RegionalSettings other = RegionalSettings::pointLocale();
  other.decimalSymbol = u'·';
  platform::setRegional(other);
  // Preset to "," so the next call is seen overwriting it. The sample "0·5" holds neither "." nor
  // ",", so funSeparador becomes "." as well.
  importe.funSeparador = u",";
  EXPECT_EQ(numbers::FindDecimalSymbol(importe, trabajo), u".");  // neither symbol: the point stays
  EXPECT_EQ(importe.funSeparador, u".");
  EXPECT_EQ(trabajo.funQuery, u"0·5");
}

TEST_F(NumberFormatRules, SeparatorCheckAndItsAdvice) {
  // Before any switch, the fixture's regional settings use the point.
  EXPECT_TRUE(numbers::SystemUsesSeparator(u"."));
  EXPECT_FALSE(numbers::SystemUsesSeparator(u","));
  useCommaLocale();
  EXPECT_TRUE(numbers::SystemUsesSeparator(u","));
  EXPECT_FALSE(numbers::SystemUsesSeparator(u"."));
  // The comparison is exact: " , " does not equal the system's ",".
  EXPECT_FALSE(numbers::SystemUsesSeparator(u" , "));

  const String head =
      u"El formato de Número del sistema No es permitido en TARVIK\r\n"
      u"Cambie el formato en EL PANEL DE CONTROL opción CONFIGURACION REGIONAL-NUMERO Y MONEDA- SEPARDOR DECIMAL\r\n"
      u" El Separador Decimal debe ser : ";
  struct Case {
    const char16_t* separador;
    String advice;
  } cases[] = {
      {u",", head + u"[,] LA COMA  y el Separador de Miles: [.] EL PUNTO"},
      {u" , ", head + u"[,] LA COMA  y el Separador de Miles: [.] EL PUNTO"},  // trimmed to pick the text
      {u".", head + u" [.] EL PUNTO\r\n y el Separador de Miles: [,] LA COMA"},
      {u"x", head + u" [.] EL PUNTO\r\n y el Separador de Miles: [,] LA COMA"},
  };
  // Only a comma, after trimming, gets the comma advice; any other text, "x" included, gets the
  // point advice.
  for (const auto& c : cases) EXPECT_EQ(numbers::SeparatorAdvice(c.separador), c.advice) << toUtf8(c.separador);
}

TEST_F(NumberFormatRules, TextSplittingAtTheFirstSeparator) {
  // Every point and every comma becomes the given separator, so "1.234,56" turns into "1,234,56".
  // An empty separator removes them, and "1.2.3" gives "123".
  EXPECT_EQ(numbers::ReplaceDecimalSeparator(u"1.234,56", u","), u"1,234,56");
  EXPECT_EQ(numbers::ReplaceDecimalSeparator(u"1,5", u"."), u"1.5");
  EXPECT_EQ(numbers::ReplaceDecimalSeparator(u"15", u"."), u"15");
  EXPECT_EQ(numbers::ReplaceDecimalSeparator(u"1.2.3", u""), u"123");

  struct Case {
    String in, sinDecimales, valor, decimales;
  } cases[] = {
      {u"12,50", u"12", u"12", u"50"},   {u"1.234,5", u"1", u"1", u"234,5"},
      {u"", u"0", u"0", u"0"},           {u"  ", u"0", u"0", u"0"},
      {u"12.", u"12", u"12", u""},       {u"75", u"75", u"75", u"0"},
      {u" 3.25 ", u" 3", u" 3", u"25 "}, {u".5", u"", u"", u"5"},
  };
  // Both cut at the first point or comma, so "1.234,5" gives "1" and "234,5". Blank text gives "0"
  // for every part, and a text without a separator gives decimals "0". ".5" leaves an empty
  // integer part, and " 3.25 " keeps its blanks on both sides.
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.in));
    EXPECT_EQ(numbers::IntegerPart(c.in), c.sinDecimales);
    // A fresh SplitAmount for each case, so no earlier split can show through.
    detail::SplitAmount importe;
    numbers::SplitDecimals(importe, c.in);
    EXPECT_EQ(importe.funValor, c.valor);
    EXPECT_EQ(importe.funDecimales, c.decimales);
  }
}

TEST_F(NumberFormatRules, NumericTestRefusesExponents) {
  struct Case {
    String in;
    bool point, comma;
  } cases[] = {
      {u"1E5", false, false}, {u" 12 ", true, true}, {u"", false, false},     {u"   ", false, false},
      {u"1.5", true, true},   {u"1,5", true, true},  {u"abc", false, false},  {u"-3", true, true},
      {u"1e5", false, false}, {u"$ 5", true, true},  {u"5 kg", false, false},
  };
  for (const auto& c : cases) {
    usePointLocale();
    // Every case answers alike under both locales: exponents and trailing words are refused, a
    // leading "$" is accepted, and both "1.5" and "1,5" pass.
    EXPECT_EQ(numbers::IsPlainNumber(c.in), c.point) << toUtf8(c.in);
    useCommaLocale();
    EXPECT_EQ(numbers::IsPlainNumber(c.in), c.comma) << toUtf8(c.in) << " comma";
  }
}

TEST_F(NumberFormatRules, NumberInTextKeepsDigitsAndTheSeparator) {
  struct Case {
    String in, sep;
    double point, comma;
  } cases[] = {
      {u"Valor: 1.5 kg", u".", 1.5, 15},
      {u"abc", u".", 0, 0},
      {u"", u".", 0, 0},
      {u"$ 1,234", u",", 1234, 1.234},
      {u"12", u"", 12, 12},
      {u"x1.2.3", u".", 0, 123},
      {u"7 %", u".", 7, 7},
      {u"-4", u".", -4, -4},
  };
  for (const auto& c : cases) {
    usePointLocale();
    // The kept digits and separator are then read by the locale. "Valor: 1.5 kg" keeps "1.5",
    // which is 1.5 under the point but 15 under the comma, where the point groups digits. "x1.2.3"
    // keeps "1.2.3", which reads as 0 under the point and 123 under the comma.
    EXPECT_DOUBLE_EQ(numbers::NumberInText(c.in, c.sep), c.point) << toUtf8(c.in);
    useCommaLocale();
    EXPECT_DOUBLE_EQ(numbers::NumberInText(c.in, c.sep), c.comma) << toUtf8(c.in) << " comma";
  }
  // Without a separator to compare with, a text holding a non-digit cannot be read.
  EXPECT_EQ(failureNumber([] { numbers::NumberInText(u"1 2", u""); }), errInvalidCall);
}

TEST_F(NumberFormatRules, LongOfDigitsKeepsOnlyDigits) {
  struct Case {
    String in;
    int32_t expected;
  } cases[] = {
      {u"NIT 800.123", 800123},
      {u"3000000000", 0},
      {u"12.7", 13},
      {u"", 0},
      {u"abc", 0},
      {u"-5", -5},
      {u" 2147000000 ", 2147000000},
      {u"2147000001", 0},
      {u"1E3", 13},
      {u"Cédula № 79-456", 79456},
  };
  // Texts that IsPlainNumber accepts are read and rounded, so "12.7" gives 13. Any other text
  // keeps only its digits: "1E3" gives 13, "NIT 800.123" gives 800123, and the minus in "79-456"
  // is dropped. A positive result above 2147000000 comes back as 0 without a failure.
  for (const auto& c : cases) EXPECT_EQ(numbers::LongOfDigits(c.in), c.expected) << toUtf8(c.in);
  useCommaLocale();
  // The comma is the decimal mark here, so "12,7" rounds to 13.
  EXPECT_EQ(numbers::LongOfDigits(u"12,7"), 13);
  EXPECT_EQ(numbers::LongOfDigits(u"12.7"), 127);  // the point groups digits in this locale
  // A plain number below the Long range overflows.
  EXPECT_EQ(failureNumber([] { numbers::LongOfDigits(u"-3000000000"); }), errOverflow);
}

TEST_F(NumberFormatRules, TruncationCutsWithoutRounding) {
  struct Case {
    double in;
    int16_t nDec;
    double expected;
  } cases[] = {
      {12.3456, 2, 12.34},
      {12.3456, 0, 12},
      {-1.999, 1, -1.9},
      {7, 2, 7},
      {12.3456, -3, 12},
      {0.99, 0, 0},
      {-0.5, 0, 0},
      {12.3456, 9, 12.3456},
      {1.5e-5, 5, 0.00001},
      {1.5e-5, 2, 0},
      {1.23456789e20, 2, 1.23456789e20},
  };
  for (const auto& c : cases) {
    // A negative nDec cuts like 0, so 12.3456 at -3 gives 12. Cutting goes toward zero: -1.999 at
    // 1 gives -1.9, and -0.5 at 0 gives 0.
    EXPECT_DOUBLE_EQ(numbers::TruncateDecimals(c.in, c.nDec), c.expected) << c.in << " " << c.nDec;
    // A Currency holds about ±9.2e14, so only the smaller inputs are also checked as amounts.
    if (std::fabs(c.in) < 1e14) {
      EXPECT_EQ(numbers::TruncateDecimals(Currency::fromDouble(c.in), c.nDec), Currency::fromDouble(c.expected))
          << c.in << " " << c.nDec;
    }
  }
  // INT64_MIN is -922337203685477.5808. Keeping two decimals drops the last two raw digits, 08,
  // toward zero, giving raw INT64_MIN + 8.
  EXPECT_EQ(numbers::TruncateDecimals(Currency::fromRaw(INT64_MIN), 2), Currency::fromRaw(INT64_MIN + 8));
  // At 0 decimals, all four raw decimal digits of INT64_MAX, 5807, are dropped.
  EXPECT_EQ(numbers::TruncateDecimals(Currency::fromRaw(INT64_MAX), 0), Currency::fromRaw(INT64_MAX - 5807));
  useCommaLocale();
  EXPECT_DOUBLE_EQ(numbers::TruncateDecimals(3.14159, 3), 3.141);
  // NaN passes through as NaN.
  EXPECT_TRUE(std::isnan(numbers::TruncateDecimals(NAN, 2)));
}

// The result is the plain text (15 significant digits) read back, also when no decimal is
// cut; under a decimal symbol that is neither "." nor "," that text holds no separator
// and nothing is cut.
TEST_F(NumberFormatRules, TruncationReadsThePlainTextBack) {
  struct Case {
    double in;
    int16_t nDec;
    double expected;
  } cases[] = {{0.1 + 0.2, 2, 0.3}, {2.0 / 3.0, 20, 0.666666666666667}, {2.0 / 3.0, 2, 0.66}};
  for (bool comma : {false, true}) {
    comma ? useCommaLocale() : usePointLocale();
    for (const auto& c : cases)
      EXPECT_EQ(numbers::TruncateDecimals(c.in, c.nDec), c.expected)
          << c.in << " " << c.nDec << (comma ? " comma" : "");
  }
  RegionalSettings other = RegionalSettings::pointLocale();
  other.decimalSymbol = u'·';
  platform::setRegional(other);
  // Raw 123456 is 12.3456, and it comes back uncut.
  EXPECT_EQ(numbers::TruncateDecimals(Currency::fromRaw(123456), 2), Currency::fromRaw(123456));
  EXPECT_EQ(numbers::TruncateDecimals(12.3456, 2), 12.3456);
  EXPECT_EQ(numbers::TruncateDecimals(0.1 + 0.2, 2), 0.3);
}

class NumberFormatsTest : public PlatformTest {
 protected:
  // A fresh clFunc for each test, so its kept separator, split amount and working text carry
  // nothing over between tests.
  clFunc f;
};

TEST_F(NumberFormatsTest, SystemDecimalSymbolIsKeptWithItsSample) {
  useCommaLocale();
  // Preset to "." so SimboloDecSistema is seen replacing the kept separator with the locale's ",".
  f.FunSeparador(u".");
  EXPECT_EQ(f.SimboloDecSistema(), u",");
  EXPECT_EQ(f.FunSeparador(), u",");
  EXPECT_EQ(f.FunQuery(), u"0,5");
}

// The check leaves the working text empty and, when it fails, tells the user with a stop
// box.
TEST_F(NumberFormatsTest, NumberFormatOkShowsItsAdviceWhenTheSymbolDiffers) {
  // Filled before each check so that its clearing to empty can be seen.
  f.FunQuery(u"scratch");
  EXPECT_TRUE(f.NumberFormatOk(u"."));
  EXPECT_EQ(f.FunQuery(), u"");
  EXPECT_TRUE(box->shown.empty());
  f.FunQuery(u"scratch");
  EXPECT_FALSE(f.NumberFormatOk(u","));
  EXPECT_EQ(f.FunQuery(), u"");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, numbers::SeparatorAdvice(u","));
  // The prompt is the same advice text that SeparatorAdvice builds for the separator passed in.
  EXPECT_EQ(box->shown[0].flags, 16);
  EXPECT_EQ(box->shown[0].title, u"Sepador decimal Incorrecto");
}

TEST_F(NumberFormatsTest, SplitAmountIsKept) {
  // The split is kept in FunValor and FunDecimales by the rule of SplitDecimals; blank text leaves
  // "0" in both.
  f.NumeroSeparaDec(u"1.234,5");
  EXPECT_EQ(f.FunValor(), u"1");
  EXPECT_EQ(f.FunDecimales(), u"234,5");
  f.NumeroSeparaDec(u"  ");
  EXPECT_EQ(f.FunValor(), u"0");
  EXPECT_EQ(f.FunDecimales(), u"0");
}

// The readers that can fail answer their defaults without a message.
TEST_F(NumberFormatsTest, FailingReadersGiveTheirDefaults) {
  // These inputs raise errInvalidCall in NumberInText and errOverflow in LongOfDigits, but here
  // they give 0 and show no box.
  EXPECT_EQ(f.ConvertToNumber(u"1 2", u""), 0.0);
  EXPECT_EQ(f.NumeroSinLetras(u"-3000000000"), 0);
  EXPECT_EQ(f.ConvertToNumber(u"Valor: 1.5 kg", u"."), 1.5);
  EXPECT_EQ(f.NumeroSinLetras(u"NIT 800.123"), 800123);
  EXPECT_TRUE(box->shown.empty());
}

}  // namespace
}  // namespace brelmix::test

namespace brelmix::test {
namespace {

class HostileInputTest : public PlatformTest {
 protected:
  clFunc f;
};

// Texts a user or a file may hand over: none may crash or escape as a failure, and the
// number readers must give their documented defaults.
TEST_F(HostileInputTest, NumberAndCoercionMembersKeepTheirDefaults) {
  const String digits(100000, u'9');
  // The length 4 is given so that both NULs stay inside the text instead of ending it.
  const String nuls(
      u"1\0\0"
      "2",
      4);
  const String foreign = u"٣٤٥ 𝟙𝟚 ５";  // Arabic-Indic, mathematical and full-width digits
  const String longDecimal = u"0." + String(50000, u'5');
  for (const String& s : {digits, nuls, foreign, longDecimal, String(u"1E999999"), String(u"&HFFFFFFFFFFFF")}) {
    // Only the first 20 characters go into the trace, since some inputs run to 100000.
    SCOPED_TRACE(toUtf8(s.substr(0, 20)));
    for (bool comma : {false, true}) {
      comma ? useCommaLocale() : usePointLocale();
      EXPECT_NO_THROW(f.ValueToBoolean(s));
      EXPECT_NO_THROW(f.ValueToDouble(s, u"."));
      EXPECT_NO_THROW(f.ConvertToNumber(s, u"."));
      EXPECT_NO_THROW(f.NumeroSeparaDec(s));
      EXPECT_NO_THROW(f.ValorLogicoValido(s, s, false));
      const int32_t asLong = f.ValueToLong(s);
      // The result stays in the Long range and never rises above 2147000000, the ceiling
      // LongOfDigits also keeps.
      EXPECT_GE(asLong, -2147483647 - 1);
      EXPECT_LE(asLong, 2147000000);
    }
  }
  usePointLocale();
  // A hundred thousand nines lie far beyond that ceiling, so both readers answer 0.
  EXPECT_EQ(f.ValueToLong(digits), 0);
  EXPECT_EQ(f.NumeroSinLetras(digits), 0);
  EXPECT_EQ(f.NumeroSinLetras(foreign), 0);  // only the digits 0 to 9 count
  // The NULs are dropped and the digits 1 and 2 are kept.
  EXPECT_EQ(f.NumeroSinLetras(nuls), 12);
  // Fifty thousand fives after "0." read as the Double nearest to 5/9.
  EXPECT_DOUBLE_EQ(f.ConvertToNumber(longDecimal, u"."), 0.5555555555555556);
  // The integer part comes back whole, all 100000 digits.
  EXPECT_EQ(f.NumeroSinDecimales(digits + u"." + digits), digits);
}

TEST_F(HostileInputTest, CurrencyAndDoubleExtremesComeBackUnchanged) {
  struct Case {
    int16_t nDec;
    int64_t raw;  // INT64_MAX is 922337203685477.5807
  } cases[] = {{-32768, INT64_MAX - 5807}, {0, INT64_MAX - 5807}, {2, INT64_MAX - 7}, {32767, INT64_MAX}};
  for (const auto& c : cases) {
    // An nDec of -32768 cuts like 0 and drops .5807, 2 drops the final 07, and 32767 keeps all
    // four decimals.
    EXPECT_EQ(f.TruncarDec(Currency::fromRaw(INT64_MAX), c.nDec).raw(), c.raw) << c.nDec;
    EXPECT_DOUBLE_EQ(f.TruncarDecDbl(1.7976931348623157e308, c.nDec), 1.7976931348623157e308);
  }
  // The smallest negative subnormal cuts to zero at 2 decimals but is kept at 32767.
  EXPECT_EQ(f.TruncarDecDbl(-4.9e-324, 2), 0.0);
  EXPECT_EQ(f.TruncarDecDbl(-4.9e-324, 32767), -4.9e-324);
  EXPECT_TRUE(std::isinf(f.TruncarDecDbl(INFINITY, 2)));
}

}  // namespace
}  // namespace brelmix::test
