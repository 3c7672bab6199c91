#pragma once
// The operators and runtime functions of the host family's language over Value, as the
// classic runtime evaluates them. They stand on the library's own rules (coercion, locale
// numbers, format masks, date texts, rounding): a host that evaluates statements (the
// brelmix command-line host) calls these and never a copy of its own.
//
// Example:
//
//   brelmix::platform::setRegional(brelmix::RegionalSettings::commaLocale());
//   brelmix::lang::Add(brelmix::Value(int16_t{1}), brelmix::Value(u"2,5"));   // Double 3.5
//   brelmix::lang::Format(brelmix::Value(1234.5), u"#,##0.00");                // u"1.234,50"
//   brelmix::lang::DateDiff(u"d", brelmix::Date::fromParts(2026, 11, 1),
//                           brelmix::Date::fromParts(2026, 11, 30));            // 29
//   brelmix::lang::Mid(u"Brelmix", 2, 3);                                      // u"rel"
//   brelmix::lang::Round(brelmix::Value(2.5));                                 // Double 2
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "brelmix/Date.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// An array of Values, counted from 0, as Scripting.Dictionary's Keys and Items and the
// language's Array function give it. Its type name is "Variant()".
class BRELMIX_API ValueArray : public Object {
 public:
  ValueArray() = default;
  explicit ValueArray(std::vector<Value> items) : items_(std::move(items)) {}

  // An index outside 0..size-1 is failure 9.
  const Value& at(int64_t index) const;
  void set(int64_t index, Value v);
  const std::vector<Value>& items() const { return items_; }

  String TypeName() const override;

 private:
  std::vector<Value> items_;
};

