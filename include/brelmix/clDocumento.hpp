#pragma once
// clDocumento: a report as a document (headings, paragraphs, tables from a recordset or a
// host array, charts drawn by clGraph, page breaks), saved as one PDF file on A4 pages
// with page numbers and the date and time it was made (from the clock seam). The PDF is
// written by the document writer a toolkit installs (brelmix/Documents.hpp).
//
// No member has a handler: a failure reaches the caller with its number and Spanish text.
#include <cstdint>

#include "brelmix/Documents.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API clDocumento : public Object {
 public:
  clDocumento();
  ~clDocumento() override;
  clDocumento(const clDocumento&) = delete;
  clDocumento& operator=(const clDocumento&) = delete;

  // A heading: level 1 the document's title (the first one also names the document in
  // its footer), 2 a section's heading. Another level is 5.
  void Titulo(const String& texto, int16_t nivel = 1);
  void Parrafo(const String& texto);
  // A table from an ADODB.Recordset (every field, from the first record to the end; the
  // recordset keeps its position) or from a host array of rows, each an array of cells
  // (the first row is the headings unless `titulos` gives them). `titulos` and `formatos`
  // hold one entry per column separated by "|": the headings, and the Format masks of the
  // cells ("" leaves a cell as its text). A column whose values are numbers, or texts
  // that read as figures ("$ 1.234,50", "-9,5%"), is drawn flush right; `filaTotal` draws
  // the last row as a total. An empty recordset or array, rows of different lengths and
  // a Null among numbers fail (5, 5 and 94).
  void Tabla(const Value& datos, const String& titulos = u"", const String& formatos = u"", bool filaTotal = false);
  // The chart a clGraph has drawn (its data, kind, titles and legend), drawn again on
  // the page as the chart window draws it. A clGraph whose chart was never drawn fails (5).
  void Grafico(const Value& grafico);
  // Begins a new page, landscape or not.
  void SaltoPagina(bool apaisado = false);
  // Writes the PDF to `ruta` (a temporary file under a name no one can foresee, created
  // new in the same folder and renamed into place, so a failure leaves no file behind and
  // an older file untouched). A document without blocks fails (5); a folder that does not
  // exist, or a name of blanks alone, 76; a file that cannot be written 75; a read-only
  // file is not replaced (70).
  void Guardar(const String& ruta);

  // The orientation of the first page (false, portrait, on creation).
  bool Apaisado() const { return document_.landscape; }
  void Apaisado(bool valor) { document_.landscape = valor; }
  // Pages written by the last Guardar (0 before one).
  int32_t Paginas() const { return paginas_; }

  // The page model as it stands (for hosts that write it otherwise).
  const Document& document() const { return document_; }

 private:
  Document document_;
  int32_t paginas_ = 0;
};

}  // namespace brelmix
