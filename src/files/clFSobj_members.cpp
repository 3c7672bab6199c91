// clFSobj: the file system object's operations with their confirmation questions and
// failure regimes.
#include "brelmix/clFSobj.hpp"

#include "brelmix/Error.hpp"
#include "brelmix/MessageBox.hpp"
#include "files/fso_operations.hpp"
#include "files/text_stream.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/module_state.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

// This is the label under which the destructor reports a failure to close the stream.
constexpr char16_t kEtiquetaClase[] = u"ClFsobj";
// Ready raises this failure for a drive that is not ready.
constexpr int32_t kDiscoNoListo = 71;

// A name argument: stored in its property when given (for a trimmed one: not blank).
void TakeName(String& property, const String& argument, bool trimmed) {
  // The trimmed members (copy, move, delete) treat a blank-only argument as omitted; the others
  // ignore only the empty string, so for AbrirArchivoTexto "  " becomes the stored name.
  if (trimmed ? !rt::IsBlank(argument) : !argument.empty()) property = argument;
}

// The confirmation question: only Yes goes on.
bool Confirma(const String& pregunta, StringView titulo) {
  // Any answer but Yes stops the operation, and the caller then returns without a report.
  return MsgBox(pregunta, detail::kBoxQuestionYesNoCancel, titulo) == vbYes;
}

// A code outside the six known ones gives "".
String TipoDeUnidad(int32_t code) {
  switch (code) {
    case kDriveUnknown: return u"DESCONOCIDO";
    case kDriveRemovable: return u"SEPARABLE";
    case kDriveFixed: return u"FIJO";
    case kDriveNetwork: return u"RED";
    case kDriveCdRom: return u"CD-ROM";
    case kDriveRam: return u"DISCO RAM";
    default: return u"";
  }
}

// A drive that is not ready raises 71: each member's handler reports it, except DrvEspacio, which
// silences it to 0.
const DriveInfo& Ready(const DriveInfo& d) {
  if (!d.ready) raise(kDiscoNoListo);
  return d;
}

}  // namespace

// The module label lives in the shared mdTool state rather than in the object, so constructing
// another clFSobj overwrites a label set through ErrNomFuncion.
clFSobj::clFSobj() { detail::mdTool().gNomModulo = u"Functions FSObject"; }

// The label is cleared first. A failure while closing is reported under kEtiquetaClase instead of
// leaving the destructor, and the stream is released either way.
clFSobj::~clFSobj() {
  detail::mdTool().gNomModulo.clear();
  try {
    dictionary_.reset();
    if (stream_) stream_->Close();
  } catch (...) {
    detail::reportCurrent(kEtiquetaClase, detail::kBoxReport);
  }
  stream_.reset();
  osfProcessOk_ = false;
}

// With no stream ever opened this raises errObjectNotSet, which the calling member's handler
// reports.
files::TextStream& clFSobj::stream() {
  if (!stream_) raise(errObjectNotSet);
  return *stream_;
}

Dictionary& clFSobj::dictionary() {
  if (!dictionary_) raise(errObjectNotSet);
  return *dictionary_;
}

// --- Text stream ---------------------------------------------------------------------

void clFSobj::AbrirArchivoTexto(const String& nombre, int32_t modo, bool crear, int32_t formato) {
  // The name is stored before opening, so the report names the file even when opening fails.
  // archivoAbierto_ becomes true only after Open returns.
  try {
    if (archivoAbierto_) CerrarArchivo();
    TakeName(nombreArchivo_, nombre, false);
    stream_ = files::TextStream::Open(nombreArchivo_, modo, crear, formato);
    archivoAbierto_ = true;
  } catch (...) {
    detail::reportCurrent(u"Abrir Text File: " + nombreArchivo_, detail::kBoxReport);
  }
}

void clFSobj::CrearArchivoTexto(const String& nombre, bool sobreEscribir, bool unicode, bool confirmar) {
  try {
    TakeName(nombreArchivo_, nombre, false);
    // ExisteArchivo(u"", false) keeps the name just stored, so the question is asked only when
    // that file exists. A Yes answer does not change sobreEscribir: with False, Create is still
    // called and its failure is reported.
    if (archivoAbierto_) CerrarArchivo();
    if (confirmar && ExisteArchivo(u"", false) &&
        !Confirma(u"El archivo: " + nombreArchivo_ + u" ya existe!\r\n ¿ SobreEscribir ? ", u"Creando Archivo"))
      return;
    stream_ = files::TextStream::Create(nombreArchivo_, sobreEscribir, unicode);
    archivoAbierto_ = true;
  } catch (...) {
    detail::reportCurrent(u"Creando Archivo: " + nombreArchivo_, detail::kBoxReport);
  }
}

