// clFunc: the system decimal symbol, amounts moved between texts with either separator
// and numbers, split amounts, and decimals cut without rounding. The rules are in
// numbers/number_formats.hpp; the members keep the split amount and the separator,
// show the separator check's box, and give the silent defaults of the readers.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"
#include "numbers/number_formats.hpp"
#include "numbers/split_amount.hpp"

namespace brelmix {

String clFunc::SimboloDecSistema() {
  return numbers::FindDecimalSymbol(slice<detail::SplitAmount>(), slice<detail::WorkingText>());
}

// The working text, scratch of the check, is left empty either way.
bool clFunc::NumberFormatOk(const String& separador) {
  const bool ok = numbers::SystemUsesSeparator(separador);
  if (!ok) MsgBox(numbers::SeparatorAdvice(separador), detail::kBoxStop, u"Sepador decimal Incorrecto");
  slice<detail::WorkingText>().funQuery.clear();
  return ok;
}

String clFunc::ReemplazaSepDec(const String& valor, const String& nuevo) {
  return numbers::ReplaceDecimalSeparator(valor, nuevo);
}

bool clFunc::ValorEsNumerico(const String& valor) { return numbers::IsPlainNumber(valor); }

double clFunc::ConvertToNumber(const String& valor, const String& separador) {
  return detail::silent(0.0, [&] { return numbers::NumberInText(valor, separador); });
}

String clFunc::NumeroSinDecimales(const String& valor) { return numbers::IntegerPart(valor); }

void clFunc::NumeroSeparaDec(const String& valor) { numbers::SplitDecimals(slice<detail::SplitAmount>(), valor); }

String clFunc::FunSeparador() const { return slice<detail::SplitAmount>().funSeparador; }
void clFunc::FunSeparador(const String& valor) { slice<detail::SplitAmount>().funSeparador = valor; }
String clFunc::FunValor() const { return slice<detail::SplitAmount>().funValor; }
String clFunc::FunDecimales() const { return slice<detail::SplitAmount>().funDecimales; }

int32_t clFunc::NumeroSinLetras(const String& valor) {
  return detail::silent(int32_t{0}, [&] { return numbers::LongOfDigits(valor); });
}

Currency clFunc::TruncarDec(Currency valor, int16_t nDec) { return numbers::TruncateDecimals(valor, nDec); }

double clFunc::TruncarDecDbl(double valor, int16_t nDec) {
  return detail::silent(valor, [&] { return numbers::TruncateDecimals(valor, nDec); });
}

}  // namespace brelmix
