// The runtime functions of the host family's language, each a short step over the
// library's own rules: masks (number_format, date_format), date texts, the calendar,
// rounding, the text rules and Windows-1252.
#include <cmath>
#include <string>

#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "runtime/calendar.hpp"
#include "runtime/cp1252.hpp"
#include "runtime/date_format.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

// Indices start at 0. The negative check comes before the unsigned cast, so a negative index
// raises errSubscript instead of wrapping around.
const Value& ValueArray::at(int64_t index) const {
  if (index < 0 || static_cast<uint64_t>(index) >= items_.size()) raise(errSubscript);
  return items_[static_cast<size_t>(index)];
}

void ValueArray::set(int64_t index, Value v) {
  if (index < 0 || static_cast<uint64_t>(index) >= items_.size()) raise(errSubscript);
  items_[static_cast<size_t>(index)] = std::move(v);
}

String ValueArray::TypeName() const { return u"Variant()"; }

namespace lang {

namespace {

// Both sides are upper-cased, so "short date" matches "Short Date".
bool sameWord(StringView a, StringView b) { return rt::UCase(a) == rt::UCase(b); }

// Whether a mask writes a date: it holds a date or time letter outside quotes and escapes.
bool isDateMask(StringView mask) {
  // Skips quoted text and the character after a backslash. An unclosed quote ends the scan with
  // false, so nothing after it counts.
  for (size_t i = 0; i < mask.size(); ++i) {
    const char16_t c = mask[i];
    if (c == u'"') {
      size_t close = mask.find(u'"', i + 1);
      if (close == StringView::npos) return false;
      i = close;
    } else if (c == u'\\') {
      ++i;
    } else if (String(u"dDmMyYhHnNsSwWqQcC").find(c) != String::npos) {
      return true;
    } else if ((c == u'A' || c == u'a') && mask.substr(i).size() >= 3 &&
               (mask[i + 1] == u'/' || mask[i + 1] == u'M' || mask[i + 1] == u'm')) {
      return true;
    }
  }
  return false;
}

// The named formats, as the masks (or functions) they stand for.
struct Named {
  const char16_t* name;
  const char16_t* mask;
};
const Named kNamedNumbers[] = {
    {u"Fixed", u"0.00"},
    {u"Standard", u"#,##0.00"},
    {u"Percent", u"0.00%"},
    {u"Scientific", u"0.00E+00"},
};
const Named kNamedDates[] = {
    {u"Long Date", u"dddddd"},        {u"Medium Date", u"dd-mmm-yy"}, {u"Short Date", u"ddddd"},
    {u"Medium Time", u"hh:nn AM/PM"}, {u"Short Time", u"hh:nn"},
};
// Each pair is split at '|': true gives the word before the bar, false the word after it.
const Named kNamedWords[] = {{u"Yes/No", u"Yes|No"}, {u"True/False", u"True|False"}, {u"On/Off", u"On|Off"}};

// 1 (Sunday) .. 7: the day the week starts on; 0 is the system's (Sunday), others fail 5.
int32_t firstDay(int32_t firstDayOfWeek) {
  // 0 stands for the system setting, taken here as Sunday (1).
  if (firstDayOfWeek == 0) return 1;
  if (firstDayOfWeek < 1 || firstDayOfWeek > 7) raise(errInvalidCall);
  return firstDayOfWeek;
}

// -1 true, 0 false, -2 the default given.
bool tristate(int32_t v, bool regional) {
  // The caller passes the default as `regional`: numberMask passes true for the leading digit and
  // for grouping, and sectioned passes false for parentheses.
  if (v == -2) return regional;
  if (v != -1 && v != 0) raise(errInvalidCall);
  return v == -1;
}

String numberMask(int32_t decimals, int32_t leadingDigit, int32_t grouping) {
  // With decimals 3, leadingDigit -2 and grouping 0 the mask is "0.000". With decimals 0 and
  // grouping -1 it is "#,##0".
  if (decimals == -1) decimals = 2;
  if (decimals < 0 || decimals > 22) raise(errInvalidCall);
  String mask = tristate(grouping, true) ? u"#,##" : u"";
  mask += tristate(leadingDigit, true) ? u"0" : u"#";
  if (decimals > 0) mask += u"." + String(static_cast<size_t>(decimals), u'0');
  return mask;
}

String quoted(StringView text) { return u"\"" + String(text) + u"\""; }

// With parentheses on, a second section is added for negatives: "0.00" becomes "0.00;(0.00)".
String sectioned(const String& positive, int32_t parentheses) {
  return tristate(parentheses, false) ? positive + u";(" + positive + u")" : positive;
}

bool isNumberKind(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Integer:
    case ValueKind::Long:
    case ValueKind::Double:
    case ValueKind::Currency:
    case ValueKind::Boolean: return true;
    default: return false;
  }
}

bool isValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n;
    uint32_t cp;
    if (c < 0x80)
      n = 0, cp = c;
    else if ((c & 0xE0) == 0xC0)
      n = 1, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
      n = 2, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
      n = 3, cp = c & 0x07;
    else
      return false;
    // The continuation bytes must lie at i + 1 .. i + n, so i + n must stay below the size;
    // otherwise the character is cut off.
    if (n > 0 && i + n >= s.size()) return false;
    for (size_t k = 1; k <= n; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      // For C3 A9, cp = (0x03 << 6) | 0x29 = 0xE9. For C0 80, cp = 0, which is below 0x80, so it
      // is rejected below as overlong.
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += n + 1;
  }
  return true;
}

}  // namespace

