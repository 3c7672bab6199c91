#include "validation/field_validation.hpp"

#include "frame/value_types.hpp"
#include "runtime/code_names.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::validation {

namespace {

constexpr char16_t kNotValid[] = u"El valor que introdujo no es válido para este campo.";

Verdict blankVerdict(StringView valor, StringView campo) {
  if (!rt::IsBlank(valor)) return std::nullopt;
  return Message{twoLines(aboutField(campo, u"' No puede contener un valor NULO o de longitud cero!"), kTypeAgain),
                 kTitleValidation};
}

Verdict numericVerdict(StringView valor, StringView campo) {
  if (rt::IsNumeric(valor)) return std::nullopt;
  return Message{twoLines(kNotValid, aboutField(campo, u"' requiere un valor de tipo NUMERICO!")), kTitleValidation};
}

Verdict dateVerdict(StringView valor, StringView campo) {
  if (rt::IsDateText(rt::Trim(valor))) return std::nullopt;
  return Message{twoLines(kNotValid, aboutField(campo, u"' requiere un valor de tipo FECHA!")), kTitleValidation};
}

// The bounds are written as the plain text of the numbers, with the regional decimal
// symbol.
Verdict boundsVerdict(double x, StringView campo, double minimo, double maximo) {
  if (!(x < minimo || x > maximo)) return std::nullopt;
  String rest = u"' requiere un valor ENTRE ";
  rest += rt::DoubleToText(minimo);
  rest += u" Y ";
  rest += rt::DoubleToText(maximo);
  return Message{twoLines(kNotValid, aboutField(campo, rest)), kTitleOutOfRange};
}

}  // namespace

Verdict rangeRule(StringView valor, StringView campo, double minimo, double maximo) {
  if (Verdict v = blankVerdict(valor, campo)) return v;
  if (Verdict v = numericVerdict(valor, campo)) return v;
  return boundsVerdict(rt::LocaleNumber(valor), campo, minimo, maximo);
}

Verdict lengthRule(StringView valor, StringView campo, int64_t longitud) {
  if (static_cast<int64_t>(valor.size()) >= longitud) return std::nullopt;
  return Message{twoLines(aboutField(campo, u"' contiene un valor de longitud incorrecta !"),
                          u"Escriba un valor correcto en el campo"),
                 kTitleValidation};
}

Verdict longLimitRule(StringView valor, StringView campo) {
  const double x = rt::IsBlank(valor) ? 0.0 : rt::LocaleNumber(valor);
  if (x <= rt::kLongCeiling) return std::nullopt;
  String prompt = u"El valor del campo o variable '";
  prompt += fieldName(campo);
  prompt += u"' excede el máximo permitido para valores tipo entero :";
  prompt += rt::FormatNumber(rt::kLongCeiling, u"#,##0");
  return Message{std::move(prompt), kTitleValidationLower};
}

Verdict nonZeroRule(StringView valor, StringView campo) {
  if (rt::IsBlank(valor)) {
    return Message{twoLines(aboutField(campo, u"' no puede contener un valor NULO o de longitud cero !"), kTypeAgain),
                   kTitleValidation};
  }
  if (rt::Trim(valor) == u"0")
    return Message{twoLines(aboutField(campo, u"' requiere un valor diferente de cero !"), kTypeAgain), kTitleInvalid};
  return std::nullopt;
}

String numberOrZero(StringView valor) {
  if (rt::IsBlank(valor) || !rt::IsNumeric(valor)) return u"0";
  return String(valor);
}

Verdict intervalRule(double desde, double hasta, StringView nombreDesde, StringView nombreHasta) {
  if (hasta >= desde) return std::nullopt;
  if (rt::Trim(nombreDesde) != u"??" && rt::Trim(nombreHasta) != u"??") {
    return Message{twoLines(u"Intervalo de valores incorrecto ! ",
                            rt::UCase(nombreHasta) + u" no puede ser MENOR QUE " + rt::UCase(nombreDesde)),
                   kTitleValidation};
  }
  return Message{u"El valor FINAL del intervalo de valores no puede ser MENOR QUE el valor INICIAL!", kTitleValidation};
}

Verdict listChoiceRule(int32_t indice, StringView lista) {
  if (indice >= 0) return std::nullopt;
  return Message{u"Debe seleccionar un elemento de la lista de '" + rt::UCase(lista) + u"'", kTitleValidation};
}

bool mustValidate(StringView valor, StringView valorOmitido) { return !rt::IsBlank(valor) && valor != valorOmitido; }

Verdict datumRule(StringView valor, StringView campo, int32_t tipoValor) {
  if (Verdict v = blankVerdict(valor, campo)) return v;
  const detail::ValueType tipo = rt::CodeOf<detail::ValueType>(tipoValor);
  if (tipo == detail::ValueType::Number) return numericVerdict(valor, campo);
  if (detail::IsDateType(tipo)) return dateVerdict(valor, campo);
  return std::nullopt;
}

Verdict fieldRule(StringView valor, StringView campo, int32_t tipoValor, int64_t longitud, double minimo,
                  double maximo) {
  if (Verdict v = datumRule(valor, campo, tipoValor)) return v;
  if (Verdict v = lengthRule(valor, campo, longitud)) return v;
  if (rt::CodeOf<detail::ValueType>(tipoValor) == detail::ValueType::Number && minimo <= maximo)
    return boundsVerdict(rt::LocaleNumber(valor), campo, minimo, maximo);
  return std::nullopt;
}

}  // namespace brelmix::validation
