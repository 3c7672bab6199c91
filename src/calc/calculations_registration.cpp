// The interest, price, tax and transport members of clFunc, reached by name.
#include "brelmix/clfunc/Calculations.hpp"
#include "calc/calc_registration.hpp"

namespace brelmix {

using clfunc::Calculations;

using automation::opt;

void registerCalculationsMembers(automation::Members<clFunc>& m) {
  // Interest and loans.
  m.method(u"TasaIntPeriodica", &Calculations::TasaIntPeriodica, u"tasa", u"periodos", u"decimales");
  m.method(u"TasaIntNominal", &Calculations::TasaIntNominal, u"tasa", u"periodos", u"decimales");
  m.method(u"TasaIntEfeAnual", &Calculations::TasaIntEfeAnual, u"tasa", u"periodos", u"modo", u"nominal", u"decimales");
  m.method(u"TasaIntPerAnticipada", &Calculations::TasaIntPerAnticipada, u"tasa", u"periodos", u"nominal",
           u"decimales");
  m.method(u"TasaIntPerVencida", &Calculations::TasaIntPerVencida, u"tasa", u"periodos", u"nominal", u"decimales");
  m.method(u"TasaIntEfectiva", &Calculations::TasaIntEfectiva, u"periodo", u"base", u"puntos", u"periodos", u"modo",
           u"decimales");
  m.method(u"CalcIntereses", &Calculations::CalcIntereses, u"saldo", u"tasa", u"anual", u"decimales");
  m.method(u"CuotaPrestamo", &Calculations::CuotaPrestamo, u"tasa", u"monto", u"cuotas", u"residuo", u"momento",
           u"decimales");

  // Prices, taxes and withholding.
  m.method(u"CalculaPrecioUtilidad", &Calculations::CalculaPrecioUtilidad, u"utilidad", u"costo1", u"costo2",
           u"tipoCosto");
  m.method(u"ValorPorciento", &Calculations::ValorPorciento, u"valor", u"porcentaje", u"decimales");
  m.method(u"CalcValSobretasa", &Calculations::CalcValSobretasa, u"valor", u"cantidad", u"tarifa", u"decimales");
  m.method(u"CalPorceUtil", &Calculations::CalPorceUtil, u"costo", u"precio", u"enPorcentaje");
  m.method(u"CalUtilidadVentas", &Calculations::CalUtilidadVentas, u"costo", u"precio", u"enPorcentaje");
  m.method(u"PorcentUtilidad", &Calculations::PorcentUtilidad, u"costo", u"precio", u"enPorcentaje");
  m.method(u"CalcVU", &Calculations::CalcVU, u"valor", u"cantidad");
  m.method(u"CalcBaseNeto", &Calculations::CalcBaseNeto, u"mensual", u"dias", u"tipoSalario", u"decimales");
  m.method(u"CalcValorOnBase", &Calculations::CalcValorOnBase, u"base", u"porcentaje", u"dias", u"decimales");
  m.method(u"CalcBaseUnitario", &Calculations::CalcBaseUnitario, u"valor", u"dias", u"tipoSalario");
  m.method(u"ValorAntesIVA", &Calculations::ValorAntesIVA, u"total", u"impuesto", u"tipoImpuesto", u"decimales");
  m.method(u"SetTarifaBase", &Calculations::SetTarifaBase, u"base", u"impuesto");
  m.method(u"GetBaseRetencion", &Calculations::GetBaseRetencion, u"valor", u"exento", u"tope", u"sinTope");
  m.method(u"BaseRetencionOk", &Calculations::BaseRetencionOk, u"base", u"tipoRetencion", u"ofrecerContinuar");
  m.method(u"GetBaseSalIngegral", &Calculations::GetBaseSalIngegral, u"salario", u"porcentaje");

  // Transport, fuel and document rules.
  m.method(u"FletesOk", &Calculations::FletesOk, u"requerido", u"flete", u"destino", u"ofrecerContinuar");
  m.method(u"PesoFlete", &Calculations::PesoFlete, u"pesoTotal", u"cantidadTotal", u"cantidadLinea");
  m.method(u"ValidaPesoTon", &Calculations::ValidaPesoTon, u"peso", u"unidad");
  m.method(u"PlacaVehOk", &Calculations::PlacaVehOk, u"placa");
  m.method(u"PlacaRemqOk", &Calculations::PlacaRemqOk, u"placa", u"ofrecerContinuar");
  m.method(u"RequierePedido", &Calculations::RequierePedido, u"codigo", u"ofrecerContinuar");
  m.method(u"GalonesSurtidor", &Calculations::GalonesSurtidor, u"inicial", u"final", u"capacidad");
  m.method(u"VolRectangulo", &Calculations::VolRectangulo, u"largo", u"ancho", u"alto");
  m.method(u"VolCilindro", &Calculations::VolCilindro, u"diametro", u"alto");
  m.method(u"ValidaRegimen", &Calculations::ValidaRegimen, u"regimen", u"tipoPersona");
  m.method(u"GetTipoDocNoInvent", &Calculations::GetTipoDocNoInvent);
  m.method(u"GetTipoDocFco", &Calculations::GetTipoDocFco);
  m.method(u"GetTipoDocDfo", &Calculations::GetTipoDocDfo);
  m.method(u"GetTipoDocFcr", &Calculations::GetTipoDocFcr);
  m.method(u"GetTipoDocDfc", &Calculations::GetTipoDocDfc);
  m.method(u"NivelCuentaPuc", &Calculations::NivelCuentaPuc, u"cuenta");
  m.method(u"DocQuery", &Calculations::DocQuery, u"tipoDoc");
  m.method(u"SeparaNombres", &Calculations::SeparaNombres, u"nombres");
  m.readOnly(u"FunPrimerNombre", &Calculations::FunPrimerNombre);
  m.readOnly(u"FunSegundoNombre", &Calculations::FunSegundoNombre);
  m.method(u"GetNumAutoriza", &Calculations::GetNumAutoriza, u"fecha", u"tipoDoc", u"rol", u"empresa", u"sucursal",
           u"usuario", u"documento", opt(u"factor", Value(int16_t{-1})));
  m.document(calculationsDocs());
}

}  // namespace brelmix