String Format(const Value& v, StringView mask) {
  // Null and Empty both give the empty text, whatever the mask is.
  if (v.isNull() || v.isEmpty()) return {};
  for (const Named& n : kNamedWords)
    if (sameWord(mask, n.name)) {
      const String words = n.mask;
      const size_t bar = words.find(u'|');
      return CBool(v) ? words.substr(0, bar) : words.substr(bar + 1);
    }
  // These four names are handled by functions rather than by masks.
  if (sameWord(mask, u"General Number")) return rt::DoubleToText(CDbl(v));
  if (sameWord(mask, u"Currency")) return FormatCurrency(v);
  if (sameWord(mask, u"General Date")) return rt::DateValueText(CDate(v));
  if (sameWord(mask, u"Long Time")) return rt::TimeText(CDate(v));
  // own begins as the mask itself and is replaced when the mask names a number or date format;
  // "fixed" becomes "0.00".
  String own(mask);
  for (const Named& n : kNamedNumbers)
    if (sameWord(mask, n.name)) own = n.mask;
  for (const Named& n : kNamedDates)
    if (sameWord(mask, n.name)) own = n.mask;
  const String* text = v.get<String>();
  // An empty mask writes CStr(v).
  if (own.empty()) return CStr(v);
  if (isDateMask(own)) {
    // A text that is not a date (nor a number standing for one) is written as it stands.
    if (text && !rt::IsDateText(*text) && !rt::IsNumeric(*text)) return *text;
    return rt::FormatDate(CDate(v), own);
  }
  // A text that is not numeric comes back unchanged; a numeric text goes through CDbl.
  if (text && !rt::IsNumeric(*text)) return *text;
  return rt::FormatNumber(CDbl(v), own);
}

String FormatNumber(const Value& v, int32_t decimals, int32_t leadingDigit, int32_t parentheses, int32_t grouping) {
  return rt::FormatNumber(CDbl(v), sectioned(numberMask(decimals, leadingDigit, grouping), parentheses));
}

// The currency symbol and a blank before the amount, as the library writes amounts
// ("$ 1.234,50").
String FormatCurrency(const Value& v, int32_t decimals, int32_t leadingDigit, int32_t parentheses, int32_t grouping) {
  // The symbol and its blank are quoted so that mask characters inside the symbol stay literal.
  // With parentheses, sectioned repeats the whole mask, so the negative section carries the symbol
  // too.
  const String mask = quoted(platform::regional().currencySymbol + u" ") + numberMask(decimals, leadingDigit, grouping);
  return rt::FormatNumber(CDbl(v), sectioned(mask, parentheses));
}

String FormatPercent(const Value& v, int32_t decimals, int32_t leadingDigit, int32_t parentheses, int32_t grouping) {
  // The percent sign is added before sectioning, so each section gets it.
  return rt::FormatNumber(CDbl(v), sectioned(numberMask(decimals, leadingDigit, grouping) + u"%", parentheses));
}

