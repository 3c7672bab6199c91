#pragma once
// clFunc's tax identifier (NIT) check digit.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace clfunc {

class BRELMIX_API TaxId {
 public:
  // --- Tax identifier (NIT) check digit ----------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/validation/tax_id_docs.cpp.
  int16_t DigitoNit(const String& nit);
  bool DvNitCorrecto(const String& nit, int16_t dv, bool mostrar);
  String TipoIdEquiv(const String& tipo);

 protected:
  TaxId() = default;
};

}  // namespace clfunc

}  // namespace brelmix
