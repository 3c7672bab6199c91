// clNumLet as hosts reach it by name ("Brelmix.clNumLet").
#include "binding/members.hpp"
#include "brelmix/clNumLet.hpp"
#include "numbers/numbers_registration.hpp"

namespace brelmix {

void registerNumLetMembers(automation::Members<clNumLet>& m) {
  m.method(u"NumeroALetras", &clNumLet::NumeroALetras, u"valor");
  m.method(u"PesosYcentavos", &clNumLet::PesosYcentavos);
  m.property(u"nlValor", &clNumLet::nlValor, &clNumLet::nlValor);
  m.readOnly(u"nlLetras", &clNumLet::nlLetras);
  m.readOnly(u"nlPesos", &clNumLet::nlPesos);
  m.readOnly(u"nlCentavos", &clNumLet::nlCentavos);
  m.document(numLetDocs());
}

}  // namespace brelmix