// Styles 0 to 4 are the only ones accepted; any other style raises errInvalidCall.
String FormatDateTime(const Value& v, int32_t style) {
  const Date d = CDate(v);
  switch (style) {
    case 0: return rt::DateValueText(d);
    case 1: return rt::FormatDate(d, u"dddddd");
    case 2: return rt::ShortDateText(d);
    case 3: return rt::TimeText(d);
    case 4: return rt::FormatDate(d, u"hh:nn");
    default: raise(errInvalidCall);
  }
}

Date DateAdd(StringView interval, double number, Date d) {
  // Non-finite counts and counts above 1e15 raise errOverflow before the cast to int64_t.
  // Fractions are cut toward zero, so 1.9 months adds one month.
  if (!std::isfinite(number) || std::fabs(number) > 1e15) raise(errOverflow);
  const int64_t n = static_cast<int64_t>(std::trunc(number));
  const String i = rt::UCase(interval);
  if (i == u"YYYY") return rt::AddYears(d, n);
  if (i == u"Q") return rt::AddMonths(d, n * 3);
  if (i == u"M") return rt::AddMonths(d, n);
  // "y", "d" and "w" all add whole days.
  if (i == u"Y" || i == u"D" || i == u"W") return d.addDays(static_cast<double>(n));
  if (i == u"WW") return rt::AddWeeks(d, n);
  if (i == u"H") return rt::AddMinutes(d, n * 60);
  if (i == u"N") return rt::AddMinutes(d, n);
  // Seconds are added as a fraction of a day through addDays.
  if (i == u"S") return d.addDays(static_cast<double>(n) / 86400.0);
  raise(errInvalidCall);
}

int64_t DateDiff(StringView interval, Date a, Date b, int32_t firstDayOfWeek) {
  const String i = rt::UCase(interval);
  // Only the year fields are compared, so 31 December to 1 January counts as 1.
  if (i == u"YYYY") return int64_t{b.year()} - a.year();
  // Each date becomes a count of quarters, year * 4 plus a quarter index of 0 to 3, and the two
  // counts are subtracted.
  if (i == u"Q") return (int64_t{b.year()} * 4 + (b.month() - 1) / 3) - (int64_t{a.year()} * 4 + (a.month() - 1) / 3);
  if (i == u"M") return (int64_t{b.year()} * 12 + b.month()) - (int64_t{a.year()} * 12 + a.month());
  if (i == u"Y" || i == u"D") return rt::DayDiff(a, b);
  // Whole seven-day spans; C++ division cuts toward zero, so -13 days give -1.
  if (i == u"W") return rt::DayDiff(a, b) / 7;
  if (i == u"WW") {
    // The first days of the week crossed from a to b.
    const int64_t offset = Weekday(a, firstDay(firstDayOfWeek)) - 1;
    const int64_t days = rt::DayDiff(a, b) + offset;
    return days >= 0 ? days / 7 : -((-days + 6) / 7);
  }
  if (i == u"H") return rt::HourDiff(a, b);
  if (i == u"N") return rt::MinuteDiff(a, b);
  if (i == u"S") return rt::MinuteDiff(a, b) * 60 + b.second() - a.second();
  raise(errInvalidCall);
}

Date DateSerial(int32_t year, int32_t month, int32_t day) { return rt::BuildDate(year, month, day); }

Date TimeSerial(int32_t hour, int32_t minute, int32_t second) { return Date::fromTime(hour, minute, second); }

int32_t Weekday(Date d, int32_t firstDayOfWeek) {
  const int32_t sundayBased = rt::DayOfWeek(d, rt::WeekStart::Sunday);
  // A Wednesday is 4 counted from Sunday; with weeks opening on Monday (2), (4 - 2 + 7) % 7 + 1 =
  // 3.
  return (sundayBased - firstDay(firstDayOfWeek) + 7) % 7 + 1;
}

String MonthName(int32_t month, bool abbreviate) {
  if (month < 1 || month > 12) raise(errInvalidCall);
  const RegionalSettings& r = platform::regional();
  return abbreviate ? r.monthAbbrevs[static_cast<size_t>(month - 1)] : r.monthNames[static_cast<size_t>(month - 1)];
}

