// clFunc: peso amounts rounded to thousands, hundreds and fifties, and numbers rounded to a
// count of decimals.
#include "brelmix/clfunc/Rounding.hpp"
#include "frame/handlers.hpp"
#include "numbers/rounding.hpp"

namespace brelmix {

namespace {

// The rounding members tell a failure in their own box, titled "Error No." and the
// number, and give the amount back unchanged.
template <class Rule>
Currency ownBoxRounding(StringView texto, Currency valor, Rule&& rule) {
  try {
    return rule();
  } catch (...) {
    detail::showOwnBox(texto, u"Error No.");
    return valor;
  }
}

constexpr char16_t kMiles[] = u"Se ha producido un error en la función Redondeo a Miles: ";
constexpr char16_t kCientos[] = u"Se ha producido un error en la función Redondeo a Cientos: ";
constexpr char16_t kCincuenta[] = u"Se ha producido un error en la función Redondeo a cincuenta: ";

}  // namespace

Currency clfunc::Rounding::RMiles(Currency valor, bool mitadArriba) {
  return ownBoxRounding(kMiles, valor, [&] { return numbers::RMiles(valor, mitadArriba); });
}

Currency clfunc::Rounding::RMilesSML(Currency valor) {
  return ownBoxRounding(kMiles, valor, [&] { return numbers::RMilesSML(valor); });
}

Currency clfunc::Rounding::RCientos(Currency valor, bool mitadArriba) {
  return ownBoxRounding(kCientos, valor, [&] { return numbers::RCientos(valor, mitadArriba); });
}

Currency clfunc::Rounding::RCientosSML(Currency valor) {
  return ownBoxRounding(kCientos, valor, [&] { return numbers::RCientosSML(valor); });
}

Currency clfunc::Rounding::RCincuenta(Currency valor) {
  return ownBoxRounding(kCincuenta, valor, [&] { return numbers::RCincuenta(valor); });
}

// No handler: a text that is not a number or a negative count reaches the caller.
Value clfunc::Rounding::RoundValues(const Value& valor, int32_t nDec) { return numbers::RoundValues(valor, nDec); }

}  // namespace brelmix