namespace lang {

// Arithmetic as the classic runtime does it on Variants: Null gives Null; Empty is 0 (or
// "" beside a text); Boolean is an Integer -1/0; a text beside a number is read as a
// locale number (13 when it is not one). The result takes the more precise kind of the
// two (Integer, Long, Double, Currency for + and -; Currency before Double for * ), a
// whole result too large for Integer becomes Long and one too large for Long a Double;
// a Double or Currency result beyond its range is failure 6. Date + number and
// Date - number are dates, Date - Date the days between them. "a" + "b" joins texts.
BRELMIX_API Value Add(const Value& a, const Value& b);
BRELMIX_API Value Subtract(const Value& a, const Value& b);
BRELMIX_API Value Multiply(const Value& a, const Value& b);
// A Double; x / 0 is failure 11 (0 / 0 failure 6, as the classic runtime has it).
BRELMIX_API Value Divide(const Value& a, const Value& b);
// \ and Mod: both sides rounded to Long (halves to even) first; dividing by 0 is 11.
BRELMIX_API Value IntDivide(const Value& a, const Value& b);
BRELMIX_API Value Modulo(const Value& a, const Value& b);
// ^: a Double; 0 ^ negative and negative ^ fraction are failure 5.
BRELMIX_API Value Power(const Value& a, const Value& b);
BRELMIX_API Value Negate(const Value& a);
// &: texts of both sides (Null as ""); Null & Null is Null.
BRELMIX_API Value Concat(const Value& a, const Value& b);

enum class Comparison { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };
// Boolean, or Null beside Null. Texts compare by their characters (binary); a text beside
// a number is read as a locale number (13 when it is not one), beside a date as a date.
BRELMIX_API Value Compare(Comparison op, const Value& a, const Value& b);
// Is: the same object (Nothing Is Nothing); a side that holds no object is failure 424.
BRELMIX_API bool SameObject(const Value& a, const Value& b);

// And, Or, Xor, Not: Boolean on two Booleans, else bitwise on Integer or Long; Null as
// the classic runtime treats it (Null And False is False, Null Or True is True).
BRELMIX_API Value And(const Value& a, const Value& b);
BRELMIX_API Value Or(const Value& a, const Value& b);
BRELMIX_API Value Xor(const Value& a, const Value& b);
BRELMIX_API Value Not(const Value& a);

// Format(value, mask): numbers through the number masks, dates (and texts that are dates
// when the mask is a date mask) through the date masks, with the named formats "General
// Number", "Currency", "Fixed", "Standard", "Percent", "Scientific", "Yes/No",
// "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time". No mask gives the value's own text.
BRELMIX_API String Format(const Value& v, StringView mask = {});
// FormatNumber / FormatCurrency / FormatPercent: decimals (-1 = 2), a leading 0 before
// the point, negatives in parentheses, grouping: each -1 (true), 0 (false) or -2 (the
// regional default: leading zero yes, parentheses no, grouping yes).
BRELMIX_API String FormatNumber(const Value& v, int32_t decimals = -1, int32_t leadingDigit = -2,
                                int32_t parentheses = -2, int32_t grouping = -2);
BRELMIX_API String FormatCurrency(const Value& v, int32_t decimals = -1, int32_t leadingDigit = -2,
                                  int32_t parentheses = -2, int32_t grouping = -2);
BRELMIX_API String FormatPercent(const Value& v, int32_t decimals = -1, int32_t leadingDigit = -2,
                                 int32_t parentheses = -2, int32_t grouping = -2);
// 0 general, 1 long date, 2 short date, 3 long time, 4 short time ("hh:nn").
BRELMIX_API String FormatDateTime(const Value& v, int32_t style = 0);

// Date functions. Intervals: "yyyy" year, "q" quarter, "m" month, "y" "d" "w" day,
// "ww" week, "h" hour, "n" minute, "s" second (any case); another is failure 5.
BRELMIX_API Date DateAdd(StringView interval, double number, Date d);
BRELMIX_API int64_t DateDiff(StringView interval, Date a, Date b, int32_t firstDayOfWeek = 1);
BRELMIX_API Date DateSerial(int32_t year, int32_t month, int32_t day);
BRELMIX_API Date TimeSerial(int32_t hour, int32_t minute, int32_t second);
// 1 = the first day of the week (1 Sunday .. 7 Saturday, as firstDayOfWeek says).
BRELMIX_API int32_t Weekday(Date d, int32_t firstDayOfWeek = 1);
BRELMIX_API String MonthName(int32_t month, bool abbreviate = false);

// Text functions, positions counted from 1.
BRELMIX_API String Left(StringView s, int64_t n);
BRELMIX_API String Right(StringView s, int64_t n);
BRELMIX_API String Mid(StringView s, int64_t start, int64_t length = -1);
// compare 0 binary, 1 text (letters without regard to case).
BRELMIX_API int64_t InStr(int64_t start, StringView s, StringView what, int32_t compare = 0);
BRELMIX_API int64_t InStrRev(StringView s, StringView what, int64_t start = -1, int32_t compare = 0);
BRELMIX_API String Replace(StringView s, StringView what, StringView with, int64_t start = 1, int64_t count = -1,
                           int32_t compare = 0);
BRELMIX_API String Trim(StringView s);
BRELMIX_API String LTrim(StringView s);
BRELMIX_API String RTrim(StringView s);
BRELMIX_API String UCase(StringView s);
BRELMIX_API String LCase(StringView s);
BRELMIX_API String Space(int64_t n);
// n times the first character of `fill` ("" is failure 5).
BRELMIX_API String Repeat(int64_t n, StringView fill);
// Characters of the ANSI code page (Windows-1252) and of UTF-16.
BRELMIX_API String Chr(int32_t code);
BRELMIX_API int32_t Asc(StringView s);
BRELMIX_API String ChrW(int32_t code);
BRELMIX_API int32_t AscW(StringView s);
BRELMIX_API String StrReverse(StringView s);
// compare as in InStr: -1, 0 or 1.
BRELMIX_API int32_t StrComp(StringView a, StringView b, int32_t compare = 0);

// Number functions.
BRELMIX_API double Val(StringView s);
// A number's text with "." for the decimals and a leading blank when not negative.
BRELMIX_API String Str(const Value& v);
BRELMIX_API Value Abs(const Value& v);
BRELMIX_API Value Int(const Value& v);
BRELMIX_API Value Fix(const Value& v);
BRELMIX_API Value Sgn(const Value& v);
// Halves to even; decimals 0..22 (negative is failure 5).
BRELMIX_API Value Round(const Value& v, int32_t decimals = 0);

// Tests and names of kinds.
BRELMIX_API bool IsNumeric(const Value& v);
BRELMIX_API bool IsDate(const Value& v);
BRELMIX_API String TypeName(const Value& v);
// 0 Empty, 1 Null, 2 Integer, 3 Long, 5 Double, 6 Currency, 7 Date, 8 String, 9 Object,
// 11 Boolean, 8204 an array of Variants.
BRELMIX_API int32_t VarType(const Value& v);

// A script's bytes as text: UTF-16 when they start with its byte-order mark (FF FE little
// endian, FE FF big endian; the mark dropped), else UTF-8 (a byte-order mark dropped) when
// they are valid UTF-8, else Windows-1252, the code page the host family saves its scripts in.
BRELMIX_API String ScriptText(std::string_view bytes);

}  // namespace lang

}  // namespace brelmix
