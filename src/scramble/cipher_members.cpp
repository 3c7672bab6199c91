// EncryptarValor: the whole digits of an amount written as letters.
#include "brelmix/Value.hpp"
#include "brelmix/clfunc/Cipher.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"
#include "numbers/number_formats.hpp"
#include "runtime/text_rules.hpp"
#include "scramble/cipher.hpp"

namespace brelmix {

String clfunc::Cipher::EncryptarValor(Currency valor) {
  String& letras = text_->funQuery;
  letras.clear();
  const String texto = CStr(Value(valor));
  return detail::reported(u"Encryp Valor", detail::kBoxReport, texto, [&] {
    for (char16_t c : numbers::IntegerPart(texto)) {
      if (!rt::IsDigit(c)) raise(errTypeMismatch);
      letras += scramble::kAmountLetters[c - u'0'];
    }
    return letras;
  });
}

}  // namespace brelmix
