#pragma once
// clFunc's field validators and the prompt of the last value they found wrong
// (FunMsgeError).
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>
#include <memory>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct ValidationText;
}  // namespace detail

namespace clfunc {

class BRELMIX_API Validation {
 public:
  // --- Field validators --------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/validation/validation_docs.cpp.
  bool ValorEnRango(const String& valor, const String& campo, double minimo, double maximo, bool mostrar);
  bool ValorLngtudOk(const String& valor, const String& campo, int32_t longitud);
  bool ValueLongOk(const String& valor, const String& campo);
  bool ValorDiferenteCero(const String& valor, const String& campo);
  String NumberValueOk(const String& valor);
  bool RangoNumeroOk(double desde, double hasta, const String& nombreDesde, const String& nombreHasta, bool mostrar);
  bool ItemSelecionado(const int16_t& indice, const String& lista, bool mostrar);
  bool DebeValidarse(const String& valor, const String& valorOmitido);
  int16_t ValidarEmail(const String& correo);
  bool ValorDatoOk(const String& valor, const String& campo, int32_t tipoValor, bool mostrar);
  bool ValidarCampo(const String& valor, const String& campo, int32_t tipoValor, int32_t longitud, double minimo,
                    double maximo, bool mostrar);
  String FunMsgeError() const;

 protected:
  Validation();
  ~Validation();
  Validation(const Validation&) = delete;
  Validation& operator=(const Validation&) = delete;

 private:
  std::unique_ptr<detail::ValidationText> validation_;
};

}  // namespace clfunc

}  // namespace brelmix
