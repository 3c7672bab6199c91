// Archive backups: the batch file written line by line, the archiver searched, the
// warnings, the refusal of names that would add commands, a real backup and restore with
// the distribution's arj, and the copies of databases.
#include <gtest/gtest.h>

#include <filesystem>

#include "brelmix/Automation.hpp"
#include "brelmix/ProgramStart.hpp"
#include "brelmix/SystemFolder.hpp"
#include "brelmix/clFunc.hpp"
#include "files/batch_script.hpp"
#include "files/file_numbers.hpp"
#include "tests/files/FilesFixture.hpp"
#include "tests/support/HostListControl.hpp"
#include "tests/support/RecordingProgramStart.hpp"

namespace brelmix::test {
namespace {

// The closing echo lines of a backup batch; the archive name Bk090326.arj comes from the fixture
// clock, 9 March 2026, as day 09, month 03 and two-digit year 26.
const std::string kClosing =
    "@echo off\r\n"
    "echo ******* se creo : C:\\arj\\Bk090326.arj ******\r\n"
    "echo ----------------------------------------------\r\n"
    "echo ******************** F I N *******************\r\n"
    "echo ----------------------------------------------\r\n";

class BackupsTest : public FilesTest {
 protected:
  BackupsTest() {
    // A fixed moment, so the default archive name is always Bk090326.arj.
    clock->moment = Date::fromParts(2026, 3, 9, 15, 45, 0);
    starts = std::make_shared<RecordingProgramStart>();
    // A recording program start captures the batch runs instead of executing them.
    platform::setProgramStart(starts);
  }
  // Cleared so later tests get the defaults again; DatabasesCopiedUnderBakNames sets a Windows
  // folder.
  ~BackupsTest() override {
    platform::setProgramStart(nullptr);
    platform::setWindowsDirectory(std::nullopt);
  }
  // back() on an empty list is undefined, so this is used only after a box has been shown.
  const ShownBox& last() const { return box->shown.back(); }

