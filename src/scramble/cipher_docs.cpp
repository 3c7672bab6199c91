// The documentation of the members registered in cipher_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "scramble/scramble_registration.hpp"

namespace brelmix {

std::string_view cipherDocs() {
  return R"doc(
## EncryptarValor
Writes the whole digits of an amount as capital letters, one fixed letter per digit (decimals are dropped).
- valor: The amount (zero or positive).
returns: The letters.
writes: `FunQuery` (the same letters).
fails: A negative amount is reported with `MsgErrorModulo` (label "Encryp Valor", flags 17) and gives the amount's plain text.
example: t = clFunc.EncryptarValor(1234.5)
)doc";
}

}  // namespace brelmix
