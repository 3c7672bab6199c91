// clFunc: the system decimal symbol, amounts moved between texts with either separator
// and numbers, split amounts, and decimals cut without rounding. The rules are in
// numbers/number_formats.hpp; the members keep the split amount and the separator,
// show the separator check's box, and give the silent defaults of the readers.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clfunc/NumberFormats.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"
#include "numbers/number_formats.hpp"
#include "numbers/split_amount.hpp"

namespace brelmix {

clfunc::NumberFormats::NumberFormats(detail::WorkingText& text)
    : amount_(std::make_unique<detail::SplitAmount>()), text_(&text) {
  amount_->reset();
}
clfunc::NumberFormats::~NumberFormats() = default;

String clfunc::NumberFormats::SimboloDecSistema() { return numbers::FindDecimalSymbol(*amount_, *text_); }

// The working text, scratch of the check, is left empty either way.
bool clfunc::NumberFormats::NumberFormatOk(const String& separador) {
  const bool ok = numbers::SystemUsesSeparator(separador);
  if (!ok) MsgBox(numbers::SeparatorAdvice(separador), detail::kBoxStop, u"Sepador decimal Incorrecto");
  text_->funQuery.clear();
  return ok;
}

String clfunc::NumberFormats::ReemplazaSepDec(const String& valor, const String& nuevo) {
  return numbers::ReplaceDecimalSeparator(valor, nuevo);
}

bool clfunc::NumberFormats::ValorEsNumerico(const String& valor) { return numbers::IsPlainNumber(valor); }

double clfunc::NumberFormats::ConvertToNumber(const String& valor, const String& separador) {
  return detail::silent(0.0, [&] { return numbers::NumberInText(valor, separador); });
}

String clfunc::NumberFormats::NumeroSinDecimales(const String& valor) { return numbers::IntegerPart(valor); }

void clfunc::NumberFormats::NumeroSeparaDec(const String& valor) { numbers::SplitDecimals(*amount_, valor); }

String clfunc::NumberFormats::FunSeparador() const { return amount_->funSeparador; }
void clfunc::NumberFormats::FunSeparador(const String& valor) { amount_->funSeparador = valor; }
String clfunc::NumberFormats::FunValor() const { return amount_->funValor; }
String clfunc::NumberFormats::FunDecimales() const { return amount_->funDecimales; }

int32_t clfunc::NumberFormats::NumeroSinLetras(const String& valor) {
  return detail::silent(int32_t{0}, [&] { return numbers::LongOfDigits(valor); });
}

Currency clfunc::NumberFormats::TruncarDec(Currency valor, int16_t nDec) {
  return numbers::TruncateDecimals(valor, nDec);
}

double clfunc::NumberFormats::TruncarDecDbl(double valor, int16_t nDec) {
  return detail::silent(valor, [&] { return numbers::TruncateDecimals(valor, nDec); });
}

}  // namespace brelmix
