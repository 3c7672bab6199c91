#include "dates/date_setters.hpp"

#include <array>
#include <limits>

#include "brelmix/Error.hpp"
#include "brelmix/Value.hpp"
#include "dates/month_days.hpp"
#include "dates/period_codes.hpp"
#include "runtime/calendar.hpp"
#include "runtime/date_text.hpp"

namespace brelmix::dates {

namespace {

// A Long narrowed to a 16-bit field: failure 6 beyond its range.
int16_t narrow(int32_t n) {
  if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) raise(errOverflow);
  return static_cast<int16_t>(n);
}

// The library's day-first date text day/month/year read back: failure 13 when it names no
// day.
Date dayText(int32_t dia, int32_t mes, int32_t anno) {
  const auto d = rt::DayText(dia, mes, anno);
  if (!d) raise(errTypeMismatch);
  return *d;
}

}  // namespace

void StoreMonthAndYear(detail::DateContext& contexto, int32_t mes, int32_t anno) {
  if (mes != kKeep) contexto.fecMes = narrow(mes);
  if (anno != kKeep) contexto.fecAnno = narrow(anno);
}

void SpanWorkingMonth(detail::DateContext& contexto, bool mesYAnnoDados) {
  if (!mesYAnnoDados) {
    contexto.fecAnno = narrow(contexto.fecInicial.year());
    contexto.fecMes = narrow(contexto.fecInicial.month());
    return;
  }
  if (contexto.fecMes >= kClosingMonth) {
    contexto.fecInicial = dayText(31, 12, contexto.fecAnno);
    contexto.fecFinal = contexto.fecInicial;
    return;
  }
  contexto.fecInicial = FirstDayOfMonth(Date{}, contexto.fecMes, contexto.fecAnno);
  contexto.fecFinal = LastDayOfMonth(Date{}, contexto.fecMes, contexto.fecAnno);
}

void DerivePreviousMonths(detail::DateContext& contexto) {
  if (contexto.fecMes == 1) {
    contexto.fecAnnoAnterior = narrow(contexto.fecAnno - 1);
    contexto.fecMesAnterior = 12;
    contexto.fecMesAntConta = kClosingMonth;
    return;
  }
  contexto.fecAnnoAnterior = contexto.fecAnno;
  contexto.fecMesAnterior = narrow(contexto.fecMes - 1);
  const Date ini = contexto.fecInicial;
  contexto.fecMesAntConta = (ini.day() == 31 && ini.month() == 12) ? int16_t{12} : contexto.fecMesAnterior;
}

void SetPreviousMonth(detail::DateContext& contexto, int32_t mes, int32_t anno, StringView fecha, bool contable) {
  StoreMonthAndYear(contexto, mes, anno);
  if (const auto d = rt::ParseDateText(fecha)) contexto.fecInicial = d->dateOnly();
  contexto.fecMesAnterior = contexto.fecMes;
  contexto.fecAnnoAnterior = contexto.fecAnno;
  if (contexto.fecMes == 1) {
    contexto.fecMesAnterior = contable ? kClosingMonth : int16_t{12};
    contexto.fecAnnoAnterior = narrow(contexto.fecAnno - 1);
  } else if (contable && contexto.fecMes == 12 && contexto.fecInicial.day() == 31) {
    contexto.fecMesAnterior = 12;
  } else {
    contexto.fecMesAnterior = narrow(contexto.fecMes - 1);
  }
}

void MonthsOfPeriods(detail::DateContext& contexto, int16_t perInicial, int16_t perFinal, int16_t anno, int32_t tipo) {
  if (anno != kKeep) contexto.fecAnno = anno;
  int16_t& desde = contexto.perMesInicial;
  int16_t& hasta = contexto.perMesFinal;
  desde = 1;
  hasta = 12;
  switch (CodeOf<PeriodType>(tipo)) {
    case PeriodType::HalfYearly:
      if (perInicial == 2) desde = 7;
      if (perFinal == 1) hasta = 6;
      break;
    case PeriodType::Quarterly:
      if (perInicial >= 1 && perInicial <= 4) desde = narrow(3 * perInicial - 2);
      if (perFinal >= 1 && perFinal <= 3) hasta = narrow(3 * perFinal);
      break;
    case PeriodType::TwoMonthly:
      desde = narrow(2 * perInicial - 1);
      hasta = narrow(2 * perFinal);
      break;
    case PeriodType::Monthly:
      desde = perInicial;
      hasta = perFinal;
      break;
    default: break;
  }
}

Date FirstDateAfter(Date fechaCorte, StringView fechaPropuesta) {
  if (const auto d = rt::ParseDateText(fechaPropuesta)) {
    if (*d >= fechaCorte) return d->dateOnly();
  }
  const int32_t dia = fechaCorte.day();
  const int32_t mes = fechaCorte.month();
  const int32_t anno = fechaCorte.year();
  const auto siguiente = [&] { return fechaCorte.dateOnly().addDays(1); };
  if (mes == 2) return dia >= 28 ? dayText(1, 3, anno) : siguiente();
  if (dia < 30) return siguiente();
  return mes == 12 ? dayText(1, 1, anno + 1) : dayText(1, mes + 1, anno);
}

void ClearMaskedText(Object& control) {
  const String mascara = CStr(control.Invoke(u"Mask", CallKind::PropertyGet, {}));
  const auto put = [&](StringView propiedad, StringView valor) {
    std::array<Value, 1> args{Value(String(valor))};
    control.Invoke(propiedad, CallKind::PropertyLet, args);
  };
  put(u"Mask", u"");
  put(u"Text", u"");
  put(u"Mask", mascara);
}

}  // namespace brelmix::dates
