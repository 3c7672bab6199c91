// The price, tax and withholding members of clFunc.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clfunc/Calculations.hpp"
#include "calc/prices.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

namespace {
constexpr char16_t kTituloRetencion[] = u"Base de Retenciones";

// Runs a rule that builds its result in place; a failure is reported with the label and
// the value reached so far is returned.
template <class Rule>
Currency hastaDondeLlegue(StringView etiqueta, Rule&& rule) {
  Currency resultado;
  try {
    rule(resultado);
  } catch (...) {
    detail::reportCurrent(etiqueta, detail::kBoxReport);
  }
  return resultado;
}
}  // namespace

Currency clfunc::Calculations::CalculaPrecioUtilidad(double utilidad, Currency costo1, Currency costo2,
                                                     const String& tipoCosto) {
  return calc::CalculaPrecioUtilidad(utilidad, costo1, costo2, tipoCosto);
}

Currency clfunc::Calculations::ValorPorciento(Currency valor, double porcentaje, int16_t decimales) {
  return calc::ValorPorciento(valor, porcentaje, decimales);
}

Currency clfunc::Calculations::CalcValSobretasa(Currency valor, double cantidad, double tarifa, int16_t decimales) {
  return calc::CalcValSobretasa(valor, cantidad, tarifa, decimales);
}

double clfunc::Calculations::CalPorceUtil(Currency costo, Currency precio, bool enPorcentaje) {
  return calc::CalPorceUtil(costo, precio, enPorcentaje);
}

double clfunc::Calculations::CalUtilidadVentas(Currency costo, Currency precio, bool enPorcentaje) {
  return calc::CalUtilidadVentas(costo, precio, enPorcentaje);
}

double clfunc::Calculations::PorcentUtilidad(Currency costo, Currency precio, bool enPorcentaje) {
  return calc::PorcentUtilidad(costo, precio, enPorcentaje);
}

Currency clfunc::Calculations::CalcVU(Currency valor, double cantidad) { return calc::CalcVU(valor, cantidad); }

Currency clfunc::Calculations::CalcBaseNeto(Currency mensual, int32_t dias, const String& tipoSalario,
                                            int32_t decimales) {
  return detail::reported(u"Calc Base neto", detail::kBoxReport, mensual,
                          [&] { return calc::CalcBaseNeto(mensual, dias, tipoSalario, decimales); });
}

Currency clfunc::Calculations::CalcValorOnBase(Currency base, double porcentaje, int32_t dias, int32_t decimales) {
  return hastaDondeLlegue(u"Calc valor on base", [&](Currency& resultado) {
    calc::CalcValorOnBase(resultado, base, porcentaje, dias, decimales);
  });
}

Currency clfunc::Calculations::CalcBaseUnitario(Currency valor, int32_t dias, const String& tipoSalario) {
  return detail::reported(u"Calc Base unitario", detail::kBoxReport, Currency(0),
                          [&] { return calc::CalcBaseUnitario(valor, dias, tipoSalario); });
}

Currency clfunc::Calculations::ValorAntesIVA(Currency total, double impuesto, const String& tipoImpuesto,
                                             int16_t decimales) {
  return hastaDondeLlegue(u"vr antes de iva", [&](Currency& resultado) {
    calc::ValorAntesIVA(resultado, total, impuesto, tipoImpuesto, decimales);
  });
}

double clfunc::Calculations::SetTarifaBase(Currency base, Currency impuesto) {
  try {
    return calc::SetTarifaBase(base, impuesto);
  } catch (...) {
    detail::showOwnBox(u"Error en Set Tarifas Base: ");
    return 0;
  }
}

Currency clfunc::Calculations::GetBaseRetencion(Currency valor, double exento, Currency tope, bool sinTope) {
  return calc::GetBaseRetencion(valor, exento, tope, sinTope);
}

bool clfunc::Calculations::BaseRetencionOk(Currency base, const String& tipoRetencion, bool ofrecerContinuar) {
  if (base > Currency(0)) return true;
  const String prompt = calc::WithholdingBasePrompt(tipoRetencion, ofrecerContinuar);
  if (ofrecerContinuar) return MsgBox(prompt, detail::kBoxWarningYesNoCancel, kTituloRetencion) == vbYes;
  MsgBox(prompt, detail::kBoxWarning, kTituloRetencion);
  return false;
}

Currency clfunc::Calculations::GetBaseSalIngegral(Currency salario, double porcentaje) {
  return calc::GetBaseSalIngegral(salario, porcentaje);
}

}  // namespace brelmix
