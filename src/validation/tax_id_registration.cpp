// The tax identifier (NIT) members of clFunc, reached by name.
#include "brelmix/clfunc/TaxId.hpp"
#include "validation/validation_registration.hpp"

namespace brelmix {

using clfunc::TaxId;

void registerTaxIdMembers(automation::Members<clFunc>& m) {
  m.method(u"DigitoNit", &TaxId::DigitoNit, u"nit");
  m.method(u"DvNitCorrecto", &TaxId::DvNitCorrecto, u"nit", u"dv", u"mostrar");
  m.method(u"TipoIdEquiv", &TaxId::TipoIdEquiv, u"tipo");
  m.document(taxIdDocs());
}

}  // namespace brelmix