String clFSobj::LeerArchivo(int32_t cantidad) {
  // With no stream open, "" comes back without any report.
  if (!archivoAbierto_) return String();
  return detail::reported(u"Leer Archivo", detail::kBoxReport, String(), [&] {
    // kAllTheRest and kOneLine are the -1 and 0 of the docs; any other count reads that many
    // characters.
    if (cantidad == files::kAllTheRest) return stream().ReadAll();
    if (cantidad == files::kOneLine) return stream().ReadLine();
    return stream().Read(cantidad);
  });
}

void clFSobj::EscribirArchivo(const String& texto, int32_t modo) {
  if (!archivoAbierto_) return;
  // Under the Abort/Retry/Ignore box, Retry runs this whole lambda again. Any modo other than the
  // two named ones writes that many blank lines, so 3 writes three.
  detail::runSteps(u"Escribir en Archivo", detail::kBoxAbortRetryIgnore, {[&] {
                     if (modo == files::kTextAlone)
                       stream().Write(texto);
                     else if (modo == files::kTextAndLineEnd)
                       stream().WriteLine(texto);
                     else
                       stream().WriteBlankLines(modo);
                   }});
}

void clFSobj::FWriteLn(const String& texto) {
  if (!archivoAbierto_) return;
  detail::runSteps(u"Write Ln", detail::kBoxAbortRetryIgnore, {[&] { stream().WriteLine(texto); }});
}

void clFSobj::SaltarLineas(int32_t cantidad) {
  if (!archivoAbierto_) return;
  try {
    // kRestOfLine moves to the start of the next line; any other count skips that many characters,
    // and 0 skips none.
    if (cantidad == files::kRestOfLine)
      stream().SkipLine();
    else
      stream().Skip(cantidad);
  } catch (...) {
    detail::reportCurrent(u"Salta Linea: " + rt::IntegerToText(cantidad), detail::kBoxReport);
  }
}

// archivoAbierto_ is cleared only when Close succeeds, so a failed close leaves it true.
void clFSobj::CerrarArchivo() {
  try {
    stream().Close();
    archivoAbierto_ = false;
  } catch (...) {
    detail::reportCurrent(u"Cerrar Archivo", detail::kBoxReport);
  }
}

// The stream queries: a stream that was closed can no longer be asked (52).
bool clFSobj::FinDeArchivo() {
  return detail::reported(u"", detail::kBoxReport, false, [&] { return stream().AtEndOfStream(); });
}

bool clFSobj::FinDeLinea() {
  return detail::reported(u"", detail::kBoxReport, false, [&] { return stream().AtEndOfLine(); });
}

// Both position queries give 0 after the report, whether the stream is missing or closed.
int32_t clFSobj::LineaActual() {
  return detail::reported(u"", detail::kBoxReport, int32_t{0}, [&] {
    if (stream().closed()) raise(errBadFileName);
    return stream().Line();
  });
}

int32_t clFSobj::ColumnaActual() {
  return detail::reported(u"Cln Actual", detail::kBoxReport, int32_t{0}, [&] {
    if (stream().closed()) raise(errBadFileName);
    return stream().Column();
  });
}

// --- Files and folders ---------------------------------------------------------------

bool clFSobj::ExisteArchivo(const String& nombre, bool mostrarMensaje) {
  // No handler is used here, so a file system failure reaches the caller. The given name is stored
  // even when the box is not shown.
  TakeName(nombreArchivo_, nombre, false);
  const bool existe = files::fso::FileExists(nombreArchivo_);
  const String texto = u"El archivo: " + nombreArchivo_ + (existe ? u" Ya existe!" : u" No existe!");
  if (mostrarMensaje) MsgBox(texto, detail::kBoxWarning, u"Buscando Archivos");
  return existe;
}

bool clFSobj::ExisteCarpeta(const String& nombre) {
  TakeName(nombreCarpeta_, nombre, false);
  return files::fso::FolderExists(nombreCarpeta_);
}

void clFSobj::CopiarArchivo(const String& origen, const String& destino, bool sobreEscribir, bool confirmar) {
  try {
    // The source is copied into archivo before ExisteArchivo(destino) overwrites nombreArchivo_
    // with the destination; without that copy the file would be copied onto itself. A report
    // raised after that point names the destination.
    TakeName(nombreArchivo_, origen, true);
    const String archivo = nombreArchivo_;
    const bool existe = ExisteArchivo(destino, false);
    if (confirmar && existe &&
        !Confirma(u"El archivo: " + destino + u" ya existe!\r\n ¿ SobreEscribir ? ", u"Copiar Archivo"))
      return;
    files::fso::CopyFile(archivo, destino, sobreEscribir);
  } catch (...) {
    detail::reportCurrent(u"Copiando Archivo: " + nombreArchivo_, detail::kBoxReport);
  }
}

