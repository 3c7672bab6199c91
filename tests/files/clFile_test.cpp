// clFile: opening, reading and writing Windows-1252 lines through the numbered files,
// splitting, position and percentage, the questions and the failure reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "brelmix/Automation.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/clFSobj.hpp"
#include "brelmix/clFile.hpp"
#include "brelmix/clFunc.hpp"
#include "files/file_numbers.hpp"
#include "frame/module_state.hpp"
#include "tests/files/FilesFixture.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::test {
namespace {

class ClFileTest : public FilesTest {
 protected:
  std::vector<String> ReadAll(clFile& f) {
    std::vector<String> lines;
    while (!f.FilEof()) {
      f.LeerLinea();
      lines.push_back(f.FilDato());
    }
    return lines;
  }
  clFile f;
};

TEST_F(ClFileTest, ReadsLinesEndedByCrLfOrALoneCr) {
  drive.write("datos/entrada.txt", "uno\r\ndos\rtres\nsigue\r\n\r\nA\xF1o \x80 5\r\nfin");
  f.AbrirArchivo(u"C:\\DATOS\\ENTRADA.TXT", 1, false);
  ASSERT_TRUE(f.FilAbierto());
  EXPECT_GE(f.FilNumero(), 1);
  EXPECT_EQ(f.FilTamano(), 35);
  EXPECT_EQ(f.FilPosicion(), 0);
  // A lone LF is part of the line; the last line needs no end.
  EXPECT_EQ(ReadAll(f), (std::vector<String>{u"uno", u"dos", u"tres\nsigue", u"", u"Año € 5", u"fin"}));
  f.LeerLinea();  // at the end: nothing read
  EXPECT_EQ(f.FilDato(), u"");
  f.CierraArchivo();
  EXPECT_FALSE(f.FilAbierto());
  EXPECT_EQ(f.FilNumero(), 0);
  EXPECT_EQ(f.FilNombre(), u"C:\\DATOS\\ENTRADA.TXT");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ClFileTest, ACrAtTheEndOfTheReadBufferStillPairsWithItsLf) {
  // Lines of every length around the buffer's size put a CR on its last byte somewhere.
  std::string bytes;
  std::vector<String> expected;
  for (int n = 65520; n < 65540; ++n) {
    bytes += std::string(static_cast<size_t>(n % 7 + 1), 'x') + "\r\n";
    expected.push_back(String(static_cast<size_t>(n % 7 + 1), u'x'));
  }
  std::string big(65535, 'y');
  drive.write("grande.txt", big + "\r\n" + bytes);
  f.AbrirArchivo(u"C:\\grande.txt", 1, false);
  std::vector<String> lines = ReadAll(f);
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(lines[0], fromUtf8(big));
  EXPECT_EQ(std::vector<String>(lines.begin() + 1, lines.end()), expected);
}

TEST_F(ClFileTest, WritesLinesInWindows1252WithCrLf) {
  f.AbrirArchivo(u"C:\\salida.txt", 2, false);
  EXPECT_EQ(f.FilTamano(), 0);
  f.EscribirLinea(u"Año 2024 – € 1.234", false);
  f.FilDato(u"repetida");
  f.EscribirLinea(u"??", false);  // writes FilDato unchanged
  f.PosActual();
  EXPECT_EQ(f.FilPosicion(), 30);    // the bytes written so far
  f.EscribirLinea(u"última", true);  // and closes
  EXPECT_FALSE(f.FilAbierto());
  EXPECT_EQ(drive.read("salida.txt"), "A\xF1o 2024 \x96 \x80 1.234\r\nrepetida\r\n\xFAltima\r\n");
}

TEST_F(ClFileTest, ModeZeroKeepsTheModeAndANewObjectWrites) {
  drive.write("x.txt", "viejo\r\n");
  f.AbrirArchivo(u"C:\\x.txt", 0, false);  // FilModo 0: write, replacing without a question
  f.EscribirLinea(u"nuevo", true);
  EXPECT_EQ(drive.read("x.txt"), "nuevo\r\n");
  f.FilModo(1);
  f.AbrirArchivo(u"", 0, false);  // the same name, the mode set before
  EXPECT_EQ(f.FilModo(), 1);
  f.LeerLinea();
  EXPECT_EQ(f.FilDato(), u"nuevo");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ClFileTest, ConfirmationTellsAMissingFileAndAsksBeforeReplacing) {
  f.AbrirArchivo(u"C:\\falta.txt", 1, true);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"El archivo 'C:\\falta.txt' No existe !");
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Abriendo archivo para lectura");
  EXPECT_FALSE(f.FilAbierto());
  EXPECT_EQ(f.FilNumero(), 0);

