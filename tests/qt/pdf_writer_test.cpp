// The Qt document writer, offscreen: a small document written as a PDF and read back by
// poppler's tools (pdfinfo for the pages and their shape, pdftotext for the text, pdftoppm
// for a picture of the chart's page).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QSet>
#include <cstdio>
#include <filesystem>
#include <string>

#include "brelmix/Documents.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/qt/Qt.hpp"

namespace brelmix::test {
namespace {

namespace fs = std::filesystem;

std::string outputOf(const std::string& command) {
  std::string output;
  FILE* p = ::popen(command.c_str(), "r");
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) output.append(buffer, n);
  ::pclose(p);
  return output;
}

DocumentBlock textBlock(DocumentBlock::Kind kind, const char16_t* text) {
  DocumentBlock b;
  b.kind = kind;
  b.text = text;
  return b;
}

class PdfWriterTest : public ::testing::Test {
 protected:
  PdfWriterTest() : folder(fs::temp_directory_path() / ("brelmix-pdf-" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
  }
  ~PdfWriterTest() override { fs::remove_all(folder); }

  // A heading, a table of 60 rows (more than a page holds), a landscape page with a chart.
  static Document sample() {
    Document d;
    d.title = u"Ventas";
    d.footer = u"Elaborado el 01/12/2026 a las 08:05";
    d.pageLabel = u"Página {n} de {total}";
    d.blocks.push_back(textBlock(DocumentBlock::Kind::Title, u"Ventas de noviembre"));
    DocumentBlock table;
    table.kind = DocumentBlock::Kind::Table;
    table.table.headings = {u"Sucursal", u"Total"};
    for (int i = 1; i <= 60; ++i)
      table.table.rows.push_back(
          {u"Sucursal " + fromUtf8(std::to_string(i)), u"$ " + fromUtf8(std::to_string(i * 1000)) + u",00"});
    table.table.rows.push_back({u"Total", u"$ 1.830.000,00"});
    table.table.figures = {false, true};
    table.table.totalRow = true;
    d.blocks.push_back(table);
    DocumentBlock turn;
    turn.kind = DocumentBlock::Kind::PageBreak;
    turn.landscape = true;
    d.blocks.push_back(turn);
    DocumentBlock chart;
    chart.kind = DocumentBlock::Kind::Chart;
    chart.chart.title = u"Comparativo";
    chart.chart.legend = true;
    chart.chart.series = {u"2026", u"2025"};
    chart.chart.categories = {u"Cali", u"Bogotá"};
    chart.chart.values = {{10, 8}, {4, 6}};
    d.blocks.push_back(chart);
    return d;
  }

  // Writes a document into a new file, as clDocumento hands the writer one.
  static int32_t write(const Document& d, const std::string& path) {
    std::unique_ptr<FileStream> out = NativeFileSystem().open(fromUtf8(path), FileOpenMode::CreateNew);
    const int32_t pages = qt::newPdfWriter()->writePdf(d, *out);
    out->close();
    return pages;
  }

  fs::path folder;
};

TEST_F(PdfWriterTest, TablesCrossPagesWithTheirHeadingsAndChartsTakeALandscapePage) {
  const std::string pdf = (folder / "ventas.pdf").string();
  const int32_t pages = write(sample(), pdf);
  EXPECT_EQ(pages, 3);
  const std::string info = outputOf("pdfinfo -f 1 -l 3 '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  595 x 842 pts (A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  842 x 595 pts (A4)"), std::string::npos) << info;  // landscape
  EXPECT_NE(info.find("Title:           Ventas"), std::string::npos) << info;

  const std::string page2 = outputOf("pdftotext -f 2 -l 2 -layout '" + pdf + "' -");
  EXPECT_NE(page2.find("Sucursal"), std::string::npos) << page2;  // the headings again
  EXPECT_NE(page2.find("Total"), std::string::npos) << page2;
  EXPECT_NE(page2.find("$ 1.830.000,00"), std::string::npos) << page2;
  EXPECT_NE(page2.find("Página 2 de 3"), std::string::npos) << page2;
  EXPECT_NE(page2.find("Elaborado el 01/12/2026 a las 08:05"), std::string::npos) << page2;
  const std::string page3 = outputOf("pdftotext -f 3 -l 3 '" + pdf + "' -");
  for (const char* text : {"Comparativo", "2026", "2025", "Cali", "Bogotá", "Página 3 de 3"})
    EXPECT_NE(page3.find(text), std::string::npos) << text << "\n" << page3;

