// Date texts: reading them by the regional settings and writing the short-date and time
// forms.
//
// A text is read in three steps: it is cut into tokens (numbers of up to four digits,
// words, the separators / - . : and blanks), an a.m./p.m. marker and a time are taken off
// its end, and what is left (one to three numbers, or a month name with one or two
// numbers) becomes a day, month and year. Anything that does not fit is not a date; the
// reader never throws.
#include "runtime/date_text.hpp"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "brelmix/Clock.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "runtime/calendar.hpp"
#include "runtime/civil.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::rt {

namespace {

// No date text is longer than this; longer input is rejected before any work.
constexpr size_t kMaxTextLength = 200;
constexpr size_t kMaxTokens = 24;

enum class Kind { Number, Word, Separator };

struct Token {
  Kind kind;
  bool blankBefore;  // one or more blanks stand between this token and the previous one
  int32_t value;     // Number: its value
  int digits;        // Number: how many digits were written
  char16_t sep;      // Separator: the character
  String word;       // Word: lower-cased, accents removed
};

bool isWordChar(char16_t c) {
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;  // accented Latin letters and other scripts
}

// Lower case without accents, so that "MARZO", "Marzo" and "marzó" compare equal and a
// locale's "févr." matches "fevr".
char16_t foldChar(char16_t c) {
  c = LowerChar(c);
  if (c < 0xE0 || c > 0xFF) return c;
  static constexpr char16_t kBase[32] = {
      u'a',      u'a', u'a', u'a', u'a', u'a', u'\u00E6', u'c',       // à á â ã ä å æ ç
      u'e',      u'e', u'e', u'e', u'i', u'i', u'i',      u'i',       // è é ê ë ì í î ï
      u'\u00F0', u'n', u'o', u'o', u'o', u'o', u'o',      u'\u00F7',  // ð ñ ò ó ô õ ö ÷
      u'o',      u'u', u'u', u'u', u'u', u'y', u'\u00FE', u'y'};      // ø ù ú û ü ý þ ÿ
  return kBase[c - 0xE0];
}

String fold(StringView s) {
  String out;
  out.reserve(s.size());
  for (char16_t c : s) out.push_back(foldChar(c));
  while (!out.empty() && (out.back() == u'.' || out.back() == u' ')) out.pop_back();
  return out;
}

bool tokenize(StringView text, std::vector<Token>& tokens) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    bool blank = false;
    while (i < n && IsInputBlank(text[i])) {
      blank = true;
      ++i;
    }
    if (i == n) break;
    if (tokens.size() == kMaxTokens) return false;
    Token t{Kind::Separator, blank && !tokens.empty(), 0, 0, u'\0', {}};
    char16_t c = text[i];
    if (IsDigit(c)) {
      t.kind = Kind::Number;
      while (i < n && IsDigit(text[i])) {
        if (++t.digits > 4) return false;  // no part of a date has more than four digits
        t.value = t.value * 10 + (text[i] - u'0');
        ++i;
      }
    } else if (isWordChar(c)) {
      t.kind = Kind::Word;
      size_t start = i;
      while (i < n && isWordChar(text[i])) ++i;
      t.word = fold(text.substr(start, i - start));
    } else if (c == u'/' || c == u'-' || c == u'.' || c == u':') {
      t.sep = c;
      ++i;
    } else {
      return false;
    }
    tokens.push_back(std::move(t));
  }
  return true;
}

bool isSep(const std::vector<Token>& t, size_t i, char16_t c) { return t[i].kind == Kind::Separator && t[i].sep == c; }
bool isWord(const std::vector<Token>& t, size_t i, StringView w) { return t[i].kind == Kind::Word && t[i].word == w; }

// Takes an a.m./p.m. marker off the end of tokens[0, end): "am", "pm", "a.m.", "p. m."
// (final dot optional). Returns the new end, or end itself when there is no marker.
size_t takeMeridiem(const std::vector<Token>& t, size_t end, bool& pm) {
  size_t i = end;
  if (i > 0 && isSep(t, i - 1, u'.')) --i;
  if (i == 0) return end;
  if (isWord(t, i - 1, u"am") || isWord(t, i - 1, u"pm")) {
    pm = t[i - 1].word == u"pm";
    return i - 1;
  }
  if (!isWord(t, i - 1, u"m")) return end;
  --i;
  if (i > 0 && isSep(t, i - 1, u'.')) --i;
  if (i > 0 && (isWord(t, i - 1, u"a") || isWord(t, i - 1, u"p"))) {
    pm = t[i - 1].word == u"p";
    return i - 1;
  }
  return end;
}

