#pragma once
// clFunc's text helpers: padding and cutting, flat digit strings (from the amount
// the number formats last split), codes and paths.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct SplitAmount;
}  // namespace detail

namespace clfunc {

class BRELMIX_API TextHelpers {
 public:
  // --- Text helpers ------------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/text_helpers_docs.cpp.
  String LlenarIzquierda(const String& s, int16_t n, const String& c);
  String LlenarDerecha(const String& s, int16_t n, const String& c);
  String LlenarEspacios(const String& s, int16_t n);
  String CerosIzquierda(const String& s, int16_t n, bool salvoCero);
  String RecortarSTR(const String& s, int16_t n);
  String NumeroFmtPlano(const String& entero = u"", const String& decimales = u"", int16_t nEnteros = 0,
                        int16_t nDecimales = 0);
  String NumeroLongPlano(const String& valor, int16_t nEnteros);
  String RecortarCharSalto(const String& s);
  String QuitarCaracter(const String& s, const String& c);
  String StrSinComillas(const String& s);
  bool ValidaCodigoCero(const String& codigo, bool mostrar);
  bool ValorEsCero(const String& valor);
  String BarraInvert(const String& ruta);
  int32_t GetNumRandom(int32_t superior, int32_t inferior);

 protected:
  explicit TextHelpers(detail::SplitAmount& amount) : amount_(&amount) {}

 private:
  detail::SplitAmount* amount_;
};

}  // namespace clfunc

}  // namespace brelmix
