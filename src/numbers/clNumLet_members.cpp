#include "brelmix/clNumLet.hpp"

#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/module_state.hpp"
#include "numbers/amount_words.hpp"
#include "runtime/number_format.hpp"

namespace brelmix {

namespace {
// The value of the argument that asks for the amount already stored.
constexpr Currency kValorGuardado = Currency(-1);
}  // namespace

clNumLet::clNumLet() { detail::mdTool().gNomModulo = u"Numeric to Word"; }

clNumLet::~clNumLet() { detail::mdTool().gNomModulo.clear(); }

void clNumLet::PesosYcentavos() {
  const numbers::PesosAndCents partes = numbers::SplitPesos(nlValor_);
  nlPesos_ = Currency::fromRaw(partes.pesos * Currency::kScale);
  nlCentavos_.clear();
  rt::AppendDigits(nlCentavos_, static_cast<uint64_t>(partes.centavos), 2);
}

void clNumLet::NumeroALetras(Currency valor) {
  try {
    if (valor != kValorGuardado) nlValor_ = valor;
    PesosYcentavos();
    // Amounts below zero are outside the words: rather than write the words of another
    // amount on a document, the text is the amount's plain digits.
    if (nlValor_ < Currency(0)) {
      nlLetras_ = rt::CurrencyToText(nlValor_);
      return;
    }
    texto_.clear();
    texto_.reserve(192);
    numbers::AmountInWords(texto_, nlPesos_.raw() / Currency::kScale, nlCentavos_);
    nlLetras_ = texto_;
  } catch (...) {
    detail::reportCurrent(u"numero a Letras", detail::kBoxReport);
    // What the text held before the failing step: the amount's plain digits.
    nlLetras_ = detail::silent(nlLetras_, [&] { return rt::CurrencyToText(nlValor_); });
  }
}

Currency clNumLet::nlValor() const { return nlValor_; }
void clNumLet::nlValor(Currency valor) { nlValor_ = valor; }
String clNumLet::nlLetras() const { return nlLetras_; }
Currency clNumLet::nlPesos() const { return nlPesos_; }
String clNumLet::nlCentavos() const { return nlCentavos_; }

}  // namespace brelmix
