// The file members of clFunc, reached by name.
#include "files/files_registration.hpp"

namespace brelmix {

using automation::opt;

void registerFileMembers(automation::Members<clFunc>& m) {
  m.property(u"FileRuta", &clFunc::FileRuta, &clFunc::FileRuta);
  m.property(u"FileNombre", &clFunc::FileNombre, &clFunc::FileNombre);

  // File helpers.
  m.method(u"ExisteArchivo", &clFunc::ExisteArchivo, u"nombre", u"mensaje", u"carpeta", u"mostrar");
  m.method(u"ParteDeRuta", &clFunc::ParteDeRuta, u"ruta", u"parte");
  m.method(u"DirSO", &clFunc::DirSO);
  m.method(u"ListaDeArchivos", &clFunc::ListaDeArchivos, u"lista", u"carpeta", opt(u"patron", u""));
  m.method(u"ArchivoMasReciente", &clFunc::ArchivoMasReciente, u"carpeta", opt(u"patron", u""));
  m.method(u"ArchivoFotoOk", &clFunc::ArchivoFotoOk, u"carpeta", u"archivo", u"carpetaAlterna");
  m.method(u"APIcopiar", &clFunc::APIcopiar, u"origen", u"destino", u"fallaSiExiste");
  m.method(u"CopiarFichero", &clFunc::CopiarFichero, u"origen", u"destino", u"usarSistema", u"fallaSiExiste");
  m.method(u"CopiarDataBase", &clFunc::CopiarDataBase, u"origen", u"destino", u"reemplazarSinPreguntar",
           u"usarSistema");
  m.method(u"EjecutarShell", &clFunc::EjecutarShell, u"archivo");

  // Archive backups.
  m.method(u"BakUpArj", &clFunc::BakUpArj, u"carpetaArj", u"archivos", u"carpetaDestino", u"nombreArchivo",
           u"unVolumen");
  m.method(u"BakUpArjLista", &clFunc::BakUpArjLista, u"lista", u"carpetaArj", u"carpetaDestino", u"nombreArchivo",
           u"prefijo", u"unVolumen");
  m.method(u"RestoreBakupArj", &clFunc::RestoreBakupArj, u"carpetaArj", u"archivo", u"destino");
  m.method(u"BakUpMdb", &clFunc::BakUpMdb, u"carpetaOrigen", u"carpetaDestino");
  m.document(fileDocs());
}

}  // namespace brelmix
