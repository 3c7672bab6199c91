// clFunc: durations written as hours and in words (durations.hpp), each member under its own failure regime:
// silent, its own box, or the common report.
#include "brelmix/clfunc/Dates.hpp"
#include "dates/durations.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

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

}  // namespace brelmix
