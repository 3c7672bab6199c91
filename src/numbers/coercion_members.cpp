// clFunc: value coercion — texts, Booleans and numbers with the library's own defaults.
// The rules are in frame/coercion.hpp; the members give the readers' silent
// defaults and show the logical-field warning.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clfunc/Coercion.hpp"
#include "frame/box_flags.hpp"
#include "frame/coercion.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"
#include "numbers/number_formats.hpp"
#include "numbers/split_amount.hpp"

namespace brelmix {

String clfunc::Coercion::NullToDeft(const String& valor) { return detail::MissingMarker(valor); }

String clfunc::Coercion::SToNull(const String& valor) { return detail::MissingMarker(valor); }

String clfunc::Coercion::SetDftValue(const String& valor) { return detail::ZeroToEmpty(valor); }

String clfunc::Coercion::NulltoCero(const String& valor) { return detail::MissingToZero(valor); }

String clfunc::Coercion::ValueToCero(const String& valor) { return detail::BlankToZero(valor); }

String clfunc::Coercion::BoolToString(bool valor) { return detail::BoolDigit(valor); }
int32_t clfunc::Coercion::BoolToLong(bool valor) { return detail::BoolLong(valor); }
int16_t clfunc::Coercion::BoolToInt(bool valor) { return detail::BoolOne(valor); }
bool clfunc::Coercion::IntToBoolean(int32_t valor) { return detail::NonZero(valor); }

// A leading number too large for a Double ("9E999") is not zero: true.
bool clfunc::Coercion::ValueToBoolean(const String& valor) {
  return detail::silent(true, [&] { return detail::LeadingNumberIsTrue(valor); });
}

bool clfunc::Coercion::SiNoToBool(const String& valor) { return detail::YesNo(valor); }

// The system's symbol is asked for each time, which also sets FunSeparador and the working
// text.
double clfunc::Coercion::ValueToDouble(const String& valor, const String& separador) {
  return detail::silent(
      0.0, [&] { return detail::AmountWithSeparator(valor, separador, numbers::FindDecimalSymbol(*amount_, *text_)); });
}

int32_t clfunc::Coercion::ValueToLong(const String& valor) {
  return detail::silent(int32_t{0}, [&] { return detail::LongUpToCeiling(valor); });
}

bool clfunc::Coercion::ValorLogicoValido(const String& valor, const String& campo, bool mostrarMensaje) {
  if (detail::IsLogicalWord(valor)) return true;
  if (mostrarMensaje) MsgBox(detail::LogicalWordAdvice(campo), detail::kBoxWarning, u"Mensaje de Validación");
  return false;
}

}  // namespace brelmix
