// clDocumento's members: they convert their arguments, call the page model's rules and
// let any failure reach the caller (no handler).
#include "brelmix/Clock.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/clDocumento.hpp"
#include "brelmix/clGraph.hpp"
#include "documents/document.hpp"

namespace brelmix {

namespace {

DocumentBlock block(DocumentBlock::Kind kind, String text = {}) {
  DocumentBlock b;
  b.kind = kind;
  b.text = std::move(text);
  return b;
}

}  // namespace

clDocumento::clDocumento() { document_.pageLabel = documents::kPageLabel; }

clDocumento::~clDocumento() = default;

void clDocumento::Titulo(const String& texto, int16_t nivel) {
  if (nivel != documents::kTitleLevel && nivel != documents::kHeadingLevel)
    raise(errInvalidCall, u"Titulo: el nivel es 1 o 2");
  if (nivel == documents::kTitleLevel && document_.title.empty()) document_.title = texto;
  document_.blocks.push_back(
      block(nivel == documents::kTitleLevel ? DocumentBlock::Kind::Title : DocumentBlock::Kind::Heading, texto));
}

void clDocumento::Parrafo(const String& texto) {
  document_.blocks.push_back(block(DocumentBlock::Kind::Paragraph, texto));
}

void clDocumento::Tabla(const Value& datos, const String& titulos, const String& formatos, bool filaTotal) {
  const auto* o = datos.get<std::shared_ptr<Object>>();
  if (!o || !*o) raise(datos.isObject() || datos.isEmpty() ? errObjectNotSet : errTypeMismatch);
  DocumentBlock b = block(DocumentBlock::Kind::Table);
  if (auto* recordset = dynamic_cast<Recordset*>(o->get()))
    b.table = documents::TableFromRecordset(*recordset, documents::SplitColumns(titulos),
                                            documents::SplitColumns(formatos), filaTotal);
  else if (auto* array = dynamic_cast<ValueArray*>(o->get()))
    b.table = documents::TableFromArray(*array, documents::SplitColumns(titulos), documents::SplitColumns(formatos),
                                        filaTotal);
  else
    raise(errTypeMismatch, u"Tabla: los datos son un recordset o una matriz de filas");
  document_.blocks.push_back(std::move(b));
}

void clDocumento::Grafico(const Value& grafico) {
  const auto* o = grafico.get<std::shared_ptr<Object>>();
  if (!o || !*o) raise(grafico.isObject() || grafico.isEmpty() ? errObjectNotSet : errTypeMismatch);
  const auto* graph = dynamic_cast<const clGraph*>(o->get());
  if (!graph) raise(errTypeMismatch, u"Grafico: se espera un objeto clGraph");
  const ChartWindow* window = graph->drawnChart();
  if (!window) raise(errInvalidCall, u"Grafico: el gráfico no se ha dibujado");
  DocumentBlock b = block(DocumentBlock::Kind::Chart);
  b.chart = documents::ChartFromWindow(*window);
  document_.blocks.push_back(std::move(b));
}

void clDocumento::SaltoPagina(bool apaisado) {
  DocumentBlock b = block(DocumentBlock::Kind::PageBreak);
  b.landscape = apaisado;
  document_.blocks.push_back(std::move(b));
}

void clDocumento::Guardar(const String& ruta) {
  document_.footer = documents::FooterText(platform::clock().now());
  paginas_ = documents::SaveDocument(document_, ruta);
}

}  // namespace brelmix
