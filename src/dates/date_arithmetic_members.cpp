// clFunc: date arithmetic. Each member runs its rule (date_steps, date_differences,
// month_days, week_dates, year_checks, durations, pause) under its own failure regime:
// silent, its own box, or the common report.
#include "brelmix/Clock.hpp"
#include "brelmix/Events.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/clfunc/Dates.hpp"
#include "dates/date_differences.hpp"
#include "dates/date_steps.hpp"
#include "dates/durations.hpp"
#include "dates/month_days.hpp"
#include "dates/pause.hpp"
#include "dates/week_dates.hpp"
#include "dates/year_checks.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/calendar.hpp"
#include "runtime/number_format.hpp"

namespace brelmix {

namespace {

constexpr char16_t kValidationTitle[] = u"Mensaje de validación";

String text(int64_t n) { return rt::IntegerToText(n); }

}  // namespace

Date clfunc::Dates::FecSumaDias(Date fecha, int16_t dias) {
  return detail::silent(Date{}, [&] { return fecha.addDays(dias); });
}

Date clfunc::Dates::FecSumaMeses(Date fecha, int32_t meses) {
  return detail::silent(Date{}, [&] { return rt::AddMonths(fecha, meses); });
}

// The result so far survives a failure: the zero date when the months themselves leave
// the range (as FecSumaMeses gives), the date meses months on when only the day back does.
Date clfunc::Dates::FecCalcFinal(Date fecha, int32_t meses) {
  Date alcanzada;
  try {
    return dates::TermEnd(fecha, meses, alcanzada);
  } catch (...) {
    return alcanzada;
  }
}

Date clfunc::Dates::FecSumaPeriodo(Date fecha, int16_t dias) {
  return detail::silent(fecha, [&] { return dates::NextPayPeriodDate(fecha, dias); });
}

Date clfunc::Dates::FecCalculaFecHora(Date fecha, int16_t cantidad, bool enHoras) {
  return detail::silent(fecha, [&] { return dates::AddHoursOrDays(fecha, cantidad, enHoras); });
}

int32_t clfunc::Dates::FecDiffDias(Date fecha1, Date fecha2, bool incluirDia) {
  int32_t dias = 0;
  detail::ownBox(u"Error en Calcula Días: ", [&] { dias = dates::DaysBetween(fecha1, fecha2, incluirDia); });
  return dias;
}

int32_t clfunc::Dates::FecDiffAnnos(Date fecha1, Date fecha2) {
  return detail::silent(int32_t{0}, [&] { return dates::YearsBetween(fecha1, fecha2); });
}

int32_t clfunc::Dates::FecCalculaDifHoras(Date fecha1, Date fecha2, bool enDias) {
  int32_t horas = 0;
  detail::ownBox(u"Error en Calcula Horas: ", [&] { horas = dates::HoursBetween(fecha1, fecha2, enDias); });
  return horas;
}

double clfunc::Dates::FecCalculaDifHorasFracc(Date fecha1, Date fecha2) {
  double resultado = 0;
  detail::ownBox(u"Error en Calcula Horas/Fracción: ",
                 [&] { resultado = dates::HoursAndMinutesBetween(fecha1, fecha2); });
  return resultado;
}

String clfunc::Dates::FecCalcVence(Date fecha, const String& plazo, Date fechaDefecto, bool diasCalendario) {
  return detail::reported(u"Fec Calc.Vence", detail::kBoxReport, String(),
                          [&] { return dates::DueDateText(fecha, plazo, fechaDefecto, diasCalendario); });
}

Date clfunc::Dates::FecPrimerDia(Date fecha, int16_t mes, int16_t anno) {
  return detail::reported(u"Primer Dia mes", detail::kBoxReport, fecha,
                          [&] { return dates::FirstDayOfMonth(fecha, mes, anno); });
}

Date clfunc::Dates::FecUltimoDia(Date fecha, int16_t mes, int16_t anno) {
  return detail::reported(u"Ult Dia mes", detail::kBoxReport, fecha,
                          [&] { return dates::LastDayOfMonth(fecha, mes, anno); });
}

int32_t clfunc::Dates::GetMesAnterior(Date fecha) { return dates::PreviousMonth(fecha); }

int32_t clfunc::Dates::GetAnnoAnterior(Date fecha) { return dates::YearOfPreviousMonth(fecha); }

// A failed search reports and gives the date it reached.
Date clfunc::Dates::FechaSemana(int16_t anno, int16_t mes, int16_t semana) {
  Date alcanzada;
  try {
    return dates::WeekDate(anno, mes, semana, alcanzada);
  } catch (...) {
    detail::reportCurrent(u"fecha semana", detail::kBoxReport);
    return alcanzada;
  }
}

Date clfunc::Dates::FecSemanaFc(Date fecha, int32_t semanaActual, int32_t semanaDestino) {
  return detail::reported(u"fec semana FC", detail::kBoxReport, fecha,
                          [&] { return dates::WeeksForward(fecha, semanaActual, semanaDestino); });
}

bool clfunc::Dates::FechaAnnoInicial(Date fecha, int16_t anno, const String& campo, bool mostrar) {
  if (dates::YearNotBefore(fecha, anno)) return true;
  if (mostrar)
    MsgBox(campo + u" no puede ser menor que el 1 de Enero del : " + text(anno), detail::kBoxWarning, kValidationTitle);
  return false;
}

bool clfunc::Dates::FecAnnoActual(int32_t anno, int32_t annoActual, bool mostrar) {
  if (dates::IsCurrentYear(anno, annoActual)) return true;
  if (mostrar)
    MsgBox(
        u"El año '" + text(anno) + u"' ,debe ser igual al período actual '" + text(annoActual) + u"' de la aplicación!",
        detail::kBoxWarning, kValidationTitle);
  return false;
}

Date clfunc::Dates::FecHorasMinutos(Date fecha, const String& hora) {
  return detail::silent(fecha, [&] { return dates::AddDuration(fecha, hora); });
}

double clfunc::Dates::TimeToDouble(const String& hora, const String& separador) {
  return dates::DecimalHours(hora, separador);
}

String clfunc::Dates::GetStringTiempo(int32_t dias) {
  String resultado;
  detail::ownBox(u"Error en función strg tiempo: ", [&] { resultado = dates::DurationInWords(dias); });
  return resultado;
}

// Waits on the clock seam's timer, handing control to the pending events between short
// sleeps.
void clfunc::Dates::FecPausa(double segundos) { dates::Pause(segundos, platform::clock(), platform::pendingEvents()); }

}  // namespace brelmix
