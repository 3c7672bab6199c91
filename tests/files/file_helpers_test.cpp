// The file helpers of clFunc: existence tests that tell the user, path parts, listings
// into a host list, the newest file, photo files, copies and program starts.
#include <gtest/gtest.h>
#include <utime.h>

#include "brelmix/Automation.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/ProgramStart.hpp"
#include "brelmix/SystemFolder.hpp"
#include "brelmix/clFunc.hpp"
#include "tests/files/FilesFixture.hpp"
#include "tests/support/HostListControl.hpp"
#include "tests/support/RecordingProgramStart.hpp"

namespace brelmix::test {
namespace {

// Fixture for the clFunc file helpers. The constructor installs a recording program start, so
// EjecutarShell calls are captured instead of run. The destructor puts the real start back and
// clears any Windows folder set by a test, so later tests start from the defaults.
class FileHelpersTest : public FilesTest {
 protected:
  FileHelpersTest() {
    starts = std::make_shared<RecordingProgramStart>();
    platform::setProgramStart(starts);
  }
  ~FileHelpersTest() override {
    platform::setProgramStart(nullptr);
    platform::setWindowsDirectory(std::nullopt);
  }
  // Writes the file, using its own relative path as its content. It then sets both access and
  // modification times to `when`, which lets ArchivoMasReciente be tested with chosen times.
  // Negative values give times before 1970.
  void touch(const std::string& relative, time_t when) {
    drive.write(relative, relative);
    ::utimbuf times{when, when};
    ::utime(drive.path(relative).c_str(), &times);
  }
  // Reads the most recent box shown. Call it only after at least one box has been shown, since
  // back() needs a non-empty vector.
  const ShownBox& last() const { return box->shown.back(); }

