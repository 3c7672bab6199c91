// clGraph as hosts reach it by name, in its interface order. IniciarGraficos takes the
// recordset as any value (a value that holds no recordset is reported by the member
// itself); its texts, the legend and the manual flag may be omitted, and so may the chart
// type of RSetGraTorta with the arguments after it.
#include "charts/charts_registration.hpp"

namespace brelmix {

using automation::opt;

void registerGraphMembers(automation::Members<clGraph>& m) {
  using Iniciar = void (clGraph::*)(const Value&, const String&, const String&, const String&, const String&,
                                    const String&, const String&, bool, bool);
  m.method(u"IniciarGraficos", static_cast<Iniciar>(&clGraph::IniciarGraficos), u"recordset", opt(u"titulo", u""),
           opt(u"subTitulo", u""), opt(u"nota", u""), opt(u"tituloX", u""), opt(u"tituloY", u""),
           opt(u"tipoGrafico", u""), opt(u"verLeyenda", false), opt(u"manual", false));
  m.property(u"GraVerLeyenda", &clGraph::GraVerLeyenda, &clGraph::GraVerLeyenda);
  m.readOnly(u"GraRsOpen", &clGraph::GraRsOpen);
  m.readOnly(u"GraCargado", &clGraph::GraCargado);
  m.readOnly(u"GraIniciado", &clGraph::GraIniciado);
  m.property(u"GraTipoGrafico", &clGraph::GraTipoGrafico, &clGraph::GraTipoGrafico);
  m.property(u"GraTituloY", &clGraph::GraTituloY, &clGraph::GraTituloY);
  m.property(u"GraTituloX", &clGraph::GraTituloX, &clGraph::GraTituloX);
  m.property(u"GraNota", &clGraph::GraNota, &clGraph::GraNota);
  m.property(u"GraTitulo", &clGraph::GraTitulo, &clGraph::GraTitulo);
  m.property(u"GraSubTitulo", &clGraph::GraSubTitulo, &clGraph::GraSubTitulo);
  m.method(u"IniciaFrmGra", &clGraph::IniciaFrmGra, u"descargar");
  m.method(u"DibujarGrafico", &clGraph::DibujarGrafico, u"modal", u"anchoColumna");
  m.method(u"FmtGridDatos", &clGraph::FmtGridDatos, u"anchoColumna");
  m.method(u"SetDefaultGra", &clGraph::SetDefaultGra);
  m.method(u"LlenarGridMatriz", &clGraph::LlenarGridMatriz, u"fila", u"columna", u"texto");
  m.method(u"RSetGraComparaFil", &clGraph::RSetGraComparaFil, u"campoEtiqueta", u"campoValor1", u"campoValor2",
           u"titulo1", u"titulo2", u"porcentaje");
  m.method(u"RSetGraCompara", &clGraph::RSetGraCompara, u"campoEtiqueta", u"campoValor1", u"campoValor2", u"titulo1",
           u"titulo2", u"porcentaje");
  m.method(u"RSetGraTorta", &clGraph::RSetGraTorta, u"campoEtiqueta", u"campoValor", opt(u"tipoGrafico", u""),
           opt(u"tituloSerie", u""), opt(u"porcentaje", false));
  m.method(u"RSetGraMeses", &clGraph::RSetGraMeses, u"campoEtiqueta", u"porcentaje", u"periodoInicial",
           u"periodoFinal");
  m.method(u"RSetGraBarras", &clGraph::RSetGraBarras, u"campoEtiqueta", u"campoValor", u"campoSerie", u"porcentaje");
  m.document(graphDocs());
}

}  // namespace brelmix
