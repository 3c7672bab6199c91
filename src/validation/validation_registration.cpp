// The field validators and the NIT members of clFunc, reached by name.
#include "validation/validation_registration.hpp"

namespace brelmix {

void registerValidationMembers(automation::Members<clFunc>& m) {
  // Field validators and the validation text.
  m.method(u"ValorEnRango", &clFunc::ValorEnRango, u"valor", u"campo", u"minimo", u"maximo", u"mostrar");
  m.method(u"ValorLngtudOk", &clFunc::ValorLngtudOk, u"valor", u"campo", u"longitud");
  m.method(u"ValueLongOk", &clFunc::ValueLongOk, u"valor", u"campo");
  m.method(u"ValorDiferenteCero", &clFunc::ValorDiferenteCero, u"valor", u"campo");
  m.method(u"NumberValueOk", &clFunc::NumberValueOk, u"valor");
  m.method(u"RangoNumeroOk", &clFunc::RangoNumeroOk, u"desde", u"hasta", u"nombreDesde", u"nombreHasta", u"mostrar");
  m.method(u"ItemSelecionado", &clFunc::ItemSelecionado, u"indice", u"lista", u"mostrar");
  m.method(u"DebeValidarse", &clFunc::DebeValidarse, u"valor", u"valorOmitido");
  m.method(u"ValidarEmail", &clFunc::ValidarEmail, u"correo");
  m.method(u"ValorDatoOk", &clFunc::ValorDatoOk, u"valor", u"campo", u"tipoValor", u"mostrar");
  m.method(u"ValidarCampo", &clFunc::ValidarCampo, u"valor", u"campo", u"tipoValor", u"longitud", u"minimo", u"maximo",
           u"mostrar");
  m.readOnly(u"FunMsgeError", &clFunc::FunMsgeError);

  // The tax identifier.
  m.method(u"DigitoNit", &clFunc::DigitoNit, u"nit");
  m.method(u"DvNitCorrecto", &clFunc::DvNitCorrecto, u"nit", u"dv", u"mostrar");
  m.method(u"TipoIdEquiv", &clFunc::TipoIdEquiv, u"tipo");
  m.document(validationDocs());
}

}  // namespace brelmix
