#pragma once
// clFunc's file helpers and archive backups, and the folder and file parts
// (FileRuta, FileNombre) they and the connection strings set.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>
#include <memory>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct FileParts;
}  // namespace detail

namespace clfunc {

class BRELMIX_API Files {
 public:
  // The folder and file parts (documented from src/files/files_docs.cpp).
  String FileRuta() const;
  void FileRuta(const String& valor);
  String FileNombre() const;
  void FileNombre(const String& valor);

  // --- File helpers ------------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/files/files_docs.cpp.
  bool ExisteArchivo(const String& nombre, const String& mensaje, bool carpeta, bool mostrar);
  String ParteDeRuta(const String& ruta, const String& parte);
  String DirSO();
  bool ListaDeArchivos(const std::shared_ptr<Object>& lista, const String& carpeta, const String& patron = u"");
  String ArchivoMasReciente(const String& carpeta, const String& patron = u"");
  bool ArchivoFotoOk(const String& carpeta, const String& archivo, const String& carpetaAlterna);
  bool APIcopiar(const String& origen, const String& destino, int32_t fallaSiExiste);
  bool CopiarFichero(const String& origen, const String& destino, bool usarSistema, int32_t fallaSiExiste);
  bool CopiarDataBase(const String& origen, const String& destino, bool reemplazarSinPreguntar, bool usarSistema);
  bool EjecutarShell(const String& archivo);

  // --- Archive backups ---------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/files/files_docs.cpp.
  bool BakUpArj(const String& carpetaArj, const String& archivos, const String& carpetaDestino,
                const String& nombreArchivo, bool unVolumen);
  bool BakUpArjLista(const std::shared_ptr<Object>& lista, const String& carpetaArj, const String& carpetaDestino,
                     const String& nombreArchivo, const String& prefijo, bool unVolumen);
  bool RestoreBakupArj(const String& carpetaArj, const String& archivo, const String& destino);
  bool BakUpMdb(const String& carpetaOrigen, const String& carpetaDestino);

 protected:
  Files();
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // For the composition, which gives these fields to the parts that read or write them.
  detail::FileParts& fileParts() const { return *fileParts_; }

 private:
  std::unique_ptr<detail::FileParts> fileParts_;
};

}  // namespace clfunc

}  // namespace brelmix
