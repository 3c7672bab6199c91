// clFunc: value coercion — texts, Booleans and numbers with the library's own defaults.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {
constexpr char16_t kMissing[] = u"??";  // the library's marker for a missing text
}  // namespace

String clFunc::NullToDeft(const String& valor) { return rt::IsBlank(valor) ? String(kMissing) : valor; }

String clFunc::SToNull(const String& valor) { return NullToDeft(valor); }

String clFunc::SetDftValue(const String& valor) { return rt::Trim(valor) == u"0" ? String() : valor; }

String clFunc::NulltoCero(const String& valor) {
  String t = rt::Trim(valor);
  return t.empty() || t == kMissing ? String(u"0") : valor;
}

String clFunc::ValueToCero(const String& valor) { return rt::IsBlank(valor) ? String(u"0") : valor; }

String clFunc::BoolToString(bool valor) { return valor ? u"1" : u"0"; }
int32_t clFunc::BoolToLong(bool valor) { return valor ? -1 : 0; }
int16_t clFunc::BoolToInt(bool valor) { return valor ? 1 : 0; }
bool clFunc::IntToBoolean(int32_t valor) { return valor != 0; }

bool clFunc::ValueToBoolean(const String& valor) {
  // A leading number too large for a Double ("9E999") is not zero: true.
  return detail::silent(true, [&] { return rt::Val(valor) != 0.0; });
}

bool clFunc::SiNoToBool(const String& valor) { return valor.empty() || rt::UpperChar(valor.front()) != u'N'; }

double clFunc::ValueToDouble(const String& valor, const String& separador) {
  return detail::silent(0.0, [&] {
    String simbolo = SimboloDecSistema();
    String texto = valor.size() > 1 && !separador.empty() ? rt::Replace(valor, separador, simbolo) : valor;
    return rt::ParseLocaleNumber(texto).value_or(0.0);
  });
}

int32_t clFunc::ValueToLong(const String& valor) {
  return detail::silent(int32_t{0}, [&] {
    double numero = rt::IsBlank(valor) ? 0.0 : rt::LocaleNumber(valor);
    return numero <= rt::kLongCeiling ? rt::ToLong(numero) : int32_t{0};
  });
}

bool clFunc::ValorLogicoValido(const String& valor, const String& campo, bool mostrarMensaje) {
  static constexpr StringView kPalabras[] = {u"SI", u"YES", u"S",  u"1",     u"TRUE", u"ENABLED", u"Y",
                                             u"NO", u"NOT", u"N",  u"0",     u"FALSE", u"DISABLED"};
  String palabra = rt::Trim(rt::UCase(valor));
  for (StringView p : kPalabras)
    if (palabra == p) return true;
  if (mostrarMensaje) {
    MsgBox(u"El campo o variable '" + rt::UCase(campo) +
               u"' de tipo LOGICO, solo permite uno de los siguientes valores "
               u"(SI,YES,S,1,TRUE,ENABLED,Y,NO,NOT,N,0,FALSE,DISABLED)\r\n"
               u"Escriba un valor correcto en este campo",
           detail::kBoxWarning, u"Mensaje de Validación");
  }
  return false;
}

}  // namespace brelmix
