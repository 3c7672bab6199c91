// The file members of clFunc, reached by name.
#include "files/files_registration.hpp"
#include "brelmix/clfunc/Files.hpp"

namespace brelmix {

using clfunc::Files;

using automation::opt;

void registerFileMembers(automation::Members<clFunc>& m) {
  m.property(u"FileRuta", &Files::FileRuta, &Files::FileRuta);
  m.property(u"FileNombre", &Files::FileNombre, &Files::FileNombre);

  // File helpers.
  m.method(u"ExisteArchivo", &Files::ExisteArchivo, u"nombre", u"mensaje", u"carpeta", u"mostrar");
  m.method(u"ParteDeRuta", &Files::ParteDeRuta, u"ruta", u"parte");
  m.method(u"DirSO", &Files::DirSO);
  m.method(u"ListaDeArchivos", &Files::ListaDeArchivos, u"lista", u"carpeta", opt(u"patron", u""));
  m.method(u"ArchivoMasReciente", &Files::ArchivoMasReciente, u"carpeta", opt(u"patron", u""));
  m.method(u"ArchivoFotoOk", &Files::ArchivoFotoOk, u"carpeta", u"archivo", u"carpetaAlterna");
  m.method(u"APIcopiar", &Files::APIcopiar, u"origen", u"destino", u"fallaSiExiste");
  m.method(u"CopiarFichero", &Files::CopiarFichero, u"origen", u"destino", u"usarSistema", u"fallaSiExiste");
  m.method(u"CopiarDataBase", &Files::CopiarDataBase, u"origen", u"destino", u"reemplazarSinPreguntar", u"usarSistema");
  m.method(u"EjecutarShell", &Files::EjecutarShell, u"archivo");

  // Archive backups.
  m.method(u"BakUpArj", &Files::BakUpArj, u"carpetaArj", u"archivos", u"carpetaDestino", u"nombreArchivo",
           u"unVolumen");
  m.method(u"BakUpArjLista", &Files::BakUpArjLista, u"lista", u"carpetaArj", u"carpetaDestino", u"nombreArchivo",
           u"prefijo", u"unVolumen");
  m.method(u"RestoreBakupArj", &Files::RestoreBakupArj, u"carpetaArj", u"archivo", u"destino");
  m.method(u"BakUpMdb", &Files::BakUpMdb, u"carpetaOrigen", u"carpetaDestino");
  m.document(fileDocs());
}

}  // namespace brelmix
