// The five loaders of clGraph: each fills the grid from the recordset copy and draws the
// chart. Labels are texts (Null is ""), values numbers (Null is 0); records of one label
// must be consecutive, since a label that comes back later opens a new row.
#include "brelmix/Error.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/clGraph.hpp"
#include "charts/chart_form.hpp"
#include "charts/grid_layout.hpp"
#include "charts/period_names.hpp"
#include "charts/recordset_values.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

void clGraph::loadFromRecordset(StringView etiqueta, const std::function<void(Recordset&)>& fill) {
  if (!rsOpen_) return;
  detail::reported(etiqueta, detail::kBoxReport, 0, [&] {
    if (!copia_) raise(errObjectNotSet);
    Recordset& rs = *copia_;
    if (rs.recordCount() < 1) {
      MsgBox(u"Para Crear el gráfico se requiere por lo menos un Registro!", detail::kBoxWarning, u"No hay registros");
      return 0;
    }
    SetDefaultGra();
    filaActual_ = 0;
    rs.moveFirst();
    fill(rs);
    DibujarGrafico(false, charts::kDefaultWidth);
    closeCopy();
    return 0;
  });
}

void clGraph::RSetGraBarras(const String& campoEtiqueta, const String& campoValor, const String& campoSerie,
                            bool porcentaje) {
  loadFromRecordset(u"Rset barras", [&](Recordset& rs) {
    nuevasColumnas_ = false;
    while (!rs.eof()) {
      etiquetaFila_ = charts::FieldText(rs, campoEtiqueta);
      ++filaActual_;
      writeCell(filaActual_, 0, etiquetaFila_);
      const String grupo = rt::Trim(etiquetaFila_);
      while (!rs.eof() && rt::Trim(charts::FieldText(rs, campoEtiqueta)) == grupo) {
        const double valor = charts::FieldNumber(rs, campoValor);
        const Value serie = rs.field(campoSerie);
        nombreSerie_ = serie.isNull() ? String(u"1") : CStr(serie);
        columnaActual_ = charts::SeriesColumn(form().window(), nombreSerie_, nuevasColumnas_);
        writeValue(filaActual_, columnaActual_, valor, porcentaje);
        writeCell(0, columnaActual_, nombreSerie_);
        nuevasColumnas_ = true;
        rs.moveNext();
      }
    }
  });
}

void clGraph::RSetGraTorta(const String& campoEtiqueta, const String& campoValor, const String& tipoGrafico,
                           const String& tituloSerie, bool porcentaje) {
  if (!rt::IsBlank(tipoGrafico)) tipoGrafico_ = tipoGrafico;
  loadFromRecordset(u"Rset Graph torta", [&](Recordset& rs) {
    columnaActual_ = 1;
    while (!rs.eof()) {
      etiquetaFila_ = charts::FieldText(rs, campoEtiqueta);
      ++filaActual_;
      writeCell(filaActual_, 0, etiquetaFila_);
      const String grupo = rt::Trim(etiquetaFila_);
      // The last record of the run gives the row its value.
      while (!rs.eof() && rt::Trim(charts::FieldText(rs, campoEtiqueta)) == grupo) {
        writeValue(filaActual_, 1, charts::FieldNumber(rs, campoValor), porcentaje);
        writeCell(0, 1, tituloSerie);
        rs.moveNext();
      }
    }
  });
}

void clGraph::compare(StringView etiqueta, const String& campoEtiqueta, const String& campoValor1,
                      const String& campoValor2, const String& titulo1, const String& titulo2, bool porcentaje) {
  loadFromRecordset(etiqueta, [&](Recordset& rs) {
    writeCell(0, 1, titulo1);
    writeCell(0, 2, titulo2);
    while (!rs.eof()) {
      ++filaActual_;
      etiquetaFila_ = charts::FieldText(rs, campoEtiqueta);
      writeCell(filaActual_, 0, etiquetaFila_);
      writeValue(filaActual_, 1, charts::FieldNumber(rs, campoValor1), porcentaje);
      writeValue(filaActual_, 2, charts::FieldNumber(rs, campoValor2), porcentaje);
      rs.moveNext();
    }
  });
}

void clGraph::RSetGraCompara(const String& campoEtiqueta, const String& campoValor1, const String& campoValor2,
                             const String& titulo1, const String& titulo2, bool porcentaje) {
  compare(u"Rset Compara", campoEtiqueta, campoValor1, campoValor2, titulo1, titulo2, porcentaje);
}

void clGraph::RSetGraComparaFil(const String& campoEtiqueta, const String& campoValor1, const String& campoValor2,
                                const String& titulo1, const String& titulo2, bool porcentaje) {
  compare(u"Rset Compara Fil", campoEtiqueta, campoValor1, campoValor2, titulo1, titulo2, porcentaje);
}

// A period outside 1 to 13 reads the field "SNONE", which a recordset does not have: the
// loader fails and reports it.
void clGraph::RSetGraMeses(const String& campoEtiqueta, bool porcentaje, int16_t periodoInicial, int16_t periodoFinal) {
  loadFromRecordset(u"Rset Gra meses", [&](Recordset& rs) {
    while (!rs.eof()) {
      ++filaActual_;
      etiquetaFila_ = charts::FieldText(rs, campoEtiqueta);
      writeCell(filaActual_, 0, etiquetaFila_);
      columnaActual_ = 0;
      for (int32_t p = periodoInicial; p <= periodoFinal; ++p) {
        const String mes(charts::PeriodAbbreviation(p));
        ++columnaActual_;
        writeValue(filaActual_, columnaActual_, charts::FieldNumber(rs, u"S" + mes), porcentaje);
        writeCell(0, columnaActual_, mes);
      }
      rs.moveNext();
    }
  });
}

}  // namespace brelmix
