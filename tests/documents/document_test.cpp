// clDocumento through the document seam: the page model a writer receives (headings,
// tables from host arrays and recordsets, the chart clGraph drew, page breaks, the footer
// from the clock), the safe save (a temporary file beside the target, renamed once
// complete) and the failures of bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "brelmix/Automation.hpp"
#include "brelmix/Language.hpp"
#include "brelmix/SnapshotRecordset.hpp"
#include "brelmix/clDocumento.hpp"
#include "documents/document.hpp"
#include "tests/charts/ChartsFixture.hpp"
#include "tests/support/Failure.hpp"
#include "tests/support/RecordingDocumentWriter.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {
namespace {

using Kind = DocumentBlock::Kind;

// Wraps the items in a ValueArray behind a generic Object pointer, so nested calls build the array
// of row arrays a host script passes to Tabla, headings first.
Value array(std::vector<Value> items) {
  return Value(std::shared_ptr<Object>(std::make_shared<ValueArray>(std::move(items))));
}
Value object(std::shared_ptr<Object> o) { return Value(std::move(o)); }

// An open recordset over rows, as ADODB.Recordset gives them to a host.
std::shared_ptr<SnapshotRecordset> snapshot(std::vector<String> names, std::vector<std::vector<Value>> records) {
  // The records keep the order given; an empty records list is how the failure cases get a
  // recordset with no records at all.
  return std::make_shared<SnapshotRecordset>(RecordsetRows{std::move(names), std::move(records)});
}

// The fixture installs a recording writer before any step, because Guardar hands the page model to
// whichever writer the platform holds; the destructor clears it again so later tests start with
// none.
class ClDocumentoTest : public ChartsTest {
 protected:
  ClDocumentoTest() : writer(std::make_shared<RecordingDocumentWriter>()) {
    platform::setDocumentWriter(writer);
    // Informes is made on the temporary drive so that C:\Informes resolves, and the recorder
    // watches it; what it lists there during the write is what folderWhileWriting holds.
    drive.folder("Informes");
    writer->watch = drive.path("Informes");
  }

