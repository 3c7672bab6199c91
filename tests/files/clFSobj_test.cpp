// clFSobj: text streams, file and folder operations with their questions, the drive, the
// dictionary and the four failure regimes.
#include <gtest/gtest.h>

#include "brelmix/Automation.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/clFSobj.hpp"
#include "frame/module_state.hpp"
#include "tests/files/FilesFixture.hpp"

namespace brelmix::test {
namespace {

// Tests clFSobj on the fixture's simulated drive, checking the files it leaves and each message
// box it records in box->shown, whose replies come from the box->answers queue. The constructor
// sets the module label that a new clFSobj sets itself, so Report expectations can name "Functions
// FSObject" throughout. Several calls with an empty or blank name fall back on a name stored by an
// earlier call, so the order of calls inside a test matters. Failures are either silent, shown as
// a report with a function label, shown with Abort/Retry/Ignore flags 274, or put as a question
// with flags 291.
class ClFSobjTest : public FilesTest {
 protected:
  ClFSobjTest() { detail::mdTool().gNomModulo = u"Functions FSObject"; }
  // Needs at least one box already shown; tests that depend on a count assert the size first.
  const ShownBox& last() const { return box->shown.back(); }
  clFSobj fso;
};

TEST_F(ClFSobjTest, CreationAndReleaseSetTheModuleLabel) {
  detail::mdTool().gNomModulo = u"otro";
  {
    clFSobj otro;
    EXPECT_EQ(detail::mdTool().gNomModulo, u"Functions FSObject");
    EXPECT_EQ(otro.ErrNomFuncion(), u"Functions FSObject");
    // The setter form writes through to the shared module label, which the getter then reads back.
    otro.ErrNomFuncion(u"Mi modulo");
    EXPECT_EQ(detail::mdTool().gNomModulo, u"Mi modulo");
    EXPECT_FALSE(otro.ArchivoAbierto());
    EXPECT_FALSE(otro.OsfProcessOk());
  }
  // Destroying the object leaves the shared label empty, not the value it had before the object
  // was made.
  EXPECT_EQ(detail::mdTool().gNomModulo, u"");
}

TEST_F(ClFSobjTest, AnsiStreamWrittenAndReadBack) {
  // The first flag lets an existing file be replaced (a false one on an existing file gives 58
  // later in this file), and a false second flag gives single-byte text.
  fso.CrearArchivoTexto(u"C:\\texto.txt", true, false, false);
  ASSERT_TRUE(fso.ArchivoAbierto());
  // The second argument counts line ends: -1 writes none, 0 writes one, and a positive count
  // writes that many empty lines in place of the text.
  fso.EscribirArchivo(u"Año", -1);      // no line end
  fso.EscribirArchivo(u" €5", 0);       // with a line end
  fso.EscribirArchivo(u"ignorado", 2);  // two empty lines
  fso.FWriteLn(u"última");
  EXPECT_EQ(fso.LineaActual(), 5);
  EXPECT_EQ(fso.ColumnaActual(), 1);
  fso.CerrarArchivo();
  EXPECT_FALSE(fso.ArchivoAbierto());
  EXPECT_EQ(drive.read("texto.txt"),
            "A\xF1o \x80"
            "5\r\n\r\n\r\n\xFAltima\r\n");

  // Mode 1 reads; the empty name falls back on the one stored by CrearArchivoTexto.
  fso.AbrirArchivoTexto(u"", 1, false, 0);  // NombreArchivo kept from the creation
  EXPECT_EQ(fso.LeerArchivo(3), u"Año");
  EXPECT_EQ(fso.ColumnaActual(), 4);
  EXPECT_FALSE(fso.FinDeLinea());
  fso.SaltarLineas(-1);  // the rest of the line
  EXPECT_EQ(fso.LineaActual(), 2);
  EXPECT_TRUE(fso.FinDeLinea());
  EXPECT_EQ(fso.LeerArchivo(0), u"");
  fso.SaltarLineas(2);  // CR and LF of the third line
  // -1 reads to the end of the file and keeps the final CRLF, which LeerArchivo(0) would drop.
  EXPECT_EQ(fso.LeerArchivo(-1), u"última\r\n");
  EXPECT_TRUE(fso.FinDeArchivo());
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ClFSobjTest, UnicodeStreamsCarryTheirByteOrderMark) {
  fso.AbrirArchivoTexto(u"C:\\u.txt", 2, true, -1);
  fso.FWriteLn(u"Ωmega");
  fso.CerrarArchivo();
  // Sixteen bytes: the two-byte order mark, then each character as two little-endian bytes, CRLF
  // included.
  EXPECT_EQ(drive.read("u.txt"), std::string("\xFF\xFE\xA9\x03m\0e\0g\0a\0\r\0\n\0", 16));
  fso.AbrirArchivoTexto(u"C:\\u.txt", 8, false, -1);  // appending: no second mark
  fso.EscribirArchivo(u"z", -1);
  fso.CerrarArchivo();
  fso.AbrirArchivoTexto(u"C:\\u.txt", 1, false, -1);
  // Reading back detects the mark, so the appended "z" comes back as a second line of text.
  EXPECT_EQ(fso.LeerArchivo(0), u"Ωmega");
  EXPECT_EQ(fso.LeerArchivo(0), u"z");
  EXPECT_TRUE(fso.FinDeArchivo());
  // A true second flag is what makes the file Unicode: even with nothing written it holds the
  // mark.
  fso.CrearArchivoTexto(u"C:\\u2.txt", false, true, false);
  fso.CerrarArchivo();
  EXPECT_EQ(drive.read("u2.txt"), "\xFF\xFE");
}

TEST_F(ClFSobjTest, NoStreamOpen) {
  // Reading, writing and skipping with no stream open are silent; the first report comes from
  // FinDeArchivo.
  EXPECT_EQ(fso.LeerArchivo(0), u"");  // nothing read, nothing told
  fso.EscribirArchivo(u"x", 0);
  fso.SaltarLineas(5);
  EXPECT_TRUE(box->shown.empty());
  EXPECT_FALSE(fso.FinDeArchivo());  // reported with no label
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(last().prompt, Report(91, u"", u"Functions FSObject"));
  EXPECT_EQ(last().flags, 17);
  fso.CerrarArchivo();
  // CerrarArchivo and ColumnaActual report 91 under their own labels, unlike FinDeArchivo.
  EXPECT_EQ(last().prompt, Report(91, u"Cerrar Archivo", u"Functions FSObject"));
  EXPECT_EQ(fso.ColumnaActual(), 0);
  EXPECT_EQ(last().prompt, Report(91, u"Cln Actual", u"Functions FSObject"));
}

TEST_F(ClFSobjTest, StreamFailuresAndTheirLabels) {
  fso.AbrirArchivoTexto(u"C:\\falta.txt", 1, false, 0);
  EXPECT_FALSE(fso.ArchivoAbierto());
  EXPECT_EQ(last().prompt, Report(53, u"Abrir Text File: C:\\falta.txt", u"Functions FSObject"));
  fso.AbrirArchivoTexto(u"C:\\falta.txt", 3, true, 0);
  // Mode 3 on the same missing file gives 5 instead of 53, so that mode is refused before the file
  // is looked for.
  EXPECT_EQ(last().prompt, Report(5, u"Abrir Text File: C:\\falta.txt", u"Functions FSObject"));
  drive.write("hay.txt", "uno\r\n");
  fso.CrearArchivoTexto(u"C:\\hay.txt", false, false, false);
  EXPECT_EQ(last().prompt, Report(58, u"Creando Archivo: C:\\hay.txt", u"Functions FSObject"));
  fso.AbrirArchivoTexto(u"C:\\hay.txt", 1, false, 0);
  fso.LeerArchivo(0);
  // The first read took the only line; this second one gives 62.
  fso.LeerArchivo(0);  // past the end
  EXPECT_EQ(last().prompt, Report(62, u"Leer Archivo", u"Functions FSObject"));
  fso.SaltarLineas(3);
  EXPECT_EQ(last().prompt, Report(62, u"Salta Linea: 3", u"Functions FSObject"));
  // Writing on a stream opened for reading: Abort, Retry, Ignore.
  box->answers = {vbRetry, vbAbort};
  const size_t before = box->shown.size();
  fso.EscribirArchivo(u"x", 0);
  ASSERT_EQ(box->shown.size(), before + 2);
  EXPECT_EQ(last().prompt, Report(54, u"Escribir en Archivo", u"Functions FSObject"));
  EXPECT_EQ(last().flags, 274);
  box->answers = {vbIgnore};
  // Ignore answers the first box, so only one more is shown.
  fso.FWriteLn(u"x");
  EXPECT_EQ(box->shown.size(), before + 3);
  EXPECT_EQ(last().prompt, Report(54, u"Write Ln", u"Functions FSObject"));
  // A closed stream cannot be asked any more.
  fso.CerrarArchivo();
  fso.CerrarArchivo();  // again: nothing happens
  EXPECT_EQ(box->shown.size(), before + 3);
  EXPECT_EQ(fso.LineaActual(), 0);
  // After a close, the report is 52 with no label, not the 91 of a stream never opened.
  EXPECT_EQ(last().prompt, Report(52, u"", u"Functions FSObject"));
}

TEST_F(ClFSobjTest, ExistenceTestsRememberTheNames) {
  drive.write("datos/a.txt", "a");
  // The match ignores case, but the name is stored exactly as given.
  EXPECT_TRUE(fso.ExisteArchivo(u"C:\\DATOS\\A.TXT", false));
  EXPECT_EQ(fso.NombreArchivo(), u"C:\\DATOS\\A.TXT");
  // A true second argument shows an exclamation box (flags 48) whether or not the file exists.
  EXPECT_TRUE(fso.ExisteArchivo(u"", true));  // the name kept
  EXPECT_EQ(last().prompt, u"El archivo: C:\\DATOS\\A.TXT Ya existe!");
  EXPECT_EQ(last().flags, 48);
  EXPECT_EQ(last().title, u"Buscando Archivos");
  // The asterisk is taken literally, so no file matches.
  EXPECT_FALSE(fso.ExisteArchivo(u"C:\\datos\\*.txt", true));  // no wildcards here
  EXPECT_EQ(last().prompt, u"El archivo: C:\\datos\\*.txt No existe!");
  EXPECT_FALSE(fso.ExisteArchivo(u"C:\\datos", false));  // a folder is not a file
  EXPECT_TRUE(fso.ExisteCarpeta(u"C:\\datos"));
  EXPECT_EQ(fso.NombreCarpeta(), u"C:\\datos");
  EXPECT_FALSE(fso.ExisteCarpeta(u"C:\\datos\\a.txt"));
}

TEST_F(ClFSobjTest, CopyingAFileAsksBeforeReplacing) {
  drive.write("a.txt", "nuevo");
  drive.write("b.txt", "viejo");
  fso.CopiarArchivo(u"C:\\a.txt", u"C:\\c.txt", true, false);
  EXPECT_EQ(drive.read("c.txt"), "nuevo");
  EXPECT_EQ(fso.NombreArchivo(), u"C:\\c.txt");  // the destination's test stored it
  // No and Cancel both leave b.txt alone, and each answer uses exactly one box.
  for (int32_t answer : {vbNo, vbCancel}) {
    box->answers.push_back(answer);
    fso.CopiarArchivo(u"C:\\a.txt", u"C:\\b.txt", true, true);
    EXPECT_EQ(last().prompt, u"El archivo: C:\\b.txt ya existe!\r\n ¿ SobreEscribir ? ");
    EXPECT_EQ(last().flags, 291);
    EXPECT_EQ(last().title, u"Copiar Archivo");
  }
  EXPECT_EQ(drive.read("b.txt"), "viejo");
  EXPECT_EQ(box->shown.size(), 2u);
  box->answers.push_back(vbYes);
  fso.CopiarArchivo(u"C:\\a.txt", u"C:\\b.txt", true, true);
  EXPECT_EQ(drive.read("b.txt"), "nuevo");
  // Without overwrite an existing destination fails; the label names NombreArchivo.
  fso.CopiarArchivo(u"  ", u"C:\\b.txt", false, false);  // a blank source: the name kept
  EXPECT_EQ(last().prompt, Report(58, u"Copiando Archivo: C:\\b.txt", u"Functions FSObject"));
}

TEST_F(ClFSobjTest, WildcardsCopyMoveAndDeleteEveryMatch) {
  drive.write("datos/a.dbf", "a");
  drive.write("datos/B.DBF", "b");
  drive.write("datos/c.txt", "c");
  drive.folder("copia");
  // Pattern matching ignores case, so both a.dbf and B.DBF are copied and c.txt is not.
  fso.CopiarArchivo(u"C:\\datos\\*.dbf", u"C:\\copia", false, false);
  EXPECT_EQ(drive.read("copia/a.dbf"), "a");
  EXPECT_EQ(drive.read("copia/B.DBF"), "b");
  EXPECT_FALSE(drive.exists("copia/c.txt"));
  fso.MoverArchivo(u"C:\\copia\\a.dbf", u"C:\\datos\\movido.dbf");
  EXPECT_FALSE(drive.exists("copia/a.dbf"));
  EXPECT_EQ(drive.read("datos/movido.dbf"), "a");
  fso.MoverArchivo(u"C:\\datos\\c.txt", u"C:\\copia\\");
  EXPECT_EQ(drive.read("copia/c.txt"), "c");
  EXPECT_TRUE(box->shown.empty());
  // B.DBF already exists (matched without case), so the move fails with 58 under the source's
  // name.
  fso.MoverArchivo(u"C:\\datos\\a.dbf", u"C:\\datos\\B.dbf");
  EXPECT_EQ(last().prompt, Report(58, u"Mover Archivo: C:\\datos\\a.dbf", u"Functions FSObject"));
  fso.CopiarArchivo(u"C:\\datos\\*.xyz", u"C:\\copia\\", true, false);
  // A pattern with no match gives 53, labelled with the destination rather than the source.
  EXPECT_EQ(last().prompt, Report(53, u"Copiando Archivo: C:\\copia\\", u"Functions FSObject"));

  // A read-only file is deleted only with force, and then nothing else either.
  drive.fs->setReadOnly(u"C:\\datos\\B.DBF", true);
  // One read-only match without force gives 70 and leaves every match in place.
  fso.EliminaArchivo(u"C:\\datos\\*.dbf", false, false);
  EXPECT_EQ(last().prompt, Report(70, u"Elimina Archivo: C:\\datos\\*.dbf", u"Functions FSObject"));
  EXPECT_TRUE(drive.exists("datos/a.dbf"));
  // With force, all three remaining matches go, the read-only one included.
  fso.EliminaArchivo(u"C:\\datos\\*.dbf", true, false);
  EXPECT_FALSE(drive.exists("datos/a.dbf"));
  EXPECT_FALSE(drive.exists("datos/B.DBF"));
  EXPECT_FALSE(drive.exists("datos/movido.dbf"));
}

TEST_F(ClFSobjTest, DeletingAsksFirstAndClosesTheStream) {
  drive.write("x.txt", "x");
  fso.AbrirArchivoTexto(u"C:\\x.txt", 1, false, 0);
  box->answers.push_back(vbNo);
  fso.EliminaArchivo(u"C:\\x.txt", false, true);
  // The open stream on the file is closed as soon as deletion is asked for, even though the answer
  // is No.
  EXPECT_FALSE(fso.ArchivoAbierto());  // closed before the question
  EXPECT_EQ(last().prompt, u"Confirma: ¿Eliminar Archivo: C:\\x.txt ?");
  EXPECT_EQ(last().flags, 291);
  EXPECT_EQ(last().title, u"Eliminar Archivos");
  EXPECT_TRUE(drive.exists("x.txt"));
  box->answers.push_back(vbYes);
  // The empty name reuses C:\x.txt from the previous call.
  fso.EliminaArchivo(u"", false, true);
  EXPECT_FALSE(drive.exists("x.txt"));

  drive.write("c/d/e.txt", "e");
  box->answers.push_back(vbCancel);
  fso.EliminaCarpeta(u"C:\\c", false, true);
  EXPECT_EQ(last().prompt, u"Confirma: ¿Eliminar Carpeta: C:\\c ?");
  EXPECT_EQ(last().title, u"Eliminar Carpeta");
  EXPECT_TRUE(drive.exists("c/d/e.txt"));
  // Without the question, a folder with nested content is removed whole.
  fso.EliminaCarpeta(u"C:\\c", false, false);
  EXPECT_FALSE(drive.exists("c"));
  fso.EliminaCarpeta(u"C:\\c", false, false);
  // The folder is gone, so the second deletion reports 76.
  EXPECT_EQ(last().prompt, Report(76, u"Elimina Carpeta: C:\\c", u"Functions FSObject"));
}

TEST_F(ClFSobjTest, FolderOperationsSetTheirFlag) {
  fso.CrearCarpera(u"C:\\nueva");
  EXPECT_TRUE(fso.OsfProcessOk());
  // Creating a folder sets only OsfProcessOk and does not store the folder's name.
  EXPECT_EQ(fso.NombreCarpeta(), u"");
  fso.CrearCarpera(u"C:\\nueva");
  EXPECT_FALSE(fso.OsfProcessOk());
  EXPECT_EQ(last().prompt, Report(58, u"Creando carpeta: C:\\nueva", u"Functions FSObject"));

  drive.write("origen/a.txt", "a");
  drive.write("origen/sub/b.txt", "b");
  // Without a trailing separator the destination becomes the copy; with one, as further down, the
  // source is copied inside it as destino\origen.
  fso.CopiarCarpeta(u"C:\\origen", u"C:\\destino", false, false);
  EXPECT_TRUE(fso.OsfProcessOk());
  EXPECT_EQ(fso.NombreCarpeta(), u"C:\\destino");
  EXPECT_EQ(drive.read("destino/sub/b.txt"), "b");
  // The destination exists now: asked; No leaves the flag False.
  box->answers.push_back(vbNo);
  fso.CopiarCarpeta(u"C:\\origen", u"C:\\destino", true, true);
  EXPECT_FALSE(fso.OsfProcessOk());
  EXPECT_EQ(last().prompt, u"La carpeta: C:\\destino ya existe!\r\n ¿ SobreEscribir ? ");
  EXPECT_EQ(last().title, u"Copiar Carpeta");
  // Without overwrite, an existing destination fails with 58, labelled with the source.
  fso.CopiarCarpeta(u"C:\\origen", u"C:\\destino", false, false);  // a file already there
  EXPECT_FALSE(fso.OsfProcessOk());
  EXPECT_EQ(last().prompt, Report(58, u"Copiando Carpeta: C:\\origen", u"Functions FSObject"));
  fso.CopiarCarpeta(u"C:\\origen", u"C:\\destino\\", false, false);  // into it
  EXPECT_EQ(drive.read("destino/origen/a.txt"), "a");

  fso.MoverCarpeta(u"C:\\destino", u"C:\\nueva\\movida");
  EXPECT_TRUE(fso.OsfProcessOk());
  // Moving stores the source name, not the destination.
  EXPECT_EQ(fso.NombreCarpeta(), u"C:\\destino");
  // The blank source falls back on C:\destino, which has already moved away, hence 76.
  fso.MoverCarpeta(u"  ", u"C:\\otra");  // a blank source: the name kept, already moved
  EXPECT_EQ(last().prompt, Report(76, u"Mover Carpeta: C:\\destino", u"Functions FSObject"));
  EXPECT_EQ(drive.read("nueva/movida/sub/b.txt"), "b");
  fso.MoverCarpeta(u"C:\\origen", u"C:\\nueva\\movida");
  EXPECT_FALSE(fso.OsfProcessOk());
  EXPECT_EQ(last().prompt, Report(58, u"Mover Carpeta: C:\\origen", u"Functions FSObject"));
  // Read-only contents stop a deletion without force.
  drive.fs->setReadOnly(u"C:\\origen\\sub\\b.txt", true);
  // A read-only file deep inside stops the whole deletion, so a.txt stays too.
  fso.EliminaCarpeta(u"C:\\origen", false, false);
  EXPECT_EQ(last().prompt, Report(70, u"Elimina Carpeta: C:\\origen", u"Functions FSObject"));
  EXPECT_TRUE(drive.exists("origen/a.txt"));
  fso.EliminaCarpeta(u"C:\\origen", true, false);
  EXPECT_FALSE(drive.exists("origen"));
}

TEST_F(ClFSobjTest, TheCurrentDrive) {
  // Before EstablecerDrive, DrvPath reports 91 while DrvEspacio returns 0 silently.
  EXPECT_EQ(fso.DrvPath(), u"");  // before any drive: reported without a label
  EXPECT_EQ(last().prompt, Report(91, u"", u"Functions FSObject"));
  EXPECT_EQ(fso.DrvEspacio(), 0.0);  // silent
  const size_t shown = box->shown.size();
  fso.EstablecerDrive(u"c:\\datos\\x.txt");
  EXPECT_EQ(fso.NombreDriver(), u"c:\\datos\\x.txt");
  // NombreDriver keeps the full text given, while DrvPath gives the upper-case letter with its
  // colon.
  EXPECT_EQ(fso.DrvPath(), u"C:");
  EXPECT_EQ(fso.DrvLetraUnidad(), u"C");
  EXPECT_TRUE(fso.DrvListo());
  const String tipo = fso.DrvTipo();
  EXPECT_TRUE(tipo == u"FIJO" || tipo == u"DISCO RAM" || tipo == u"SEPARABLE" || tipo == u"RED") << toUtf8(tipo);
  EXPECT_GT(fso.DrvEspacioTotal(), 0);
  EXPECT_GE(fso.DrvEspacioLibre(), fso.DrvEspacio());
  EXPECT_FALSE(fso.DrvSistemadeArchivos().empty());
  const DriveInfo d = *drive.fs->drive(u"C:");
  EXPECT_EQ(fso.DrvNumeroSerial(), fromUtf8(std::to_string(d.serialNumber)));
  EXPECT_EQ(fso.DrvVolumen(), d.volumeName);
  EXPECT_EQ(box->shown.size(), shown);
  // A drive that does not exist, or a name without one, leaves the current drive.
  fso.EstablecerDrive(u"Q:\\");
  fso.EstablecerDrive(u"sin unidad");
  // Neither a missing drive nor a name without one changes the current drive or shows a box.
  EXPECT_EQ(fso.DrvLetraUnidad(), u"C");
  EXPECT_EQ(box->shown.size(), shown);
  // A network share that is not mounted is there but not ready.
  fso.EstablecerDrive(u"\\\\servidor\\datos\\a.txt");
  // For a share the path is server plus share name, and there is no letter.
  EXPECT_EQ(fso.DrvPath(), u"\\\\servidor\\datos");
  EXPECT_EQ(fso.DrvLetraUnidad(), u"");
  EXPECT_FALSE(fso.DrvListo());
  EXPECT_EQ(fso.DrvEspacio(), 0.0);
  EXPECT_EQ(box->shown.size(), shown);
  // Unlike DrvEspacio, DrvEspacioLibre on a drive that is not ready reports 71.
  EXPECT_EQ(fso.DrvEspacioLibre(), 0.0);
  EXPECT_EQ(last().prompt, Report(71, u"", u"Functions FSObject"));
}

TEST_F(ClFSobjTest, TheDictionary) {
  // With no dictionary made, these calls return empty values silently, and so does DicExisteItem
  // with a blank key; only a non-blank key is reported.
  EXPECT_EQ(fso.DicCantidad(), 0);  // none made: 0, no report
  EXPECT_FALSE(fso.DicObjeto());
  EXPECT_FALSE(fso.DicExisteItem(u"  "));
  EXPECT_EQ(fso.DicElemento(u""), u"");
  EXPECT_TRUE(box->shown.empty());
  EXPECT_FALSE(fso.DicExisteItem(u"k"));  // before DicIniciar: reported
  EXPECT_EQ(last().prompt, Report(91, u"", u"Functions FSObject"));

  fso.DicIniciar();
  fso.DicAgregar(u" a ", u"uno");
  fso.DicAgregar(u"A", u"dos");  // keys are exact
  // A blank key is skipped without a box, so three keys remain.
  fso.DicAgregar(u"   ", u"nada");
  fso.DicAgregar(u"all", u"tres");
  EXPECT_EQ(fso.DicCantidad(), 3);
  EXPECT_TRUE(fso.DicExisteItem(u" a "));
  EXPECT_FALSE(fso.DicExisteItem(u"a"));
  EXPECT_EQ(fso.DicElemento(u"A"), u"dos");
  EXPECT_EQ(fso.DicElemento(u"zz"), u"");
  const size_t shown = box->shown.size();
  // A key already there: Abort, Retry, Ignore; Ignore leaves the dictionary as it was.
  box->answers = {vbRetry, vbIgnore};
  fso.DicAgregar(u"A", u"otra");
  ASSERT_EQ(box->shown.size(), shown + 2);
  EXPECT_EQ(last().prompt, Report(457, u"Add Dic: otra", u"Functions FSObject"));
  EXPECT_EQ(last().flags, 274);
  EXPECT_EQ(fso.DicElemento(u"A"), u"dos");
  fso.DicQuitar(u"all");  // lower case: only that key
  EXPECT_EQ(fso.DicCantidad(), 2);
  fso.DicQuitar(u"nada");  // absent: no error
  EXPECT_EQ(box->shown.size(), shown + 2);
  std::shared_ptr<Dictionary> d = fso.DicObjeto();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Count(), 2);
  // Trimmed and upper-cased, "ALL" empties the dictionary, while lower-case "all" above removed
  // only that key.
  fso.DicQuitar(u"  ALL ");
  EXPECT_EQ(fso.DicCantidad(), 0);
  fso.DicIniciar();
  // DicIniciar makes a new dictionary, so the pointer taken earlier no longer matches.
  EXPECT_NE(fso.DicObjeto(), d);
}

TEST_F(ClFSobjTest, RemovingAllBeforeTheDictionaryIsMadeIsReported) {
  box->answers = {vbAbort};
  fso.DicQuitar(u"ALL");
  // Before DicIniciar, clearing with "ALL" is reported with the Abort/Retry/Ignore flags, unlike
  // the silent queries.
  EXPECT_EQ(last().prompt, Report(91, u"Del Dic: ALL", u"Functions FSObject"));
  EXPECT_EQ(last().flags, 274);
}

TEST_F(ClFSobjTest, ByNameAsHostsCallIt) {
  drive.write("a.txt", "hola\r\n");
  // Created by its registered name and driven through Invoke, with arguments left out taking their
  // defaults.
  std::shared_ptr<Object> o = CreateObject(u"Brelmix.clFSobj");
  std::vector<Value> open{Value(u"C:\\a.txt")};
  o->Invoke(u"AbrirArchivoTexto", CallKind::Method, open);
  // Reading by name returns the line without its CRLF; being the only line, it leaves FinDeArchivo
  // true.
  EXPECT_EQ(o->Invoke(u"LeerArchivo", CallKind::Method, {}), Value(u"hola"));
  EXPECT_EQ(o->Invoke(u"FinDeArchivo", CallKind::Method, {}), Value(true));
  o->Invoke(u"DicIniciar", CallKind::Method, {});
  std::vector<Value> add{Value(u"k"), Value(u"v")};
  o->Invoke(u"DicAgregar", CallKind::Method, add);
  Value d = o->Invoke(u"DicObjeto", CallKind::PropertyGet, {});
  ASSERT_TRUE(d.isObject());
  EXPECT_EQ(CallByName(d, u"Count", CallKind::PropertyGet), Value(int32_t{1}));
  std::vector<Value> name{Value(u"otro")};
  // NombreArchivo is a property: PropertyLet stores the value and PropertyGet returns it.
  o->Invoke(u"NombreArchivo", CallKind::PropertyLet, name);
  EXPECT_EQ(o->Invoke(u"NombreArchivo", CallKind::PropertyGet, {}), Value(u"otro"));
}

}  // namespace
}  // namespace brelmix::test
