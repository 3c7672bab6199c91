// The documentation of the members registered in rounding_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "numbers/numbers_registration.hpp"

namespace brelmix {

std::string_view roundingDocs() {
  return R"doc(
fails*: A failure (a result beyond the Currency range) shows its own box (flags 16, title "Error No." and the number, prompt "Se ha producido un error en la función Redondeo a ...: " and the description) and returns valor unchanged.
## RMiles
Rounds an amount in pesos to a multiple of 1,000.
Works on the digits of the whole part, so the result is exact: the last three digits and the decimals decide (1,499.99 gives 1,000; 1,500.01 gives 2,000).
- valor: The amount; a negative amount rounds as its magnitude and keeps its sign.
- mitadArriba: Whether an exact half (…500 without decimals) goes up.
  = True: 1,500 gives 2,000
  = False: 1,500 gives 1,000
returns: The multiple of 1,000.
example: x = clFunc.RMiles(1500, True)   ' 2000
## RMilesSML
Rounds up to a multiple of 1,000 only above the half; otherwise drops the decimals alone.
1,234,500.50 gives 1,235,000; 1,234,400.75 gives 1,234,400 (the last three digits stay).
- valor: The amount; a negative amount rounds as its magnitude and keeps its sign.
returns: The amount stepped up to the next 1,000, or its whole part.
example: x = clFunc.RMilesSML(1234500.5)
## RCientos
Rounds an amount in pesos to a multiple of 100.
The last two digits and the decimals decide (1,250 gives 1,300 with mitadArriba True, 1,200 with False).
- valor: The amount; a negative amount rounds as its magnitude and keeps its sign.
- mitadArriba: Whether an exact half (…50 without decimals) goes up.
returns: The multiple of 100.
example: x = clFunc.RCientos(1250, True)   ' 1300
## RCientosSML
Rounds up to a multiple of 100 only above the half; otherwise drops the decimals alone (1,250 gives 1,250; 1,251 gives 1,300).
- valor: The amount; a negative amount rounds as its magnitude and keeps its sign.
returns: The amount stepped up to the next 100, or its whole part.
example: x = clFunc.RCientosSML(1251)
## RCincuenta
Rounds an amount up to a multiple of 50; decimals never cause a step up.
1,201 gives 1,250; 1,250 stays; 1,200.90 gives 1,200; 7 gives 50.
- valor: The amount; a negative amount rounds as its magnitude and keeps its sign.
returns: The multiple of 50 at or above the whole part.
example: x = clFunc.RCincuenta(1201)   ' 1250
## RoundValues
Rounds a number to a number of decimals, ties to even (2.5 gives 2, 0.125 gives 0.12).
- valor: Any number; a numeric text is read as a Double.
- nDec: The decimals to keep.
returns: The rounded number, of the kind of valor (Currency stays Currency).
fails: No handler: a text that is not a number (13) or a negative nDec (5) is a failure reported to the caller.
example: x = clFunc.RoundValues(2.345, 2)
)doc";
}

}  // namespace brelmix