  // The names in a folder of the drive.
  std::vector<std::string> entries(const std::string& folder) const {
    // Sorted because directory iteration order is unspecified, so comparing against a fixed vector
    // of names stays stable.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(drive.path(folder)))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  ~ClDocumentoTest() override { platform::setDocumentWriter(nullptr); }

  // The test's chart controller as a late-bound value (it stays the test's own).
  Value graphValue() {
    // The empty deleter leaves ownership with the fixture's graph member; the Value only borrows
    // it, so it must not be used after the fixture is gone.
    return object(std::shared_ptr<clGraph>(&graph, [](clGraph*) {}));
  }
  void drawComparison() {
    // Two categories in the order given, Cali with 10 and 8 and Bogotá with 4 and 0; the chart
    // block later expects exactly these titles and values.
    graph.IniciarGraficos(records({u"Sucursal", u"Actual", u"Anterior"}, {{u"Cali", 10.0, 8.0}, {u"Bogotá", 4.0, 0.0}}),
                          u"Comparativo", u"", u"Valores en pesos", u"Sucursal", u"Ventas", u"BARRAS", true);
    // The labels 2026 and 2025 name the Actual and Anterior columns and come back as chart.series
    // in that order.
    graph.RSetGraCompara(u"Sucursal", u"Actual", u"Anterior", u"2026", u"2025", false);
  }

  std::shared_ptr<RecordingDocumentWriter> writer;
  TempDrive drive;
  // One document per test: each call appends a block, and a second Guardar in the same test saves
  // the same blocks again.
  clDocumento doc;
};

TEST_F(ClDocumentoTest, TheWriterReceivesThePageModelAndTheFileTakesItsPlace) {
  // With this locale the thousands separator is a period and the decimal separator a comma, as the
  // expected 1.200 and 1.234,50 show.
  useCommaLocale();
  // The fixed clock moment is what the footer prints: 1 December 2026 at 08:05 gives "01/12/2026 a
  // las 08:05".
  clock->moment = Date::fromParts(2026, 12, 1, 8, 5, 0);
  doc.Titulo(u"Informe de noviembre");
  doc.Parrafo(u"En noviembre de 2026 se registraron 12 ventas.");
  doc.Titulo(u"Por sucursal", 2);
  // The format list "|#,##0" leaves column one unformatted and formats the rest, so the integer
  // 1200 becomes 1.200 while text cells stay as written; the final true flags the last row as a
  // total row.
  doc.Tabla(array({array({u"Sucursal", u"Ventas", u"Total"}), array({u"Cali", int32_t{1200}, u"$ 1.234,50"}),
                   array({u"Total", int32_t{1200}, u"-$ 1.234,50"})}),
            u"", u"|#,##0", true);
  // Currency::fromRaw(12345000) renders as 1.234,50 under "#,##0.00", so the raw value carries
  // four decimal places: 12345000 / 10000 = 1234.5.
  auto rs = snapshot({u"Sucursal", u"Actual"}, {{u"Bogotá", Currency::fromRaw(12345000)}, {u"Cali", 0.5}});
  // The heading list replaces the field names, so Actual shows as Este mes.
  doc.Tabla(object(rs), u"Sucursal|Este mes", u"|#,##0.00");
  drawComparison();
  // The break carries its own landscape flag, checked on blocks[5], while the document as a whole
  // stays portrait.
  doc.SaltoPagina(true);
  doc.Grafico(graphValue());
  doc.Guardar(u"C:\\Informes\\noviembre.pdf");

  ASSERT_EQ(writer->written.size(), 1u);
  const Document& d = writer->written[0].document;
  EXPECT_EQ(d.title, u"Informe de noviembre");
  EXPECT_FALSE(d.landscape);
  EXPECT_EQ(d.footer, u"Elaborado el 01/12/2026 a las 08:05");
  EXPECT_EQ(d.pageLabel, u"Página {n} de {total}");
  std::vector<Kind> kinds;
  for (const DocumentBlock& b : d.blocks) kinds.push_back(b.kind);
  // The first Titulo, at the default level, becomes the Title block and the document title; level
  // 2 becomes a Heading.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Title, Kind::Paragraph, Kind::Heading, Kind::Table, Kind::Table,
                                      Kind::PageBreak, Kind::Chart}));
  EXPECT_TRUE(d.blocks[5].landscape);

  const DocumentTable& fromArray = d.blocks[3].table;
  EXPECT_EQ(fromArray.headings, (std::vector<String>{u"Sucursal", u"Ventas", u"Total"}));
  EXPECT_EQ(fromArray.rows, (std::vector<std::vector<String>>{{u"Cali", u"1.200", u"$ 1.234,50"},
                                                              {u"Total", u"1.200", u"-$ 1.234,50"}}));
  // A column counts as figures when its cells read as figures: Sucursal holds plain text, while
  // 1.200 and "$ 1.234,50" both qualify.
  EXPECT_EQ(fromArray.figures, (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(fromArray.totalRow);

  const DocumentTable& fromRecordset = d.blocks[4].table;
  EXPECT_EQ(fromRecordset.headings, (std::vector<String>{u"Sucursal", u"Este mes"}));
  // 0.5 under "#,##0.00" with a decimal comma prints as 0,50.
  EXPECT_EQ(fromRecordset.rows, (std::vector<std::vector<String>>{{u"Bogotá", u"1.234,50"}, {u"Cali", u"0,50"}}));
  EXPECT_EQ(fromRecordset.figures, (std::vector<bool>{false, true}));
  EXPECT_FALSE(fromRecordset.totalRow);

  const DocumentChart& chart = d.blocks[6].chart;
  EXPECT_EQ(chart.title, u"Comparativo");
  EXPECT_EQ(chart.xTitle, u"Sucursal");
  EXPECT_EQ(chart.yTitle, u"Ventas");
  EXPECT_EQ(chart.footnote, u"Valores en pesos");
  EXPECT_TRUE(chart.legend);
  EXPECT_EQ(chart.series, (std::vector<String>{u"2026", u"2025"}));
  EXPECT_EQ(chart.categories, (std::vector<String>{u"Cali", u"Bogotá"}));
  // One row of values per category, in the series order: Cali gives {10, 8} and Bogotá gives {4,
  // 0}.
  EXPECT_EQ(chart.values, (std::vector<std::vector<double>>{{10, 8}, {4, 0}}));

  // Written beside the target into a new hidden file open to its owner alone, then
  // renamed into place.
  const auto& seen = writer->written[0].folderWhileWriting;
  ASSERT_EQ(seen.size(), 1u);
  // One entry seen while writing means the target did not exist yet; the temporary file is hidden
  // (leading dot), has mode 0600 and is a regular file, not a link.
  EXPECT_EQ(seen[0].name.front(), '.');
  EXPECT_EQ(seen[0].mode, 0600u);
  EXPECT_FALSE(seen[0].link);
  EXPECT_EQ(drive.read("Informes/noviembre.pdf"), "%PDF-1.4\n%%EOF\n");
  // After the rename only the target remains; no temporary file is left behind.
  EXPECT_EQ(entries("Informes"), std::vector<std::string>{"noviembre.pdf"});
  // Two pages: the content before the break and the chart after it.
  EXPECT_EQ(doc.Paginas(), 2);
}

TEST_F(ClDocumentoTest, ATableFromARecordsetLeavesTheRecordsetWhereItWas) {
  auto rs = snapshot({u"Sucursal", u"Total"}, {{u"Cali", 1.0}, {u"Bogotá", 2.0}});
  // Moves to the second record, Bogotá; the checks below show that Tabla reads both rows and still
  // leaves the cursor on that record.
  rs->moveNext();
  doc.Tabla(object(rs));
  EXPECT_EQ(rs->field(u"Sucursal"), Value(u"Bogotá"));
  EXPECT_EQ(doc.document().blocks[0].table.rows.size(), 2u);
}

TEST(DocumentPageRulesTest, FiguresAreToldFromTexts) {
  // The locale is set globally and reset at the end; EXPECT failures do not abort the test, so the
  // reset always runs.
  platform::setRegional(RegionalSettings::commaLocale());
  // Currency, negative currency, a percentage, a parenthesized amount, zero and a signed number
  // all read as figures.
  for (const char16_t* figure : {u"$ 75.237.533,50", u"-$ 1.979.251,50", u"-9,5%", u"(1.200)", u"0", u"+3"})
    EXPECT_TRUE(documents::ReadsAsFigure(figure)) << toUtf8(figure);
  // Words, an empty text, a lone currency sign, a number followed by a word and a hyphenated
  // year-month all read as text.
  for (const char16_t* text : {u"Cali", u"sin base", u"", u"$", u"12 ventas", u"2026-11"})
    EXPECT_FALSE(documents::ReadsAsFigure(text)) << toUtf8(text);
  platform::resetRegional();
}

// Bad input fails with the library's numbers and Spanish texts, and nothing reaches the
// writer or the disk.
TEST_F(ClDocumentoTest, BadInputFailsClearly) {
  struct Case {
    const char* what;
    std::function<void(clDocumento&)> action;
    int32_t number;
    String description;
  };
  // Builds the outer array from row arrays; the first row supplies the headings, so
  // rows({{"Sucursal"}}) has headings and no data rows.
  auto rows = [](std::vector<std::vector<Value>> r) {
    std::vector<Value> items;
    for (auto& row : r) items.push_back(array(std::move(row)));
    return array(std::move(items));
  };
  std::vector<Case> cases = {
      {"an empty recordset", [&](clDocumento& d) { d.Tabla(object(snapshot({u"Sucursal"}, {}))); }, 5,
       u"Tabla: el recordset no tiene registros"},
      {"an array of headings alone", [&](clDocumento& d) { d.Tabla(rows({{u"Sucursal"}})); }, 5,
       u"Tabla: no hay filas para la tabla"},
      {"rows of different lengths",
       [&](clDocumento& d) {
         // Two headings, but the next row has only one cell; the message names that row as row 1.
         d.Tabla(rows({{u"A", u"B"}, {u"x"}}));
       },
       5, u"Tabla: la fila 1 no tiene tantas celdas como títulos tiene la tabla"},
      {"a Null among amounts",
       [&](clDocumento& d) {
         // A Null in the Total column fails with 94 and the library's classic description.
         d.Tabla(object(snapshot({u"Sucursal", u"Total"}, {{u"Cali", 1.0}, {u"Bogotá", Null}})));
       },
       94, classicDescription(94)},
      {"a row that is no array", [&](clDocumento& d) { d.Tabla(array({Value(u"x")})); }, 13,
       u"Tabla: cada fila debe ser una matriz de celdas"},
      {"data that is Nothing", [&](clDocumento& d) { d.Tabla(Value(std::shared_ptr<Object>())); }, 91,
       classicDescription(91)},
      {"a chart never drawn", [&](clDocumento& d) { d.Grafico(graphValue()); }, 5,
       u"Grafico: el gráfico no se ha dibujado"},
      {"a heading of level 3", [&](clDocumento& d) { d.Titulo(u"x", 3); }, 5, u"Titulo: el nivel es 1 o 2"},
      {"an empty document", [&](clDocumento& d) { d.Guardar(u"C:\\Informes\\a.pdf"); }, 5,
       u"Guardar: el documento no tiene contenido"},
      {"a folder that does not exist",
       [&](clDocumento& d) {
         // A paragraph comes first so that the empty-document check does not fire before the path
         // is looked at.
         d.Parrafo(u"x");
         d.Guardar(u"C:\\NoExiste\\a.pdf");
       },
       76, classicDescription(76)},
      {"a path that is a folder",
       [&](clDocumento& d) {
         d.Parrafo(u"x");
         // The path names the Informes folder itself rather than a file inside it.
         d.Guardar(u"C:\\Informes");
       },
       75, classicDescription(75)},
  };
  // Names that name no file a person could find again, or climb out of the drive.
  const std::pair<const char*, String> badNames[] = {
      {"a name of blanks", u"   "},
      {"a name of blanks in a folder", u"C:\\Informes\\   "},
      {"a name of a tab", u"C:\\Informes\\\t"},
      {"a name above the drive", u"C:\\Informes\\..\\..\\a.pdf"},
      {"a name with Chr(0)", String(u"C:\\Informes\\a.pdf\0.txt", 22)},
  };
  for (const auto& [what, name] : badNames) {
    // The name is built with an explicit length of 22, so the embedded NUL survives and find can
    // detect it; only that name expects 52, the others expect 76.
    const bool nul = name.find(u'\0') != String::npos;
    cases.push_back({what,
                     [name = name](clDocumento& d) {
                       d.Parrafo(u"x");
                       d.Guardar(name);
                     },
                     nul ? 52 : 76, classicDescription(nul ? 52 : 76)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh clDocumento for each case keeps blocks from earlier cases out of the way; the writer
    // is shared, so the checks after the loop cover every case at once.
    clDocumento d;
    const Failure f = failureOf([&] { c.action(d); });
    EXPECT_EQ(f.number, c.number);
    EXPECT_EQ(f.description, c.description);
  }
  EXPECT_TRUE(writer->written.empty());
  EXPECT_TRUE(std::filesystem::is_empty(drive.path("Informes")));
  // The name that climbs above the drive must not have produced a.pdf beside the drive root
  // either.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(drive.root).parent_path() / "a.pdf"));
}

TEST_F(ClDocumentoTest, AWriterThatBreaksOffLeavesNoFileAndTheOlderOneAsItWas) {
  drive.write("Informes/noviembre.pdf", "anterior");
  // The recorder is still called once and then fails with 61, so the save must undo its own
  // temporary file.
  writer->failWith = 61;  // disk full
  doc.Parrafo(u"x");
  EXPECT_EQ(failureNumber([&] { doc.Guardar(u"C:\\Informes\\noviembre.pdf"); }), 61);
  ASSERT_EQ(writer->written.size(), 1u);
  // While writing, the folder held the older file and the new temporary one.
  EXPECT_EQ(writer->written[0].folderWhileWriting.size(), 2u);  // the older file and the new one
  EXPECT_EQ(drive.read("Informes/noviembre.pdf"), "anterior");
  // The older content is untouched and the temporary file is removed.
  EXPECT_EQ(entries("Informes"), std::vector<std::string>{"noviembre.pdf"});
}

// Links planted where the temporary file could be foreseen (the name it had before, by
// the process id) are never followed: what they point to stays as it was.
TEST_F(ClDocumentoTest, ALinkPlantedAtAForeseeableNameIsNotFollowed) {
  namespace fs = std::filesystem;
  drive.write("victima.txt", "intacto");
  const std::string pid = std::to_string(::getpid());
  const std::vector<std::string> planted = {".noviembre.pdf." + pid + ".tmp", ".noviembre.pdf.tmp", "noviembre.pdf.tmp",
                                            ".brelmix-XXXXXX.tmp"};
  // Each foreseeable name is a link to victima.txt, outside Informes.
  for (const std::string& name : planted) fs::create_symlink(drive.path("victima.txt"), drive.path("Informes/" + name));
  doc.Parrafo(u"x");
  doc.Guardar(u"C:\\Informes\\noviembre.pdf");
  // Saved twice, so each save must pick a fresh temporary name; the two must differ.
  doc.Guardar(u"C:\\Informes\\noviembre.pdf");
  EXPECT_EQ(drive.read("victima.txt"), "intacto");
  for (const std::string& name : planted) {
    SCOPED_TRACE(name);
    // The planted links are neither followed nor removed.
    EXPECT_TRUE(fs::is_symlink(drive.path("Informes/" + name)));
  }
  EXPECT_FALSE(fs::is_symlink(drive.path("Informes/noviembre.pdf")));
  EXPECT_EQ(drive.read("Informes/noviembre.pdf"), "%PDF-1.4\n%%EOF\n");
  // Each save had its own new file, a regular one.
  ASSERT_EQ(writer->written.size(), 2u);
  std::vector<std::string> temporaries;
  // The temporaries are the non-link entries other than the target; none may carry a planted name.
  for (const auto& w : writer->written)
    for (const auto& e : w.folderWhileWriting)
      if (!e.link && e.name != "noviembre.pdf") {
        temporaries.push_back(e.name);
        EXPECT_EQ(std::count(planted.begin(), planted.end(), e.name), 0);
      }
  ASSERT_EQ(temporaries.size(), 2u);
  EXPECT_NE(temporaries[0], temporaries[1]);

  // A link at the target itself is replaced, not written through.
  fs::remove(drive.path("Informes/noviembre.pdf"));
  // Now the target itself is a link to victima.txt.
  fs::create_symlink(drive.path("victima.txt"), drive.path("Informes/noviembre.pdf"));
  doc.Guardar(u"C:\\Informes\\noviembre.pdf");
  EXPECT_EQ(drive.read("victima.txt"), "intacto");
  // After the save the target is a regular file and the linked file still holds its old content.
  EXPECT_FALSE(fs::is_symlink(drive.path("Informes/noviembre.pdf")));
}

// A read-only file is not replaced (70) and stays as it was; a writable one is, keeping
// its permissions; a new file gets those of any new file.
TEST_F(ClDocumentoTest, AReadOnlyFileIsNotReplaced) {
  namespace fs = std::filesystem;
  drive.write("Informes/fijo.pdf", "anterior");
  fs::permissions(drive.path("Informes/fijo.pdf"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  doc.Parrafo(u"x");
  // FIJO.pdf differs only in case from fijo.pdf on disk; the expected 70 shows the name is matched
  // without regard to case.
  const Failure f = failureOf([&] { doc.Guardar(u"C:\\Informes\\FIJO.pdf"); });
  EXPECT_EQ(f.number, 70);
  EXPECT_EQ(f.description, classicDescription(70));
  EXPECT_EQ(drive.read("Informes/fijo.pdf"), "anterior");
  // The refusal comes before the writer is called at all.
  EXPECT_TRUE(writer->written.empty());
  EXPECT_EQ(entries("Informes"), std::vector<std::string>{"fijo.pdf"});

  drive.write("Informes/abierto.pdf", "anterior");
  fs::permissions(drive.path("Informes/abierto.pdf"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A writable file is replaced and keeps its 0640 permissions rather than taking 0600 from the
  // temporary file.
  doc.Guardar(u"C:\\Informes\\abierto.pdf");
  EXPECT_EQ(drive.read("Informes/abierto.pdf"), "%PDF-1.4\n%%EOF\n");
  EXPECT_EQ(fs::status(drive.path("Informes/abierto.pdf")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // umask can only be read by setting it, so it is set and immediately restored; with mask 022 a
  // new file gets 0666 & ~022 = 0644.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  doc.Guardar(u"C:\\Informes\\nuevo.pdf");
  EXPECT_EQ(static_cast<mode_t>(fs::status(drive.path("Informes/nuevo.pdf")).permissions()), 0666 & ~mask);
}

TEST_F(ClDocumentoTest, WithoutAWriterSavingFailsAndLeavesNothing) {
  // With no writer, Guardar fails with 5 and its own text, and Informes stays empty.
  platform::setDocumentWriter(nullptr);
  doc.Parrafo(u"x");
  const Failure f = failureOf([&] { doc.Guardar(u"C:\\Informes\\a.pdf"); });
  EXPECT_EQ(f.number, 5);
  EXPECT_EQ(f.description, u"No hay un escritor de documentos PDF instalado");
  EXPECT_TRUE(std::filesystem::is_empty(drive.path("Informes")));
}

// By name, as a host script reaches it: the members and their optional arguments.
TEST_F(ClDocumentoTest, AHostReachesItByName) {
  // Reached through its ProgID and Invoke with argument vectors; optional arguments are left out,
  // so Titulo takes its default level and Tabla its default headings and formats.
  std::shared_ptr<Object> d = CreateObject(u"Brelmix.clDocumento");
  std::vector<Value> args{Value(u"Informe")};
  d->Invoke(u"Titulo", CallKind::Method, args);
  std::vector<Value> table{array({array({u"A", u"B"}), array({u"x", 1.5})})};
  d->Invoke(u"Tabla", CallKind::Method, table);
  std::vector<Value> path{Value(fromUtf8(drive.path("Informes/a.pdf")))};
  d->Invoke(u"Guardar", CallKind::Method, path);
  EXPECT_EQ(d->Invoke(u"Paginas", CallKind::PropertyGet, {}), Value(int32_t{2}));
  EXPECT_TRUE(drive.exists("Informes/a.pdf"));
  // Block 1 is the table; without useCommaLocale the 1.5 keeps a period as its decimal separator.
  EXPECT_EQ(writer->written.at(0).document.blocks.at(1).table.rows, (std::vector<std::vector<String>>{{u"x", u"1.5"}}));
}

}  // namespace
}  // namespace brelmix::test