  std::shared_ptr<RecordingProgramStart> starts;
  clFunc f;
};

TEST_F(BackupsTest, TheBatchFileOfABackupWithArj32) {
  // Both archivers are present, and the upper-case ARJ32.EXE is still found and preferred: the
  // command reads Arj32 with -jf.
  drive.write("arj/ARJ32.EXE", "");
  drive.write("arj/arj.exe", "");
  EXPECT_TRUE(f.BakUpArj(u"C:\\arj", u"C:\\datos\\*.dbf", u"", u"", false));
  // With no destination or name, the archive goes in the arj folder as Bk plus the date; false for
  // the last argument adds the -v1440 volume switch.
  EXPECT_EQ(drive.read("arj/BkArj.Bat"),
            "C:\r\nCD C:\\arj\\\r\nArj32 a -y -jf -v1440 C:\\arj\\Bk090326.arj C:\\datos\\*.dbf\r\n" + kClosing);
  // FileNombre reports the archiver chosen by the last call.
  EXPECT_EQ(f.FileNombre(), u"Arj32");
  ASSERT_EQ(starts->runs.size(), 1u);  // the batch file, through its interpreter
  const ProgramRun& run = starts->runs[0];
  // The interpreter's six steps: step 1 is the archiver command run in the arj folder, step 5 the
  // last echo line.
  ASSERT_EQ(run.steps.size(), 6u);
  EXPECT_EQ(run.steps[1].command.program, "arj");
  EXPECT_EQ(run.steps[1].command.folder, drive.path("arj/"));
  EXPECT_EQ(run.steps[5].text, "----------------------------------------------");
  EXPECT_TRUE(box->shown.empty());
  // The number used to write the batch file is free again, so FreeFile returns 1.
  EXPECT_EQ(files::FreeFile(), 1);  // the batch file's number was given back
}

TEST_F(BackupsTest, TheCommandLineOfEachArchiverAndVolumeChoice) {
  drive.write("arj/arj.exe", "");
  drive.folder("copias");
  // A trailing backslash on the arj folder is accepted; with only arj.exe present the command is
  // Arj without -jf, and destination and name are joined with one backslash.
  EXPECT_TRUE(f.BakUpArj(u"C:\\arj\\", u"C:\\datos\\a.dbf C:\\datos\\b.dbf", u"C:\\copias", u"mes.arj", false));
  const std::string first = drive.read("arj/BkArj.Bat");
  EXPECT_EQ(first.substr(0, first.find("@echo off")),
            "C:\r\nCD C:\\arj\\\r\nArj a -y -v1440 C:\\copias\\mes.arj C:\\datos\\a.dbf C:\\datos\\b.dbf\r\n");
  EXPECT_EQ(f.FileNombre(), u"Arj");
  // One volume: no switch, and its two blanks stay.
  EXPECT_TRUE(f.BakUpArj(u"C:\\arj", u"C:\\datos\\*.*", u"C:\\nueva", u"", true));
  EXPECT_TRUE(drive.exists("nueva"));  // made when missing
  const std::string batch = drive.read("arj/BkArj.Bat");
  EXPECT_NE(batch.find("\r\nArj a -y  C:\\nueva\\Bk090326.arj C:\\datos\\*.*\r\n"), std::string::npos);
  EXPECT_NE(batch.find("echo ******* se creo : C:\\nueva\\Bk090326.arj ******\r\n"), std::string::npos);
}

TEST_F(BackupsTest, WithoutTheArchiverNothingIsWritten) {
  drive.folder("arj");
  // A folder named arj32.exe does not count as the archiver.
  drive.folder("arj/arj32.exe");  // a folder is no archiver
  EXPECT_FALSE(f.BakUpArj(u"C:\\arj", u"C:\\datos\\*.dbf", u"", u"", false));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(last().prompt,
            u"No se puede hacer la copia de seguridad\r\nEl programa Arj.exe / Arj32.exe no está en el directorio: "
            u"C:\\arj\\");
  EXPECT_EQ(last().flags, 48);
  EXPECT_EQ(last().title, u"Tarvik Backup");
  // Restore checks for the archiver the same way; the title is spelled Restuarar exactly as the
  // code prints it.
  EXPECT_FALSE(f.RestoreBakupArj(u"C:\\arj", u"C:\\arj\\Bk.arj", u"C:\\x\\"));
  EXPECT_EQ(last().prompt,
            u"No se puede restaurar la copia de seguridad\r\nEl programa Arj.exe / Arj32.exe no está en el "
            u"directorio: C:\\arj\\");
  EXPECT_EQ(last().title, u"Restuarar");
  auto list = std::make_shared<HostListControl>();
  // The list variant checks the archiver first and shows the backup title.
  EXPECT_FALSE(f.BakUpArjLista(list, u"C:\\arj", u"", u"", u"", false));
  EXPECT_EQ(last().title, u"Tarvik Backup");
  EXPECT_EQ(f.FileNombre(), u"");
  EXPECT_FALSE(drive.exists("arj/BkArj.Bat"));
  // No archiver means no batch file and no run.
  EXPECT_TRUE(starts->runs.empty());
}

TEST_F(BackupsTest, ABackupOfTheSelectedItemsOfAList) {
  drive.write("arj/arj32.exe", "");
  auto list = std::make_shared<HostListControl>();
  // Item names are joined to the base folder C:\datos\; only selected items produce a line, one
  // each, in list order.
  list->items = {u"clientes.dbf", u"ventas.dbf", u"notas\\*.txt"};
  list->selected = {true, false, true};
  EXPECT_TRUE(f.BakUpArjLista(list, u"C:\\arj", u"", u"lista.arj", u"C:\\datos\\", false));
  EXPECT_EQ(drive.read("arj/BkArj.Bat"),
            "C:\r\nCD C:\\arj\\\r\n"
            "Arj32 a -y -jf -v1440 C:\\arj\\lista.arj C:\\datos\\clientes.dbf\r\n"
            "Arj32 a -y -jf -v1440 C:\\arj\\lista.arj C:\\datos\\notas\\*.txt\r\n"
            "@echo off\r\necho ******* se creo : C:\\arj\\lista.arj ******\r\n"
            "echo ----------------------------------------------\r\n"
            "echo ******************** F I N *******************\r\n"
            "echo ----------------------------------------------\r\n");
  list->selected = {false, false, false};
  // With nothing selected the call still returns true and writes a batch holding only the header
  // and closing lines.
  EXPECT_TRUE(f.BakUpArjLista(list, u"C:\\arj", u"", u"lista.arj", u"C:\\datos\\", false));
  EXPECT_EQ(drive.read("arj/BkArj.Bat").find("Arj32"), std::string::npos);  // no command at all
}

TEST_F(BackupsTest, TheBatchFileOfARestore) {
  drive.write("arj/arj.exe", "");
  // A restore extracts with "x -vva", archive first, then the target folder.
  EXPECT_TRUE(f.RestoreBakupArj(u"C:\\arj", u"C:\\arj\\Bk090326.arj", u"C:\\restaurado\\"));
  EXPECT_EQ(drive.read("arj/BkArj.Bat"),
            "C:\r\nCD C:\\arj\\\r\nArj x -vva C:\\arj\\Bk090326.arj C:\\restaurado\\\r\n"
            "@echo off\r\necho ******* se restaur\xF3 : C:\\arj\\Bk090326.arj ******\r\n"
            "echo ----------------------------------------------\r\n"
            "echo ******************** F I N *******************\r\n"
            "echo ----------------------------------------------\r\n");
}

TEST_F(BackupsTest, NamesThatWouldAddCommandsAreRefused) {
  drive.write("arj/arj32.exe", "");
  // The earlier batch content lets the test show that refused calls never overwrite it.
  drive.write("arj/BkArj.Bat", "anterior");
  struct Case {
    String archivos, destino, nombre;
    String etiqueta;
  } cases[] = {
      {u"C:\\datos\\*.dbf & del /q C:\\*.*", u"", u"", u"Bakup:C:\\datos\\*.dbf & del /q C:\\*.*"},
      {u"C:\\datos\\*.dbf", u"", u"x.arj|format", u"Bakup:C:\\datos\\*.dbf"},
      {u"C:\\datos\\%PATH%", u"", u"", u"Bakup:C:\\datos\\%PATH%"},
      {u"C:\\datos\\a.dbf\r\ndel C:\\*.*", u"", u"", u"Bakup:C:\\datos\\a.dbf\r\ndel C:\\*.*"},
      {u"C:\\datos\\a.dbf", u"C:\\x>y", u"", u"Bakup:C:\\datos\\a.dbf"},
      // Names the archiver would read as its switches, and quotes that would join or
      // split names.
      {u"C:\\datos\\a.dbf -hctouch${IFS}/tmp/pwned;", u"", u"", u"Bakup:C:\\datos\\a.dbf -hctouch${IFS}/tmp/pwned;"},
      {u"-hcx", u"", u"", u"Bakup:-hcx"},
      {u"\"C:\\mis datos\\a.dbf", u"", u"", u"Bakup:\"C:\\mis datos\\a.dbf"},
      {u"C:\\datos\\a.dbf", u"-copias", u"", u"Bakup:C:\\datos\\a.dbf"},
      {u"C:\\datos\\a.dbf", u"", u"x\".arj", u"Bakup:C:\\datos\\a.dbf"},
  };
  // Each refusal returns false and shows error 5 with flags 17, quoting the offending text; the
  // label carries only the files argument, even when the destination or the name is the culprit.
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.archivos + c.destino + c.nombre));
    EXPECT_FALSE(f.BakUpArj(u"C:\\arj", c.archivos, c.destino, c.nombre, false));
    const ShownBox& b = last();
    EXPECT_EQ(b.flags, 17);
    EXPECT_EQ(b.title, u"Error No. 5");
    EXPECT_NE(b.prompt.find(u"[ 5  No se puede escribir en el archivo de lotes: \""), String::npos);
    EXPECT_NE(b.prompt.find(u"Brelmix " + c.etiqueta + u" Módulo: Functions Library"), String::npos);
  }
  // The batch file is unchanged, so every check runs before anything is written.
  EXPECT_EQ(drive.read("arj/BkArj.Bat"), "anterior");
  // No folder is made for the refused destination C:\x>y.
  EXPECT_FALSE(drive.exists("x>y"));  // no folder made for a refused destination
  auto list = std::make_shared<HostListControl>();
  list->items = {u"a.dbf", u"b.dbf&del"};
  list->selected = {true, true};
  // List items are joined to the base folder before the check, so the message quotes the full name
  // C:\datos\b.dbf&del.
  EXPECT_FALSE(f.BakUpArjLista(list, u"C:\\arj", u"", u"", u"C:\\datos\\", false));
  EXPECT_NE(last().prompt.find(u"\"C:\\datos\\b.dbf&del\" tiene el carácter no permitido \"&\""), String::npos);
  list->items = {u"a.dbf", u"-hctouch x"};
  // Without a base folder the item is quoted as given, and a leading "-" is refused.
  EXPECT_FALSE(f.BakUpArjLista(list, u"C:\\arj", u"", u"", u"", false));
  EXPECT_NE(last().prompt.find(u"\"-hctouch x\" tiene un nombre que empieza por \"-\""), String::npos);
  // A restore's archive and target alike.
  EXPECT_FALSE(f.RestoreBakupArj(u"C:\\arj", u"-hctouch x", u"C:\\r\\"));
  EXPECT_NE(last().prompt.find(u"[ 5  No se puede escribir en el archivo de lotes: \"-hctouch x\""), String::npos);
  EXPECT_NE(last().prompt.find(u"Brelmix Restaura:-hctouch x"), String::npos);
  EXPECT_FALSE(f.RestoreBakupArj(u"C:\\arj", u"C:\\a.arj", u"-o"));
  EXPECT_NE(last().prompt.find(u"[ 5  No se puede escribir en el archivo de lotes: \"-o\""), String::npos);
  EXPECT_EQ(drive.read("arj/BkArj.Bat"), "anterior");
  EXPECT_TRUE(starts->runs.empty());
}

