// clFunc: value coercion — texts, Booleans and numbers with the library's own defaults.
// The rules are in frame/coercion.hpp; the members give the readers' silent
// defaults and show the logical-field warning.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/coercion.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

String clFunc::NullToDeft(const String& valor) { return detail::MissingMarker(valor); }

String clFunc::SToNull(const String& valor) { return detail::MissingMarker(valor); }

String clFunc::SetDftValue(const String& valor) { return detail::ZeroToEmpty(valor); }

String clFunc::NulltoCero(const String& valor) { return detail::MissingToZero(valor); }

String clFunc::ValueToCero(const String& valor) { return detail::BlankToZero(valor); }

String clFunc::BoolToString(bool valor) { return detail::BoolDigit(valor); }
int32_t clFunc::BoolToLong(bool valor) { return detail::BoolLong(valor); }
int16_t clFunc::BoolToInt(bool valor) { return detail::BoolOne(valor); }
bool clFunc::IntToBoolean(int32_t valor) { return detail::NonZero(valor); }

// A leading number too large for a Double ("9E999") is not zero: true.
bool clFunc::ValueToBoolean(const String& valor) {
  return detail::silent(true, [&] { return detail::LeadingNumberIsTrue(valor); });
}

bool clFunc::SiNoToBool(const String& valor) { return detail::YesNo(valor); }

// The system's symbol is asked for each time, which also sets FunSeparador and the working
// text.
double clFunc::ValueToDouble(const String& valor, const String& separador) {
  return detail::silent(0.0, [&] { return detail::AmountWithSeparator(valor, separador, SimboloDecSistema()); });
}

int32_t clFunc::ValueToLong(const String& valor) {
  return detail::silent(int32_t{0}, [&] { return detail::LongUpToCeiling(valor); });
}

bool clFunc::ValorLogicoValido(const String& valor, const String& campo, bool mostrarMensaje) {
  if (detail::IsLogicalWord(valor)) return true;
  if (mostrarMensaje) MsgBox(detail::LogicalWordAdvice(campo), detail::kBoxWarning, u"Mensaje de Validación");
  return false;
}

}  // namespace brelmix