// Takes the time off the end of tokens[0, end): "h:mm", "h:mm:ss", or an hour alone when
// a marker follows. Returns false when the end looks like a time but is not a valid one.
bool takeTime(const std::vector<Token>& t, size_t& end, bool& found, TimeOfDay& out) {
  bool pm = false;
  size_t e = takeMeridiem(t, end, pm);
  const bool meridiem = e != end;
  // Collect "n", "n:n" or "n:n:n" backwards; ':' and the numbers after it touch.
  std::array<int32_t, 3> parts{};
  int count = 0;
  size_t i = e;
  while (i > 0 && t[i - 1].kind == Kind::Number && count < 3) {
    if (t[i - 1].digits > 2) {
      // A year ends the text ("15/03/2024"): no time, unless a marker asked for one.
      if (meridiem || count > 0) return false;
      found = false;
      return true;
    }
    parts[static_cast<size_t>(count++)] = t[i - 1].value;
    --i;
    if (i > 0 && isSep(t, i - 1, u':') && !t[i - 1].blankBefore && !t[i].blankBefore) {
      --i;
      if (i == 0 || t[i - 1].kind != Kind::Number) return false;  // ":30" has no hour
      continue;
    }
    break;
  }
  if (i > 0 && isSep(t, i - 1, u':')) return false;  // too many parts, or blanks around ':'
  if (count == 0 || (count == 1 && !meridiem)) {
    if (meridiem) return false;
    found = false;
    return true;
  }
  if (i > 0 && !t[i].blankBefore) return false;  // the time must stand apart from the date
  // parts[] were collected from the end: seconds last.
  TimeOfDay c;
  c.hour = parts[static_cast<size_t>(count - 1)];
  if (count >= 2) c.minute = parts[static_cast<size_t>(count - 2)];
  if (count == 3) c.second = parts[0];
  if (c.minute > 59 || c.second > 59) return false;
  if (meridiem) {
    if (c.hour > 12) return false;
    c.hour = c.hour % 12 + (pm ? 12 : 0);
  } else if (c.hour > 23) {
    return false;
  }
  out = c;
  found = true;
  end = i;
  return true;
}

// 1..12 when the word is a regional month name or abbreviation, else 0.
int32_t monthFromWord(const String& word) {
  const RegionalSettings& r = platform::regional();
  for (size_t m = 0; m < 12; ++m) {
    for (const String* name : {&r.monthNames[m], &r.monthAbbrevs[m]}) {
      if (name->empty()) continue;
      if (fold(*name) == word) return static_cast<int32_t>(m) + 1;
    }
  }
  return 0;
}

struct Num {
  int32_t value;
  int digits;
};

bool yearLike(Num n) { return n.digits >= 3; }

// A written year: one or two digits are 2000-2029 / 1930-1999, three or four digits stand
// as written and must lie in 100..9999.
bool readYear(Num n, int32_t& year) {
  if (n.digits <= 2) {
    year = FullYear(n.value);
    return true;
  }
  year = n.value;
  return year >= 100 && year <= 9999;
}

int32_t currentYear() { return platform::clock().now().year(); }

bool validDay(int32_t year, int32_t month, int32_t day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= rt::daysInMonth(year, month);
}

// Day and month both given as numbers: the regional order decides, and when that names
// no month (a month above 12) but the other reading does, the other reading is taken, as
// the classic runtime does ("31/12/2024" with month-first settings is 31 December).
bool settleDayMonth(int32_t first, int32_t second, bool dayFirst, int32_t year, CivilDate& out) {
  int32_t day = dayFirst ? first : second;
  int32_t month = dayFirst ? second : first;
  if (month > 12 && day <= 12) std::swap(day, month);
  if (!validDay(year, month, day)) return false;
  out = {year, month, day};
  return true;
}

bool resolveNumbers(const std::vector<Num>& n, CivilDate& out) {
  const DateOrder order = platform::regional().dateOrder;
  const bool dayFirst = order == DateOrder::DayMonthYear;
  if (n.size() == 2) {
    if (yearLike(n[0]) || yearLike(n[1])) {  // a month of a year: its first day
      Num y = yearLike(n[0]) ? n[0] : n[1];
      Num m = yearLike(n[0]) ? n[1] : n[0];
      if (m.digits > 2) return false;
      int32_t year;
      if (!readYear(y, year) || !validDay(year, m.value, 1)) return false;
      out = {year, m.value, 1};
      return true;
    }
    return settleDayMonth(n[0].value, n[1].value, dayFirst, currentYear(), out);
  }
  if (n.size() != 3) return false;
  // A year of three or four digits written first reads year-month-day in any order; with
  // year-first settings a long year written last reads day-first, the library's own form.
  bool yearFirst = yearLike(n[0]) || (order == DateOrder::YearMonthDay && !yearLike(n[2]));
  Num y = yearFirst ? n[0] : n[2];
  Num a = yearFirst ? n[1] : n[0];
  Num b = yearFirst ? n[2] : n[1];
  if (a.digits > 2 || b.digits > 2) return false;
  int32_t year;
  if (!readYear(y, year)) return false;
  // Year first: month then day (a day-month swap still rescues "2024-15-03"). Year last:
  // the regional order, day first when the settings put the year first.
  const bool dayBeforeMonth = !yearFirst && order != DateOrder::MonthDayYear;
  return settleDayMonth(a.value, b.value, dayBeforeMonth, year, out);
}

