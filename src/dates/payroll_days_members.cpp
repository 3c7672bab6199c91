// clFunc: payroll day counts, the range of owed days, working days and payment dates. The
// rules live in payroll_days; these members add the common report (flags 17) or, for the
// payment date, a silent default.
#include "brelmix/Clock.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/clfunc/Dates.hpp"
#include "dates/date_context.hpp"
#include "dates/month_days.hpp"
#include "dates/payroll_days.hpp"
#include "dates/payroll_ids.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/date_text.hpp"

namespace brelmix {

// The period's ends as GetNomRango finds them (today for an identifier too short to name
// a period), but with a month or year that is not digits failing inside the count.
int32_t clfunc::Dates::GetDiasPeriodo(const String& periodo, const String& tipo, const String& fechaIngreso,
                                      const String& fechaRetiro) {
  return detail::reported(u"Get dias periodo", detail::kBoxReport, int32_t{0}, [&] {
    const auto ultimoDia = [](int16_t mes, int16_t anno) { return dates::LastDayOfMonth(Date{}, mes, anno); };
    const auto rango = [&](int16_t extremo) {
      const auto dia = dates::PayrollPeriodDay(periodo, tipo, extremo, ultimoDia);
      return dia ? *dia : platform::clock().now().dateOnly();
    };
    return dates::PayableDays(periodo, tipo, fechaIngreso, fechaRetiro, rango);
  });
}

int32_t clfunc::Dates::GetDiasRestantes(const String& periodo, const String& tipo, const String& fecha,
                                        bool porSubperiodo) {
  return detail::reported(u"get dias rest", detail::kBoxReport, int32_t{0},
                          [&] { return dates::OwedDays(periodo, tipo, fecha, porSubperiodo); });
}

void clfunc::Dates::GetRangoPerRestante(const String& periodo, const String& tipo, const String& fecha,
                                        bool porSubperiodo) {
  detail::reported(u"get rango rest", detail::kBoxReport, false, [&] {
    dates::OwedRange(*context_, periodo, tipo, fecha, porSubperiodo);
    return true;
  });
}

Date clfunc::Dates::CalcFechaPago(Date fechaUltimoPago, const String& periodicidad) {
  return detail::silent(fechaUltimoPago, [&] { return dates::NextPaymentDate(fechaUltimoPago, periodicidad); });
}

int32_t clfunc::Dates::GetDiasLaborales(const String& fechaInicial, const String& fechaFinal) {
  return detail::reported(u"Calc dias laborales", detail::kBoxReport, int32_t{0}, [&] {
    const auto desde = rt::ParseDateText(fechaInicial);
    const auto hasta = rt::ParseDateText(fechaFinal);
    if (!desde || !hasta) raise(errTypeMismatch);
    return dates::CommercialWorkingDays(*desde, *hasta);
  });
}

}  // namespace brelmix
