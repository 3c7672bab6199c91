#pragma once
// clFunc's number formats and decimal separators, and the amount it last split
// (FunValor, FunDecimales) with its separator (FunSeparador).
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>
#include <memory>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct SplitAmount;
struct WorkingText;
}  // namespace detail

namespace clfunc {

class BRELMIX_API NumberFormats {
 public:
  // --- Number formats and decimal separators -----------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/number_formats_docs.cpp.
  String SimboloDecSistema();
  bool NumberFormatOk(const String& separador);
  String ReemplazaSepDec(const String& valor, const String& nuevo);
  double ConvertToNumber(const String& valor, const String& separador);
  bool ValorEsNumerico(const String& valor);
  String NumeroSinDecimales(const String& valor);
  void NumeroSeparaDec(const String& valor);
  int32_t NumeroSinLetras(const String& valor);
  Currency TruncarDec(Currency valor, int16_t nDec);
  double TruncarDecDbl(double valor, int16_t nDec);

  String FunSeparador() const;
  void FunSeparador(const String& valor);
  String FunValor() const;
  String FunDecimales() const;

 protected:
  explicit NumberFormats(detail::WorkingText& text);
  ~NumberFormats();
  NumberFormats(const NumberFormats&) = delete;
  NumberFormats& operator=(const NumberFormats&) = delete;

  // For the composition, which gives these fields to the parts that read or write them.
  detail::SplitAmount& splitAmount() const { return *amount_; }

 private:
  std::unique_ptr<detail::SplitAmount> amount_;
  detail::WorkingText* text_;
};

}  // namespace clfunc

}  // namespace brelmix
