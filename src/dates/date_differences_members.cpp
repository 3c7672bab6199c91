// clFunc: differences between two dates in days, years and hours (date_differences.hpp), each member under its own
// failure regime: silent, its own box, or the common report.
#include "brelmix/clfunc/Dates.hpp"
#include "dates/date_differences.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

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

}  // namespace brelmix
