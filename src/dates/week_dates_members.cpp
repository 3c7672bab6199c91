// clFunc: dates of weeks in a month (week_dates.hpp), each member under its own failure regime:
// silent, its own box, or the common report.
#include "brelmix/clfunc/Dates.hpp"
#include "dates/week_dates.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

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

}  // namespace brelmix
