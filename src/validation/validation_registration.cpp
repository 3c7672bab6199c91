// The field validators of clFunc, reached by name.
#include "validation/validation_registration.hpp"
#include "brelmix/clfunc/Validation.hpp"

namespace brelmix {

using clfunc::Validation;

void registerValidationMembers(automation::Members<clFunc>& m) {
  m.method(u"ValorEnRango", &Validation::ValorEnRango, u"valor", u"campo", u"minimo", u"maximo", u"mostrar");
  m.method(u"ValorLngtudOk", &Validation::ValorLngtudOk, u"valor", u"campo", u"longitud");
  m.method(u"ValueLongOk", &Validation::ValueLongOk, u"valor", u"campo");
  m.method(u"ValorDiferenteCero", &Validation::ValorDiferenteCero, u"valor", u"campo");
  m.method(u"NumberValueOk", &Validation::NumberValueOk, u"valor");
  m.method(u"RangoNumeroOk", &Validation::RangoNumeroOk, u"desde", u"hasta", u"nombreDesde", u"nombreHasta",
           u"mostrar");
  m.method(u"ItemSelecionado", &Validation::ItemSelecionado, u"indice", u"lista", u"mostrar");
  m.method(u"DebeValidarse", &Validation::DebeValidarse, u"valor", u"valorOmitido");
  m.method(u"ValidarEmail", &Validation::ValidarEmail, u"correo");
  m.method(u"ValorDatoOk", &Validation::ValorDatoOk, u"valor", u"campo", u"tipoValor", u"mostrar");
  m.method(u"ValidarCampo", &Validation::ValidarCampo, u"valor", u"campo", u"tipoValor", u"longitud", u"minimo",
           u"maximo", u"mostrar");
  m.readOnly(u"FunMsgeError", &Validation::FunMsgeError);

  m.document(validationDocs());
}

}  // namespace brelmix
