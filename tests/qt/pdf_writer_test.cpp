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

  fs::path folder;
};

TEST_F(PdfWriterTest, TablesCrossPagesWithTheirHeadingsAndChartsTakeALandscapePage) {
  const std::string pdf = (folder / "ventas.pdf").string();
  const int32_t pages = qt::newPdfWriter()->writePdf(sample(), pdf);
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

TEST_F(PdfWriterTest, AFileThatCannotBeWrittenFails) {
  try {
    qt::newPdfWriter()->writePdf(sample(), (folder / "no" / "ventas.pdf").string());
    FAIL() << "no failure";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 75);
    EXPECT_EQ(e.description(), u"No se puede escribir el archivo PDF");
  }
}

}  // namespace
}  // namespace brelmix::test
