// clGraph: the chart controller. It owns one chart window and one read-only copy of the
// caller's recordset at a time; the loaders (recordset_values_members.cpp) fill the window's grid
// from the copy and draw the chart from the grid.
#include "brelmix/clGraph.hpp"

#include "brelmix/Error.hpp"
#include "charts/chart_form.hpp"
#include "charts/chart_types.hpp"
#include "charts/drawing.hpp"
#include "charts/grid_layout.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

void replaceUnlessBlank(String& property, const String& texto) {
  if (!rt::IsBlank(texto)) property = texto;
}

// The recordset a host hands in a Value: nothing is failure 91, another object 13.
std::shared_ptr<Recordset> recordsetIn(const Value& v) {
  const auto* o = v.get<std::shared_ptr<Object>>();
  if (!o || !*o) raise(v.isObject() || v.isEmpty() ? errObjectNotSet : errTypeMismatch);
  auto rs = std::dynamic_pointer_cast<Recordset>(*o);
  if (!rs) raise(errTypeMismatch);
  return rs;
}

}  // namespace

// The recordset copy starts as none: an empty recordset that holds nothing to close.
clGraph::clGraph() = default;

clGraph::~clGraph() {
  detail::reported(u"Terminate", detail::kBoxReport, 0, [&] {
    IniciaFrmGra(true);
    cargado_ = false;
    closeCopy();
    return 0;
  });
}

void clGraph::closeCopy() {
  if (copia_ && copia_->isOpen()) copia_->close();
  copia_.reset();
  rsOpen_ = false;
}

const ChartWindow* clGraph::drawnChart() const { return cargado_ && iniciado_ && frm_ ? &frm_->display() : nullptr; }

charts::ChartForm& clGraph::form() {
  if (!iniciado_) IniciaFrmGra(false);
  if (!frm_) raise(errObjectNotSet);
  return *frm_;
}

void clGraph::IniciarGraficos(std::shared_ptr<Recordset> recordset, const String& titulo, const String& subTitulo,
                              const String& nota, const String& tituloX, const String& tituloY,
                              const String& tipoGrafico, bool verLeyenda, bool manual) {
  IniciarGraficos(recordset ? Value(std::shared_ptr<Object>(std::move(recordset))) : Value(), titulo, subTitulo, nota,
                  tituloX, tituloY, tipoGrafico, verLeyenda, manual);
}

void clGraph::IniciarGraficos(const Value& recordset, const String& titulo, const String& subTitulo, const String& nota,
                              const String& tituloX, const String& tituloY, const String& tipoGrafico, bool verLeyenda,
                              bool manual) {
  detail::reported(u"iniciando", detail::kBoxReport, 0, [&] {
    replaceUnlessBlank(titulo_, titulo);
    replaceUnlessBlank(subTitulo_, subTitulo);
    replaceUnlessBlank(nota_, nota);
    replaceUnlessBlank(tituloX_, tituloX);
    replaceUnlessBlank(tituloY_, tituloY);
    replaceUnlessBlank(tipoGrafico_, tipoGrafico);
    if (verLeyenda) verLeyenda_ = true;
    IniciaFrmGra(false);
    SetDefaultGra();
    if (!manual) {
      std::shared_ptr<Recordset> copia = recordsetIn(recordset)->cloneReadOnly();
      // A copy not yet consumed gives way to the new one.
      closeCopy();
      copia_ = std::move(copia);
      rsOpen_ = true;
    }
    return 0;
  });
}

void clGraph::IniciaFrmGra(bool descargar) {
  detail::reported(u"inicia gráfico", detail::kBoxReport, 0, [&] {
    if (descargar) {
      if (iniciado_ && frm_) frm_->display().unload();
      frm_.reset();
      iniciado_ = false;
    } else if (!iniciado_) {
      auto frm = std::make_unique<charts::ChartForm>();
      frm->window();
      frm_ = std::move(frm);
      iniciado_ = true;
    }
    return 0;
  });
}

void clGraph::SetDefaultGra() {
  detail::reported(u"Set default", detail::kBoxReport, 0, [&] {
    if (!iniciado_) return 0;
    ChartWindow& w = form().window();
    w.clearGrid();
    w.setGridCols(2);
    w.setGridRows(2);
    w.setDataColumns(2);
    w.setDataRows(1);
    w.setDataPoint(1, 1, 0, u"0");
    w.setDataPoint(1, 2, 0, u"0");
    return 0;
  });
}

void clGraph::LlenarGridMatriz(int16_t fila, int16_t columna, const String& texto) {
  detail::reported(u"CARGANDO DATOS DEL GRAFICO", detail::kBoxReport, 0, [&] {
    ChartWindow& w = form().window();
    if (rt::Trim(texto) != u"NONE") textoCelda_ = texto;
    charts::WriteCell(w, fila, columna, textoCelda_);
    return 0;
  });
}

void clGraph::FmtGridDatos(double anchoColumna) {
  if (!iniciado_) return;
  charts::FormatGrid(form().window(), anchoColumna);
}

// The drawing step. GraTipoGrafico names the chart's kind (charts::ChartTypeFromText: a
// code, a kind's name or initial, "T" a pie, "O" a ring; blank keeps the kind the window
// shows, which may be the user's choice from its menu); an unknown name is reported and
// nothing is drawn. The heading joins GraTitulo and GraSubTitulo with " / "; every point
// is labelled with its value in the mask "0.00". GraCargado becomes true once the chart is
// drawn and the window is about to show, and stays false when the drawing fails.
void clGraph::DibujarGrafico(bool modal, double anchoColumna) {
  detail::reported(u"DIBUJANDO GRAFICO", detail::kBoxReport, 0, [&] {
    cargado_ = false;
    const std::optional<int> tipo = charts::ChartTypeFromText(tipoGrafico_);
    ChartWindow& w = form().window();
    charts::DrawFromGrid(w, {titulo_, subTitulo_, nota_, tituloX_, tituloY_, verLeyenda_}, tipo);
    FmtGridDatos(anchoColumna);
    w.setControlVisible(ChartWindow::Control::Chart, true);
    w.setControlVisible(ChartWindow::Control::Grid, true);
    cargado_ = true;
    if (modal)
      w.showModal();
    else
      w.show();
    return 0;
  });
}

void clGraph::writeCell(int32_t fila, int32_t columna, const String& texto) {
  textoCelda_ = texto;
  charts::WriteCell(form().window(), fila, columna, texto);
}

void clGraph::writeValue(int32_t fila, int32_t columna, double valor, bool porcentaje) {
  valor_ = porcentaje ? valor * 100 : valor;
  writeCell(fila, columna, charts::ValueText(valor_));
}

}  // namespace brelmix