  drive.write("hay.txt", "dato\r\n");
  for (int32_t answer : {vbNo, vbCancel}) {
    box->answers.push_back(answer);
    f.AbrirArchivo(u"C:\\hay.txt", 2, true);
    EXPECT_FALSE(f.FilAbierto());
    EXPECT_EQ(box->shown.back().prompt, u"El archivo 'C:\\hay.txt' ya existe !\r\n¿ Desea Reemplazarlo ?");
    EXPECT_EQ(box->shown.back().flags, 307);
    EXPECT_EQ(box->shown.back().title, u"Abriendo archivo para escritura");
  }
  EXPECT_EQ(drive.read("hay.txt"), "dato\r\n");
  box->answers.push_back(vbYes);
  f.AbrirArchivo(u"C:\\hay.txt", 2, true);
  EXPECT_TRUE(f.FilAbierto());
  f.CierraArchivo();
  EXPECT_EQ(drive.read("hay.txt"), "");

  // Folders, hidden files and wildcards: the test is a search among ordinary files.
  drive.folder("carpeta");
  drive.write(".oculto", "h");
  box->shown.clear();
  f.AbrirArchivo(u"C:\\carpeta", 1, true);
  f.AbrirArchivo(u"C:\\.oculto", 1, true);
  EXPECT_EQ(box->shown.size(), 2u);
  f.AbrirArchivo(u"C:\\h*.txt", 2, true);  // matches hay.txt: asks
  EXPECT_EQ(box->shown.size(), 3u);
  EXPECT_EQ(box->shown.back().flags, 307);
}

TEST_F(ClFileTest, SplitsTheCurrentLine) {
  f.FilDato(u"10;Juan Pérez;;3.500,00");
  f.SeparaCampos(59);
  EXPECT_EQ(f.FilArrCampos(0), u"10");
  EXPECT_EQ(f.FilArrCampos(1), u"Juan Pérez");
  EXPECT_EQ(f.FilArrCampos(2), u"");
  EXPECT_EQ(f.FilArrCampos(3), u"3.500,00");
  EXPECT_EQ(f.FilArrCampos(4), u"");  // past the last field: no report
  f.FilDato(u"otra;línea");           // the fields are those of the last split
  EXPECT_EQ(f.FilArrCampos(1), u"Juan Pérez");
  f.EscribirLinea(u"x;y", false);
  f.LeerLinea();
  EXPECT_EQ(f.FilArrCampos(3), u"3.500,00");
  f.FilDato(u"001  CAJA   GENERAL   ");
  f.SeparaEspacios(2);
  EXPECT_EQ(f.FilDato(), u"001  CAJA   GENERAL");
  EXPECT_EQ(f.FilArrCampos(0), u"001");
  EXPECT_EQ(f.FilArrCampos(1), u"CAJA");
  EXPECT_EQ(f.FilArrCampos(2), u"");
  EXPECT_EQ(f.FilArrCampos(3), u"GENERAL");
  f.FilDato(u"   ");
  f.SeparaCampos(44);
  EXPECT_EQ(f.FilArrCampos(0), u"");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ClFileTest, PercentageOfThePositionRead) {
  drive.write("p.txt", "12345678\r\n1234567890\r\n");  // 22 bytes
  f.AbrirArchivo(u"C:\\p.txt", 1, false);
  f.LeerLinea();
  f.PosActual();
  EXPECT_EQ(f.FilPosicion(), 10);
  EXPECT_EQ(f.FilPorcent(), 45);  // 45.45...
  f.LeerLinea();
  f.PosActual();
  EXPECT_EQ(f.FilPorcent(), 100);
  struct Case {
    int32_t posicion, tamano, porcentaje;
  } cases[] = {{1, 8, 12}, {3, 8, 38}, {1, 200, 0}, {3, 200, 2}, {5, 0, 0}, {300, 100, 100}, {-5, 100, 0}};
  for (const auto& c : cases) {  // halves to even: 12.5 -> 12, 37.5 -> 38, 0.5 -> 0, 1.5 -> 2
    f.FilPosicion(c.posicion);
    f.FilTamano(c.tamano);
    EXPECT_EQ(f.FilPorcent(), c.porcentaje) << c.posicion << "/" << c.tamano;
  }
  f.CierraArchivo();
  f.PosActual();
  EXPECT_EQ(f.FilPosicion(), 0);
}