String Left(StringView s, int64_t n) { return rt::Left(s, n); }
String Right(StringView s, int64_t n) { return rt::Right(s, n); }
String Mid(StringView s, int64_t start, int64_t length) {
  // A length of -1 is passed on to rt::Mid; anything below -1 raises errInvalidCall.
  if (length < -1) raise(errInvalidCall);
  return rt::Mid(s, start, length);
}

int64_t InStr(int64_t start, StringView s, StringView what, int32_t compare) {
  if (start < 1 || compare < 0 || compare > 1) raise(errInvalidCall);
  // Text comparison upper-cases both strings before the search.
  if (compare == 1) return rt::InStr(rt::UCase(s), rt::UCase(what), start);
  return rt::InStr(s, what, start);
}

int64_t InStrRev(StringView s, StringView what, int64_t start, int32_t compare) {
  if (start == 0 || start < -1 || compare < 0 || compare > 1) raise(errInvalidCall);
  const String x = compare == 1 ? rt::UCase(s) : String(s);
  const String y = compare == 1 ? rt::UCase(what) : String(what);
  // from is how many leading characters are searched, and a match must end by then. With x
  // "abcabc", y "bc" and start -1, from is 6, rfind starts at 4, finds 4, and the result is 5.
  const size_t from = start == -1 ? x.size() : static_cast<size_t>(start);
  // A start past the end of the text gives 0.
  if (from > x.size() && start != -1) return 0;
  // An empty search text gives from.
  if (y.empty()) return static_cast<int64_t>(from);
  if (y.size() > from) return 0;
  const size_t at = x.rfind(y, from - y.size());
  return at == String::npos ? 0 : static_cast<int64_t>(at) + 1;
}

String Replace(StringView s, StringView what, StringView with, int64_t start, int64_t count, int32_t compare) {
  if (start < 1 || count < -1 || compare < 0 || compare > 1) raise(errInvalidCall);
  // As the classic function: the result starts at `start`.
  const String tail = rt::Mid(s, start);
  if (what.empty() || count == 0) return tail;
  if (count == -1 && compare == 0) return rt::Replace(tail, what, with);
  // Positions found in key are used to copy from tail, so unmatched text keeps its case. This
  // relies on UCase keeping the length unchanged.
  const String key = compare == 1 ? rt::UCase(tail) : tail;
  const String find = compare == 1 ? rt::UCase(what) : String(what);
  String out;
  size_t from = 0;
  int64_t done = 0;
  while (count == -1 || done < count) {
    const size_t at = key.find(find, from);
    if (at == String::npos) break;
    out.append(tail, from, at - from);
    out += with;
    // The search resumes after each match, so matches never overlap: "aa" in "aaa" is replaced
    // once.
    from = at + find.size();
    ++done;
  }
  out.append(tail, from);
  return out;
}

String Trim(StringView s) { return rt::Trim(s); }
String LTrim(StringView s) { return rt::LTrim(s); }
String RTrim(StringView s) { return rt::RTrim(s); }
String UCase(StringView s) { return rt::UCase(s); }
String LCase(StringView s) { return rt::LCase(s); }

String Space(int64_t n) {
  if (n < 0 || n > 0x7FFFFFFF) raise(errInvalidCall);
  return String(static_cast<size_t>(n), u' ');
}

String Repeat(int64_t n, StringView fill) {
  if (n < 0 || n > 0x7FFFFFFF || fill.empty()) raise(errInvalidCall);
  // Only the first character of fill is repeated.
  return String(static_cast<size_t>(n), fill[0]);
}

String Chr(int32_t code) {
  if (code < 0 || code > 255) raise(errInvalidCall);
  // The code is read as one Windows-1252 byte and converted to text.
  const char byte = static_cast<char>(code);
  return rt::FromCp1252(std::string_view(&byte, 1));
}

int32_t Asc(StringView s) {
  if (s.empty()) raise(errInvalidCall);
  // The first character is converted to Windows-1252, and its byte is returned as 0 to 255.
  return static_cast<unsigned char>(rt::ToCp1252(s.substr(0, 1))[0]);
}

