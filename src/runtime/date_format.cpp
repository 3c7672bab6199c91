// Date masks. The mask is read left to right into runs of one letter ("dd", "mmmm",
// "yyyy"); each run writes one part of the date.
#include "runtime/date_format.hpp"

#include <algorithm>
#include <array>

#include "brelmix/RegionalSettings.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::rt {

namespace {

// The regional settings carry month names but no day names; the day names are the
// Spanish ones, the language of the library's texts.
constexpr std::array<const char16_t*, 7> kDayNames = {u"domingo", u"lunes",   u"martes", u"miércoles",
                                                      u"jueves",  u"viernes", u"sábado"};
// Both tables are in Sunday-first order, and run indexes them with weekday() - 1, so weekday() has
// to give 1 to 7 starting at Sunday.
constexpr std::array<const char16_t*, 7> kDayAbbrevs = {u"dom", u"lun", u"mar", u"mié", u"jue", u"vie", u"sáb"};

// The value is cast to unsigned before AppendDigits, so each part passed here must be zero or
// more; minDigits is the least number of digits asked for.
void number(String& out, int64_t value, int minDigits) { AppendDigits(out, static_cast<uint64_t>(value), minDigits); }

// substr stops at the end of s, so a tail shorter than `what` compares unequal and a check near
// the end of the mask is just false.
bool startsWith(StringView s, size_t i, StringView what) { return s.substr(i, what.size()) == what; }

// Length of the AM/PM marker at position i ("AM/PM", "am/pm", "A/P", "a/p"), or 0.
size_t meridiemAt(StringView mask, size_t i) {
  // The match is case-sensitive: in "Am/Pm" no marker is found, 'A' is copied as it stands and the
  // 'm' is read as a run.
  for (StringView m : {StringView(u"AM/PM"), StringView(u"am/pm"), StringView(u"A/P"), StringView(u"a/p")})
    if (startsWith(mask, i, m)) return m.size();
  return 0;
}

// Skips quoted text and escaped characters the same way FormatDate does, so a quoted "AM/PM" does
// not switch the hours to a 12-hour clock.
bool hasMeridiem(StringView mask) {
  bool quoted = false;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == u'"')
      quoted = !quoted;
    else if (!quoted && mask[i] == u'\\')
      ++i;
    else if (!quoted && meridiemAt(mask, i) != 0)
      return true;
  }
  return false;
}

// Splits the date once into its civil and time parts. The only state kept between runs is whether
// the last part written was an hour, which turns a following "m" run into minutes.
class Writer {
 public:
  Writer(Date d, WeekStart start, bool twelveHour)
      : d_(d), c_(d.civil()), t_(d.time()), start_(start), twelveHour_(twelveHour) {}

