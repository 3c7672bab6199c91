#include "numbers/number_formats.hpp"

#include <cmath>

#include "brelmix/Error.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::numbers {

namespace {

// Position (1-based) of the first "." in an amount text, else of the first ",", else 0.
int64_t separatorPosition(StringView valor) {
  int64_t p = rt::InStr(valor, u".");
  return p != 0 ? p : rt::InStr(valor, u",");
}

String digitsOnly(StringView valor) {
  String digits;
  for (char16_t c : valor)
    if (rt::IsDigit(c)) digits += c;
  return digits;
}

// The locale text of an amount is cut at its first "." or ","; under a decimal symbol
// that is neither, the text holds no separator and reads back whole.
bool localeTextIsCut() {
  const char16_t decimal = platform::regional().decimalSymbol;
  return decimal == u'.' || decimal == u',';
}

}  // namespace

String FindDecimalSymbol(detail::SplitAmount& importe, detail::WorkingText& trabajo) {
  String& separador = importe.funSeparador;
  String& muestra = trabajo.funQuery;
  separador = u".";
  muestra = rt::FormatNumber(0.5, u"###0.0");
  for (char16_t c : muestra) {
    if (c == u',' || c == u'.') {
      separador = String(1, c);
      break;
    }
  }
  return separador;
}

bool SystemUsesSeparator(const String& separador) {
  return rt::InStr(rt::FormatNumber(1, u"####.0"), separador) != 0 &&
         rt::InStr(rt::FormatNumber(1, u"$ ####.0"), separador) != 0;
}

String SeparatorAdvice(const String& separador) {
  const bool coma = rt::Trim(separador) == u",";
  String prompt = u"El formato de Número del sistema No es permitido en TARVIK\r\n";
  prompt +=
      u"Cambie el formato en EL PANEL DE CONTROL opción CONFIGURACION REGIONAL-NUMERO Y MONEDA- "
      u"SEPARDOR DECIMAL\r\n";
  prompt += u" El Separador Decimal debe ser : ";
  prompt += coma ? u"[,] LA COMA " : u" [.] EL PUNTO\r\n";
  prompt += u" y el Separador de Miles: ";
  prompt += coma ? u"[.] EL PUNTO" : u"[,] LA COMA";
  return prompt;
}

String ReplaceDecimalSeparator(const String& valor, const String& nuevo) {
  if (rt::InStr(valor, u".") != 0) return rt::Replace(valor, u".", nuevo);
  if (rt::InStr(valor, u",") != 0) return rt::Replace(valor, u",", nuevo);
  return valor;
}

bool IsPlainNumber(const String& valor) {
  if (rt::IsBlank(valor)) return false;
  return rt::IsNumeric(valor) && valor.find_first_of(u"Ee") == String::npos;
}

double NumberInText(const String& valor, const String& separador) {
  if (rt::IsBlank(valor)) return 0.0;
  if (IsPlainNumber(valor)) return rt::LocaleNumber(valor);
  String kept;
  for (char16_t c : valor) {
    if (rt::IsDigit(c)) {
      kept += c;
    } else {
      if (separador.empty()) raise(errInvalidCall);  // no separator to compare with
      if (c == separador.front()) kept += c;
    }
  }
  return rt::ParseLocaleNumber(kept).value_or(0.0);
}

String IntegerPart(const String& valor) {
  if (rt::IsBlank(valor)) return u"0";
  const int64_t p = separatorPosition(valor);
  return p != 0 ? rt::Left(valor, p - 1) : valor;
}

void SplitDecimals(detail::SplitAmount& importe, const String& valor) {
  importe.funValor = valor;
  importe.funDecimales = u"0";
  if (rt::IsBlank(valor)) {
    importe.funValor = u"0";
    return;
  }
  if (const int64_t p = separatorPosition(valor); p != 0) {
    importe.funValor = rt::Left(valor, p - 1);
    importe.funDecimales = rt::Mid(valor, p + 1);
  }
}

int32_t LongOfDigits(const String& valor) {
  if (rt::IsBlank(valor)) return 0;
  if (IsPlainNumber(valor) && rt::Val(valor) <= rt::kLongCeiling) return rt::ToLong(rt::LocaleNumber(valor));
  const String digits = digitsOnly(rt::Trim(valor));
  if (digits.empty()) return 0;
  if (rt::IsNumeric(digits) && rt::Val(digits) <= rt::kLongCeiling) return rt::ToLong(rt::LocaleNumber(digits));
  return 0;
}

// Cutting the locale text of an amount after nDec decimals is the same as truncating its
// exact value toward zero, which needs no trip through text and back.
Currency TruncateDecimals(Currency valor, int16_t nDec) {
  if (nDec >= 4 || !localeTextIsCut()) return valor;
  int64_t unit = 1;
  for (int i = nDec > 0 ? nDec : 0; i < 4; ++i) unit *= 10;
  return Currency::fromRaw(valor.raw() - valor.raw() % unit);
}

// The cut is made on the number's plain decimal form (its 15 significant digits), and the
// result is that form read back, also when nothing is cut (0.1 + 0.2 gives 0.3). Numbers
// whose plain text is in exponent form are cut on their digits too, instead of on the
// characters of "1.5E-05".
double TruncateDecimals(double valor, int16_t nDec) {
  if (!std::isfinite(valor)) return valor;
  rt::DecimalDigits d = rt::ToDecimal15(valor);
  if (localeTextIsCut()) {
    long keep = static_cast<long>(d.exponent) + (nDec > 0 ? nDec : 0);
    if (keep <= 0 && !d.digits.empty()) return 0.0;
    if (keep < static_cast<long>(d.digits.size())) d.digits.resize(static_cast<size_t>(keep));
  }
  double r = rt::FromDigits(d);
  // The text of the largest Doubles reads back beyond the range: a failure, valor stays.
  if (!std::isfinite(r)) return valor;
  return r == 0.0 ? 0.0 : r;
}

}  // namespace brelmix::numbers
