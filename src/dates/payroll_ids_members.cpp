// clFunc: payroll periods ("yyyymm" + sub-period identifiers). The rules live in
// payroll_ids; these members add the common report and, for a period's days, today's
// date and the last day of a month as FecUltimoDia gives it.
#include "brelmix/Clock.hpp"
#include "brelmix/clfunc/Dates.hpp"
#include "dates/payroll_ids.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

int32_t clfunc::Dates::GetNumPeriodos(const String& tipo) { return dates::SubPeriodsPerMonth(tipo); }

// A failure after the "yyyymm" part is written leaves that part as the result.
String clfunc::Dates::GetNomPeriodo(Date fecha, const String& tipo) {
  String mes;
  try {
    mes = dates::PeriodMonth(fecha);
    return mes + dates::SubPeriodOf(fecha.day(), tipo);
  } catch (...) {
    detail::reportCurrent(u"Get Nombre periodo", detail::kBoxReport);
    return mes;
  }
}

String clfunc::Dates::GetNomNextPer(const String& periodo, const String& tipo) {
  return detail::reported(u"Get Nom next per", detail::kBoxReport, String(),
                          [&] { return dates::NextPayrollPeriod(periodo, tipo); });
}

String clfunc::Dates::GetNomPerAnterior(const String& periodo, const String& tipo) {
  return detail::reported(u"Get periodo Ant", detail::kBoxReport, String(),
                          [&] { return dates::PreviousPayrollPeriod(periodo, tipo); });
}

// A too-short identifier answers with today's date, without the time of day, as the date
// context keeps its clock readings. The month's last day comes from FecUltimoDia, which
// reports its own failures (a month 00) and then gives the zero date.
Date clfunc::Dates::GetNomRango(const String& periodo, const String& tipo, int16_t extremo) {
  return detail::reported(u"Get Rango", detail::kBoxReport, Date{}, [&] {
    const auto ultimoDia = [this](int16_t mes, int16_t anno) { return FecUltimoDia(Date{}, mes, anno); };
    const auto dia = dates::PayrollPeriodDay(periodo, tipo, extremo, ultimoDia);
    return dia ? *dia : platform::clock().now().dateOnly();
  });
}

bool clfunc::Dates::PerFindeMes(const String& periodo, const String& tipo) {
  return detail::reported(u"Per Fin de mes", detail::kBoxReport, false,
                          [&] { return dates::IsLastSubPeriod(periodo, tipo); });
}

bool clfunc::Dates::PerCalcFinMes(bool calcular, const String& periodo, const String& tipo) {
  return dates::MonthEndDue(calcular, periodo, tipo);
}

}  // namespace brelmix
