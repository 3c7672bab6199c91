#pragma once
// clGraph: charts the rows of a recordset (figures by category and series, monthly
// balances, two figures side by side) in the chart window, over the grid of their data.
//
// Example:
//
//   auto rs = std::make_shared<brelmix::SnapshotRecordset>(brelmix::RecordsetRows{
//       {u"Mes", u"Sucursal", u"Valor"},
//       {{u"Ene", u"Norte", 10.0}, {u"Ene", u"Sur", 20.0}, {u"Feb", u"Norte", 15.0}, {u"Feb", u"Sur", 5.0}}});
//   brelmix::clGraph g;
//   g.IniciarGraficos(rs, u"Ventas por sucursal", u"", u"", u"Mes", u"Pesos", u"1", true);
//   g.RSetGraBarras(u"Mes", u"Valor", u"Sucursal", false);   // two months by two branches, drawn
//   g.GraCargado();   // true; the window shows through the display seam
//   g.GraRsOpen();    // false: the copy is closed, rs itself stays open
#include <cstdint>
#include <functional>
#include <memory>

#include "brelmix/Object.hpp"
#include "brelmix/Recordset.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class ChartWindow;

namespace charts {
class ChartForm;
}

class BRELMIX_API clGraph : public Object {
 public:
  clGraph();
  // Unloads the window and closes the recordset copy it holds.
  ~clGraph() override;
  clGraph(const clGraph&) = delete;
  clGraph& operator=(const clGraph&) = delete;

  // Each member is documented in docs/reference/clGraph.md. IniciarGraficos takes the
  // recordset as a late-bound Value or as a Recordset and keeps a read-only copy of it
  // (closed once a loader has drawn from it, and with the object), never the caller's.
  void IniciarGraficos(const Value& recordset, const String& titulo = u"", const String& subTitulo = u"",
                       const String& nota = u"", const String& tituloX = u"", const String& tituloY = u"",
                       const String& tipoGrafico = u"", bool verLeyenda = false, bool manual = false);
  void IniciarGraficos(std::shared_ptr<Recordset> recordset, const String& titulo = u"", const String& subTitulo = u"",
                       const String& nota = u"", const String& tituloX = u"", const String& tituloY = u"",
                       const String& tipoGrafico = u"", bool verLeyenda = false, bool manual = false);
  void IniciaFrmGra(bool descargar);
  void SetDefaultGra();
  void LlenarGridMatriz(int16_t fila, int16_t columna, const String& texto);
  void FmtGridDatos(double anchoColumna);
  void DibujarGrafico(bool modal, double anchoColumna);

  void RSetGraBarras(const String& campoEtiqueta, const String& campoValor, const String& campoSerie, bool porcentaje);
  void RSetGraTorta(const String& campoEtiqueta, const String& campoValor, const String& tipoGrafico,
                    const String& tituloSerie, bool porcentaje);
  void RSetGraCompara(const String& campoEtiqueta, const String& campoValor1, const String& campoValor2,
                      const String& titulo1, const String& titulo2, bool porcentaje);
  void RSetGraComparaFil(const String& campoEtiqueta, const String& campoValor1, const String& campoValor2,
                         const String& titulo1, const String& titulo2, bool porcentaje);
  void RSetGraMeses(const String& campoEtiqueta, bool porcentaje, int16_t periodoInicial, int16_t periodoFinal);

  String GraTitulo() const { return titulo_; }
  void GraTitulo(const String& valor) { titulo_ = valor; }
  String GraSubTitulo() const { return subTitulo_; }
  void GraSubTitulo(const String& valor) { subTitulo_ = valor; }
  String GraNota() const { return nota_; }
  void GraNota(const String& valor) { nota_ = valor; }
  String GraTituloX() const { return tituloX_; }
  void GraTituloX(const String& valor) { tituloX_ = valor; }
  String GraTituloY() const { return tituloY_; }
  void GraTituloY(const String& valor) { tituloY_ = valor; }
  String GraTipoGrafico() const { return tipoGrafico_; }
  void GraTipoGrafico(const String& valor) { tipoGrafico_ = valor; }
  bool GraVerLeyenda() const { return verLeyenda_; }
  void GraVerLeyenda(bool valor) { verLeyenda_ = valor; }
  bool GraCargado() const { return cargado_; }
  bool GraIniciado() const { return iniciado_; }
  bool GraRsOpen() const { return rsOpen_; }
  // The chart window as the last drawing left it (its data, kind and texts), for a
  // document that takes the chart; nullptr while no chart has been drawn.
  const ChartWindow* drawnChart() const;

 private:
  // The loaders' common frame: nothing without data; the "No hay registros" box for an
  // empty copy; else the grid reset, `fill` from the first record, the drawing, and the
  // copy closed.
  void loadFromRecordset(StringView etiqueta, const std::function<void(Recordset&)>& fill);
  void compare(StringView etiqueta, const String& campoEtiqueta, const String& campoValor1, const String& campoValor2,
               const String& titulo1, const String& titulo2, bool porcentaje);
  // Writes a cell for a loader (the window loaded first), remembering the text.
  void writeCell(int32_t fila, int32_t columna, const String& texto);
  // A value read from the recordset, as a loader writes it (times 100 for percentages).
  void writeValue(int32_t fila, int32_t columna, double valor, bool porcentaje);
  charts::ChartForm& form();
  void closeCopy();

  String titulo_, subTitulo_, nota_, tituloX_, tituloY_, tipoGrafico_;
  bool verLeyenda_ = false;
  bool cargado_ = false;
  bool iniciado_ = false;
  bool rsOpen_ = false;
  std::unique_ptr<charts::ChartForm> frm_;
  std::shared_ptr<Recordset> copia_;
  // The loaders' working state.
  int32_t filaActual_ = 0;
  int32_t columnaActual_ = 0;
  bool nuevasColumnas_ = false;
  String textoCelda_;
  double valor_ = 0;
  String etiquetaFila_;
  String nombreSerie_;
};

}  // namespace brelmix
