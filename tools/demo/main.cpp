// A short tour of the library: the host set-up, amounts moved between separators, and an
// error report answered on the console.
#include <iostream>

#include "brelmix/brelmix.hpp"

using namespace brelmix;

namespace {
void show(const char* what, const String& value) { std::cout << what << ": " << toUtf8(value) << "\n"; }
}  // namespace

int main() {
  clToolIni ini;
  // The host set-up runs before any clFunc is made: one name-value pair, MotorBaseDatos set to 2,
  // and the text "demo".
  ini.Inicializar({{Value(u"MotorBaseDatos"), Value(int32_t{2})}}, Value(u"demo"));

  clFunc f;
  show("decimal symbol of this system", f.SimboloDecSistema());
  show("1.234,56 with its points turned into commas", f.ReemplazaSepDec(u"1.234,56", u","));
  // The result of this call is not used, but the two reads after it take no argument, so they rely
  // on this call having run first.
  f.NumeroSeparaDec(u"1234.50");
  show("integer part of 1234.50", f.FunValor());
  show("decimal part of 1234.50", f.FunDecimales());
  std::cout << "number in \"NIT 800.123.456-7\": " << f.NumeroSinLetras(u"NIT 800.123.456") << "\n";
  std::cout << "\"Valor: 1.5 kg\" read with a point separator: " << f.ConvertToNumber(u"Valor: 1.5 kg", u".") << "\n";
  std::cout << "12.3456 cut to two decimals: " << f.TruncarDecDbl(12.3456, 2) << "\n";
  std::cout << "is \"sii\" a yes/no word? (a warning box follows)\n";
  bool ok = f.ValorLogicoValido(u"sii", u"activo", true);
  std::cout << "answer: " << (ok ? "yes" : "no") << "\n";
  return 0;
}
