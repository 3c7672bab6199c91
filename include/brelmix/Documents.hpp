#pragma once
// Documents: the page model of a report (headings, paragraphs, tables, charts, page
// breaks) and the seam through which it is written as a PDF file. The core library builds
// the model (clDocumento) and writes no PDF itself: a toolkit installs a writer
// (brelmix::qt writes with Qt Print Support); without one, saving fails with 5 and
// "No hay un escritor de documentos PDF instalado".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brelmix/FileSystem.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// A table: its column headings, its rows of cell texts (each as long as the headings),
// which columns hold figures (drawn flush right) and whether its last row is a total
// (drawn in bold below a rule).
struct BRELMIX_API DocumentTable {
  std::vector<String> headings;
  std::vector<std::vector<String>> rows;
  std::vector<bool> figures;
  bool totalRow = false;
};

// A chart as its window draws it: one series a column, one category a row.
struct BRELMIX_API DocumentChart {
  int type = 1;  // the chart window's type codes (ChartWindow in Displays.hpp)
  String title, footnote, xTitle, yTitle;
  bool legend = false;
  std::vector<String> series;
  std::vector<String> categories;
  std::vector<std::vector<double>> values;  // [category][series]
};

struct BRELMIX_API DocumentBlock {
  enum class Kind { Title, Heading, Paragraph, Table, Chart, PageBreak };
  Kind kind = Kind::Paragraph;
  String text;             // Title, Heading, Paragraph
  DocumentTable table;     // Table
  DocumentChart chart;     // Chart
  bool landscape = false;  // PageBreak: the orientation of the page it begins
};

// A whole document: A4 pages, the first one landscape or not, every page footed with
// `footer` on the left and `pageLabel` on the right, where "{n}" stands for the page's
// number and "{total}" for the number of pages.
struct BRELMIX_API Document {
  String title;
  bool landscape = false;
  String footer;
  String pageLabel;
  std::vector<DocumentBlock> blocks;
};

// Writes documents as PDF files.
class BRELMIX_API DocumentWriter {
 public:
  virtual ~DocumentWriter();
  // Writes the whole document into `out`, a new empty file the caller has opened for
  // writing, and returns the number of pages. The writer opens no file by name: the
  // caller chose and created the file (clDocumento: under a name no one can foresee, never
  // through a link) and closes, places or removes it. A failure throws brelmix::Error (a
  // failure of `out` itself goes on with its own number).
  virtual int32_t writePdf(const Document& document, FileStream& out) = 0;
};

namespace platform {
// The writer in force on this thread: the one installed, else one that fails with 5
// ("No hay un escritor de documentos PDF instalado").
BRELMIX_API DocumentWriter& documentWriter();
// Installs a writer for this thread; nullptr restores the default.
BRELMIX_API void setDocumentWriter(std::shared_ptr<DocumentWriter> writer);
}  // namespace platform

}  // namespace brelmix
