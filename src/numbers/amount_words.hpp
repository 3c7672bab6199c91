#pragma once
// Amounts in Spanish words as Colombian cheques and invoices write them: the whole pesos
// in capital letters without accents, in the forms used before a noun ("UN", "VEINTIUN"),
// "PESO" or "PESOS", then the cents as a fraction of 100 and "M/L." (moneda legal).
//
// The blanks are those of the pieces, so a text may hold two in a row: «DOS MIL  PESOS»,
// «UN MILLON  DE  PESOS». Host documents print these texts as they come.
#include <cstdint>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"

namespace brelmix::numbers {

// An amount rounded to cents (halves away from zero, as the mask "###0.00" writes it) and
// split: the whole pesos (toward zero, with the amount's sign) and the cents (0 to 99).
struct PesosAndCents {
  int64_t pesos = 0;
  int32_t centavos = 0;
};
PesosAndCents SplitPesos(Currency valor);

// The words of a whole number, appended to out. One recursion family: every call made
// inside receives a smaller number, so the depth stays at a handful of calls.
//   EnteroALetras: 1 to 1000 ("" above 1000, and for 0 or less, which no amount reaches);
//   MilesALetras: 1000 to 999,999;
//   MillonesALetras: 1,000,000 to 999,999,999,999 (999,999 millions);
//   BillonesALetras: 10^12 (a billion on the long scale, a million millions) and above,
//   up to every amount a Currency holds («NOVECIENTOS VEINTIDOS BILLONES ...»), built
//   like the millions: «UN BILLON  DE », «DOS BILLONES CINCO MILLONES  DE ».
// A failure inside one of them is reported (labels "ENTERO A LETRAS", "MILES A LETRAS",
// "MILLON A LETRAS", "BILLON A LETRAS") and its piece becomes "" (EnteroALetras) or the
// plain digits of n.
void EnteroALetras(String& out, int64_t n);
void MilesALetras(String& out, int64_t n);
void MillonesALetras(String& out, int64_t n);
void BillonesALetras(String& out, int64_t n);

// The whole text for pesos (0 or more) and two cent digits: "CERO PESOS " for an amount
// of exactly nothing (no pesos, cents "00"), otherwise the words ("CERO" when there are
// only cents), " PESO" or " PESOS", " CON ", the cents and "/100 M/L. ".
void AmountInWords(String& out, int64_t pesos, StringView centavos);

}  // namespace brelmix::numbers
