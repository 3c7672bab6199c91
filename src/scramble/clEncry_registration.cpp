// clEncry, the string cipher, as hosts reach it by name.
#include "scramble/scramble_registration.hpp"

namespace brelmix {

using automation::opt;

void registerEncryMembers(automation::Members<clEncry>& m) {
  m.method(u"Encrytar", &clEncry::Encrytar, opt(u"texto", u""));
  m.method(u"Decrytar", &clEncry::Decrytar, opt(u"texto", u""));
  m.property(u"EnyCadena", &clEncry::EnyCadena, &clEncry::EnyCadena);
  m.property(u"EnyNuevaCadena", &clEncry::EnyNuevaCadena, &clEncry::EnyNuevaCadena);
  m.document(encryDocs());
}

}  // namespace brelmix