String ChrW(int32_t code) {
  if (code < -32768 || code > 65535) raise(errInvalidCall);
  // Negative codes fold into 16 bits: -1 & 0xFFFF gives U+FFFF.
  return String(1, static_cast<char16_t>(code & 0xFFFF));
}

int32_t AscW(StringView s) {
  if (s.empty()) raise(errInvalidCall);
  // The unit is returned as a signed 16-bit value, so U+FFFF gives -1.
  return static_cast<int16_t>(s[0]);
}

String StrReverse(StringView s) { return String(s.rbegin(), s.rend()); }

int32_t StrComp(StringView a, StringView b, int32_t compare) {
  if (compare < 0 || compare > 1) raise(errInvalidCall);
  const String x = compare == 1 ? rt::UCase(a) : String(a);
  const String y = compare == 1 ? rt::UCase(b) : String(b);
  // Compares UTF-16 code units in order.
  return x < y ? -1 : x > y ? 1 : 0;
}

double Val(StringView s) { return rt::Val(s); }

String Str(const Value& v) {
  if (v.isNull()) raise(errInvalidUseOfNull);
  if (!isNumberKind(v) && !v.isEmpty() && v.kind() != ValueKind::Date) raise(errTypeMismatch);
  // The plain text with "." whatever the regional decimal symbol.
  String text = v.kind() == ValueKind::Date ? CStr(v) : CStr(v.kind() == ValueKind::Boolean ? Value(CInt(v)) : v);
  if (v.kind() != ValueKind::Date) {
    // Only non-Date values have the regional decimal symbol changed to '.'.
    const char16_t point = platform::regional().decimalSymbol;
    for (char16_t& c : text)
      if (c == point) c = u'.';
  }
  // A non-negative number gets a leading blank: 5 gives " 5", while -5 stays "-5".
  return !text.empty() && text[0] == u'-' ? text : u" " + text;
}

namespace {

// A value as a number of its own kind (texts become Doubles, Empty an Integer 0).
Value numeric(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return Value(int16_t{0});
    case ValueKind::Boolean: return Value(CInt(v));
    case ValueKind::String: return Value(CDbl(v));
    // An object has no number, so it raises errTypeMismatch.
    case ValueKind::Object: raise(errTypeMismatch);
    default: return v;
  }
}

// Whole part of a number of any kind, toward minus infinity (Int) or toward zero (Fix).
Value wholePart(const Value& v, bool floor) {
  if (v.isNull()) return v;
  const Value n = numeric(v);
  if (const auto* c = n.get<Currency>()) {
    // Integer division cuts toward zero. For -1.5 the result is -1, and for Int the nonzero
    // remainder of a negative value lowers it to -2.
    int64_t units = c->raw() / Currency::kScale;
    if (floor && c->raw() < 0 && c->raw() % Currency::kScale != 0) --units;
    return Value(Currency::fromRaw(units * Currency::kScale));
  }
  if (const auto* d = n.get<double>()) return Value(floor ? std::floor(*d) : std::trunc(*d));
  if (const auto* dt = n.get<Date>()) {
    const double s = dt->serial();
    return Value(Date::fromSerial(floor ? std::floor(s) : std::trunc(s)));
  }
  return n;
}

}  // namespace

Value Abs(const Value& v) {
  if (v.isNull()) return v;
  const Value n = numeric(v);
  switch (n.kind()) {
    case ValueKind::Integer: {
      const int32_t i = *n.get<int16_t>();
      // The absolute value of INT16_MIN does not fit in an Integer, so it comes back as the Long
      // 32768.
      return i == INT16_MIN ? Value(int32_t{32768}) : Value(static_cast<int16_t>(i < 0 ? -i : i));
    }
    case ValueKind::Long: {
      const int64_t l = *n.get<int32_t>();
      // The absolute value of INT32_MIN does not fit in a Long, so it comes back as a Double.
      return l == INT32_MIN ? Value(2147483648.0) : Value(static_cast<int32_t>(l < 0 ? -l : l));
    }
    case ValueKind::Currency: {
      const Currency c = *n.get<Currency>();
      return c.raw() < 0 ? Value(-c) : n;
    }
    case ValueKind::Date: return Value(Date::fromSerial(std::fabs(n.get<Date>()->serial())));
    default: return Value(std::fabs(CDbl(n)));
  }
}

