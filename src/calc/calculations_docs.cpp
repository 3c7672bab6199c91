// The documentation of the members registered in calculations_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "calc/calc_registration.hpp"

namespace brelmix {

std::string_view calculationsDocs() {
  return R"doc(
fails*: No handler: a failure (an overflow, a zero number of periods (11), a power of a negative base (5)) reaches the caller.
## TasaIntPeriodica
The effective rate per period of an effective annual rate: (1 + r)^(1/n) - 1.
Rates are fractions (0.24 is 24 %); a count of decimals other than -1 rounds halves to even.
- tasa: The effective annual rate.
- periodos: The periods per year (12 monthly, 4 quarterly...).
- decimales: The decimals of the result; -1 leaves it unrounded.
  = -1: not rounded
returns: The periodic rate.
example: r = clFunc.TasaIntPeriodica(0.24, 12, 6)
## TasaIntNominal
The nominal annual rate of an effective annual rate: n × ((1 + r)^(1/n) - 1).
- tasa: The effective annual rate (a fraction).
- periodos: The periods per year.
- decimales: The decimals; -1 leaves it unrounded.
returns: The nominal rate.
example: r = clFunc.TasaIntNominal(0.24, 12, 6)
## TasaIntEfeAnual
The effective annual rate of a periodic or nominal rate, paid in advance or in arrears.
- tasa: The rate (a fraction).
- periodos: The periods per year.
- modo: How interest is paid.
  = 1: in advance: (1 - i)^(-n) - 1
  = other: in arrears: (1 + i)^n - 1
- nominal: Whether tasa is nominal annual (divided by periodos first) rather than periodic.
- decimales: The decimals; -1 leaves it unrounded.
returns: The effective annual rate.
example: r = clFunc.TasaIntEfeAnual(0.12, 4, 1, True, 6)
## TasaIntPerAnticipada
The periodic rate paid in advance equivalent to one in arrears: i / (1 + i).
- tasa: The rate (a fraction).
- periodos: The periods per year.
- nominal: Whether tasa is nominal annual (divided by periodos first).
- decimales: The decimals; -1 leaves it unrounded.
returns: The rate in advance.
example: r = clFunc.TasaIntPerAnticipada(0.24, 12, True, 6)
## TasaIntPerVencida
The periodic rate paid in arrears equivalent to one in advance: i / (1 - i).
- tasa: The rate (a fraction).
- periodos: The periods per year.
- nominal: Whether tasa is nominal annual (divided by periodos first).
- decimales: The decimals; -1 leaves it unrounded.
returns: The rate in arrears.
example: r = clFunc.TasaIntPerVencida(0.02, 12, False, 6)
## TasaIntEfectiva
The effective rate per payment period of a base rate plus points quoted as a nominal rate (e.g. DTF + 2 quarterly in advance, paid monthly).
Base 0.10, points 0.02, quarterly in advance (4, 1), "MENSUAL", 6 decimals gives 0.010205.
- periodo: The payment period.
  = MENSUAL: 12 a year (also any other text)
  = BIMENSUAL: 6
  = TRIMESTRAL: 4
  = SEMESTRAL: 2
  = ANUAL: 1
- base: The base rate (a fraction).
- puntos: The points added (a fraction).
- periodos: The periods per year of the quoted rate.
- modo: How the quoted rate is paid: 1 in advance, any other in arrears.
- decimales: The decimals of each step; -1 leaves them unrounded.
returns: The rate per payment period.
fails: Silent: a failure gives (base + puntos) / periodos unrounded.
example: r = clFunc.TasaIntEfectiva("MENSUAL", 0.1, 0.02, 4, 1, 6)
## CalcIntereses
Simple interest on a balance for one month.
- saldo: The balance.
- tasa: The rate in percent (2 is 2 %).
- anual: Whether the rate is annual (divided by 12); a rate below 1 % is taken as already monthly.
- decimales: The decimals; -1 leaves it unrounded.
returns: saldo × rate / 100.
fails: Silent: a failure gives the unrounded interest.
example: i = clFunc.CalcIntereses(1000000, 24, True, 0)   ' 20000
## CuotaPrestamo
The fixed monthly instalment of a loan (the size, always positive).
- tasa: The annual rate, a fraction or a percent (above 1 counts as percent).
- monto: The amount lent.
- cuotas: The number of monthly instalments.
- residuo: The value remaining at the end.
- momento: When instalments are paid.
  = 0: at the end of each period
  = 1: at the beginning
- decimales: The decimals; -1 leaves it unrounded.
returns: The instalment.
fails: Silent: a failure gives monto / cuotas.
example: c = clFunc.CuotaPrestamo(24, 1000000, 12, 0, 0, 0)
## CalculaPrecioUtilidad
A sale price from a cost plus a markup in percent.
- utilidad: The markup in percent.
- costo1: The cost used when tipoCosto is "02".
- costo2: The cost used otherwise.
- tipoCosto: The cost type (trimmed).
  = 02: costo1
  = other: costo2
returns: cost + cost × utilidad / 100.
example: p = clFunc.CalculaPrecioUtilidad(30, 1000, 1200, "01")   ' 1560
## ValorPorciento
A percentage of a value, optionally rounded (ties to even).
- valor: The value.
- porcentaje: The percent.
- decimales: The decimals; -1 leaves it unrounded.
returns: valor × porcentaje / 100.
example: v = clFunc.ValorPorciento(250000, 19, 0)
## CalcValSobretasa
A fuel surcharge: an amount per unit when the rate is 100 or more, otherwise a percentage of the value.
- valor: The value (for a percentage).
- cantidad: The quantity (for an amount per unit).
- tarifa: The rate: below 100 a percent, 100 or more an amount per unit.
- decimales: The decimals; -1 leaves it unrounded.
returns: The surcharge.
example: s = clFunc.CalcValSobretasa(50000, 10, 25, 0)   ' 12500
## CalPorceUtil
The markup on cost: (price - cost) / cost, rounded to 2 decimals.
With cost 0 the result is 1 (or 100 %) when there is a price, else 0; results beyond ±10000 give 100.
- costo: The cost.
- precio: The price.
- enPorcentaje: Whether to give a percent (× 100).
returns: The markup.
example: m = clFunc.CalPorceUtil(800, 1000, True)   ' 25
## CalUtilidadVentas
The margin on price: (price - cost) / price, rounded to 2 decimals; 0 for a price of 0; beyond ±10000 gives 100.
- costo: The cost.
- precio: The price.
- enPorcentaje: Whether to give a percent.
returns: The margin.
example: m = clFunc.CalUtilidadVentas(800, 1000, True)   ' 20
## PorcentUtilidad
The markup on cost as `CalPorceUtil`, rounded to even to 2 decimals, without the ±10000 limit.
- costo: The cost.
- precio: The price.
- enPorcentaje: Whether to give a percent.
returns: The markup.
example: m = clFunc.PorcentUtilidad(800, 1000, True)
## CalcVU
A unit value: value / quantity, or the value itself for a quantity of 0 or less.
- valor: The total value.
- cantidad: The quantity.
returns: The unit value.
example: u = clFunc.CalcVU(1000, 4)   ' 250
## CalcBaseNeto
A monthly amount prorated by the days worked (for basic or minimum salaries, fewer than 30 days).
- mensual: The monthly amount.
- dias: The days worked.
- tipoSalario: The salary type: "SB" (basic) or "SM" (minimum) are prorated; others are not.
- decimales: The decimals; -1 leaves it unrounded.
returns: mensual / 30 × dias, or mensual unchanged.
fails: Reports with `MsgErrorModulo` (label "Calc Base neto", flags 17) and returns mensual.
example: v = clFunc.CalcBaseNeto(1300000, 15, "SB", 0)
## CalcValorOnBase
A percentage of a base, prorated by days when fewer than 30 (0 days give 0).
- base: The base.
- porcentaje: The percent.
- dias: The days (30 or more, or negative, count as a whole month).
- decimales: The decimals; -1 leaves it unrounded.
returns: base × porcentaje / 100 (/ 30 × dias).
fails: Reports with `MsgErrorModulo` (label "Calc valor on base", flags 17) and returns the value computed so far.
example: v = clFunc.CalcValorOnBase(1300000, 4, 15, 0)
## CalcBaseUnitario
A value per day: / 30 for salary types "SB" and "SM", else / days (or / 30 for 0 days).
- valor: The value.
- dias: The days.
- tipoSalario: The salary type.
returns: The value per day.
fails: Reports with `MsgErrorModulo` (label "Calc Base unitario", flags 17) and returns 0.
example: d = clFunc.CalcBaseUnitario(1300000, 30, "SB")
## ValorAntesIVA
The value before the value added tax (IVA) of a total.
- total: The total with tax.
- impuesto: The tax: a rate in percent, or an amount with tipoImpuesto "$".
- tipoImpuesto: What impuesto is (trimmed).
  = $: an amount: total - impuesto
  = other: a rate: total / (1 + impuesto / 100)
- decimales: The decimals; -1 leaves it unrounded.
returns: The value before tax.
fails: Reports with `MsgErrorModulo` (label "vr antes de iva", flags 17) and returns the value computed so far.
example: v = clFunc.ValorAntesIVA(119000, 19, "%", 0)   ' 100000
## SetTarifaBase
The tax rate in percent implied by a base and a tax amount (absolute, 2 decimals); 0 for a base of 0 or a rate beyond 10000.
- base: The base.
- impuesto: The tax amount.
returns: The rate in percent.
fails: Shows its own box ("Error en Set Tarifas Base: ", flags 16) and returns 0.
example: t = clFunc.SetTarifaBase(100000, 19000)   ' 19
## GetBaseRetencion
The withholding base after an exempt deduction, which is dropped altogether once it would pass its limit.
- valor: The value; 0 or less is returned unchanged.
- exento: The exempt percent.
- tope: The largest deduction; 0 or less means no limit.
- sinTope: Whether to ignore the limit.
returns: valor - deduction, or valor when the deduction passes the limit.
example: b = clFunc.GetBaseRetencion(5000000, 25, 2000000, False)
## BaseRetencionOk
Checks that a withholding base was entered, optionally letting the user save without withholdings.
The box (title "Base de Retenciones") says "Falta ingresar el valor de la base de retención ICA." or "... en la fuente.".
- base: The base.
- tipoRetencion: The withholding kind: "ICA" (exact case) or any other (at source).
- ofrecerContinuar: Whether to ask "¿ Desea continuar y guardar el documento sin retenciones ?" (flags 307): Yes returns True.
returns: True for a base above 0, or when the user chose to go on.
example: ok = clFunc.BaseRetencionOk(base, "ICA", True)
## GetBaseSalIngegral
The base of an integral salary: a percent of the salary (70 % when the percent is 0 or less).
- salario: The salary.
- porcentaje: The percent; 0 or less means 70.
returns: salario × porcentaje / 100.
example: b = clFunc.GetBaseSalIngegral(20000000, 0)   ' 14000000
## FletesOk
Checks that an invoice that needs freight has its freight value.
The box (title "Verificación de fletes") says "Falta incluir el valor del flete en la factura" / " para " destino.
- requerido: Whether freight is required.
- flete: The freight value; 0 or less is missing.
- destino: The destination, named in the message.
- ofrecerContinuar: Whether to ask to go on anyway (flags 307): Yes returns True.
returns: True when freight is not required or given, or the user went on.
example: ok = clFunc.FletesOk(True, 0, "Cali", False)
## PesoFlete
The freight weight of an invoice line: its share of the total weight by quantity, rounded to 3 decimals.
- pesoTotal: The total weight.
- cantidadTotal: The total quantity.
- cantidadLinea: The line's quantity.
returns: The line's weight; pesoTotal when a quantity is 0 or less.
example: p = clFunc.PesoFlete(10, 3, 1)   ' 3.333
## ValidaPesoTon
Refuses a weight above 100 when the unit is tonnes ("TONELADA" in capitals in the unit text): "El valor está fuera del rango para la capacidad de peso en toneladas".
- peso: The weight.
- unidad: The unit text.
returns: False with the message for more than 100 tonnes; True otherwise.
example: ok = clFunc.ValidaPesoTon(120, "TONELADAS")   ' False
## PlacaVehOk
Checks a Colombian vehicle plate: 6 characters, the first three not digits, the last three digits ("ABC123").
The message (title "Mensaje de Validación") gives the format XXX000.
- placa: The plate.
returns: True for a valid plate.
fails: Reports with `MsgErrorModulo` (label "placa veh Ok", flags 17) and returns False.
example: ok = clFunc.PlacaVehOk("ABC123")
## PlacaRemqOk
Checks that a trailer plate starts with "R" (any case).
- placa: The trailer plate.
- ofrecerContinuar: Whether to ask to go on anyway (flags 307): Yes returns True.
returns: True for a plate starting with R, or when the user went on.
example: ok = clFunc.PlacaRemqOk("R12345", False)
## RequierePedido
Tells the user that a document needs its reference number (order, delivery note...), optionally letting them go on.
- codigo: The document code (trimmed): ODC, PED, PDT, GUI, OCC, OCT, REM, REQ, CTT name their reference; any other gives "El número de orden es requerido !".
- ofrecerContinuar: Whether to ask to go on (flags 307, title "Validación de número de Orden"): Yes returns True.
returns: True only when the user chose to go on.
example: ok = clFunc.RequierePedido("ODC", True)
## GalonesSurtidor
The quantity a fuel pump dispensed, from two meter readings, allowing for the meter rolling over.
A rollover is accepted only when the first reading was near the capacity (within 100 to 20000 by the meter's size); otherwise the negative difference shows a reading error.
- inicial: The first reading.
- final: The second reading.
- capacidad: The meter's largest reading.
returns: The quantity (99950, 30, 99999 gives 80).
example: g = clFunc.GalonesSurtidor(99950, 30, 99999)
## VolRectangulo
The volume of a box: length × width × height.
- largo: The length.
- ancho: The width.
- alto: The height.
returns: The volume; 0 on an overflow.
fails: Silent: a failure gives 0.
example: v = clFunc.VolRectangulo(2, 3, 4)
## VolCilindro
The volume of a cylinder: π × (diameter / 2)² × height.
- diametro: The diameter.
- alto: The height.
returns: The volume (2, 10 gives 31.4159265358979); 0 on an overflow.
fails: Silent: a failure gives 0.
example: v = clFunc.VolCilindro(2, 10)
## ValidaRegimen
Refuses the "gran contribuyente" tax regime ("0003") for a natural person ("N").
- regimen: The tax regime code.
- tipoPersona: The person type: "N" natural.
returns: False with "Las personas naturales no se pueden clasificar en el régimen GRAN CONTRIBUYENTE !"; True otherwise.
example: ok = clFunc.ValidaRegimen("0003", "N")   ' False
## GetTipoDocNoInvent
The quoted list of document codes that do not move inventory, for an IN criterion.
returns: 'ODC','PED','REM','COT','GUI','ODS','OCC'
fails: None.
example: clFunc.QryAddWhere "TipDoc", clFunc.GetTipoDocNoInvent(), 5, 10, "AND"
## GetTipoDocFco
The quoted list of the FCO invoice codes, for an IN criterion.
returns: 'FCO','FO1','FO2','FO3','FO4','FO5'
fails: None.
example: l = clFunc.GetTipoDocFco()
## GetTipoDocDfo
The quoted list of the DFO return codes, for an IN criterion.
returns: 'DFO','DO1','DO2','DO3','DO4','DO5'
fails: None.
example: l = clFunc.GetTipoDocDfo()
## GetTipoDocFcr
The quoted list of the FCR credit invoice codes, for an IN criterion.
returns: 'FCR','FC1','FC2','FC3','FC4','FC5'
fails: None.
example: l = clFunc.GetTipoDocFcr()
## GetTipoDocDfc
The quoted list of the DFC return codes, for an IN criterion.
returns: 'DFC','DF1','DF2','DF3','DF4','DF5'
fails: None.
example: l = clFunc.GetTipoDocDfc()
## NivelCuentaPuc
The code length of the parent level of an account of the national chart of accounts (PUC).
- cuenta: The account code (trimmed).
  = 1 digit: 0
  = 2 digits: 1
  = 4 digits: 2
  = 6 digits: 4
  = 9 digits: 6
  = 12 digits: 9
  = 13 to 16: 12
  = other length: 0
returns: The parent's code length ("110505" gives 4).
example: n = clFunc.NivelCuentaPuc("110505")
## DocQuery
Finds the table of a document code and the names of its number and type fields, for building statements.
ENT/COM use Trn_Entradas, FCR and FC1-FC5 Trn_Facturas, and so on for the family's document codes.
- tipoDoc: The document code ("FCR", "PED", ...).
returns: True for a known code; False for an unknown one, which leaves "¿?" in the three properties.
writes: `FunQryTable`, `FunQryNumero`, `FunQryTipo`.
fails: Cannot fail.
example: If clFunc.DocQuery("FCR") Then t = clFunc.FunQryTable
## SeparaNombres
Splits a person's given names into the first and the second ("MARIA DE LOS ANGELES" gives "MARIA" and "DE LOS ANGELES").
Particles (DE, DEL, LA, LOS, LAS, DI, Y, DA, DOS, and LO after DE) in front of the first word stay with it ("DEL CARMEN"); a name of particles only is all first name. Letters keep their case.
- nombres: The given names.
returns: True when split.
writes: `FunPrimerNombre`, `FunSegundoNombre`.
fails: Shows "Error en función SEPARA NOMBRES: " and the description, clears both names and returns False.
example: clFunc.SeparaNombres "JUAN CARLOS": p = clFunc.FunPrimerNombre
## FunPrimerNombre
The first given name left by the last `SeparaNombres` ("" before any).
fails: None.
example: p = clFunc.FunPrimerNombre
## FunSegundoNombre
The second given name left by the last `SeparaNombres` ("" before any).
fails: None.
example: s = clFunc.FunSegundoNombre
## GetNumAutoriza
The authorization number of an operation on a document: a supervisor reads it to the user, and the host compares the typed number with its own computation (the same inputs always give the same number).
The factor is the first digit; eight digits fold the date's year, month, day and week, the codes, the role (ADMIN 3, SUPERVISOR 2, other 1) and the document class (FCR/FC1-FC5/FVC, DFO/DO1-DO5, NDB, ODB, other).
- fecha: The date of the operation.
- tipoDoc: The document type code.
- rol: The role of the user: "ADMIN", "SUPERVISOR" or any other.
- empresa: The company code (only the digits of its last three characters count).
- sucursal: The branch code (likewise).
- usuario: The user code (likewise).
- documento: The document number (likewise).
- factor: One digit; -1 means not given: a random digit from 3 to 9 is drawn.
  = -1: draw a digit from 3 to 9
returns: A number from 0 to 999999999.
example: n = clFunc.GetNumAutoriza(Date, "FCR", "ADMIN", "001", "015", "007", "12345", 5)
)doc";
}

}  // namespace brelmix