// A name climbing out of the drive, or holding Chr(0), is refused wherever a host hands
// it over (clFile, clFSobj, the file helpers): nothing is written outside the drive, and
// nothing under the name cut at the NUL.
TEST_F(ClFileTest, NamesThatLeaveTheDriveOrHoldANulAreRefused) {
  const std::string outside = "escaped-" + std::filesystem::path(drive.root).filename().string();
  const String climbing = u"C:\\datos\\..\\..\\" + fromUtf8(outside);
  const String withNul = String(u"C:\\cut.txt\0.exe", 15);
  clFSobj fso;
  clFunc func;
  const struct {
    const char* what;
    std::function<void(const String&)> use;
  } uses[] = {
      {"clFile.AbrirArchivo", [&](const String& n) { f.AbrirArchivo(n, 2, false); }},
      {"clFSobj.CrearArchivoTexto", [&](const String& n) { fso.CrearArchivoTexto(n, true, false, false); }},
      {"clFunc.CopiarFichero", [&](const String& n) { func.CopiarFichero(u"C:\\origen.txt", n, false, 0); }},
  };
  drive.write("origen.txt", "o");
  for (const auto& use : uses) {
    SCOPED_TRACE(use.what);
    for (const auto& [name, number] : {std::pair{climbing, 76}, std::pair{withNul, 52}}) {
      box->shown.clear();
      use.use(name);
      ASSERT_FALSE(box->shown.empty());
      EXPECT_EQ(box->shown.back().title, u"Error No. " + fromUtf8(std::to_string(number)));
    }
  }
  EXPECT_FALSE(f.FilAbierto());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(drive.root).parent_path() / outside));
  EXPECT_FALSE(drive.exists("cut.txt"));
}

TEST_F(ClFileTest, FailuresAreReportedWithTheMembersLabels) {
  detail::mdTool().gNomModulo = u"M";
  f.AbrirArchivo(u"C:\\nohay.txt", 1, false);
  const int16_t drawn = files::FreeFile();
  EXPECT_FALSE(f.FilAbierto());
  EXPECT_EQ(f.FilNumero(), drawn);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, Report(53, u"Abriendo:C:\\nohay.txt Id:" + fromUtf8(std::to_string(drawn)), u"M"));
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_EQ(box->shown[0].title, u"Error No. 53");
  f.AbrirArchivo(u"C:\\no\\hay.txt", 1, false);  // a folder that is not there
  EXPECT_EQ(box->shown.back().title, u"Error No. 76");
  box->shown.pop_back();

  f.AbrirArchivo(u"C:\\w.txt", 2, false);
  f.LeerLinea();  // reading a file opened for writing
  EXPECT_EQ(box->shown.back().prompt, Report(54, u"Leer en archivo:C:\\w.txt >", u"M"));
  f.FilDato(u"a,b");
  f.SeparaCampos(300);
  EXPECT_EQ(box->shown.back().prompt, Report(5, u"Separa campos:a,b", u"M"));
  f.SeparaEspacios(-1);
  EXPECT_EQ(box->shown.back().prompt, Report(5, u"Separa Doble Esp:a,b", u"M"));
  EXPECT_EQ(f.FilArrCampos(-1), u"");
  EXPECT_EQ(box->shown.back().prompt, Report(9, u"Item Array:-1", u"M"));
  EXPECT_EQ(box->shown.size(), 5u);
  for (const auto& b : box->shown) EXPECT_EQ(b.flags, 17);
}