Value Int(const Value& v) { return wholePart(v, true); }
Value Fix(const Value& v) { return wholePart(v, false); }

Value Sgn(const Value& v) {
  if (v.isNull()) return v;
  const Value n = numeric(v);
  // The sign is always returned as an Integer: -1, 0 or 1.
  if (const auto* c = n.get<Currency>()) return Value(static_cast<int16_t>(c->raw() > 0 ? 1 : c->raw() < 0 ? -1 : 0));
  const double d = CDbl(n);
  return Value(static_cast<int16_t>(d > 0 ? 1 : d < 0 ? -1 : 0));
}

Value Round(const Value& v, int32_t decimals) {
  if (v.isNull()) return v;
  // Decimals outside 0 to 22 raise errInvalidCall before the value is touched.
  if (decimals < 0 || decimals > 22) raise(errInvalidCall);
  const Value n = numeric(v);
  switch (n.kind()) {
    case ValueKind::Integer:
    // Integer and Long values have no fraction and are returned unchanged.
    case ValueKind::Long: return n;
    case ValueKind::Currency: return Value(rt::RoundCurrency(*n.get<Currency>(), decimals, true));
    case ValueKind::Date: return Value(Date::fromSerial(rt::RoundHalfEven(n.get<Date>()->serial(), decimals)));
    default: return Value(rt::RoundHalfEven(CDbl(n), decimals));
  }
}

bool IsNumeric(const Value& v) {
  if (const auto* s = v.get<String>()) return rt::IsNumeric(*s);
  // Empty counts as numeric, as do the number kinds, Boolean included.
  return isNumberKind(v) || v.isEmpty();
}

bool IsDate(const Value& v) {
  if (v.kind() == ValueKind::Date) return true;
  if (const auto* s = v.get<String>()) return rt::IsDateText(*s);
  return false;
}

String TypeName(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return u"Empty";
    case ValueKind::Null: return u"Null";
    case ValueKind::Integer: return u"Integer";
    case ValueKind::Long: return u"Long";
    case ValueKind::Double: return u"Double";
    case ValueKind::Currency: return u"Currency";
    case ValueKind::Date: return u"Date";
    case ValueKind::String: return u"String";
    case ValueKind::Boolean: return u"Boolean";
    case ValueKind::Object: break;
  }
  const auto& o = *v.get<std::shared_ptr<Object>>();
  // An empty object reference reads "Nothing".
  return o ? o->TypeName() : String(u"Nothing");
}

int32_t VarType(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return 0;
    case ValueKind::Null: return 1;
    case ValueKind::Integer: return 2;
    case ValueKind::Long: return 3;
    case ValueKind::Double: return 5;
    case ValueKind::Currency: return 6;
    case ValueKind::Date: return 7;
    case ValueKind::String: return 8;
    case ValueKind::Boolean: return 11;
    case ValueKind::Object: break;
  }
  const auto& o = *v.get<std::shared_ptr<Object>>();
  // A ValueArray gives 8204; any other object, or an empty reference, gives 9.
  return dynamic_cast<const ValueArray*>(o.get()) ? 8204 : 9;
}

String ScriptText(std::string_view bytes) {
  // UTF-16 with its byte-order mark (as some editors save "Unicode" text), little or big
  // endian; an odd last byte is a broken character.
  const bool little = bytes.substr(0, 2) == "\xFF\xFE", big = bytes.substr(0, 2) == "\xFE\xFF";
  if (little || big) {
    String text;
    text.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
      // Each pair of bytes becomes one UTF-16 unit in the order the mark named.
      text += static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
    }
    // An odd final byte becomes U+FFFD.
    if (bytes.size() % 2) text += u'\xFFFD';
    return text;
  }
  // A UTF-8 byte-order mark is dropped before the bytes are decoded.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return fromStoredBytes(bytes);
}

}  // namespace lang

String fromStoredBytes(std::string_view bytes) {
  // Bytes that are not valid UTF-8 are read as Windows-1252.
  if (lang::isValidUtf8(bytes)) return fromUtf8(bytes);
  return rt::FromCp1252(bytes);
}

}  // namespace brelmix
