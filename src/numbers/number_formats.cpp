// clFunc: the system decimal symbol, amounts moved between texts with either separator
// and numbers, split amounts, and decimals cut without rounding.
#include <cmath>

#include "brelmix/MessageBox.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/working_text.hpp"
#include "numbers/split_amount.hpp"
#include "frame/handlers.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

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

}  // namespace

String clFunc::SimboloDecSistema() {
  String& separador = slice<detail::SplitAmount>().funSeparador;
  String& muestra = slice<detail::WorkingText>().funQuery;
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

bool clFunc::NumberFormatOk(const String& separador) {
  if (rt::InStr(rt::FormatNumber(1, u"####.0"), separador) != 0 &&
      rt::InStr(rt::FormatNumber(1, u"$ ####.0"), separador) != 0) {
    slice<detail::WorkingText>().funQuery.clear();
    return true;
  }
  const bool coma = rt::Trim(separador) == u",";
  String prompt = u"El formato de Número del sistema No es permitido en TARVIK\r\n";
  prompt += u"Cambie el formato en EL PANEL DE CONTROL opción CONFIGURACION REGIONAL-NUMERO Y MONEDA- "
            u"SEPARDOR DECIMAL\r\n";
  prompt += u" El Separador Decimal debe ser : ";
  prompt += coma ? u"[,] LA COMA " : u" [.] EL PUNTO\r\n";
  prompt += u" y el Separador de Miles: ";
  prompt += coma ? u"[.] EL PUNTO" : u"[,] LA COMA";
  MsgBox(prompt, detail::kBoxStop, u"Sepador decimal Incorrecto");
  slice<detail::WorkingText>().funQuery.clear();
  return false;
}

String clFunc::ReemplazaSepDec(const String& valor, const String& nuevo) {
  if (rt::InStr(valor, u".") != 0) return rt::Replace(valor, u".", nuevo);
  if (rt::InStr(valor, u",") != 0) return rt::Replace(valor, u",", nuevo);
  return valor;
}

bool clFunc::ValorEsNumerico(const String& valor) {
  if (rt::IsBlank(valor)) return false;
  return rt::IsNumeric(valor) && valor.find_first_of(u"Ee") == String::npos;
}

double clFunc::ConvertToNumber(const String& valor, const String& separador) {
  return detail::silent(0.0, [&] {
    if (rt::IsBlank(valor)) return 0.0;
    if (ValorEsNumerico(valor)) return rt::LocaleNumber(valor);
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
  });
}

String clFunc::NumeroSinDecimales(const String& valor) {
  if (rt::IsBlank(valor)) return u"0";
  int64_t p = separatorPosition(valor);
  return p != 0 ? rt::Left(valor, p - 1) : valor;
}

void clFunc::NumeroSeparaDec(const String& valor) {
  auto& a = slice<detail::SplitAmount>();
  a.funValor = valor;
  a.funDecimales = u"0";
  if (rt::IsBlank(valor)) {
    a.funValor = u"0";
    return;
  }
  if (int64_t p = separatorPosition(valor); p != 0) {
    a.funValor = rt::Left(valor, p - 1);
    a.funDecimales = rt::Mid(valor, p + 1);
  }
}

String clFunc::FunSeparador() const { return slice<detail::SplitAmount>().funSeparador; }
void clFunc::FunSeparador(const String& valor) { slice<detail::SplitAmount>().funSeparador = valor; }
String clFunc::FunValor() const { return slice<detail::SplitAmount>().funValor; }
String clFunc::FunDecimales() const { return slice<detail::SplitAmount>().funDecimales; }

int32_t clFunc::NumeroSinLetras(const String& valor) {
  return detail::silent(int32_t{0}, [&] {
    if (rt::IsBlank(valor)) return int32_t{0};
    if (ValorEsNumerico(valor) && rt::Val(valor) <= rt::kLongCeiling) return rt::ToLong(rt::LocaleNumber(valor));
    String digits = digitsOnly(rt::Trim(valor));
    if (digits.empty()) return int32_t{0};
    if (rt::IsNumeric(digits) && rt::Val(digits) <= rt::kLongCeiling) return rt::ToLong(rt::LocaleNumber(digits));
    return int32_t{0};
  });
}

namespace {

// The locale text of an amount is cut at its first "." or ","; under a decimal symbol
// that is neither, the text holds no separator and reads back whole.
bool localeTextIsCut() {
  const char16_t decimal = platform::regional().decimalSymbol;
  return decimal == u'.' || decimal == u',';
}

// The cut is made on the number's plain decimal form (its 15 significant digits), and the
// result is that form read back, also when nothing is cut (0.1 + 0.2 gives 0.3). Numbers
// whose plain text is in exponent form are cut on their digits too, instead of on the
// characters of "1.5E-05".
double truncatedDigits(double valor, int16_t nDec) {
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

}  // namespace

// Cutting the locale text of an amount after nDec decimals is the same as truncating its
// exact value toward zero, which needs no trip through text and back.
Currency clFunc::TruncarDec(Currency valor, int16_t nDec) {
  if (nDec >= 4 || !localeTextIsCut()) return valor;
  int64_t unit = 1;
  for (int i = nDec > 0 ? nDec : 0; i < 4; ++i) unit *= 10;
  return Currency::fromRaw(valor.raw() - valor.raw() % unit);
}

double clFunc::TruncarDecDbl(double valor, int16_t nDec) {
  return detail::silent(valor, [&] { return truncatedDigits(valor, nDec); });
}

}  // namespace brelmix