void clFSobj::MoverArchivo(const String& origen, const String& destino) {
  try {
    // The stream is closed before the move, and a failure to close is reported there without
    // stopping the move.
    if (archivoAbierto_) CerrarArchivo();
    TakeName(nombreArchivo_, origen, true);
    files::fso::MoveFile(nombreArchivo_, destino);
  } catch (...) {
    detail::reportCurrent(u"Mover Archivo: " + nombreArchivo_, detail::kBoxReport);
  }
}

void clFSobj::EliminaArchivo(const String& nombre, bool forzar, bool confirmar) {
  try {
    if (archivoAbierto_) CerrarArchivo();
    TakeName(nombreArchivo_, nombre, true);
    // The stream is already closed when the question is asked, so answering No still leaves it
    // closed.
    if (confirmar && !Confirma(u"Confirma: ¿Eliminar Archivo: " + nombreArchivo_ + u" ?", u"Eliminar Archivos")) return;
    files::fso::DeleteFile(nombreArchivo_, forzar);
  } catch (...) {
    detail::reportCurrent(u"Elimina Archivo: " + nombreArchivo_, detail::kBoxReport);
  }
}

void clFSobj::CrearCarpera(const String& carpeta) {
  // The flag is cleared first, so it reads false after a failure; it is set true only once the
  // folder is made.
  osfProcessOk_ = false;
  try {
    files::fso::CreateFolder(carpeta);
    osfProcessOk_ = true;
  } catch (...) {
    detail::reportCurrent(u"Creando carpeta: " + carpeta, detail::kBoxReport);
  }
}

void clFSobj::CopiarCarpeta(const String& origen, const String& destino, bool sobreEscribir, bool confirmar) {
  osfProcessOk_ = false;
  try {
    // ExisteCarpeta stores destino in nombreCarpeta_, while origen is never stored; the report
    // names origen.
    const bool existe = ExisteCarpeta(destino);
    if (confirmar && existe &&
        !Confirma(u"La carpeta: " + destino + u" ya existe!\r\n ¿ SobreEscribir ? ", u"Copiar Carpeta"))
      return;
    files::fso::CopyFolder(origen, destino, sobreEscribir);
    osfProcessOk_ = true;
  } catch (...) {
    detail::reportCurrent(u"Copiando Carpeta: " + origen, detail::kBoxReport);
  }
}

void clFSobj::MoverCarpeta(const String& origen, const String& destino) {
  osfProcessOk_ = false;
  try {
    // Only the source is trimmed and stored; a report names it.
    TakeName(nombreCarpeta_, origen, true);
    files::fso::MoveFolder(nombreCarpeta_, destino);
    osfProcessOk_ = true;
  } catch (...) {
    detail::reportCurrent(u"Mover Carpeta: " + nombreCarpeta_, detail::kBoxReport);
  }
}

void clFSobj::EliminaCarpeta(const String& nombre, bool forzar, bool confirmar) {
  try {
    TakeName(nombreCarpeta_, nombre, true);
    if (confirmar && !Confirma(u"Confirma: ¿Eliminar Carpeta: " + nombreCarpeta_ + u" ?", u"Eliminar Carpeta")) return;
    files::fso::DeleteFolder(nombreCarpeta_, forzar);
  } catch (...) {
    detail::reportCurrent(u"Elimina Carpeta: " + nombreCarpeta_, detail::kBoxReport);
  }
}

// --- Drive ---------------------------------------------------------------------------

void clFSobj::EstablecerDrive(const String& nombre) {
  // GetDrive is called only so that a missing drive fails before drive_ is set, which keeps the
  // previous drive. nombreDriver_ has already taken the new name by then.
  detail::silent(0, [&] {
    TakeName(nombreDriver_, nombre, false);
    const String unidad = files::fso::GetDriveName(nombreDriver_);
    files::fso::GetDrive(unidad);
    drive_ = unidad;
    return 0;
  });
}

// The drive is asked again on every call, so each Drv member gives current values; before a
// successful EstablecerDrive this raises errObjectNotSet.
DriveInfo clFSobj::currentDrive() const {
  if (!drive_) raise(errObjectNotSet);
  return files::fso::GetDrive(*drive_);
}

String clFSobj::DrvPath() {
  return detail::reported(u"", detail::kBoxReport, String(), [&] { return currentDrive().path; });
}

String clFSobj::DrvLetraUnidad() {
  return detail::reported(u"", detail::kBoxReport, String(), [&] { return currentDrive().letter; });
}

String clFSobj::DrvTipo() {
  return detail::reported(u"", detail::kBoxReport, String(), [&] { return TipoDeUnidad(currentDrive().type); });
}

