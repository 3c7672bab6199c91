#include "calc/prices.hpp"

#include <cmath>

#include "calc/money.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::calc {

namespace {

constexpr double kDiasMes = 30;
constexpr double kLimiteUtilidad = 10000;

// (price - cost) over the cost; 1 or 0 when there is no cost.
double sobreCosto(Currency costo, Currency precio) {
  if (costo != Currency(0)) return (precio - costo).toDouble() / costo.toDouble();
  return precio != Currency(0) ? 1 : 0;
}

double limitado(double m, bool enPorcentaje) {
  if (enPorcentaje) m *= 100;
  if (m > kLimiteUtilidad || m < -kLimiteUtilidad) m = 100;
  return roundTo(m, 2);
}

}  // namespace

bool IsMonthlySalary(StringView tipo) {
  const String t = rt::Trim(tipo);
  return t == u"SB" || t == u"SM";
}

Currency CalculaPrecioUtilidad(double utilidad, Currency costo1, Currency costo2, StringView tipoCosto) {
  const Currency c = rt::Trim(tipoCosto) == u"02" ? costo1 : costo2;
  return c + money(c.toDouble() * utilidad / 100);
}

Currency ValorPorciento(Currency valor, double porcentaje, int32_t decimales) {
  return roundTo(money(valor.toDouble() * porcentaje / 100), decimales);
}

Currency CalcValSobretasa(Currency valor, double cantidad, double tarifa, int32_t decimales) {
  const Currency s = tarifa >= 100 ? money(cantidad * tarifa) : money(valor.toDouble() * tarifa / 100);
  return roundTo(s, decimales);
}

double CalPorceUtil(Currency costo, Currency precio, bool enPorcentaje) {
  return limitado(sobreCosto(costo, precio), enPorcentaje);
}

double CalUtilidadVentas(Currency costo, Currency precio, bool enPorcentaje) {
  const double m = precio != Currency(0) ? (precio - costo).toDouble() / precio.toDouble() : 0;
  return limitado(m, enPorcentaje);
}

double PorcentUtilidad(Currency costo, Currency precio, bool enPorcentaje) {
  double m = sobreCosto(costo, precio);
  if (enPorcentaje) m *= 100;
  return roundTo(m, 2);
}

Currency CalcVU(Currency valor, double cantidad) { return cantidad > 0 ? money(valor.toDouble() / cantidad) : valor; }

Currency CalcBaseNeto(Currency mensual, int32_t dias, StringView tipo, int32_t decimales) {
  if (dias < 30 && IsMonthlySalary(tipo)) return roundTo(money(mensual.toDouble() / kDiasMes * dias), decimales);
  return mensual;
}

void CalcValorOnBase(Currency& resultado, Currency base, double porcentaje, int32_t dias, int32_t decimales) {
  if (dias > 0 && dias < 30) {
    resultado = money(base.toDouble() * porcentaje / 100 / kDiasMes * dias);
  } else if (dias == 0) {
    resultado = Currency(0);
  } else {
    resultado = money(base.toDouble() * porcentaje / 100);
  }
  resultado = roundTo(resultado, decimales);
}

Currency CalcBaseUnitario(Currency valor, int32_t dias, StringView tipo) {
  if (IsMonthlySalary(tipo) || dias <= 0) return money(valor.toDouble() / kDiasMes);
  return money(valor.toDouble() / dias);
}

void ValorAntesIVA(Currency& resultado, Currency total, double impuesto, StringView tipoImpuesto, int32_t decimales) {
  if (rt::Trim(tipoImpuesto) == u"$") {
    resultado = total - money(impuesto);
    return;
  }
  const double f = (100 + impuesto) / 100;
  if (f == 0) {
    resultado = total;
    return;
  }
  resultado = money(total.toDouble() / f);
  resultado = roundTo(resultado, decimales);
}

double SetTarifaBase(Currency base, Currency impuesto) {
  if (base == Currency(0)) return 0;
  const double t = roundTo(std::fabs(impuesto.toDouble() / base.toDouble() * 100), 2);
  return t > kLimiteUtilidad || t < -kLimiteUtilidad ? 0 : t;
}

Currency GetBaseRetencion(Currency valor, double exento, Currency tope, bool sinTope) {
  if (valor <= Currency(0)) return valor;
  const Currency d = money(valor.toDouble() * exento / 100);
  if (sinTope || tope <= Currency(0) || d <= tope) return valor - d;
  return valor;
}

Currency GetBaseSalIngegral(Currency salario, double porcentaje) {
  return money(salario.toDouble() * (porcentaje > 0 ? porcentaje : 70) / 100);
}

String WithholdingBasePrompt(StringView tipoRetencion, bool ofrecerContinuar) {
  String p = u"Falta ingresar el valor de la base de retención ";
  p += rt::Trim(tipoRetencion) == u"ICA" ? u" ICA." : u" en la fuente.";
  if (ofrecerContinuar) p += u"\r\n¿ Desea continuar y guardar el documento sin retenciones ?";
  return p;
}

}  // namespace brelmix::calc
