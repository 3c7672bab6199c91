// The regional settings seam: the process locale by default, fixed settings when installed.
#include "brelmix/RegionalSettings.hpp"

#include <langinfo.h>
#include <locale.h>

#include <optional>
#include <string>

namespace brelmix {

namespace {

// These are the month names of both fixed settings. fromProcessLocale also starts from them before
// it replaces them.
const std::array<String, 12> kSpanishMonths = {u"enero",      u"febrero", u"marzo",     u"abril",
                                               u"mayo",       u"junio",   u"julio",     u"agosto",
                                               u"septiembre", u"octubre", u"noviembre", u"diciembre"};
const std::array<String, 12> kSpanishAbbrevs = {u"ene", u"feb", u"mar", u"abr", u"may", u"jun",
                                                u"jul", u"ago", u"sep", u"oct", u"nov", u"dic"};

// The two fixed settings share everything except the decimal and grouping symbols.
RegionalSettings spanish(char16_t decimal, char16_t grouping) {
  RegionalSettings r;
  r.decimalSymbol = decimal;
  r.groupingSymbol = grouping;
  r.currencySymbol = u"$";
  r.dateOrder = DateOrder::DayMonthYear;
  r.dateSeparator = u'/';
  r.shortDateLeadingZeros = true;
  r.monthNames = kSpanishMonths;
  r.monthAbbrevs = kSpanishAbbrevs;
  return r;
}

// One UTF-16 unit of a locale text ("" gives the fallback).
char16_t firstUnit(const char* text, char16_t fallback) {
  // A null pointer is treated like an empty text. Only the first UTF-16 unit of the text is kept.
  String s = fromUtf8(text ? text : "");
  return s.empty() ? fallback : s.front();
}

}  // namespace

RegionalSettings RegionalSettings::pointLocale() { return spanish(u'.', u','); }
RegionalSettings RegionalSettings::commaLocale() { return spanish(u',', u'.'); }

RegionalSettings RegionalSettings::fromProcessLocale() {
  // Starting from the point settings means any field the locale scan does not set keeps that
  // value. For example, a date format with no separator keeps "/".
  RegionalSettings r = pointLocale();
  // The empty name takes the locale from the environment, with "C" as the fallback. If both fail,
  // the point settings are returned unchanged.
  locale_t loc = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return r;

  r.decimalSymbol = firstUnit(nl_langinfo_l(RADIXCHAR, loc), u'.');
  // A locale without a grouping symbol (the C locale) groups with "," unless that is its
  // decimal symbol.
  r.groupingSymbol = firstUnit(nl_langinfo_l(THOUSEP, loc), r.decimalSymbol == u',' ? u'.' : u',');
  // The no-break and narrow no-break spaces both become a plain blank.
  if (r.groupingSymbol == u'\u202F' || r.groupingSymbol == u'\u00A0') r.groupingSymbol = u' ';

  // CRNCYSTR starts with "-", "+" or "." to tell where the symbol goes.
  std::string currency = nl_langinfo_l(CRNCYSTR, loc);
  if (!currency.empty() && (currency[0] == '-' || currency[0] == '+' || currency[0] == '.')) currency.erase(0, 1);
  r.currencySymbol = currency.empty() ? String(u"$") : fromUtf8(currency);

  // The short-date order and separator come from the date format ("%d/%m/%Y").
  std::string fmt = nl_langinfo_l(D_FMT, loc);
  std::string order;
  bool separatorSet = false;
  // The bound i + 1 < size makes sure a character follows each "%". The separator is the first
  // literal that comes after at least one date field.
  for (size_t i = 0; i + 1 < fmt.size(); ++i) {
    if (fmt[i] != '%') {
      if (!separatorSet && !order.empty()) {
        r.dateSeparator = static_cast<char16_t>(static_cast<unsigned char>(fmt[i]));
        separatorSet = true;
      }
      continue;
    }
    // "%d.%m.%Y" gives the order "dmy" and the separator ".". "%D" alone adds "mdy" and leaves the
    // separator at its default.
    char c = fmt[++i];
    if (c == 'd' || c == 'e')
      order += 'd';
    else if (c == 'm' || c == 'b' || c == 'B')
      order += 'm';
    else if (c == 'y' || c == 'Y')
      order += 'y';
    else if (c == 'D')
      order += "mdy";
    else if (c == 'F')
      order += "ymd";
  }
  // An order starting with "md" means month first, and one starting with "y" means year first.
  // Anything else, including an empty order, falls back to day first.
  if (order.rfind("md", 0) == 0)
    r.dateOrder = DateOrder::MonthDayYear;
  else if (order.rfind("y", 0) == 0)
    r.dateOrder = DateOrder::YearMonthDay;
  else
    r.dateOrder = DateOrder::DayMonthYear;

  static constexpr nl_item kMon[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                     MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
  static constexpr nl_item kAbMon[] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                       ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
  // The month names are always replaced with the locale's own, even when the rest of the settings
  // came from defaults.
  for (int i = 0; i < 12; ++i) {
    r.monthNames[i] = fromUtf8(nl_langinfo_l(kMon[i], loc));
    r.monthAbbrevs[i] = fromUtf8(nl_langinfo_l(kAbMon[i], loc));
  }
  // The locale is freed only after the last nl_langinfo_l text has been copied, since those texts
  // belong to the locale.
  freelocale(loc);
  return r;
}

namespace {
std::optional<RegionalSettings>& installedSettings() {
  // Installed settings are per thread. Threads that install nothing see the process locale.
  thread_local std::optional<RegionalSettings> settings;
  return settings;
}
}  // namespace

namespace platform {

const RegionalSettings& regional() {
  if (auto& s = installedSettings()) return *s;
  // The process locale is read once, on the first call from a thread with nothing installed.
  static const RegionalSettings process = RegionalSettings::fromProcessLocale();
  return process;
}

void setRegional(const RegionalSettings& settings) { installedSettings() = settings; }
void resetRegional() { installedSettings().reset(); }

}  // namespace platform

}  // namespace brelmix
