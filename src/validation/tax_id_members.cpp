// clFunc: the NIT check digit, the confirmation of a typed digit, and identity document
// codes.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clfunc/TaxId.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "validation/tax_id.hpp"

namespace brelmix {

int16_t clfunc::TaxId::DigitoNit(const String& nit) {
  // The label as a view of known length: the common path does not measure it per call.
  static constexpr StringView kEtiqueta = u"Digito DV NIT";
  return detail::reported(kEtiqueta, detail::kBoxReport, int16_t{-1}, [&] { return validation::nitCheckDigit(nit); });
}

bool clfunc::TaxId::DvNitCorrecto(const String& nit, int16_t dv, bool mostrar) {
  // An identifier whose digit cannot be computed cannot be verified: it is accepted.
  const int16_t calculado = DigitoNit(nit);
  if (calculado == validation::kNoCheckDigit || dv == calculado) return true;
  if (!mostrar) return false;
  // Yes accepts the typed digit anyway.
  return MsgBox(validation::dvMismatchPrompt(nit, dv, calculado), detail::kBoxWarningYesNoCancel,
                u"Dígito de verificación") == vbYes;
}

String clfunc::TaxId::TipoIdEquiv(const String& tipo) { return String(validation::identityTypeCode(tipo)); }

}  // namespace brelmix