// A name holding blanks is written in double quotes, so that it stays one name; the lines
// of names without blanks are as they always were.
TEST_F(BackupsTest, NamesWithBlanksAreQuotedInTheBatchLines) {
  drive.write("arj/arj32.exe", "");
  drive.folder("mis copias");
  auto list = std::make_shared<HostListControl>();
  list->items = {u"mis datos.txt", u"b.dbf"};
  list->selected = {true, true};
  // Each name holding a blank is quoted on its own, destination included; b.dbf stays bare, and
  // the echo line shows the name unquoted.
  EXPECT_TRUE(f.BakUpArjLista(list, u"C:\\arj", u"C:\\mis copias", u"lista.arj", u"C:\\datos\\", false));
  EXPECT_EQ(drive.read("arj/BkArj.Bat"),
            "C:\r\nCD C:\\arj\\\r\n"
            "Arj32 a -y -jf -v1440 \"C:\\mis copias\\lista.arj\" \"C:\\datos\\mis datos.txt\"\r\n"
            "Arj32 a -y -jf -v1440 \"C:\\mis copias\\lista.arj\" C:\\datos\\b.dbf\r\n"
            "@echo off\r\necho ******* se creo : C:\\mis copias\\lista.arj ******\r\n"
            "echo ----------------------------------------------\r\n"
            "echo ******************** F I N *******************\r\n"
            "echo ----------------------------------------------\r\n");
  // The files of BakUpArj are a list: a name with blanks comes quoted by the caller.
  EXPECT_TRUE(f.BakUpArj(u"C:\\arj", u"\"C:\\mis datos\\a.txt\" C:\\b.txt", u"C:\\arj", u"x.arj", true));
  EXPECT_NE(
      drive.read("arj/BkArj.Bat").find("\r\nArj32 a -y -jf  C:\\arj\\x.arj \"C:\\mis datos\\a.txt\" C:\\b.txt\r\n"),
      std::string::npos);
  // Both restore arguments are quoted, the target together with its trailing backslash.
  EXPECT_TRUE(f.RestoreBakupArj(u"C:\\arj", u"C:\\mis copias\\lista.arj", u"C:\\mis datos\\"));
  EXPECT_NE(drive.read("arj/BkArj.Bat").find("\r\nArj32 x -vva \"C:\\mis copias\\lista.arj\" \"C:\\mis datos\\\"\r\n"),
            std::string::npos);
  EXPECT_TRUE(box->shown.empty());
}