  // Writes the run of `n` letters `letter`; returns how many letters it used.
  size_t run(char16_t letter, size_t n, String& out) {
    const RegionalSettings& r = platform::regional();
    switch (letter) {
      case u'd':
        // The returned count tells FormatDate how many letters were used. Seven d's are capped at
        // six: the long date is written, and the one 'd' left over starts a new run that writes
        // the day.
        n = std::min<size_t>(n, 6);
        switch (n) {
          case 1: number(out, c_.day, 1); break;
          case 2: number(out, c_.day, 2); break;
          case 3: out += kDayAbbrevs[static_cast<size_t>(d_.weekday() - 1)]; break;
          case 4: out += kDayNames[static_cast<size_t>(d_.weekday() - 1)]; break;
          case 5: out += ShortDateText(d_); break;
          default:
            out += kDayNames[static_cast<size_t>(d_.weekday() - 1)];
            out += u", ";
            number(out, c_.day, 1);
            out += u" de ";
            out += r.monthNames[static_cast<size_t>(c_.month - 1)];
            out += u" de ";
            number(out, c_.year, 4);
            break;
        }
        // Every part except an hour clears the flag, so "hh:mm" writes minutes while "hh dd mm"
        // writes the month.
        afterHour_ = false;
        return n;
      case u'm':
        // After an hour the run is capped at two; otherwise at four. "mmmmm" writes the month name
        // and leaves one 'm', which is then read again as a month number.
        n = std::min<size_t>(n, afterHour_ ? 2 : 4);
        if (afterHour_) {
          number(out, t_.minute, static_cast<int>(n));
        } else if (n <= 2) {
          number(out, c_.month, static_cast<int>(n));
        } else {
          const auto& names = n == 3 ? r.monthAbbrevs : r.monthNames;
          out += names[static_cast<size_t>(c_.month - 1)];
        }
        afterHour_ = false;
        return n;
      case u'y':
        // Four or more y's use four letters, and two or three use two. "yyy" therefore writes the
        // two-digit year, and the leftover 'y' then writes the day of the year.
        if (n >= 4) {
          number(out, c_.year, 4);
          n = 4;
        } else if (n >= 2) {
          number(out, c_.year % 100, 2);
          n = 2;
        } else {
          number(out, DayOfYear(d_), 1);
        }
        afterHour_ = false;
        return n;
      case u'w':
        n = std::min<size_t>(n, 2);
        // A single 'w' counts the day within a week that opens on start_. "ww" counts the week of
        // the year.
        number(out, n == 1 ? DayOfWeek(d_, start_) : WeekOfYear(d_, start_), 1);
        afterHour_ = false;
        return n;
      case u'q':
        // Month 1 to 3 gives 1, and November gives (11 - 1) / 3 + 1 = 4. Only one letter is used,
        // so "qq" writes the quarter twice.
        number(out, (c_.month - 1) / 3 + 1, 1);
        afterHour_ = false;
        return 1;
      case u'h': {
        n = std::min<size_t>(n, 2);
        int32_t h = t_.hour;
        // 0 becomes 12, 12 stays 12 and 13 becomes 1.
        if (twelveHour_) h = h % 12 == 0 ? 12 : h % 12;
        number(out, h, static_cast<int>(n));
        afterHour_ = true;
        return n;
      }
      case u'n':
        n = std::min<size_t>(n, 2);
        number(out, t_.minute, static_cast<int>(n));
        afterHour_ = false;
        return n;
      case u's':
        n = std::min<size_t>(n, 2);
        number(out, t_.second, static_cast<int>(n));
        afterHour_ = false;
        return n;
      case u'c':
        out += DateValueText(d_);
        afterHour_ = false;
        return 1;
      // Returning 0 makes FormatDate copy the character as it was written.
      default: return 0;
    }
  }

  // The letters are taken from the marker as written, so their case follows the mask: at 15:00
  // "am/pm" gives "pm". Hour 12 and later count as PM.
  void meridiem(StringView marker, String& out) const {
    const bool pm = t_.hour >= 12;
    if (marker.size() == 5)
      out += marker.substr(pm ? 3 : 0, 2);  // "AM/PM": "AM" or "PM"
    else
      out += marker.substr(pm ? 2 : 0, 1);  // "A/P": "A" or "P"
  }

 private:
  Date d_;
  CivilDate c_;
  TimeOfDay t_;
  WeekStart start_;
  bool twelveHour_;
  bool afterHour_ = false;  // the last part written was an hour: "m" means minutes
};

}  // namespace

String FormatDate(Date d, StringView mask, WeekStart start) {
  if (mask.empty()) return DateValueText(d);
  // The 12-hour clock is decided once for the whole mask, so an "hh" written before the marker
  // uses it too.
  Writer w(d, start, hasMeridiem(mask));
  const char16_t dateSeparator = platform::regional().dateSeparator;
  String out;
  out.reserve(mask.size() + 8);
  size_t i = 0;
  while (i < mask.size()) {
    const char16_t c = mask[i];
    if (c == u'"') {
      // An unclosed quote makes the rest of the mask literal. i then moves past the end and the
      // loop stops.
      size_t end = mask.find(u'"', i + 1);
      if (end == StringView::npos) end = mask.size();
      out += mask.substr(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    if (c == u'\\') {
      // A backslash at the very end writes nothing.
      if (i + 1 < mask.size()) out.push_back(mask[i + 1]);
      i += 2;
      continue;
    }
    // Markers are tried before letter runs, so the 'm' in "am/pm" is never read as a month or
    // minutes.
    if (size_t len = meridiemAt(mask, i)) {
      w.meridiem(mask.substr(i, len), out);
      i += len;
      continue;
    }
    if (c == u'/') {
      out.push_back(dateSeparator);
      ++i;
      continue;
    }
    // Runs ignore case: "Dd" is one run of two letters.
    const char16_t letter = LowerChar(c);
    size_t n = 1;
    while (i + n < mask.size() && LowerChar(mask[i + n]) == letter) ++n;
    if (size_t used = w.run(letter, n, out)) {
      i += used;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

}  // namespace brelmix::rt
