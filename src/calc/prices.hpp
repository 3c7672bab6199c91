#pragma once
// The small commercial formulas of sales, purchasing, fuel and payroll screens: sale price
// from cost and markup, markup and margin, percentages, fuel surcharges, the value before
// IVA, prorating by days worked (a month counts 30 days), the withholding base and the
// integral salary base. Money is Currency; each product is worked in Double and kept to
// four decimals. Decimals -1 leaves a result unrounded.
#include <cstdint>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"

namespace brelmix::calc {

// The salary type codes of a monthly salary ("SB", "SM"; trimmed, case-sensitive).
bool IsMonthlySalary(StringView tipo);

// The first cost when the trimmed cost type is "02", else the second; plus the markup.
Currency CalculaPrecioUtilidad(double utilidad, Currency costo1, Currency costo2, StringView tipoCosto);
Currency ValorPorciento(Currency valor, double porcentaje, int32_t decimales);
// A rate of 100 or more is an amount per unit (quantity × rate), a lower one a percent.
Currency CalcValSobretasa(Currency valor, double cantidad, double tarifa, int32_t decimales);
// Markup on cost and margin on price, limited to ±10000 (beyond it 100), to 2 decimals.
double CalPorceUtil(Currency costo, Currency precio, bool enPorcentaje);
double CalUtilidadVentas(Currency costo, Currency precio, bool enPorcentaje);
// Markup on cost without the limit.
double PorcentUtilidad(Currency costo, Currency precio, bool enPorcentaje);
Currency CalcVU(Currency valor, double cantidad);
Currency CalcBaseNeto(Currency mensual, int32_t dias, StringView tipo, int32_t decimales);
// resultado receives the value as it is built, so a failure can return what was reached.
void CalcValorOnBase(Currency& resultado, Currency base, double porcentaje, int32_t dias, int32_t decimales);
Currency CalcBaseUnitario(Currency valor, int32_t dias, StringView tipo);
void ValorAntesIVA(Currency& resultado, Currency total, double impuesto, StringView tipoImpuesto, int32_t decimales);
double SetTarifaBase(Currency base, Currency impuesto);
Currency GetBaseRetencion(Currency valor, double exento, Currency tope, bool sinTope);
Currency GetBaseSalIngegral(Currency salario, double porcentaje);

// The prompt BaseRetencionOk shows for a missing base: the ICA form for the kind "ICA"
// (trimmed, case-sensitive), the income tax form otherwise; with the question when the
// user may go on.
String WithholdingBasePrompt(StringView tipoRetencion, bool ofrecerContinuar);

}  // namespace brelmix::calc