// With the distribution's arj: a switch hidden among the names runs nothing, whether the
// library refuses it or finds it in a batch file written by hand; a name with a blank is
// archived as one file.
TEST_F(BackupsTest, TheRealArchiverTakesNamesAsNames) {
  // Runs only where an arj program is on the PATH.
  if (std::system("command -v arj >/dev/null 2>&1") != 0) GTEST_SKIP() << "arj is not installed";
  // The native starter really runs the batch; waitAll waits until each started program ends.
  auto native = std::make_shared<NativeProgramStart>();
  platform::setProgramStart(native);
  drive.write("arj/arj32.exe", "");
  drive.write("datos/data.txt", "datos");
  drive.write("datos/mis datos.txt", "mis datos");
  drive.folder("copias");
  const std::string pwned = drive.path("pwned");
  const String hostile = u"-hctouch${IFS}" + fromUtf8(pwned) + u";";

  // The switch-like name is refused, so nothing is started and no pwned file appears.
  EXPECT_FALSE(f.BakUpArj(u"C:\\arj", u"C:\\datos\\data.txt " + hostile, u"C:\\copias", u"a.arj", true));
  EXPECT_EQ(last().title, u"Error No. 5");
  native->waitAll();
  EXPECT_FALSE(std::filesystem::exists(pwned));

  // A batch written by hand skips the library's checks; the archive b.arj appearing without any
  // pwned file shows the archiver took the switch-like text as a name.
  drive.write("arj/BkArj.Bat",
              "CD C:\\arj\\\r\nArj32 a -y C:\\copias\\b.arj C:\\datos\\data.txt " + toUtf8(hostile) + "\r\n");
  files::StartBatchFile(u"C:\\arj\\BkArj.Bat");
  native->waitAll();
  EXPECT_FALSE(std::filesystem::exists(pwned));
  EXPECT_TRUE(drive.exists("copias/b.arj"));  // the real name was archived

  auto list = std::make_shared<HostListControl>();
  list->items = {u"mis datos.txt"};
  list->selected = {true};
  // C:\mis copias does not exist beforehand; it is made when missing, as C:\nueva was.
  EXPECT_TRUE(f.BakUpArjLista(list, u"C:\\arj", u"C:\\mis copias", u"m.arj", u"C:\\datos\\", true));
  native->waitAll();
  EXPECT_TRUE(f.RestoreBakupArj(u"C:\\arj", u"C:\\mis copias\\m.arj", u"C:\\restaurado\\"));
  native->waitAll();
  const std::string back = "restaurado" + drive.path("datos");
  EXPECT_EQ(drive.read(back + "/mis datos.txt"), "mis datos");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(drive.path(back))) names.push_back(e.path().filename());
  // Only the one file is restored, with its blank kept inside a single name.
  EXPECT_EQ(names, std::vector<std::string>{"mis datos.txt"});
}

