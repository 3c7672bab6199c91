/*
 * Tests the runtime's text rules: trimming and blank checks that treat only U+0020 as a space,
 * per-unit upper and lower case over Latin, Greek and Cyrillic, the lenient Val reader, the strict
 * locale number reader, and the substring helpers. Val reads a leading number, stops at the first
 * character it cannot use, and returns 0 when there is none. ParseLocaleNumber accepts a whole
 * text or nothing, and IsNumeric reports whether it accepted. LocaleNumber turns rejection into
 * failure 13 and a value beyond the Double range into failure 6. The locale tests depend on the
 * regional settings set through the fixture or platform::setRegional.
 */
#include "runtime/text_rules.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix {
namespace {

using test::failureNumber;

// Converts test text to UTF-8 for gtest failure messages.
std::string u8(StringView s) { return toUtf8(s); }

// Only U+0020 is trimmed. Tabs, CR, LF and no-break spaces stay, and an embedded NUL is kept as
// ordinary text.
TEST(TextRulesTrim, RemovesOnlySpaces) {
  struct Case {
    String text, trim, ltrim, rtrim;
  } cases[] = {
      {u"", u"", u"", u""},
      {u"   ", u"", u"", u""},
      {u"  a b  ", u"a b", u"a b  ", u"  a b"},
      {u"\tx\t", u"\tx\t", u"\tx\t", u"\tx\t"},  // tabs stay
      {u" \r\nx\r\n ", u"\r\nx\r\n", u"\r\nx\r\n ", u" \r\nx\r\n"},
      {u"\u00A0x\u00A0", u"\u00A0x\u00A0", u"\u00A0x\u00A0", u"\u00A0x\u00A0"},  // no-break space stays
      {String(u" a\0b ", 5), String(u"a\0b", 3), String(u"a\0b ", 4), String(u" a\0b", 4)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::Trim(c.text), c.trim) << u8(c.text);
    EXPECT_EQ(rt::LTrim(c.text), c.ltrim) << u8(c.text);
    EXPECT_EQ(rt::RTrim(c.text), c.rtrim) << u8(c.text);
  }
}

// IsBlank matches the trim rule: true for empty text and for text made only of U+0020, false as
// soon as any other unit appears.
TEST(TextRulesTrim, BlankMeansOnlySpaces) {
  EXPECT_TRUE(rt::IsBlank(u""));
  EXPECT_TRUE(rt::IsBlank(u"    "));
  EXPECT_FALSE(rt::IsBlank(u" \t "));
  EXPECT_FALSE(rt::IsBlank(u"\n"));
  EXPECT_FALSE(rt::IsBlank(String(u"\0", 1)));
  EXPECT_FALSE(rt::IsBlank(u"  x"));
}

// Each pair must map both ways, so a letter whose mapping exists in only one direction fails here.
TEST(TextRulesCase, UpperAndLowerCaseWesternGreekAndCyrillic) {
  struct Case {
    String lower, upper;
  } cases[] = {
      {u"año niño", u"AÑO NIÑO"},
      {u"áéíóúüç àèìòù âêîôû ãõ åæøð þ", u"ÁÉÍÓÚÜÇ ÀÈÌÒÙ ÂÊÎÔÛ ÃÕ ÅÆØÐ Þ"},
      {u"ÿ", u"Ÿ"},
      {u"œ š ž ł ő ć ę ğ ŧ", u"Œ Š Ž Ł Ő Ć Ę Ğ Ŧ"},
      {u"αβγδ άέήίόύώ", u"ΑΒΓΔ ΆΈΉΊΌΎΏ"},
      {u"жизнь ёлка ђ", u"ЖИЗНЬ ЁЛКА Ђ"},
      {u"ґ ӂ ӑ", u"Ґ Ӂ Ӑ"},
      {u"123 $%&-_", u"123 $%&-_"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::UCase(c.lower), c.upper) << u8(c.lower);
    EXPECT_EQ(rt::LCase(c.upper), c.lower) << u8(c.upper);
  }
}

TEST(TextRulesCase, LettersWithoutASingleCounterpartStay) {
  // ß and µ have no one-character capital; ÷ and × are not letters.
  EXPECT_EQ(rt::UCase(u"straße µ ÷ × ĸ ŉ"), u"STRAßE µ ÷ × ĸ ŉ");
  // Final sigma uppercases to Σ, but Σ lowercases to the ordinary σ, so the mapping is one-way for
  // this letter.
  EXPECT_EQ(rt::UCase(u"ς"), u"Σ");  // final sigma
  EXPECT_EQ(rt::LCase(u"Σ"), u"σ");
  EXPECT_EQ(rt::UCase(u"ı"), u"I");  // dotless i
  EXPECT_EQ(rt::LCase(u"İ"), u"i");
  // Outside the covered scripts, and broken text, nothing changes.
  const String other = String(u"漢字 ﾃｽﾄ \xD800 \xDC00 ", 11) + String(u"\0", 1) + u"ａｂ";
  // CJK and half-width text, lone surrogate halves, NUL and full-width letters come back unchanged
  // from both.
  EXPECT_EQ(rt::UCase(other), other);
  EXPECT_EQ(rt::LCase(other), other);
}

TEST(TextRulesCase, EveryCapitalLowersBackToItsLetter) {
  // Over the covered blocks, lower(upper(c)) is c for every letter whose capital differs,
  // except the few letters that share a capital with another one.
  for (char32_t c = 0; c < 0x530; ++c) {
    // Only BMP units below 0x530 are visited, which covers the Latin, Greek and Cyrillic blocks
    // tested above.
    const char16_t ch = static_cast<char16_t>(c);
    // These two share a capital with another letter, so LowerChar(UpperChar(c)) returns that other
    // letter.
    if (ch == 0x131 || ch == 0x3C2) continue;  // ı -> I, ς -> Σ
    const char16_t up = rt::UpperChar(ch);
    if (up == ch) continue;
    EXPECT_EQ(rt::LowerChar(up), ch) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(rt::UpperChar(up), up) << std::hex << static_cast<unsigned>(c);  // a capital stays a capital
  }
}

// Val skips spaces, tabs and line feeds anywhere in the number, and accepts one sign, one decimal
// point and an E or D exponent. It stops at the first unusable unit: 3.2.1 stops at the second
// point and gives 3.2, and 12E+ stops before the incomplete exponent and gives 12. The decimal
// point here is '.', so 1,5 reads 1.
TEST(TextRulesVal, ReadsTheLeadingNumber) {
  struct Case {
    String text;
    double value;
  } cases[] = {
      {u"12abc", 12},
      {u"1,5", 1},
      {u"abc", 0},
      {u"  3.75  ", 3.75},
      {u"", 0},
      {u"-", 0},
      {u".", 0},
      {u".5", 0.5},
      {u"-.5", -0.5},
      {u"+7", 7},
      {u"--1", 0},
      {u" 1 2 3", 123},             // blanks anywhere are skipped
      {u"\t-\n 1 2 . 5 x", -12.5},  // tabs and line feeds too
      {u"1\r2", 1},                 // a carriage return is not skipped
      {u"3.2.1", 3.2},
      {u"1e3", 1000},
      {u"1E+3", 1000},
      {u"2.5E-2", 0.025},
      {u"1D2", 100},  // the classic double-precision exponent letter
      {u"1 E 2", 100},
      {u"12E", 12},
      {u"12E+", 12},
      {u"12Ex", 12},
      {u"0.0", 0},
      {u"0,5", 0},
      {u"-0", 0},
      {u"1e-400", 0},  // below the smallest Double
      {u"4.9e-324", 4.9e-324},
      {u"1.7976931348623157E308", 1.7976931348623157e308},
      {u"9007199254740993", 9007199254740992.0},  // halfway: to even
      {u"0.1", 0.1},
      {String(u"12\0"
              u"34",
              5),
       12},                  // an embedded NUL ends the number
      {u"\u0661\u0662", 0},  // Arabic-Indic digits are not digits
      {u"\uFF11\uFF12", 0},  // nor are full-width ones
      {u"5\uFF10", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::Val(c.text), c.value) << u8(c.text);
  // Val drops the sign of a zero result.
  EXPECT_FALSE(std::signbit(rt::Val(u"-0")));
}

// &H and &O read hexadecimal and octal. Up to four hex digits, or octal up to 177777, form a
// 16-bit two's-complement value, so &H8000 is -32768. Five or more digits form a 32-bit one, so
// &H0FFFF is 65535 and &H80000000 is -2147483648. An invalid digit ends the number (&H1G is 1),
// and a sign before the prefix gives 0.
TEST(TextRulesVal, ReadsHexadecimalAndOctal) {
  struct Case {
    String text;
    double value;
  } cases[] = {
      {u"&HFF", 255},
      {u"&hff", 255},
      {u"&H7FFF", 32767},
      {u"&H8000", -32768},  // four digits: a 16-bit value
      {u"&HFFFF", -1},
      {u"&H0FFFF", 65535},  // five digits: a 32-bit value
      {u"&H10000", 65536},
      {u"&H7FFFFFFF", 2147483647},
      {u"&H80000000", -2147483648.0},
      {u"&HFFFFFFFF", -1},
      {u"&H0000000000FF", 255},  // leading zeros do not overflow
      {u" & H 1 F ", 31},
      {u"&H1G", 1},
      {u"&H", 0},
      {u"&", 0},
      {u"&X12", 0},
      {u"&O17", 15},
      {u"&o177777", -1},  // up to 177777: a 16-bit value
      {u"&O77777", 32767},
      {u"&O200000", 65536},
      {u"&O37777777777", -1},
      {u"&O8", 0},
      {u"-&H10", 0},  // no sign before the prefix
  };
  for (const auto& c : cases) EXPECT_EQ(rt::Val(c.text), c.value) << u8(c.text);
}

// Values beyond the Double range raise failure 6 instead of returning infinity, and so does a hex
// or octal value wider than 32 bits. The long texts show that overflow is decided on the full
// digit count, not on a truncated prefix.
TEST(TextRulesVal, BeyondTheDoubleRangeIsOverflow) {
  const String hundredThousandNines(100000, u'9');
  for (const String& text :
       {String(u"1E400"), String(u"-1.8e308"), String(u"1E99999999999999999999"), String(u"&H123456789"),
        String(u"&O40000000000"), hundredThousandNines, u"1" + String(100000, u'0')}) {
    EXPECT_EQ(failureNumber([&] { rt::Val(text); }), 6) << u8(text.substr(0, 40));
  }
}

// Long inputs are read in full, not from a prefix. A tiny value underflows to 0, and a third read
// from 100000 digits equals 1.0/3.0. Likewise, 300 ones with E-299 must give the same double as
// the 21-digit form of 1.111...
TEST(TextRulesVal, VeryLongTextsReadExactly) {
  EXPECT_EQ(rt::Val(String(100000, u'0')), 0.0);
  EXPECT_EQ(rt::Val(u"0." + String(100000, u'0') + u"1"), 0.0);
  EXPECT_EQ(rt::Val(u"0." + String(100000, u'3')), 1.0 / 3.0);
  EXPECT_EQ(rt::Val(u"&H" + String(100000, u'0') + u"1"), 1.0);
  EXPECT_EQ(rt::Val(String(300, u'1') + u"E-299"), rt::Val(u"1.11111111111111111111"));
  EXPECT_EQ(rt::Val(String(100000, u' ') + u"42"), 42.0);
  // A halfway value decided by a digit far beyond the first seventeen.
  EXPECT_EQ(rt::Val(u"9007199254740993." + String(900, u'0') + u"1"), 9007199254740994.0);
  // An exponent too large for any integer type still reads as an underflow to 0, not as an error.
  EXPECT_EQ(rt::Val(u"1E-99999999999999999999"), 0.0);
}

class TextRulesLocaleNumber : public test::PlatformTest {};

struct LocaleCase {
  const char16_t* text;
  std::optional<double> value;  // nullopt: not a locale number
};

// Checks both readers at once. ParseLocaleNumber must give the expected value or nullopt, and
// IsNumeric must be true exactly when a value is expected.
void expectLocaleNumbers(std::initializer_list<LocaleCase> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(rt::ParseLocaleNumber(c.text), c.value) << u8(c.text);
    EXPECT_EQ(rt::IsNumeric(c.text), c.value.has_value()) << u8(c.text);
  }
}

// Under point decimals and comma grouping, grouping commas are skipped anywhere after the first
// digit and before the decimal point. One sign may lead or trail, parentheses mean negative, and
// one currency symbol may come before or after, with spaces. Surrounding tabs and line breaks are
// trimmed. A value beyond the Double range is rejected rather than raised as an overflow.
TEST_F(TextRulesLocaleNumber, PointLocale) {
  expectLocaleNumbers({
      {u"12", 12},
      {u"  12  ", 12},
      {u"\t12\t", 12},
      {u"\r\n12\r\n", 12},
      {u"1.5", 1.5},
      {u".5", 0.5},
      {u"5.", 5},
      {u"1,234.56", 1234.56},
      {u"1,2,3", 123},  // grouping is not checked, only skipped
      {u"1,", 1},
      {u"1,,2", 12},
      {u",1", std::nullopt},
      {u"1.2,3", std::nullopt},  // no grouping after the decimal symbol
      {u"1,5", 15},
      {u"-5", -5},
      {u"+5", 5},
      {u"5-", -5},
      {u"5+", 5},
      {u"(5)", -5},
      {u"( 5 )", -5},
      {u"$5", 5},
      {u"$ -5", -5},
      {u"-$5", -5},
      {u"5$", 5},
      {u"5 $", 5},
      {u"($1,234.50)", -1234.5},
      {u"- 5", -5},
      {u"1.5e3", 1500},
      {u"1.5E-3", 0.0015},
      {u"2D2", 200},
      {u"&HFF", 255},
      {u" &HFFFF ", -1},
      {u"&O17", 15},
      {u"-0", 0},
      {u"1E-400", 0},
      {u"", std::nullopt},
      {u"   ", std::nullopt},
      {u".", std::nullopt},
      {u"-", std::nullopt},
      {u"$", std::nullopt},
      {u"()", std::nullopt},
      {u"abc", std::nullopt},
      {u"12abc", std::nullopt},
      {u"1 2", std::nullopt},
      {u"1.5.2", std::nullopt},
      {u"1e", std::nullopt},
      {u"1e+", std::nullopt},
      {u"--5", std::nullopt},
      {u"-5-", std::nullopt},
      {u"(-5)", std::nullopt},
      {u"(5", std::nullopt},
      {u"5)", std::nullopt},
      {u"$5$", std::nullopt},
      {u"-&HFF", std::nullopt},
      {u"&H", std::nullopt},
      {u"&HFG", std::nullopt},
      {u"12\u00A0", 12},
      {u"\uFF11\uFF12", std::nullopt},
      {u"\u0661", std::nullopt},
      {u"1E400", std::nullopt},  // beyond the Double range
  });
  // An embedded NUL, trailing or inside, makes the text non-numeric; Val, by contrast, stops at
  // it.
  EXPECT_FALSE(rt::IsNumeric(String(u"12\0", 3)));
  EXPECT_FALSE(
      rt::IsNumeric(String(u"1\0"
                           u"2",
                           3)));
}

// With the symbols swapped, the comma is the decimal and a second comma after it is rejected, so
// 1,2,3 fails. A point now groups and cannot start a fraction, so .5 is rejected like ,1 in the
// point locale.
TEST_F(TextRulesLocaleNumber, CommaLocale) {
  useCommaLocale();
  expectLocaleNumbers({
      {u"1,5", 1.5},
      {u"1.5", 15},  // "." groups in this locale
      {u"1.234,56", 1234.56},
      {u"1.234.567", 1234567},
      {u"-1.234,5", -1234.5},
      {u"$ 1.234,56-", -1234.56},
      {u",5", 0.5},
      {u"1,2,3", std::nullopt},
      {u"1,5e2", 150},
      {u".5", std::nullopt},
  });
}

// Without a grouping symbol, a comma is just an unknown character. A multi-character currency
// symbol is matched whole, so $ alone is no longer accepted.
TEST_F(TextRulesLocaleNumber, LocaleWithoutGroupingAndWithAnotherCurrency) {
  RegionalSettings r = RegionalSettings::pointLocale();
  r.groupingSymbol = u'\0';
  r.currencySymbol = u"US$";
  platform::setRegional(r);
  expectLocaleNumbers({
      {u"1234.5", 1234.5},
      {u"1,234.5", std::nullopt},
      {u"US$ 12", 12},
      {u"12 US$", 12},
      {u"-US$12", -12},
      {u"$12", std::nullopt},
      {u"US$", std::nullopt},
  });
  // With DM as currency, a D followed by digits is still an exponent, so 5D2DM reads 500. A D that
  // begins the currency symbol is not an exponent, and a trailing lone D is an incomplete exponent
  // that rejects the text.
  r.currencySymbol = u"DM";
  platform::setRegional(r);
  expectLocaleNumbers({
      {u"5DM", 5},  // a "D" that starts no exponent
      {u"5D2DM", 500},
      {u"5D", std::nullopt},
  });
}

// A space as grouping symbol also lets U+00A0 and U+202F group.
TEST_F(TextRulesLocaleNumber, BlankGroupingAcceptsNoBreakSpaces) {
  RegionalSettings r = RegionalSettings::commaLocale();
  r.groupingSymbol = u' ';
  platform::setRegional(r);
  expectLocaleNumbers({
      {u"1 234,5", 1234.5},
      {u"1\u00A0234,5", 1234.5},
      {u"1\u202F234", 1234},
  });
}

// LocaleNumber is the throwing form. It raises failure 13 for text that is not a locale number,
// and failure 6 for a value beyond the Double range or a hex value wider than 32 bits;
// ParseLocaleNumber would give nullopt for both.
TEST_F(TextRulesLocaleNumber, FailuresOfTheStrictReader) {
  EXPECT_EQ(rt::LocaleNumber(u" 1,234.5 "), 1234.5);
  for (const char16_t* text : {u"", u"abc", u".", u"-", u"$", u"1e"})
    EXPECT_EQ(failureNumber([&] { rt::LocaleNumber(text); }), 13) << u8(text);
  for (const char16_t* text : {u"1E400", u"-1.8E308", u"&H123456789"})
    EXPECT_EQ(failureNumber([&] { rt::LocaleNumber(text); }), 6) << u8(text);
}

// Long texts behave as with Val. 100000 nines are out of range (nullopt from the parser, failure 6
// from LocaleNumber), while long runs of zeros, grouping and fraction digits still read exactly.
TEST_F(TextRulesLocaleNumber, VeryLongTexts) {
  const String nines(100000, u'9');
  EXPECT_EQ(rt::ParseLocaleNumber(nines), std::nullopt);
  EXPECT_EQ(failureNumber([&] { rt::LocaleNumber(nines); }), 6);
  EXPECT_EQ(rt::LocaleNumber(u"0." + String(100000, u'3')), 1.0 / 3.0);
  EXPECT_EQ(rt::LocaleNumber(String(100000, u'0') + u"7"), 7.0);
  String grouped;
  for (int i = 0; i < 20000; ++i) grouped += u"0,";
  EXPECT_EQ(rt::LocaleNumber(grouped + u"5"), 5.0);
  EXPECT_EQ(failureNumber([&] { rt::LocaleNumber(String(100000, u'x')); }), 13);
}

// Left, Right and Mid clamp lengths to the text. Mid counts positions from 1 and returns empty
// when the start lies past the end.
TEST(TextRulesHelpers, LeftRightMid) {
  EXPECT_EQ(rt::Left(u"abcdef", 2), u"ab");
  EXPECT_EQ(rt::Left(u"abc", 0), u"");
  EXPECT_EQ(rt::Left(u"abc", 10), u"abc");
  EXPECT_EQ(rt::Right(u"abcdef", 2), u"ef");
  EXPECT_EQ(rt::Right(u"abc", 0), u"");
  EXPECT_EQ(rt::Right(u"abc", 10), u"abc");
  EXPECT_EQ(rt::Mid(u"abcdef", 2, 3), u"bcd");
  EXPECT_EQ(rt::Mid(u"abcdef", 3), u"cdef");
  EXPECT_EQ(rt::Mid(u"abcdef", 5, 10), u"ef");
  EXPECT_EQ(rt::Mid(u"abcdef", 7), u"");
  EXPECT_EQ(rt::Mid(u"abcdef", 100, 2), u"");
  EXPECT_EQ(rt::Mid(u"abcdef", 1, 0), u"");
  EXPECT_EQ(rt::Mid(String(u"a\0b", 3), 2, 1), String(u"\0", 1));
}

// A negative length or a start position below 1 raises failure 5 instead of being clamped.
TEST(TextRulesHelpers, InvalidPositionsAndLengthsAreFailure5) {
  EXPECT_EQ(failureNumber([] { rt::Left(u"abc", -1); }), 5);
  EXPECT_EQ(failureNumber([] { rt::Right(u"abc", -1); }), 5);
  EXPECT_EQ(failureNumber([] { rt::Mid(u"abc", 0); }), 5);
  EXPECT_EQ(failureNumber([] { rt::Mid(u"abc", -3, 1); }), 5);
  EXPECT_EQ(failureNumber([] { rt::Mid(u"abc", 1, -2); }), 5);
  EXPECT_EQ(failureNumber([] { rt::InStr(u"abc", u"a", 0); }), 5);
}

// InStr returns a 1-based position, or 0 when nothing is found. An empty search text matches at
// the start position, except in empty text, where it gives 0. Replace scans left to right and
// resumes after each replacement, so replacing aa in aaa gives ba. An empty search text leaves the
// text unchanged.
TEST(TextRulesHelpers, InStrAndReplace) {
  EXPECT_EQ(rt::InStr(u"abcabc", u"bc"), 2);
  EXPECT_EQ(rt::InStr(u"abcabc", u"bc", 3), 5);
  EXPECT_EQ(rt::InStr(u"abcabc", u"BC"), 0);  // case-sensitive
  EXPECT_EQ(rt::InStr(u"abc", u"c", 3), 3);
  EXPECT_EQ(rt::InStr(u"abc", u"c", 4), 0);
  EXPECT_EQ(rt::InStr(u"abc", u"", 2), 2);
  EXPECT_EQ(rt::InStr(u"", u""), 0);
  EXPECT_EQ(rt::InStr(u"", u"a"), 0);
  EXPECT_EQ(rt::InStr(String(u"a\0b", 3), String(u"\0", 1)), 2);

  EXPECT_EQ(rt::Replace(u"1.234.5", u".", u","), u"1,234,5");
  EXPECT_EQ(rt::Replace(u"aaa", u"aa", u"b"), u"ba");  // left to right, no overlap
  EXPECT_EQ(rt::Replace(u"abc", u"", u"x"), u"abc");
  EXPECT_EQ(rt::Replace(u"abc", u"b", u""), u"ac");
  EXPECT_EQ(rt::Replace(u"abc", u"B", u"x"), u"abc");
  EXPECT_EQ(rt::Replace(u"", u"a", u"x"), u"");
  EXPECT_EQ(rt::Replace(u"a", u"a", u"xyz"), u"xyz");
}

// Only 0 to 9 count; other Unicode digits, superscripts and the neighbouring ASCII characters do
// not.
TEST(TextRulesHelpers, IsDigitOnlyAsciiDigits) {
  for (char16_t c = u'0'; c <= u'9'; ++c) EXPECT_TRUE(rt::IsDigit(c));
  for (char16_t c : {u'/', u':', u'a', u'\0', u'\u0660', u'\uFF10', u'\u00B2'}) EXPECT_FALSE(rt::IsDigit(c));
}

}  // namespace
}  // namespace brelmix
