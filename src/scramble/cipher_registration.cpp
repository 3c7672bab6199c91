// clFunc's cipher members as hosts reach them by name.
#include "brelmix/clfunc/Cipher.hpp"
#include "scramble/scramble_registration.hpp"

namespace brelmix {

using clfunc::Cipher;

void registerCipherMembers(automation::Members<clFunc>& m) {
  m.method(u"EncryptarValor", &Cipher::EncryptarValor, u"valor");
  m.document(cipherDocs());
}

}  // namespace brelmix