TEST_F(BackupsTest, FailuresAreReportedAndTheBatchFileIsGivenBack) {
  drive.write("arj/arj32.exe", "");
  // Unlike C:\nueva, whose parent exists, C:\no\hay is not made, and the call reports 76.
  EXPECT_FALSE(f.BakUpArj(u"C:\\arj", u"C:\\datos\\*.dbf", u"C:\\no\\hay", u"", false));
  EXPECT_EQ(last().prompt, Report(76, u"Bakup:C:\\datos\\*.dbf", u"Functions Library"));
  EXPECT_EQ(last().flags, 17);
  // A folder at the batch path makes the batch file unwritable, so the restore reports 75.
  drive.folder("arj/BkArj.Bat");  // the batch file cannot be written
  EXPECT_FALSE(f.RestoreBakupArj(u"C:\\arj", u"C:\\arj\\a.arj", u"C:\\r\\"));
  EXPECT_EQ(last().prompt, Report(75, u"Restaura:C:\\arj\\a.arj", u"Functions Library"));
  // Even after the failure the file number is given back.
  EXPECT_EQ(files::FreeFile(), 1);
  EXPECT_TRUE(starts->runs.empty());
}

TEST_F(BackupsTest, ARealBackupRestoredIntoAnotherFolder) {
  if (std::system("command -v arj >/dev/null 2>&1") != 0) GTEST_SKIP() << "arj is not installed";
  auto native = std::make_shared<NativeProgramStart>();
  platform::setProgramStart(native);
  drive.write("arj/arj32.exe", "");
  drive.write("datos/Clientes.DBF", "1;Juan P\xE9rez\r\n2;Ana\r\n");
  drive.write("datos/ventas.dbf", std::string(5000, 'v'));
  drive.write("datos/notas.txt", "no va en la copia");
  // *.DBF also picks up ventas.dbf, so the pattern matches regardless of case, while notas.txt is
  // left out.
  EXPECT_TRUE(f.BakUpArj(u"C:\\arj", u"C:\\datos\\*.DBF", u"C:\\copias", u"datos.arj", true));
  native->waitAll();
  ASSERT_TRUE(drive.exists("copias/datos.arj"));
  EXPECT_TRUE(f.RestoreBakupArj(u"C:\\arj", u"C:\\copias\\datos.arj", u"C:\\restaurado\\"));
  native->waitAll();
  // The archiver keeps each file's full path under the target.
  const std::string back = "restaurado" + drive.path("datos");
  EXPECT_EQ(drive.read(back + "/Clientes.DBF"), drive.read("datos/Clientes.DBF"));
  EXPECT_EQ(drive.read(back + "/ventas.dbf"), drive.read("datos/ventas.dbf"));
  EXPECT_FALSE(drive.exists(back + "/notas.txt"));
  EXPECT_TRUE(box->shown.empty());
}

