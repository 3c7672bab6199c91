#include "scramble/scramble_registration.hpp"
#include "brelmix/clfunc/Cipher.hpp"

namespace brelmix {

using clfunc::Cipher;

using automation::opt;

void registerEncryMembers(automation::Members<clEncry>& m) {
  m.method(u"Encrytar", &clEncry::Encrytar, opt(u"texto", u""));
  m.method(u"Decrytar", &clEncry::Decrytar, opt(u"texto", u""));
  m.property(u"EnyCadena", &clEncry::EnyCadena, &clEncry::EnyCadena);
  m.property(u"EnyNuevaCadena", &clEncry::EnyNuevaCadena, &clEncry::EnyNuevaCadena);
  m.document(encryDocs());
}

void registerScrambleMembers(automation::Members<clFunc>& m) {
  m.method(u"EncryptarValor", &Cipher::EncryptarValor, u"valor");
  m.document(scrambleDocs());
}

}  // namespace brelmix
