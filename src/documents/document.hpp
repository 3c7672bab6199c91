#pragma once
// The rules of a document's page model: tables from recordsets and host arrays (cell
// texts, figure columns), charts from a drawn chart window, the footer's text, and saving
// through the document writer without leaving a half-written file.
#include <cstdint>
#include <vector>

#include "brelmix/Date.hpp"
#include "brelmix/Displays.hpp"
#include "brelmix/Documents.hpp"
#include "brelmix/Language.hpp"
#include "brelmix/Recordset.hpp"
#include "brelmix/String.hpp"

namespace brelmix::documents {

// "a|b||c" as {"a", "b", "", "c"}; "" as none.
std::vector<String> SplitColumns(StringView text);

// Whether a cell's text reads as a figure: digits with grouping and decimal symbols, an
// optional sign, currency symbol, percent sign, parentheses and blanks ("$ 1.234,50",
// "-9,5%", "(1.200)").
bool ReadsAsFigure(StringView text);

// A table from rows of values: `headings` (one per column) and the rows, each as long.
// Cells are written with the column's mask from `masks` (none or "" for their text);
// a Null is "" in a column of texts and fails (94) in a column that holds numbers. A
// column is of figures when its values are numbers or its texts read as figures.
DocumentTable TableFromValues(std::vector<String> headings, const std::vector<std::vector<Value>>& rows,
                              const std::vector<String>& masks, bool totalRow);

// The rows of a host array of arrays: the first row gives the headings when `headings` is
// empty. Fails 5 for no rows or rows of different lengths, 13 for a row that is no array.
DocumentTable TableFromArray(const ValueArray& array, std::vector<String> headings, const std::vector<String>& masks,
                             bool totalRow);

// Every record of a recordset from the first (on a read-only copy: the recordset keeps its
// position), its fields in order (named by `headings` when the recordset cannot list them).
// Fails 5 for a recordset without records.
DocumentTable TableFromRecordset(Recordset& recordset, std::vector<String> headings, const std::vector<String>& masks,
                                 bool totalRow);

// The chart a chart window draws: its kind, titles, legend, series, categories and values.
DocumentChart ChartFromWindow(const ChartWindow& window);

// "Elaborado el 13/12/2026 a las 11:44".
String FooterText(Date made);
// The levels of Titulo: the document's title, and a heading inside it.
inline constexpr int16_t kTitleLevel = 1;
inline constexpr int16_t kHeadingLevel = 2;

// What each page's number reads: "Página {n} de {total}".
inline constexpr char16_t kPageLabel[] = u"Página {n} de {total}";

// Writes the document as a PDF at `path` (a library path) through the writer in force:
// into a temporary file beside it, created under a name no one can foresee and only where
// nothing is (a link planted at any name is never followed), readable by its owner alone
// until it is complete and renamed into place with the permissions of the file it
// replaces (or of a new file). On any failure the temporary file is removed and the
// failure goes on to the caller. Returns the pages. A folder that does not exist, or a
// file name of blanks alone, fails 76; a path that is a folder or a file that cannot be
// written 75; a read-only file is not replaced (70).
int32_t SaveDocument(const Document& document, StringView path);

}  // namespace brelmix::documents