// Each .mdb file is copied with its extension replaced by .Bak, keeping the case of its name;
// DBTMP0001.MDB, dbtml.mdb and notas.txt are not copied, leaving two files.
TEST_F(BackupsTest, DatabasesCopiedUnderBakNames) {
  drive.write("datos/clientes.mdb", "c");
  drive.write("datos/VENTAS.MDB", "v");
  drive.write("datos/DBTMP0001.MDB", "t");
  drive.write("datos/dbtml.mdb", "l");
  drive.write("datos/notas.txt", "n");
  drive.folder("bak");
  EXPECT_TRUE(f.BakUpMdb(u"C:\\datos\\", u"C:\\bak"));
  EXPECT_EQ(drive.read("bak/clientes.Bak"), "c");
  EXPECT_EQ(drive.read("bak/VENTAS.Bak"), "v");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(drive.path("bak"))) names.push_back(e.path().filename());
  EXPECT_EQ(names.size(), 2u);
  // No archiver is involved, so FileNombre is left empty.
  EXPECT_EQ(f.FileNombre(), u"");
  // A blank destination: the Windows folder's "Tarvik\", made when missing.
  platform::setWindowsDirectory(u"C:\\WINDOWS");
  drive.folder("WINDOWS");
  // A blank destination means the Windows folder plus Tarvik, which is made when missing.
  EXPECT_TRUE(f.BakUpMdb(u"C:\\datos\\", u""));
  EXPECT_EQ(drive.read("WINDOWS/Tarvik/clientes.Bak"), "c");
  // No source folder: false, silently.
  EXPECT_FALSE(f.BakUpMdb(u"C:\\nada\\", u"C:\\bak"));
  EXPECT_TRUE(box->shown.empty());
  // A missing destination, unlike a missing source, is reported with 76 and the label Bakup:
  // followed by the source folder.
  EXPECT_FALSE(f.BakUpMdb(u"C:\\datos\\", u"C:\\no\\hay"));
  EXPECT_EQ(last().prompt, Report(76, u"Bakup:C:\\datos\\", u"Functions Library"));
}

TEST_F(BackupsTest, ByNameAsHostsCallThem) {
  drive.write("arj/arj.exe", "");
  // Reached by ProgID with all five arguments passed positionally; the result comes back as a
  // Boolean Value, and FileNombre is read as a property.
  std::shared_ptr<Object> o = CreateObject(u"Brelmix.clFunc");
  std::vector<Value> args{Value(u"C:\\arj"), Value(u"C:\\d\\*.*"), Value(u""), Value(u""), Value(false)};
  EXPECT_EQ(o->Invoke(u"BakUpArj", CallKind::Method, args), Value(true));
  EXPECT_EQ(o->Invoke(u"FileNombre", CallKind::PropertyGet, {}), Value(u"Arj"));
}

}  // namespace
}  // namespace brelmix::test
