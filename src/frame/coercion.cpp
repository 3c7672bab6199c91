#include "frame/coercion.hpp"

#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::detail {

namespace {
constexpr char16_t kMissing[] = u"??";  // the library's marker for a missing text
}  // namespace

String MissingMarker(const String& valor) { return rt::IsBlank(valor) ? String(kMissing) : valor; }

String ZeroToEmpty(const String& valor) { return rt::Trim(valor) == u"0" ? String() : valor; }

String MissingToZero(const String& valor) {
  const String t = rt::Trim(valor);
  return t.empty() || t == kMissing ? String(u"0") : valor;
}

String BlankToZero(const String& valor) { return rt::IsBlank(valor) ? String(u"0") : valor; }

String BoolDigit(bool valor) { return valor ? u"1" : u"0"; }
int32_t BoolLong(bool valor) { return valor ? -1 : 0; }
int16_t BoolOne(bool valor) { return valor ? 1 : 0; }
bool NonZero(int32_t valor) { return valor != 0; }

bool LeadingNumberIsTrue(const String& valor) { return rt::Val(valor) != 0.0; }

bool YesNo(const String& valor) { return valor.empty() || rt::UpperChar(valor.front()) != u'N'; }

double AmountWithSeparator(const String& valor, const String& separador, const String& simbolo) {
  const String texto = valor.size() > 1 && !separador.empty() ? rt::Replace(valor, separador, simbolo) : valor;
  return rt::ParseLocaleNumber(texto).value_or(0.0);
}

int32_t LongUpToCeiling(const String& valor) {
  const double numero = rt::IsBlank(valor) ? 0.0 : rt::LocaleNumber(valor);
  return numero <= rt::kLongCeiling ? rt::ToLong(numero) : int32_t{0};
}

bool IsLogicalWord(const String& valor) {
  static constexpr StringView kPalabras[] = {u"SI", u"YES", u"S", u"1", u"TRUE",  u"ENABLED", u"Y",
                                             u"NO", u"NOT", u"N", u"0", u"FALSE", u"DISABLED"};
  const String palabra = rt::Trim(rt::UCase(valor));
  for (StringView p : kPalabras)
    if (palabra == p) return true;
  return false;
}

String LogicalWordAdvice(const String& campo) {
  return u"El campo o variable '" + rt::UCase(campo) +
         u"' de tipo LOGICO, solo permite uno de los siguientes valores "
         u"(SI,YES,S,1,TRUE,ENABLED,Y,NO,NOT,N,0,FALSE,DISABLED)\r\n"
         u"Escriba un valor correcto en este campo";
}

}  // namespace brelmix::detail
