// clFunc: the field validators. Each delegates to its rule (field_validation.hpp,
// email.hpp) and adds its failure regime; the message convention is message.hpp's.
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "validation/email.hpp"
#include "validation/field_validation.hpp"
#include "validation/message.hpp"
#include "validation/validation_text.hpp"

namespace brelmix {

using validation::settle;
using validation::Verdict;

bool clFunc::ValorEnRango(const String& valor, const String& campo, double minimo, double maximo, bool mostrar) {
  // Retry runs the failed step again; Ignore of a failed check lets the value pass.
  Verdict verdict;
  const bool done = detail::runSteps(u"valor en Rango", detail::kBoxAbortRetryIgnore,
                                     {[&] { verdict = validation::rangeRule(valor, campo, minimo, maximo); },
                                      [&] {
                                        if (verdict && mostrar) validation::tell(*verdict);
                                      }});
  return done && !verdict;
}

bool clFunc::ValorLngtudOk(const String& valor, const String& campo, int32_t longitud) {
  return settle(validation::lengthRule(valor, campo, longitud), true);
}

bool clFunc::ValueLongOk(const String& valor, const String& campo) {
  return detail::reported(u"Value long ok", detail::kBoxReport, false,
                          [&] { return settle(validation::longLimitRule(valor, campo), true); });
}

bool clFunc::ValorDiferenteCero(const String& valor, const String& campo) {
  return settle(validation::nonZeroRule(valor, campo), true);
}

String clFunc::NumberValueOk(const String& valor) { return validation::numberOrZero(valor); }

bool clFunc::RangoNumeroOk(double desde, double hasta, const String& nombreDesde, const String& nombreHasta,
                           bool mostrar) {
  return settle(validation::intervalRule(desde, hasta, nombreDesde, nombreHasta), mostrar);
}

bool clFunc::ItemSelecionado(const int16_t& indice, const String& lista, bool mostrar) {
  return detail::reported(u"Item Select", detail::kBoxReport, false,
                          [&] { return settle(validation::listChoiceRule(indice, lista), mostrar); });
}

bool clFunc::DebeValidarse(const String& valor, const String& valorOmitido) {
  return validation::mustValidate(valor, valorOmitido);
}

int16_t clFunc::ValidarEmail(const String& correo) {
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

bool clFunc::ValorDatoOk(const String& valor, const String& campo, int32_t tipoValor, bool mostrar) {
  return detail::reported(u"Valor Dato Ok", detail::kBoxReport, false, [&] {
    return keepAndSettle(slice<detail::ValidationText>().funMsgeError, validation::datumRule(valor, campo, tipoValor),
                         mostrar);
  });
}

bool clFunc::ValidarCampo(const String& valor, const String& campo, int32_t tipoValor, int32_t longitud, double minimo,
                          double maximo, bool mostrar) {
  return detail::reported(u"Validar Campo", detail::kBoxReport, false, [&] {
    return keepAndSettle(slice<detail::ValidationText>().funMsgeError,
                         validation::fieldRule(valor, campo, tipoValor, longitud, minimo, maximo), mostrar);
  });
}

String clFunc::FunMsgeError() const { return slice<detail::ValidationText>().funMsgeError; }

}  // namespace brelmix
