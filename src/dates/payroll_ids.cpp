// Payroll period identifiers: the period of a date, the next and previous identifiers, and
// their first and last days.
#include "dates/payroll_ids.hpp"

#include "brelmix/Error.hpp"
#include "dates/period_codes.hpp"
#include "runtime/calendar.hpp"
#include "runtime/date_format.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::dates {

namespace {

// Year or month characters of an identifier as a number: digits only (blanks around
// them aside), else failure 13.
int32_t digitsOf(StringView part) {
  const String t = rt::Trim(part);
  if (t.empty()) raise(errTypeMismatch);
  int32_t n = 0;
  for (char16_t c : t) {
    if (!rt::IsDigit(c)) raise(errTypeMismatch);
    n = n * 10 + (c - u'0');
  }
  return n;
}

// The day d of the month of an identifier; failure 13 when no such day exists.
Date dayOf(int32_t d, int32_t mes, int32_t anno) {
  const auto fecha = rt::DayText(d, mes, anno);
  if (!fecha) raise(errTypeMismatch);
  return *fecha;
}

// The first identifier of the month after periodo's.
String firstOfNextMonth(StringView periodo) {
  int32_t y = digitsOf(rt::Mid(periodo, 1, 4));
  int32_t m = digitsOf(rt::Mid(periodo, 5, 2));
  if (m == 12) {
    m = 1;
    ++y;
  } else {
    ++m;
  }
  return rt::IntegerToText(y) + MonthDigits(static_cast<int16_t>(m)) + u"01";
}

}  // namespace

int32_t SubPeriodsPerMonth(StringView tipo) {
  const PayrollKind k = LetterCodeOf<PayrollKind>(rt::Trim(tipo));
  if (k == PayrollKind::Fortnightly) return 2;
  if (k == PayrollKind::Weekly) return 4;
  if (k == PayrollKind::TenDays) return 3;
  return 1;
}

String MonthDigits(int16_t mes) { return rt::FormatNumber(mes, u"00"); }

String PeriodMonth(Date fecha) { return rt::FormatDate(fecha, u"yyyymm"); }

String SubPeriodOf(int32_t dia, StringView tipo) {
  const PayrollKind k = LetterCodeOf<PayrollKind>(rt::UCase(rt::Trim(tipo)));
  if (k == PayrollKind::Fortnightly) return dia <= 15 ? u"01" : u"02";
  if (k == PayrollKind::Weekly) return dia <= 7 ? u"01" : dia <= 15 ? u"02" : dia <= 22 ? u"03" : u"04";
  if (k == PayrollKind::TenDays) return dia <= 10 ? u"01" : dia <= 20 ? u"02" : u"03";
  if (k == PayrollKind::Monthly) return u"01";
  return String();
}

String NextPayrollPeriod(StringView periodo, StringView tipo) {
  if (periodo.size() < 6) return String();
  const PayrollKind k = LetterCodeOf<PayrollKind>(rt::Trim(tipo));
  const String s = rt::Right(periodo, 2);
  const String mes = rt::Left(periodo, 6);
  if (k == PayrollKind::Fortnightly) return s == u"02" ? firstOfNextMonth(periodo) : mes + u"02";
  if (k == PayrollKind::Weekly) {
    if (s == u"01") return mes + u"02";
    if (s == u"02") return mes + u"03";
    if (s == u"03") return mes + u"04";
    return firstOfNextMonth(periodo);
  }
  if (k == PayrollKind::TenDays) {
    if (s == u"01") return mes + u"02";
    if (s == u"02") return mes + u"03";
    return firstOfNextMonth(periodo);
  }
  return firstOfNextMonth(periodo);
}

String PreviousPayrollPeriod(StringView periodo, StringView tipo) {
  if (periodo.size() < 6) return String();
  const PayrollKind k = LetterCodeOf<PayrollKind>(rt::Trim(tipo));
  const String s = rt::Right(rt::Trim(periodo), 2);
  const String mes = rt::Left(periodo, 6);
  if (k == PayrollKind::Fortnightly) {
    if (s == u"02") return mes + u"01";
  } else if (k == PayrollKind::Weekly) {
    if (s == u"02") return mes + u"01";
    if (s == u"03") return mes + u"02";
    if (s == u"04") return mes + u"03";
  } else if (k == PayrollKind::TenDays) {
    if (s == u"02") return mes + u"01";
    if (s == u"03") return mes + u"02";
  }
  return String();
}

std::optional<Date> PayrollPeriodDay(StringView periodo, StringView tipo, int16_t extremo, const LastDayOf& ultimoDia) {
  const String p = rt::Trim(periodo);
  if (p.size() < 6) return std::nullopt;
  const int32_t mes = digitsOf(rt::Mid(p, 5, 2));
  const int32_t anno = digitsOf(rt::Mid(p, 1, 4));
  const PayrollKind k = LetterCodeOf<PayrollKind>(rt::UCase(rt::Trim(tipo)));
  auto ultimo = [&] { return ultimoDia(static_cast<int16_t>(mes), static_cast<int16_t>(anno)); };
  if ((k == PayrollKind::TenDays || k == PayrollKind::Fortnightly || k == PayrollKind::Weekly) && p.size() != 8)
    return CodeOf<PeriodSide>(extremo) == PeriodSide::First ? dayOf(1, mes, anno) : ultimo();
  const String s = rt::Mid(p, 7, 2);
  if (CodeOf<PeriodSide>(extremo) == PeriodSide::First) {
    int32_t d = 1;
    if (k == PayrollKind::Fortnightly)
      d = s == u"01" ? 1 : 16;
    else if (k == PayrollKind::Weekly)
      d = s == u"01" ? 1 : s == u"02" ? 8 : s == u"03" ? 16 : 23;
    else if (k == PayrollKind::TenDays)
      d = s == u"01" ? 1 : s == u"02" ? 11 : 21;
    return dayOf(d, mes, anno);
  }
  int32_t d = 0;  // 0: the month's last day
  if (k == PayrollKind::Fortnightly)
    d = s == u"01" ? 15 : 0;
  else if (k == PayrollKind::Weekly)
    d = s == u"01" ? 7 : s == u"02" ? 15 : s == u"03" ? 22 : 0;
  else if (k == PayrollKind::TenDays)
    d = s == u"01" ? 10 : s == u"02" ? 20 : 0;
  return d == 0 ? ultimo() : dayOf(d, mes, anno);
}

bool IsLastSubPeriod(StringView periodo, StringView tipo) {
  if (periodo.size() < 6) return false;
  const PayrollKind k = LetterCodeOf<PayrollKind>(rt::Trim(tipo));
  const String s = rt::Right(rt::Trim(periodo), 2);
  if (k == PayrollKind::Fortnightly) return s == u"02";
  if (k == PayrollKind::Weekly) return s == u"04";
  if (k == PayrollKind::TenDays) return s == u"03";
  return true;
}

bool MonthEndDue(bool calcular, StringView periodo, StringView tipo) {
  if (!calcular) return false;
  if (LetterCodeOf<PayrollKind>(rt::Trim(tipo)) == PayrollKind::Monthly) return false;
  return IsLastSubPeriod(periodo, tipo);
}

Date DayOfPeriodMonth(StringView periodo, int32_t dia) {
  return dayOf(dia, digitsOf(rt::Mid(periodo, 5, 2)), digitsOf(rt::Mid(periodo, 1, 4)));
}

}  // namespace brelmix::dates
