// clFunc: the file helpers, each with its failure report.
#include "brelmix/clfunc/Files.hpp"
#include "files/file_helpers.hpp"
#include "files/file_parts.hpp"
#include "files/program_launch.hpp"
#include "frame/DirWindows.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

bool clfunc::Files::ExisteArchivo(const String& nombre, const String& mensaje, bool carpeta, bool mostrar) {
  // Each member wraps its helper in detail::reported with a label, box flags and the value
  // returned on failure. Here the label carries the name, so the report shows which path was
  // checked.
  return detail::reported(u"VERIFICANDO RUTA ARCHIVO..." + nombre, detail::kBoxReport, false,
                          [&] { return files::ExisteArchivo(nombre, mensaje, carpeta, mostrar); });
}

String clfunc::Files::ParteDeRuta(const String& ruta, const String& parte) {
  // The failure value is ruta itself, so a failed split returns the path unchanged. The parts are
  // written to fileParts_, which the FileRuta and FileNombre accessors read.
  return detail::reported(u"Parte de Ruta", detail::kBoxReport, ruta,
                          [&] { return files::ParteDeRuta(*fileParts_, ruta, parte); });
}

String clfunc::Files::DirSO() { return detail::DirWindows(false); }

bool clfunc::Files::ListaDeArchivos(const std::shared_ptr<Object>& lista, const String& carpeta, const String& patron) {
  // The helper returns nothing, so true is returned only once it completes. A failure gives false,
  // and the names already added stay in the list.
  return detail::reported(u"Lista de archivos", detail::kBoxReport, false, [&] {
    files::ListaDeArchivos(lista, carpeta, patron);
    return true;
  });
}

String clfunc::Files::ArchivoMasReciente(const String& carpeta, const String& patron) {
  // This member is not wrapped in reported. resultado lives outside the try, so after
  // reportCurrent the partial result is returned rather than a fixed value.
  String resultado;
  try {
    files::ArchivoMasReciente(carpeta, patron, resultado);
  } catch (...) {
    detail::reportCurrent(u"Archivo mas reciente", detail::kBoxReport);
  }
  return resultado;
}

bool clfunc::Files::ArchivoFotoOk(const String& carpeta, const String& archivo, const String& carpetaAlterna) {
  return detail::reported(u"archivo foto " + archivo, detail::kBoxReport, false,
                          [&] { return files::ArchivoFotoOk(carpeta, archivo, carpetaAlterna); });
}

bool clfunc::Files::APIcopiar(const String& origen, const String& destino, int32_t fallaSiExiste) {
  return detail::reported(u"Copiando:" + origen + u" en " + destino, detail::kBoxReport, false,
                          [&] { return files::CopyWithSystem(origen, destino, fallaSiExiste != 0); });
}

bool clfunc::Files::CopiarFichero(const String& origen, const String& destino, bool usarSistema,
                                  int32_t fallaSiExiste) {
  return detail::reported(u" Copiando: " + origen + u"  en " + destino, detail::kBoxReport, false, [&] {
    if (usarSistema) return files::CopyWithSystem(origen, destino, fallaSiExiste != 0);
    // The runtime copy raises on failure, so true follows only when it returns.
    files::CopyWithRuntime(origen, destino);
    return true;
  });
}

bool clfunc::Files::CopiarDataBase(const String& origen, const String& destino, bool reemplazarSinPreguntar,
                                   bool usarSistema) {
  return detail::reported(u"Copiando:" + origen + u" en " + destino, detail::kBoxReport, false,
                          [&] { return files::CopiarDataBase(origen, destino, reemplazarSinPreguntar, usarSistema); });
}

// True once the program was started, so that a host can tell (nothing else sets the
// result: a file not found, a start refused and then given up all give false).
bool clfunc::Files::EjecutarShell(const String& archivo) {
  bool existe = false;
  bool iniciado = false;
  // runSteps runs the two steps under a Retry/Cancel report. existe carries the first step's
  // result into the second. The unqualified ExisteArchivo is the member above, so its own report
  // applies, and with mostrar true a miss is told with the given message.
  detail::runSteps(u"Exec Shell", detail::kBoxRetryCancel,
                   {[&] { existe = ExisteArchivo(archivo, u"Nombre de archivo incorrecto", false, true); },
                    [&] {
                      // A missing file ends the step without starting anything, leaving iniciado
                      // false.
                      if (!existe) return;
                      files::StartFile(archivo);
                      // iniciado is set only after StartFile returns, so a start that raises
                      // leaves it false.
                      iniciado = true;
                    }});
  return iniciado;
}

}  // namespace brelmix
