// The interest, price, tax and transport members of clFunc, reached by name.
#include "calc/calc_registration.hpp"

namespace brelmix {

using automation::opt;

void registerCalcMembers(automation::Members<clFunc>& m) {
  // Interest and loans.
  m.method(u"TasaIntPeriodica", &clFunc::TasaIntPeriodica, u"tasa", u"periodos", u"decimales");
  m.method(u"TasaIntNominal", &clFunc::TasaIntNominal, u"tasa", u"periodos", u"decimales");
  m.method(u"TasaIntEfeAnual", &clFunc::TasaIntEfeAnual, u"tasa", u"periodos", u"modo", u"nominal", u"decimales");
  m.method(u"TasaIntPerAnticipada", &clFunc::TasaIntPerAnticipada, u"tasa", u"periodos", u"nominal", u"decimales");
  m.method(u"TasaIntPerVencida", &clFunc::TasaIntPerVencida, u"tasa", u"periodos", u"nominal", u"decimales");
  m.method(u"TasaIntEfectiva", &clFunc::TasaIntEfectiva, u"periodo", u"base", u"puntos", u"periodos", u"modo",
           u"decimales");
  m.method(u"CalcIntereses", &clFunc::CalcIntereses, u"saldo", u"tasa", u"anual", u"decimales");
  m.method(u"CuotaPrestamo", &clFunc::CuotaPrestamo, u"tasa", u"monto", u"cuotas", u"residuo", u"momento",
           u"decimales");

  // Prices, taxes and withholding.
  m.method(u"CalculaPrecioUtilidad", &clFunc::CalculaPrecioUtilidad, u"utilidad", u"costo1", u"costo2", u"tipoCosto");
  m.method(u"ValorPorciento", &clFunc::ValorPorciento, u"valor", u"porcentaje", u"decimales");
  m.method(u"CalcValSobretasa", &clFunc::CalcValSobretasa, u"valor", u"cantidad", u"tarifa", u"decimales");
  m.method(u"CalPorceUtil", &clFunc::CalPorceUtil, u"costo", u"precio", u"enPorcentaje");
  m.method(u"CalUtilidadVentas", &clFunc::CalUtilidadVentas, u"costo", u"precio", u"enPorcentaje");
  m.method(u"PorcentUtilidad", &clFunc::PorcentUtilidad, u"costo", u"precio", u"enPorcentaje");
  m.method(u"CalcVU", &clFunc::CalcVU, u"valor", u"cantidad");
  m.method(u"CalcBaseNeto", &clFunc::CalcBaseNeto, u"mensual", u"dias", u"tipoSalario", u"decimales");
  m.method(u"CalcValorOnBase", &clFunc::CalcValorOnBase, u"base", u"porcentaje", u"dias", u"decimales");
  m.method(u"CalcBaseUnitario", &clFunc::CalcBaseUnitario, u"valor", u"dias", u"tipoSalario");
  m.method(u"ValorAntesIVA", &clFunc::ValorAntesIVA, u"total", u"impuesto", u"tipoImpuesto", u"decimales");
  m.method(u"SetTarifaBase", &clFunc::SetTarifaBase, u"base", u"impuesto");
  m.method(u"GetBaseRetencion", &clFunc::GetBaseRetencion, u"valor", u"exento", u"tope", u"sinTope");
  m.method(u"BaseRetencionOk", &clFunc::BaseRetencionOk, u"base", u"tipoRetencion", u"ofrecerContinuar");
  m.method(u"GetBaseSalIngegral", &clFunc::GetBaseSalIngegral, u"salario", u"porcentaje");

  // Transport, fuel and document rules.
  m.method(u"FletesOk", &clFunc::FletesOk, u"requerido", u"flete", u"destino", u"ofrecerContinuar");
  m.method(u"PesoFlete", &clFunc::PesoFlete, u"pesoTotal", u"cantidadTotal", u"cantidadLinea");
  m.method(u"ValidaPesoTon", &clFunc::ValidaPesoTon, u"peso", u"unidad");
  m.method(u"PlacaVehOk", &clFunc::PlacaVehOk, u"placa");
  m.method(u"PlacaRemqOk", &clFunc::PlacaRemqOk, u"placa", u"ofrecerContinuar");
  m.method(u"RequierePedido", &clFunc::RequierePedido, u"codigo", u"ofrecerContinuar");
  m.method(u"GalonesSurtidor", &clFunc::GalonesSurtidor, u"inicial", u"final", u"capacidad");
  m.method(u"VolRectangulo", &clFunc::VolRectangulo, u"largo", u"ancho", u"alto");
  m.method(u"VolCilindro", &clFunc::VolCilindro, u"diametro", u"alto");
  m.method(u"ValidaRegimen", &clFunc::ValidaRegimen, u"regimen", u"tipoPersona");
  m.method(u"GetTipoDocNoInvent", &clFunc::GetTipoDocNoInvent);
  m.method(u"GetTipoDocFco", &clFunc::GetTipoDocFco);
  m.method(u"GetTipoDocDfo", &clFunc::GetTipoDocDfo);
  m.method(u"GetTipoDocFcr", &clFunc::GetTipoDocFcr);
  m.method(u"GetTipoDocDfc", &clFunc::GetTipoDocDfc);
  m.method(u"NivelCuentaPuc", &clFunc::NivelCuentaPuc, u"cuenta");
  m.method(u"DocQuery", &clFunc::DocQuery, u"tipoDoc");
  m.method(u"SeparaNombres", &clFunc::SeparaNombres, u"nombres");
  m.readOnly(u"FunPrimerNombre", &clFunc::FunPrimerNombre);
  m.readOnly(u"FunSegundoNombre", &clFunc::FunSegundoNombre);
  m.method(u"GetNumAutoriza", &clFunc::GetNumAutoriza, u"fecha", u"tipoDoc", u"rol", u"empresa", u"sucursal",
           u"usuario", u"documento", opt(u"factor", Value(int16_t{-1})));
  m.document(calcDocs());
}

}  // namespace brelmix