TEST_F(ClFileTest, EndOfFileHasNoHandler) {
  EXPECT_EQ(failureNumber([&] { f.FilEof(); }), 52);  // no file open
  f.FilNumero(200);
  EXPECT_EQ(failureNumber([&] { f.FilEof(); }), 52);  // a number not in use
  f.AbrirArchivo(u"C:\\w.txt", 2, false);
  EXPECT_EQ(failureNumber([&] { f.FilEof(); }), 54);  // open for writing
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ClFileTest, FileNumbersAreSharedAndTheLowestFreeIsTaken) {
  drive.write("a.txt", "a\r\n");
  clFile g, h;
  f.AbrirArchivo(u"C:\\a.txt", 1, false);
  g.AbrirArchivo(u"C:\\a.txt", 1, false);
  EXPECT_EQ(g.FilNumero(), f.FilNumero() + 1);
  const int16_t freed = f.FilNumero();
  f.CierraArchivo();
  h.AbrirArchivo(u"C:\\a.txt", 1, false);
  EXPECT_EQ(h.FilNumero(), freed);
  // A number set by the host reaches whatever is open under it.
  f.AbrirArchivo(u"C:\\b.txt", 2, false);
  f.FilNumero(h.FilNumero());
  EXPECT_FALSE(f.FilEof());
}

TEST_F(ClFileTest, ALineThatCannotBeWrittenIsNeverLostWithoutAWord) {
  // /dev/full takes the file but refuses every byte: the failure shows when the lines go
  // out, at the close, and the file stays open to try again.
  detail::mdTool().gNomModulo = u"";
  f.AbrirArchivo(u"/dev/full", 2, false);
  ASSERT_TRUE(f.FilAbierto());
  const int16_t numero = f.FilNumero();
  f.EscribirLinea(u"dato", false);
  EXPECT_TRUE(box->shown.empty());
  f.CierraArchivo();
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, Report(61, u"Cerrando:/dev/full Id:" + fromUtf8(std::to_string(numero)), u""));
  EXPECT_TRUE(f.FilAbierto());
  EXPECT_EQ(f.FilNumero(), numero);
  // Opening another file gives up the one that failed; releasing the object tells a last
  // failure too.
  {
    clFile g;
    g.AbrirArchivo(u"/dev/full", 2, false);
    g.EscribirLinea(std::u16string(70000, u'x'), false);  // more than the buffer: written at once
    EXPECT_EQ(box->shown.back().prompt.find(u"[ 61  Disco lleno ]") != String::npos, true);
    EXPECT_EQ(box->shown.back().prompt.find(u"Escribir en archivo:/dev/full >xxx") != String::npos, true);
    g.EscribirLinea(u"más", false);
    box->shown.clear();
  }
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_NE(box->shown[0].prompt.find(u"Cerrando:/dev/full Id:"), String::npos);
  f.AbrirArchivo(u"C:\\otro.txt", 2, false);
  EXPECT_TRUE(f.FilAbierto());
  EXPECT_EQ(files::FreeFile(), f.FilNumero() + 1);  // the failed file's number is free again
}

TEST_F(ClFileTest, ByNameAsHostsCallIt) {
  drive.write("n.txt", "a;b\r\n");
  std::shared_ptr<Object> o = CreateObject(u"Brelmix.clFile");
  std::vector<Value> open{Value(u"C:\\n.txt"), Value(int32_t{1})};
  o->Invoke(u"AbrirArchivo", CallKind::Method, open);
  EXPECT_EQ(o->Invoke(u"FilAbierto", CallKind::PropertyGet, {}), Value(true));
  o->Invoke(u"LeerLinea", CallKind::Method, {});
  std::vector<Value> sep{Value(int16_t{59})};
  o->Invoke(u"SeparaCampos", CallKind::Method, sep);
  std::vector<Value> index{Value(int16_t{1})};
  EXPECT_EQ(o->Invoke(u"FilArrCampos", CallKind::PropertyGet, index), Value(u"b"));
  EXPECT_EQ(o->Invoke(u"FilEof", CallKind::PropertyGet, {}), Value(true));
  o->Invoke(u"CierraArchivo", CallKind::Method, {});
  EXPECT_EQ(failureNumber([&] { o->Invoke(u"FilEof", CallKind::PropertyGet, {}); }), 52);
}

}  // namespace
}  // namespace brelmix::test
