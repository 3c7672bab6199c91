#include "dates/payroll_days.hpp"

#include <algorithm>
#include <optional>

#include "dates/month_days.hpp"
#include "dates/payroll_ids.hpp"
#include "dates/period_codes.hpp"
#include "runtime/calendar.hpp"
#include "runtime/date_text.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::dates {

namespace {

// The kind of a day count: trimmed, in its exact case ("q" is none of the kinds, as
// GetNomNextPer compares it), unlike GetNomPeriodo and GetNomRango, which upper-case it.
PayrollKind kindOf(StringView tipo) { return LetterCodeOf<PayrollKind>(rt::Trim(tipo)); }
String subPeriodOf(StringView periodo) { return rt::Mid(periodo, 7, 2); }

Date lastDay(int32_t anno, int32_t mes) { return LastDayOfMonth(Date{}, mes, anno); }

}  // namespace

int32_t SubPeriodDays(StringView periodo, StringView tipo) {
  const PayrollKind k = kindOf(tipo);
  if (k == PayrollKind::Fortnightly) return 15;
  if (k == PayrollKind::TenDays) return 10;
  if (k == PayrollKind::Weekly) {
    const String sub = subPeriodOf(periodo);
    if (sub == u"01" || sub == u"03") return 7;
    if (sub == u"02" || sub == u"04") return 8;
    return 0;
  }
  return 30;
}

int32_t PayableDays(StringView periodo, StringView tipo, StringView fechaIngreso, StringView fechaRetiro,
                    const PeriodEnd& rango) {
  int32_t n = SubPeriodDays(periodo, tipo);
  int64_t antes = 0;
  int64_t despues = 0;
  if (const auto ingreso = rt::ParseDateText(fechaIngreso)) {
    const Date ini = rango(int16_t(PeriodSide::First));
    if (*ingreso > ini) antes = rt::DayDiff(ini, *ingreso);
  }
  if (const auto retiro = rt::ParseDateText(fechaRetiro)) {
    Date fin = rango(int16_t(PeriodSide::Last));
    int32_t ajuste = 0;
    if (fin.day() == 31) {
      fin = fin.addDays(-1);
    } else if (fin.month() == 2 && fin.day() >= 28) {
      ajuste = 30 - fin.day();
    }
    if (*retiro < fin) despues = rt::DayDiff(*retiro, fin) + ajuste;
  }
  if (antes + despues > 0) n = static_cast<int32_t>(std::max<int64_t>(n - (antes + despues), 0));
  return n;
}

int32_t DaysBeforeSubPeriod(StringView periodo, StringView tipo, bool porSubperiodo) {
  const PayrollKind k = kindOf(tipo);
  const bool porSub = porSubperiodo && periodo.size() > 6;
  const String sub = subPeriodOf(periodo);
  if (k == PayrollKind::Fortnightly) return 15;
  if (k == PayrollKind::Weekly) {
    if (!porSub) return 22;
    if (sub == u"02") return 7;
    if (sub == u"03") return 15;
    if (sub == u"04") return 22;
    return 0;
  }
  if (k == PayrollKind::TenDays) {
    if (!porSub) return 20;
    if (sub == u"02") return 10;
    if (sub == u"03") return 20;
    return 0;
  }
  return 0;
}

int32_t OwedDays(StringView periodo, StringView tipo, StringView fecha, bool porSubperiodo) {
  int32_t n = DaysBeforeSubPeriod(periodo, tipo, porSubperiodo);
  if (n == 0) return 0;
  const auto f = rt::ParseDateText(fecha);
  if (f && periodo.size() >= 6) {
    const Date ini = DayOfPeriodMonth(periodo, 1);
    const Date lim = DayOfPeriodMonth(periodo, n);
    if (*f > lim) {
      n = 0;
    } else if (*f > ini) {
      n = static_cast<int32_t>(std::max<int64_t>(n - rt::DayDiff(ini, *f), 0));
    }
  }
  return n;
}

Date NoRangeDate() { return Date::fromParts(1950, 1, 1); }

void OwedRange(detail::DateContext& contexto, StringView periodo, StringView tipo, StringView fecha,
               bool porSubperiodo) {
  Date& ini = contexto.labFecIni;
  Date& fin = contexto.labFecFin;
  const auto noRange = [&] { ini = fin = NoRangeDate(); };
  if (periodo.size() < 6 || (porSubperiodo && periodo.size() < 8)) return noRange();
  ini = DayOfPeriodMonth(periodo, 1);
  // A first sub-period (or an unknown one) has no earlier days: no range, as OwedDays
  // counts none, rather than a range ending where an earlier call left it.
  const int32_t ultimo = DaysBeforeSubPeriod(periodo, tipo, porSubperiodo);
  if (ultimo == 0) return noRange();
  fin = DayOfPeriodMonth(periodo, ultimo);
  if (const auto f = rt::ParseDateText(fecha)) {
    const Date dia = f->dateOnly();
    if (dia > ini && dia <= fin) {
      ini = dia;
    } else if (dia > fin) {
      ini = NoRangeDate();
    }
    if (dia > fin) fin = NoRangeDate();
  }
}

int32_t CommercialWorkingDays(Date fechaInicial, Date fechaFinal) {
  const Date a = fechaInicial.dateOnly();
  const Date b = fechaFinal.dateOnly();
  if (b < a) return 0;
  int32_t finDia = std::min(b.day(), 30);
  if (b.month() == 2 && b == lastDay(b.year(), 2)) finDia = 30;
  const int64_t dias = 360LL * (b.year() - a.year()) + 30LL * (b.month() - a.month()) + finDia - a.day() + 1;
  return static_cast<int32_t>(std::max<int64_t>(dias, 0));
}

Date NextPaymentDate(Date fechaUltimoPago, StringView periodicidad) {
  const int32_t dia = fechaUltimoPago.day();
  const int32_t mes = fechaUltimoPago.month();
  const int32_t anno = fechaUltimoPago.year();
  // Months are added to the 25th so that no day is cut on the way.
  const Date b = Date::fromParts(anno, mes, 25);
  const String p = rt::UCase(rt::Trim(periodicidad));
  Date destino;
  if (p == u"BIMENSUAL") {
    destino = rt::AddMonths(b, mes % 2 == 0 ? 2 : 1);
  } else if (p == u"TRIMESTRAL") {
    destino = rt::AddMonths(b, mes % 3 == 0 ? 3 : (mes % 3 == 1 ? 2 : 1));
  } else if (p == u"SEMESTRAL") {
    if (mes == 6 || mes == 12) {
      destino = rt::AddMonths(b, 6);
    } else {
      destino = Date::fromParts(anno, mes < 6 ? 6 : 12, 25);
    }
  } else if (p == u"ANUAL") {
    destino = rt::AddYears(b, 1);
  } else {
    destino = rt::AddMonths(b, 1);
  }
  const int32_t m = destino.month();
  const int32_t y = destino.year();
  const bool finDeMes = (mes == 2 && dia >= 28) || dia >= 30 || (m == 2 && dia > 28);
  if (finDeMes) return lastDay(y, m);
  return Date::fromParts(y, m, dia);
}

}  // namespace brelmix::dates
