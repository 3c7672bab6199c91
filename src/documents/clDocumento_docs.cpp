// The documentation of the members registered in clDocumento_registration.cpp
// (binding/member_doc.hpp).
#include <string_view>

#include "documents/documents_registration.hpp"

namespace brelmix {

std::string_view documentoDocs() {
  return R"doc(
fails*: No handler: a failure reaches the caller with its number and Spanish text.
## Titulo
Adds a heading to the document.
The first heading of level 1 also names the document in each page's footer.
- texto: The heading's text.
- nivel: 1 the document's title (large), 2 a section's heading.
  = 1: the document's title
  = 2: a section's heading
fails: Another level is failure 5.
example: doc.Titulo "Informe mensual de ventas: Noviembre de 2026"
## Parrafo
Adds a paragraph of text, wrapped to the width of the page.
- texto: The paragraph's text.
fails: Cannot fail.
example: doc.Parrafo "En noviembre de 2026 se registraron 120 ventas."
## Tabla
Adds a table from a recordset or from a host array of rows, with its columns aligned: texts to the left, figures (numbers, or texts such as "$ 1.234,50" and "-9,5%") to the right.
A recordset gives every field, from its first record to the end, read on a copy (the recordset keeps its position). An array holds one array of cells per row; its first row gives the headings unless titulos does.
- datos: An ADODB.Recordset, or an array of rows (each an array of cells).
- titulos: The column headings separated by "|"; blank takes the recordset's field names or the array's first row.
- formatos: The Format masks of the columns separated by "|" ("|#,##0.00" leaves the first column as it is); blank writes each cell as its text.
- filaTotal: True draws the last row as a total, in bold below a rule.
fails: A recordset without records or an array without rows is failure 5, so are rows of different lengths and more or fewer headings than fields; a Null among the numbers of a column is failure 94 (the detail names its row and column); data that is neither a recordset nor an array is 13, Nothing 91.
example: doc.Tabla filas.Items, "", "", True
## Grafico
Adds the chart a clGraph has drawn, drawn again on the page as its window draws it (kind, titles, legend and data), scaled to the width of the page.
- grafico: The clGraph whose chart was drawn (by a loader or `DibujarGrafico`).
fails: A chart never drawn is failure 5 ("Grafico: el gráfico no se ha dibujado"); another object is 13, Nothing 91.
example: doc.Grafico comparativo
## SaltoPagina
Begins a new page, portrait or landscape.
- apaisado: True for a landscape page.
fails: Cannot fail.
example: doc.SaltoPagina True
## Guardar
Writes the document as one PDF file of A4 pages, each footed with the date and time it was made and its number ("Página 1 de 3").
The file is written under a temporary name no one can foresee, created new in the same folder (never through a link), and renamed into place once complete: a failure leaves no file behind and an older file as it was. An older file marked read-only is not replaced: clear its attribute first. A table's cell wider than its column is wrapped onto more lines within the column, and a row taller than the page goes on over the next pages: no text is cut. The writer comes from the host (the Qt windows install one).
- ruta: The PDF file's path.
writes: The file; `Paginas`.
fails: An empty document is failure 5, and so is a host without a PDF writer ("No hay un escritor de documentos PDF instalado"); a folder that does not exist, or a file name of blanks alone, is 76; a path that is a folder, or a file that cannot be written, 75; a read-only file is 70; a name with Chr(0) is 52.
example: doc.Guardar "informe-mensual.pdf"
## Apaisado
Whether the first page is landscape (False on creation); later pages take their orientation from `SaltoPagina`.
fails: Cannot fail.
example: doc.Apaisado = True
## Paginas
The number of pages the last `Guardar` wrote (0 before one).
fails: Cannot fail.
example: n = doc.Paginas
)doc";
}

}  // namespace brelmix