double clFSobj::DrvEspacio() {
  // Unlike its neighbours, this member is silent and gives 0 when there is no drive or the drive
  // is not ready.
  return detail::silent(0.0, [&] { return Ready(currentDrive()).availableSpace; });
}

double clFSobj::DrvEspacioLibre() {
  return detail::reported(u"", detail::kBoxReport, 0.0, [&] { return Ready(currentDrive()).freeSpace; });
}

double clFSobj::DrvEspacioTotal() {
  return detail::reported(u"", detail::kBoxReport, 0.0, [&] { return Ready(currentDrive()).totalSize; });
}

String clFSobj::DrvVolumen() {
  return detail::reported(u"", detail::kBoxReport, String(), [&] { return Ready(currentDrive()).volumeName; });
}

String clFSobj::DrvSistemadeArchivos() {
  return detail::reported(u"", detail::kBoxReport, String(), [&] { return Ready(currentDrive()).fileSystem; });
}

String clFSobj::DrvNumeroSerial() {
  // The serial number goes through rt::IntegerToText, which the docs describe as a signed 32-bit
  // decimal.
  return detail::reported(u"", detail::kBoxReport, String(),
                          [&] { return rt::IntegerToText(Ready(currentDrive()).serialNumber); });
}

bool clFSobj::DrvListo() {
  // Without Ready, a drive that is not ready gives false rather than a report.
  return detail::reported(u"", detail::kBoxReport, false, [&] { return currentDrive().ready; });
}

// --- Dictionary ----------------------------------------------------------------------

void clFSobj::DicIniciar() {
  detail::silent(0, [&] {
    // The previous dictionary is dropped here, but whoever got it through DicObjeto keeps it.
    dictionary_ = std::make_shared<Dictionary>();
    return 0;
  });
}

void clFSobj::DicAgregar(const String& clave, const String& elemento) {
  detail::runSteps(u"Add Dic: " + elemento, detail::kBoxAbortRetryIgnore, {[&] {
                     // A blank key adds nothing. A duplicate key fails inside Add, and that
                     // failure goes under the Retry/Ignore protocol.
                     if (!rt::IsBlank(clave)) dictionary().Add(Value(clave), Value(elemento));
                   }});
}

void clFSobj::DicQuitar(const String& clave) {
  detail::runSteps(u"Del Dic: " + clave, detail::kBoxAbortRetryIgnore, {[&] {
                     // "ALL" is compared after trimming and with case, so " ALL " clears
                     // everything; other keys are removed only when present, so a missing key is
                     // not a failure.
                     if (rt::Trim(clave) == u"ALL")
                       dictionary().RemoveAll();
                     else if (DicExisteItem(clave))
                       dictionary().Remove(Value(clave));
                   }});
}

bool clFSobj::DicExisteItem(const String& clave) {
  // A blank key returns false before the dictionary is touched, so it gives no errObjectNotSet
  // report.
  if (rt::IsBlank(clave)) return false;
  return detail::reported(u"", detail::kBoxReport, false, [&] { return dictionary().Exists(Value(clave)); });
}

int32_t clFSobj::DicCantidad() {
  // With no dictionary the count is 0 and no failure is raised.
  return detail::silent(int32_t{0}, [&] { return dictionary_ ? dictionary_->Count() : int32_t{0}; });
}

String clFSobj::DicElemento(const String& clave) {
  if (rt::IsBlank(clave)) return String();
  return detail::reported(u"", detail::kBoxReport, String(), [&] {
    const Value item = dictionary().Item(Value(clave));
    // An empty item gives ""; any other item is converted with CStr.
    return item.isEmpty() ? String() : CStr(item);
  });
}

// The pointer is shared, so changes made through it and through the Dic members are seen by both.
std::shared_ptr<Dictionary> clFSobj::DicObjeto() const { return dictionary_; }

// --- Names and flags -----------------------------------------------------------------

String clFSobj::NombreArchivo() const { return nombreArchivo_; }
void clFSobj::NombreArchivo(const String& valor) { nombreArchivo_ = valor; }
String clFSobj::NombreCarpeta() const { return nombreCarpeta_; }
void clFSobj::NombreCarpeta(const String& valor) { nombreCarpeta_ = valor; }
String clFSobj::NombreDriver() const { return nombreDriver_; }
void clFSobj::NombreDriver(const String& valor) { nombreDriver_ = valor; }
bool clFSobj::ArchivoAbierto() const { return archivoAbierto_; }
bool clFSobj::OsfProcessOk() const { return osfProcessOk_; }
// This reads and writes the same mdTool field that the constructor sets and the destructor clears.
String clFSobj::ErrNomFuncion() const { return detail::mdTool().gNomModulo; }
void clFSobj::ErrNomFuncion(const String& valor) { detail::mdTool().gNomModulo = valor; }

}  // namespace brelmix