bool resolveWithMonthName(int32_t month, const std::vector<Num>& n, CivilDate& out) {
  int32_t year = 0, day = 1;
  if (n.size() == 1) {
    if (yearLike(n[0])) {  // "marzo 2024": its first day
      if (!readYear(n[0], year)) return false;
    } else {
      day = n[0].value;
      year = currentYear();
    }
  } else if (n.size() == 2) {
    // The number of three or four digits is the year; else the first is the day (the
    // year with year-first settings).
    bool yearFirst = yearLike(n[0]) || (!yearLike(n[1]) && platform::regional().dateOrder == DateOrder::YearMonthDay);
    Num y = yearFirst ? n[0] : n[1];
    Num d = yearFirst ? n[1] : n[0];
    if (d.digits > 2 || !readYear(y, year)) return false;
    day = d.value;
  } else {
    return false;
  }
  if (!validDay(year, month, day)) return false;
  out = {year, month, day};
  return true;
}

// The date part: items (numbers and at most one month word) apart by blanks, one of the
// separators / - . and, in Spanish texts, the word "de" ("15 de marzo de 2024").
bool readDate(const std::vector<Token>& t, size_t end, CivilDate& out) {
  std::vector<Num> numbers;
  int32_t month = 0;
  size_t i = 0;
  while (i < end) {
    const Token& item = t[i];
    if (item.kind == Kind::Number) {
      numbers.push_back({item.value, item.digits});
    } else if (item.kind == Kind::Word) {
      if (month != 0) return false;
      month = monthFromWord(item.word);
      if (month == 0) return false;
    } else {
      return false;
    }
    ++i;
    if (i == end) break;
    // Between two items: blanks, or one separator, and perhaps the word "de".
    bool sep = false;
    if (t[i].kind == Kind::Separator) {
      if (t[i].sep == u':') return false;
      sep = true;
      ++i;
      // An abbreviation may end with its dot ("15 ene."), also at the very end.
      if (i == end && item.kind == Kind::Word && t[i - 1].sep == u'.') break;
    }
    if (i < end && isWord(t, i, u"de") && t[i].blankBefore) {
      sep = true;
      ++i;
    }
    if (i == end) return false;
    if (!sep && !t[i].blankBefore) return false;
    if (numbers.size() + (month != 0 ? 1 : 0) >= 3) return false;
  }
  if (month != 0) return resolveWithMonthName(month, numbers, out);
  return resolveNumbers(numbers, out);
}

void appendNumber(String& out, int32_t value, int minDigits) {
  AppendDigits(out, static_cast<uint64_t>(value), minDigits);
}

}  // namespace

std::optional<Date> ParseDateText(StringView text) {
  if (text.size() > kMaxTextLength) return std::nullopt;
  std::vector<Token> tokens;
  if (!tokenize(text, tokens) || tokens.empty()) return std::nullopt;

  size_t end = tokens.size();
  bool hasTime = false;
  TimeOfDay time;
  if (!takeTime(tokens, end, hasTime, time)) return std::nullopt;

  if (end == 0) {
    if (!hasTime) return std::nullopt;
    return Date::fromTime(time.hour, time.minute, time.second);
  }
  CivilDate ymd;
  if (!readDate(tokens, end, ymd)) return std::nullopt;
  // Every part has been checked, so the date lies inside the supported range.
  return Date::fromParts(ymd.year, ymd.month, ymd.day, time.hour, time.minute, time.second);
}

bool IsDateText(StringView text) { return ParseDateText(text).has_value(); }

String ShortDateText(Date d) {
  const RegionalSettings& r = platform::regional();
  const CivilDate c = d.civil();
  const int dm = r.shortDateLeadingZeros ? 2 : 1;
  String out;
  out.reserve(10);
  auto day = [&] { appendNumber(out, c.day, dm); };
  auto month = [&] { appendNumber(out, c.month, dm); };
  auto year = [&] { appendNumber(out, c.year, 4); };
  auto sep = [&] { out.push_back(r.dateSeparator); };
  switch (r.dateOrder) {
    case DateOrder::DayMonthYear: day(), sep(), month(), sep(), year(); break;
    case DateOrder::MonthDayYear: month(), sep(), day(), sep(), year(); break;
    case DateOrder::YearMonthDay: year(), sep(), month(), sep(), day(); break;
  }
  return out;
}

String TimeText(Date d) {
  const TimeOfDay t = d.time();
  String out;
  out.reserve(8);
  appendNumber(out, t.hour, 2);
  out.push_back(u':');
  appendNumber(out, t.minute, 2);
  out.push_back(u':');
  appendNumber(out, t.second, 2);
  return out;
}

String DateValueText(Date d) {
  const CivilDate c = d.civil();
  const TimeOfDay t = d.time();
  if (c.year == 1899 && c.month == 12 && c.day == 30) return TimeText(d);
  String out = ShortDateText(d);
  if (t.hour != 0 || t.minute != 0 || t.second != 0) {
    out.push_back(u' ');
    out += TimeText(d);
  }
  return out;
}

}  // namespace brelmix::rt