  std::shared_ptr<RecordingProgramStart> starts;
  clFunc f;
};

// The third argument asks for a folder and the fourth says whether to tell the user. With a folder
// asked for, an existing file is also accepted. A hidden file counts as missing, because the test
// searches among ordinary files only.
TEST_F(FileHelpersTest, ExistenceTellsWhatIsMissing) {
  drive.write("datos/a.txt", "a");
  drive.write("datos/.oculto", "h");
  EXPECT_TRUE(f.ExisteArchivo(u"C:\\datos\\A.TXT", u"", false, true));
  EXPECT_TRUE(f.ExisteArchivo(u"C:\\datos\\*.txt", u"", false, true));  // a search: wildcards match
  EXPECT_TRUE(f.ExisteArchivo(u"C:\\datos", u"", true, true));
  EXPECT_TRUE(f.ExisteArchivo(u"C:\\datos\\", u"", true, true));
  EXPECT_TRUE(f.ExisteArchivo(u"C:\\datos\\a.txt", u"", true, true));  // a file counts as well
  EXPECT_TRUE(box->shown.empty());

  // With a message given, it comes first and is followed by CRLF. For files, the text that follows
  // starts with a lowercase "el", while the folder text keeps "El". A blank name keeps its blanks
  // inside the prompt.
  struct Case {
    String nombre, mensaje;
    bool carpeta;
    String prompt, title;
  } cases[] = {
      {u"C:\\datos", u"", false, u"El archivo: C:\\datos no está en el directorio ó no existe!",
       u"Archivo Desconocido"},
      {u"C:\\datos\\.oculto", u"Falta el archivo", false,
       u"Falta el archivo\r\n el archivo: C:\\datos\\.oculto no está en el directorio ó no existe!",
       u"Archivo Desconocido"},
      {u"C:\\nada", u"", true, u"El Directorio: C:\\nada no existe!", u"Directorio Desconocido"},
      {u"C:\\nada", u"Revise", true, u"Revise\r\n El Directorio: C:\\nada no existe!", u"Directorio Desconocido"},
      {u"  ", u"", false, u"El archivo:    no está en el directorio ó no existe!", u"Archivo Desconocido"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.nombre));
    // Each failing case shows exactly one box, with flags 16.
    EXPECT_FALSE(f.ExisteArchivo(c.nombre, c.mensaje, c.carpeta, true));
    EXPECT_EQ(last().prompt, c.prompt);
    EXPECT_EQ(last().flags, 16);
    EXPECT_EQ(last().title, c.title);
  }
  // With the last argument false, the failure returns false and no box is added.
  const size_t shown = box->shown.size();
  EXPECT_FALSE(f.ExisteArchivo(u"C:\\nada", u"", false, false));
  EXPECT_EQ(box->shown.size(), shown);
}

// The option is trimmed but compared case-sensitively: " A " gives the name, while "a" falls back
// to the folder part. Each call also stores both parts in FileRuta and FileNombre. A name with no
// backslash gives an empty folder, and a trailing backslash gives an empty name.
TEST_F(FileHelpersTest, PathParts) {
  EXPECT_EQ(f.ParteDeRuta(u"C:\\datos\\clientes.mdb", u"A"), u"clientes.mdb");
  EXPECT_EQ(f.FileRuta(), u"C:\\datos\\");
  EXPECT_EQ(f.FileNombre(), u"clientes.mdb");
  EXPECT_EQ(f.ParteDeRuta(u"C:\\datos\\clientes.mdb", u"R"), u"C:\\datos\\");
  EXPECT_EQ(f.ParteDeRuta(u"C:\\datos\\clientes.mdb", u" A "), u"clientes.mdb");
  EXPECT_EQ(f.ParteDeRuta(u"C:\\datos\\clientes.mdb", u"a"), u"C:\\datos\\");  // exactly "A"
  EXPECT_EQ(f.ParteDeRuta(u"clientes.mdb", u"R"), u"");
  EXPECT_EQ(f.FileNombre(), u"clientes.mdb");
  EXPECT_EQ(f.ParteDeRuta(u"clientes.mdb", u"A"), u"clientes.mdb");
  EXPECT_EQ(f.ParteDeRuta(u"   ", u"A"), u"   ");
  EXPECT_EQ(f.FileRuta(), u"");
  EXPECT_EQ(f.FileNombre(), u"   ");
  EXPECT_EQ(f.ParteDeRuta(u"C:\\datos\\", u"A"), u"");
}

// A non-empty Windows folder comes back with a backslash added, and an empty one stays empty.
TEST_F(FileHelpersTest, TheWindowsFolder) {
  platform::setWindowsDirectory(u"C:\\WINDOWS");
  EXPECT_EQ(f.DirSO(), u"C:\\WINDOWS\\");
  platform::setWindowsDirectory(u"");
  EXPECT_EQ(f.DirSO(), u"");
}

// The list is cleared first, which is why "Clear" is the first call and "viejo" disappears. Only
// ordinary files matching the pattern are added, so the hidden file and the folder sub.dbf are
// left out. A blank pattern lists every ordinary file. A missing folder leaves the list empty and
// still returns true.
TEST_F(FileHelpersTest, ListsOrdinaryFilesIntoAHostList) {
  drive.write("datos/b.dbf", "b");
  drive.write("datos/A.DBF", "a");
  drive.write("datos/c.txt", "c");
  drive.write("datos/.oculto.dbf", "h");
  drive.folder("datos/sub.dbf");
  auto list = std::make_shared<HostListControl>();
  list->items = {u"viejo"};
  EXPECT_TRUE(f.ListaDeArchivos(list, u"C:\\datos", u"*.dbf"));
  EXPECT_EQ(list->items, (std::vector<String>{u"A.DBF", u"b.dbf"}));
  EXPECT_EQ(list->calls.front(), u"Clear");
  EXPECT_TRUE(f.ListaDeArchivos(list, u"C:\\datos\\", u"  "));
  EXPECT_EQ(list->items, (std::vector<String>{u"A.DBF", u"b.dbf", u"c.txt"}));
  EXPECT_TRUE(f.ListaDeArchivos(list, u"C:\\nada", u""));
  EXPECT_TRUE(list->items.empty());
  EXPECT_TRUE(box->shown.empty());
  // No object: the report, and false.
  EXPECT_FALSE(f.ListaDeArchivos(nullptr, u"C:\\datos", u""));
  EXPECT_EQ(last().prompt, Report(91, u"Lista de archivos", u"Functions Library"));
  EXPECT_EQ(last().flags, 17);
}

// Only a strictly newer time replaces the current pick, so c.log, which ties with b.log, never
// wins. An empty pattern searches every file. When no file matches, the result is an empty string.
TEST_F(FileHelpersTest, TheNewestFile) {
  touch("d/a.log", 1700000000);
  touch("d/b.log", 1700000500);
  touch("d/c.log", 1700000500);  // as new as b: b, found first, stays
  touch("d/z.txt", 1800000000);
  EXPECT_EQ(f.ArchivoMasReciente(u"C:\\d", u"*.log"), u"b.log");
  EXPECT_EQ(f.ArchivoMasReciente(u"C:\\d\\", u""), u"z.txt");
  EXPECT_EQ(f.ArchivoMasReciente(u"C:\\d", u"*.mdb"), u"");
  // Nothing newer than 1 January 1950: the first match.
  touch("viejos/x.dat", -700000000);
  // Both files are older than the start time of the search, so neither replaces the first match.
  // That first match is w.dat, which the search reaches before x.dat.
  touch("viejos/w.dat", -800000000);
  EXPECT_EQ(f.ArchivoMasReciente(u"C:\\viejos", u""), u"w.dat");
  EXPECT_TRUE(box->shown.empty());
}

// A blank file name is accepted without checks. The file is looked for in the first folder and
// then in the alternate one, and "cara.bmp" finds cara.BMP there. An existing .jpeg is still
// refused because of its extension. A file missing from both folders gets a different warning.
TEST_F(FileHelpersTest, PhotoFiles) {
  drive.write("fotos/firma.gif", "g");
  drive.write("fotos/foto.jpeg", "j");
  drive.write("alterna/cara.BMP", "b");
  EXPECT_TRUE(f.ArchivoFotoOk(u"C:\\nada\\", u"  ", u""));  // no photo: acceptable
  EXPECT_TRUE(f.ArchivoFotoOk(u"C:\\fotos\\", u"firma.gif", u""));
  EXPECT_TRUE(f.ArchivoFotoOk(u"C:\\fotos\\", u"cara.bmp", u"C:\\alterna\\"));
  EXPECT_TRUE(box->shown.empty());
  EXPECT_FALSE(f.ArchivoFotoOk(u"C:\\fotos\\", u"foto.jpeg", u""));
  EXPECT_EQ(last().prompt, u"Solamente, se permiten archivos de imagen de tipo o extensión: .JPG,.BMP,.ICO ó .GIF");
  EXPECT_EQ(last().flags, 48);
  EXPECT_EQ(last().title, u"Formato de Archivo Incorrecto");
  EXPECT_FALSE(f.ArchivoFotoOk(u"C:\\fotos\\", u"otra.jpg", u"C:\\alterna\\"));
  EXPECT_EQ(last().prompt, u"El archivo de imagen o foto 'otra.jpg' no está en la ubicación predeterminada !");
  EXPECT_EQ(last().flags, 48);
  EXPECT_EQ(last().title, u"Archivo Desconocido");
}

// APIcopiar with 1 keeps an existing destination and returns false without a report, while 0
// replaces it. A missing source or destination folder gives false silently. CopiarFichero reports
// 53 for a missing source and 75 for a read-only destination, using the library's own label.
TEST_F(FileHelpersTest, CopiesByTheSystemAndByTheRuntime) {
  drive.write("a.mdb", "nuevo");
  drive.write("b.mdb", "viejo");
  EXPECT_FALSE(f.APIcopiar(u"C:\\a.mdb", u"C:\\b.mdb", 1));  // kept: false, no report
  EXPECT_EQ(drive.read("b.mdb"), "viejo");
  EXPECT_TRUE(f.APIcopiar(u"C:\\a.mdb", u"C:\\b.mdb", 0));
  EXPECT_EQ(drive.read("b.mdb"), "nuevo");
  EXPECT_FALSE(f.APIcopiar(u"C:\\nada.mdb", u"C:\\c.mdb", 0));
  EXPECT_FALSE(f.APIcopiar(u"C:\\a.mdb", u"C:\\nada\\c.mdb", 0));
  EXPECT_FALSE(f.CopiarFichero(u"C:\\a.mdb", u"C:\\b.mdb", true, 1));
  EXPECT_TRUE(box->shown.empty());
  drive.write("a.mdb", "otra vez");
  EXPECT_TRUE(f.CopiarFichero(u"C:\\a.mdb", u"C:\\b.mdb", false, 1));  // the runtime replaces
  EXPECT_EQ(drive.read("b.mdb"), "otra vez");
  EXPECT_FALSE(f.CopiarFichero(u"C:\\nada.mdb", u"C:\\b.mdb", false, 0));
  EXPECT_EQ(last().prompt, Report(53, u" Copiando: C:\\nada.mdb  en C:\\b.mdb", u"Functions Library"));
  drive.fs->setReadOnly(u"C:\\b.mdb", true);
  EXPECT_FALSE(f.APIcopiar(u"C:\\a.mdb", u"C:\\b.mdb", 0));
  EXPECT_FALSE(f.CopiarFichero(u"C:\\a.mdb", u"C:\\b.mdb", false, 0));
  EXPECT_EQ(last().prompt, Report(75, u" Copiando: C:\\a.mdb  en C:\\b.mdb", u"Functions Library"));
}

// A missing source gives a warning with flags 48 and no copy. With the fourth argument true, an
// existing destination prompts a question: vbNo keeps the old file and vbYes replaces it. With
// false, it replaces without asking. A read-only destination is reported with 75 and left
// unchanged.
TEST_F(FileHelpersTest, DatabaseCopiesAskBeforeReplacing) {
  drive.write("a.mdb", "nuevo");
  drive.write("b.mdb", "viejo");
  EXPECT_FALSE(f.CopiarDataBase(u"C:\\nada.mdb", u"C:\\b.mdb", true, true));
  EXPECT_EQ(last().prompt, u"El archivo:C:\\nada.mdb No existe!");
  EXPECT_EQ(last().flags, 48);
  EXPECT_EQ(last().title, u"Archivo desconocido");
  box->answers.push_back(vbNo);
  EXPECT_FALSE(f.CopiarDataBase(u"C:\\a.mdb", u"C:\\b.mdb", false, true));
  EXPECT_EQ(last().prompt, u"La base de datos: C:\\b.mdb existe! ¿Desea Reemplazarla ? ");
  EXPECT_EQ(last().flags, 307);
  EXPECT_EQ(last().title, u"Copia de Base de datos");
  EXPECT_EQ(drive.read("b.mdb"), "viejo");
  box->answers.push_back(vbYes);
  EXPECT_TRUE(f.CopiarDataBase(u"C:\\a.mdb", u"C:\\b.mdb", false, true));
  EXPECT_EQ(drive.read("b.mdb"), "nuevo");
  const size_t shown = box->shown.size();
  drive.write("a.mdb", "tercero");
  EXPECT_TRUE(f.CopiarDataBase(u"C:\\a.mdb", u"C:\\b.mdb", true, false));  // no question
  EXPECT_EQ(drive.read("b.mdb"), "tercero");
  EXPECT_EQ(box->shown.size(), shown);
  // A read-only destination cannot be deleted: reported, and it stays.
  drive.fs->setReadOnly(u"C:\\b.mdb", true);
  EXPECT_FALSE(f.CopiarDataBase(u"C:\\a.mdb", u"C:\\b.mdb", true, false));
  EXPECT_EQ(last().prompt, Report(75, u"Copiando:C:\\a.mdb en C:\\b.mdb", u"Functions Library"));
}

// The name is resolved against the drive without regard to case, so "C:\BIN\PROGRAMA" reaches
// bin/programa. One run with one step is recorded, and its program is the real path on the drive.
// A missing file is reported and nothing is started.
TEST_F(FileHelpersTest, StartingAProgram) {
  drive.write("bin/programa", "#!/bin/sh\n");
  EXPECT_TRUE(f.EjecutarShell(u"C:\\BIN\\PROGRAMA"));
  ASSERT_EQ(starts->runs.size(), 1u);
  ASSERT_EQ(starts->runs[0].steps.size(), 1u);
  EXPECT_EQ(starts->runs[0].steps[0].command.program, drive.path("bin/programa"));
  EXPECT_TRUE(box->shown.empty());
  EXPECT_FALSE(f.EjecutarShell(u"C:\\bin\\otro"));
  EXPECT_EQ(last().prompt,
            u"Nombre de archivo incorrecto\r\n el archivo: C:\\bin\\otro no está en el directorio ó no existe!");
  EXPECT_EQ(starts->runs.size(), 1u);
}

// With the real start, the text file fails to run. The first answer, Retry, tries once more, and
// the second, Cancel, ends the call with false. That gives two boxes, the last being report 70
// with flags 21.
TEST_F(FileHelpersTest, AStartThatFailsCanBeTriedAgain) {
  platform::setProgramStart(nullptr);  // the real start: the file may not be run
  drive.write("bin/texto", "no es un programa");
  box->answers = {vbRetry, vbCancel};
  EXPECT_FALSE(f.EjecutarShell(u"C:\\bin\\texto"));
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_EQ(last().prompt, Report(70, u"Exec Shell", u"Functions Library"));
  EXPECT_EQ(last().flags, 21);
}

// Called by name, the host list travels as an Object value and the pattern argument is left out,
// so every file is listed. ParteDeRuta's folder part can then be read back through the FileRuta
// property.
TEST_F(FileHelpersTest, ByNameAHostListIsAnObjectArgument) {
  drive.write("d/a.txt", "a");
  std::shared_ptr<Object> o = CreateObject(u"Brelmix.clFunc");
  auto list = std::make_shared<HostListControl>();
  std::vector<Value> args{Value(std::shared_ptr<Object>(list)), Value(u"C:\\d")};
  EXPECT_EQ(o->Invoke(u"ListaDeArchivos", CallKind::Method, args), Value(true));
  EXPECT_EQ(list->items, std::vector<String>{u"a.txt"});
  std::vector<Value> parts{Value(u"C:\\d\\a.txt"), Value(u"A")};
  EXPECT_EQ(o->Invoke(u"ParteDeRuta", CallKind::Method, parts), Value(u"a.txt"));
  EXPECT_EQ(o->Invoke(u"FileRuta", CallKind::PropertyGet, {}), Value(u"C:\\d\\"));
}

}  // namespace
}  // namespace brelmix::test
