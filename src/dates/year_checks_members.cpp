// clFunc: a date or a year checked against the application's year (year_checks.hpp).
#include "brelmix/MessageBox.hpp"
#include "brelmix/clfunc/Dates.hpp"
#include "dates/year_checks.hpp"
#include "frame/box_flags.hpp"
#include "runtime/number_format.hpp"

namespace brelmix {

namespace {

constexpr char16_t kValidationTitle[] = u"Mensaje de validación";

String text(int64_t n) { return rt::IntegerToText(n); }

}  // namespace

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

}  // namespace brelmix
