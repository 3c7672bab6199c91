#pragma once
// clFunc's value coercion: texts, booleans and numbers as hosts pass them.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct SplitAmount;
struct WorkingText;
}  // namespace detail

namespace clfunc {

class BRELMIX_API Coercion {
 public:
  // --- Value coercion ----------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/coercion_docs.cpp.
  String NullToDeft(const String& valor);
  String SToNull(const String& valor);
  String SetDftValue(const String& valor);
  String NulltoCero(const String& valor);
  String ValueToCero(const String& valor);
  String BoolToString(bool valor);
  int32_t BoolToLong(bool valor);
  int16_t BoolToInt(bool valor);
  bool IntToBoolean(int32_t valor);
  bool ValueToBoolean(const String& valor);
  bool SiNoToBool(const String& valor);
  double ValueToDouble(const String& valor, const String& separador);
  int32_t ValueToLong(const String& valor);
  bool ValorLogicoValido(const String& valor, const String& campo, bool mostrarMensaje);

 protected:
  Coercion(detail::SplitAmount& amount, detail::WorkingText& text) : amount_(&amount), text_(&text) {}

 private:
  // ValueToDouble asks for the system's decimal symbol, which the number formats keep.
  detail::SplitAmount* amount_;
  detail::WorkingText* text_;
};

}  // namespace clfunc

}  // namespace brelmix