  // The chart's page is drawn in colour (both series' bars), not left blank.
  ASSERT_EQ(std::system(("pdftoppm -r 40 -f 3 -l 3 -png '" + pdf + "' '" + (folder / "p").string() + "'").c_str()), 0);
  const QImage page(QString::fromStdString((folder / "p-3.png").string()));
  ASSERT_FALSE(page.isNull());
  QSet<QRgb> colours;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) colours.insert(page.pixel(x, y));
  EXPECT_GT(colours.size(), 20);
}

// A stream that cannot be written stops the writer with the stream's own failure.
TEST_F(PdfWriterTest, AFileThatCannotBeWrittenFailsWithItsOwnFailure) {
  std::unique_ptr<FileStream> full = NativeFileSystem().open(u"/dev/full", FileOpenMode::Write);
  try {
    qt::newPdfWriter()->writePdf(sample(), *full);
    FAIL() << "no failure";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 61);  // disk full
  }
}

// A cell wider than its column is wrapped within the column, inside a word when the word
// alone is wider, and a row taller than a page goes on over the next pages: a cell of
// 200,000 characters reaches the PDF whole, and so does a paragraph as long.
TEST_F(PdfWriterTest, LongCellsAndParagraphsAreWrappedAndNeverCut) {
  std::u16string words;
  for (int i = 1; i <= 25000; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "w%06d ", i);
    words += fromUtf8(word);
  }
  ASSERT_EQ(words.size(), 200000u);
  std::u16string unbroken;
  for (int i = 0; i < 300; ++i) unbroken += u"0123456789";
  Document d;
  d.title = u"Detalle";
  d.footer = u"Elaborado el 01/12/2026 a las 08:05";
  d.pageLabel = u"Página {n} de {total}";
  DocumentBlock table;
  table.kind = DocumentBlock::Kind::Table;
  table.table.headings = {u"Código", u"Detalle", u"Total"};
  table.table.rows = {{u"A-1", u"Una línea corta", u"$ 1.000,00"},
                      {u"A-2", unbroken, u"$ 2.000,00"},
                      {u"A-3", words, u"$ 3.000,00"},
                      {u"A-4", u"Después de la celda larga", u"$ 4.000,00"}};
  table.table.figures = {false, false, true};
  d.blocks.push_back(table);
  d.blocks.push_back(textBlock(DocumentBlock::Kind::Paragraph, words.c_str()));
  const std::string pdf = (folder / "largo.pdf").string();
  const int32_t pages = write(d, pdf);
  EXPECT_GT(pages, 20);

  const std::string text = outputOf("pdftotext -raw '" + pdf + "' -");
  // Every word of the long cell, then every word again in the paragraph, in order.
  size_t at = 0;
  for (int round = 0; round < 2; ++round)
    for (int i = 1; i <= 25000; ++i) {
      char word[16];
      std::snprintf(word, sizeof word, "w%06d", i);
      const size_t found = text.find(word, at);
      ASSERT_NE(found, std::string::npos) << word << " of round " << round;
      at = found + 7;
    }
  // The unbroken word wrapped in pieces: joined again, it is whole.
  std::string joined;
  for (char c : text)
    if (c >= '0' && c <= '9') joined += c;
  EXPECT_NE(joined.find(toUtf8(unbroken)), std::string::npos);
  for (const char* rest : {"Una línea corta", "$ 1.000,00", "$ 4.000,00", "Después de la celda larga", "A-4"})
    EXPECT_NE(text.find(rest), std::string::npos) << rest;
  // Pictures of the first pages, to look at.
  ASSERT_EQ(std::system(("pdftoppm -r 50 -f 1 -l 2 -png '" + pdf + "' '" + (folder / "largo").string() + "'").c_str()),
            0);
  const std::string shots = BRELMIX_SCREENSHOTS_DIR;
  fs::create_directories(shots);
  int copied = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().rfind("largo-", 0) == 0 && e.path().extension() == ".png") {
      fs::copy_file(e.path(), fs::path(shots) / ("pdf-" + e.path().filename().string()),
                    fs::copy_options::overwrite_existing);
      ++copied;
    }
  EXPECT_EQ(copied, 2);
}

}  // namespace
}  // namespace brelmix::test
