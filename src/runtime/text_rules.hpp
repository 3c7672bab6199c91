#pragma once
// The text rules every member shares: trimming, blank, upper-casing, the leading-number
// value, locale numbers and the numeric test, plus the classic string helpers.
#include <cstdint>
#include <optional>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"

namespace brelmix::rt {

// Removes leading and trailing U+0020 only; tabs and line breaks stay.
String Trim(StringView s);
String LTrim(StringView s);
String RTrim(StringView s);
// Empty after trimming.
bool IsBlank(StringView s);
// The blanks a typed number or date may hold around its parts: space, tab, carriage return,
// line feed and the no-break space.
constexpr bool IsInputBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0';
}

// Upper- and lower-casing by the locale: accented Latin, Greek and Cyrillic letters too.
String UCase(StringView s);
String LCase(StringView s);
char16_t UpperChar(char16_t c);
char16_t LowerChar(char16_t c);

// The leading-number value: blanks, tabs and line feeds anywhere are ignored; a sign,
// digits, "." (always the decimal point) and fraction digits, an exponent E with sign
// and digits; &H and &O read hexadecimal and octal (four digits or fewer give a 16-bit
// value, eight or fewer a 32-bit one, with the sign of their top bit). No number gives 0.
// A value beyond the Double range is failure 6.
double Val(StringView s);

// The text read as a number by the regional settings: blanks around it, a sign (leading,
// trailing or parentheses), the currency symbol, grouping symbols between digits, the
// decimal symbol, an exponent, &H/&O. nullopt when it is not such a number or overflows.
std::optional<double> ParseLocaleNumber(StringView s);
// Same, but a text that is not a locale number is failure 13 and one beyond the Double
// range failure 6.
double LocaleNumber(StringView s);
// A text is numeric when it is a locale number.
bool IsNumeric(StringView s);
// The text read as a locale number straight to Currency, exactly: rounded to four
// decimals with halves to even, never through a Double. Not a locale number is failure
// 13; outside the Currency range, failure 6.
Currency LocaleCurrency(StringView s);

// Classic helpers, positions 1-based as the hosts count them.
String Left(StringView s, int64_t n);                          // n < 0 is failure 5
String Right(StringView s, int64_t n);                         // n < 0 is failure 5
String Mid(StringView s, int64_t start, int64_t length = -1);  // start < 1 is failure 5
// Position (1-based) of what in s from start, 0 when absent; case-sensitive.
int64_t InStr(StringView s, StringView what, int64_t start = 1);
String Replace(StringView s, StringView what, StringView with);
// The ASCII digits 0-9 (inline: the number readers test every character with it).
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The Boolean words a text may hold, in the runtime's English and in Spanish: "True" /
// "Verdadero" and "False" / "Falso", in any case, blanks around them allowed; nullopt for
// any other text.
std::optional<bool> BooleanWord(StringView s);

}  // namespace brelmix::rt
