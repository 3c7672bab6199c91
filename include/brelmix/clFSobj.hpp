#pragma once
// clFSobj: the scripting runtime's file system object behind Spanish names. One text
// stream at a time (ANSI or UTF-16), file and folder operations with their confirmation
// questions, one drive's figures and a private string dictionary.
//
// A name argument, when given and not empty, is stored in its property (NombreArchivo,
// NombreCarpeta, NombreDriver) and used; an omitted or empty one uses the property.
//
// Example:
//
//   brelmix::clFSobj fs;
//   fs.CrearArchivoTexto(u"C:\\tmp\\nota.txt", true);   // ANSI, replacing one there
//   fs.EscribirArchivo(u"Total: 1500");                 // the text and a line end
//   fs.CerrarArchivo();
//   fs.AbrirArchivoTexto(u"C:\\tmp\\nota.txt", 1);
//   fs.LeerArchivo(0);                                  // u"Total: 1500"
//   fs.CerrarArchivo();
//   fs.ExisteArchivo();                                 // true: NombreArchivo keeps the name
#include <cstdint>
#include <memory>
#include <optional>

#include "brelmix/Dictionary.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace files {
class TextStream;
}

class BRELMIX_API clFSobj : public Object {
 public:
  // Sets the module label of error reports to "Functions FSObject"; releasing one clears
  // it, after closing an open stream (a text that cannot be written then is reported).
  clFSobj();
  ~clFSobj() override;
  clFSobj(const clFSobj&) = delete;
  clFSobj& operator=(const clFSobj&) = delete;

  // Each member is documented in docs/reference/clFSobj.md.
  // --- Text stream ------------------------------------------------------------------
  void AbrirArchivoTexto(const String& nombre = u"", int32_t modo = 1, bool crear = false, int32_t formato = 0);
  void CrearArchivoTexto(const String& nombre = u"", bool sobreEscribir = false, bool unicode = false,
                         bool confirmar = false);
  String LeerArchivo(int32_t cantidad = 0);
  void EscribirArchivo(const String& texto, int32_t modo = 0);
  void FWriteLn(const String& texto);
  void SaltarLineas(int32_t cantidad = -1);
  void CerrarArchivo();
  bool FinDeArchivo();
  bool FinDeLinea();
  int32_t LineaActual();
  int32_t ColumnaActual();

  // --- Files and folders ------------------------------------------------------------
  bool ExisteArchivo(const String& nombre = u"", bool mostrarMensaje = false);
  bool ExisteCarpeta(const String& nombre = u"");
  void CopiarArchivo(const String& origen = u"", const String& destino = u"", bool sobreEscribir = false,
                     bool confirmar = false);
  void MoverArchivo(const String& origen = u"", const String& destino = u"");
  void EliminaArchivo(const String& nombre = u"", bool forzar = false, bool confirmar = false);
  void CrearCarpera(const String& carpeta);
  void CopiarCarpeta(const String& origen, const String& destino, bool sobreEscribir = false, bool confirmar = false);
  void MoverCarpeta(const String& origen = u"", const String& destino = u"");
  void EliminaCarpeta(const String& nombre = u"", bool forzar = false, bool confirmar = false);

  // --- Drive ------------------------------------------------------------------------
  void EstablecerDrive(const String& nombre = u"");
  String DrvPath();
  String DrvLetraUnidad();
  String DrvTipo();
  double DrvEspacio();
  double DrvEspacioLibre();
  double DrvEspacioTotal();
  String DrvVolumen();
  String DrvSistemadeArchivos();
  String DrvNumeroSerial();
  bool DrvListo();

  // --- Dictionary -------------------------------------------------------------------
  void DicIniciar();
  void DicAgregar(const String& clave, const String& elemento);
  void DicQuitar(const String& clave);
  bool DicExisteItem(const String& clave);
  int32_t DicCantidad();
  String DicElemento(const String& clave);
  std::shared_ptr<Dictionary> DicObjeto() const;

  // --- Names and flags --------------------------------------------------------------
  String NombreArchivo() const;
  void NombreArchivo(const String& valor);
  String NombreCarpeta() const;
  void NombreCarpeta(const String& valor);
  String NombreDriver() const;
  void NombreDriver(const String& valor);
  bool ArchivoAbierto() const;
  bool OsfProcessOk() const;
  // The module label of error reports (shared by the library's objects on this thread).
  String ErrNomFuncion() const;
  void ErrNomFuncion(const String& valor);

 private:
  files::TextStream& stream();
  // The current drive as it is now; failure 91 before the first EstablecerDrive.
  DriveInfo currentDrive() const;
  Dictionary& dictionary();

  std::unique_ptr<files::TextStream> stream_;
  std::optional<String> drive_;  // the drive name of the current drive
  std::shared_ptr<Dictionary> dictionary_;
  String nombreArchivo_;
  String nombreCarpeta_;
  String nombreDriver_;
  bool archivoAbierto_ = false;
  bool osfProcessOk_ = false;
};

}  // namespace brelmix
