#pragma once
// clFunc's rounding rules: thousands, hundreds, fifties and decimals.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace clfunc {

class BRELMIX_API Rounding {
 public:
  // --- Rounding rules ----------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/rounding_docs.cpp.
  Currency RMiles(Currency valor, bool mitadArriba);
  Currency RMilesSML(Currency valor);
  Currency RCientos(Currency valor, bool mitadArriba);
  Currency RCientosSML(Currency valor);
  Currency RCincuenta(Currency valor);
  Value RoundValues(const Value& valor, int32_t nDec);

 protected:
  Rounding() = default;
};

}  // namespace clfunc

}  // namespace brelmix
