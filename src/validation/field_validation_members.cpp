// clFunc: the field validators. Each delegates to its rule (field_validation.hpp,
// email.hpp) and adds its failure regime; the message convention is message.hpp's.
#include "brelmix/clfunc/Validation.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "validation/email.hpp"
#include "validation/field_validation.hpp"
#include "validation/message.hpp"
#include "validation/validation_text.hpp"

namespace brelmix {

clfunc::Validation::Validation() : validation_(std::make_unique<detail::ValidationText>()) { validation_->reset(); }
clfunc::Validation::~Validation() = default;

using validation::settle;
using validation::Verdict;

bool clfunc::Validation::ValorEnRango(const String& valor, const String& campo, double minimo, double maximo,
                                      bool mostrar) {
  // Retry runs the failed step again; Ignore of a failed check lets the value pass.
  Verdict verdict;
  const bool done = detail::runSteps(u"valor en Rango", detail::kBoxAbortRetryIgnore,
                                     {[&] { verdict = validation::rangeRule(valor, campo, minimo, maximo); },
                                      [&] {
                                        if (verdict && mostrar) validation::tell(*verdict);
                                      }});
  return done && !verdict;
}

bool clfunc::Validation::ValorLngtudOk(const String& valor, const String& campo, int32_t longitud) {
  return settle(validation::lengthRule(valor, campo, longitud), true);
}

bool clfunc::Validation::ValueLongOk(const String& valor, const String& campo) {
  return detail::reported(u"Value long ok", detail::kBoxReport, false,
                          [&] { return settle(validation::longLimitRule(valor, campo), true); });
}

bool clfunc::Validation::ValorDiferenteCero(const String& valor, const String& campo) {
  return settle(validation::nonZeroRule(valor, campo), true);
}

String clfunc::Validation::NumberValueOk(const String& valor) { return validation::numberOrZero(valor); }

bool clfunc::Validation::RangoNumeroOk(double desde, double hasta, const String& nombreDesde, const String& nombreHasta,
                                       bool mostrar) {
  return settle(validation::intervalRule(desde, hasta, nombreDesde, nombreHasta), mostrar);
}

bool clfunc::Validation::ItemSelecionado(const int16_t& indice, const String& lista, bool mostrar) {
  return detail::reported(u"Item Select", detail::kBoxReport, false,
                          [&] { return settle(validation::listChoiceRule(indice, lista), mostrar); });
}

bool clfunc::Validation::DebeValidarse(const String& valor, const String& valorOmitido) {
  return validation::mustValidate(valor, valorOmitido);
}

int16_t clfunc::Validation::ValidarEmail(const String& correo) {
  // A well-formed address gives 1, not the platform's true (-1); an unexpected failure
  // gives -1. Hosts test the result for being other than 0.
  return detail::reported(u"valida email", detail::kBoxReport, int16_t{-1},
                          [&] { return validation::wellFormedEmail(correo) ? int16_t{1} : int16_t{0}; });
}

// ValorDatoOk and ValidarCampo keep the prompt of what they found wrong in FunMsgeError
// ("" when the value passed), also when they show no box, so that a form can show it in
// its own way.
namespace {

bool keepAndSettle(String& texto, const Verdict& verdict, bool mostrar) {
  texto = verdict ? verdict->prompt : String();
  return settle(verdict, mostrar);
}

}  // namespace

bool clfunc::Validation::ValorDatoOk(const String& valor, const String& campo, int32_t tipoValor, bool mostrar) {
  return detail::reported(u"Valor Dato Ok", detail::kBoxReport, false, [&] {
    return keepAndSettle(validation_->funMsgeError, validation::datumRule(valor, campo, tipoValor), mostrar);
  });
}

bool clfunc::Validation::ValidarCampo(const String& valor, const String& campo, int32_t tipoValor, int32_t longitud,
                                      double minimo, double maximo, bool mostrar) {
  return detail::reported(u"Validar Campo", detail::kBoxReport, false, [&] {
    return keepAndSettle(validation_->funMsgeError,
                         validation::fieldRule(valor, campo, tipoValor, longitud, minimo, maximo), mostrar);
  });
}

String clfunc::Validation::FunMsgeError() const { return validation_->funMsgeError; }

}  // namespace brelmix
