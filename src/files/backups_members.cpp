// clFunc: the archive backups, each with its failure report.
#include "brelmix/clfunc/Files.hpp"
#include "files/backups.hpp"
#include "files/file_parts.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

// Each member runs its files:: step inside detail::reported, with a label naming its subject
// ("Bakup:" plus the files, the prefix or the source folder, or "Restaura:" plus the archive) and
// false as the third argument. The clFSobj documentation shows this pattern reporting the failure
// under the label and returning that third value, so a failing step gives false here. The steps
// share the FileParts behind fileParts_.
bool clfunc::Files::BakUpArj(const String& carpetaArj, const String& archivos, const String& carpetaDestino,
                             const String& nombreArchivo, bool unVolumen) {
  return detail::reported(u"Bakup:" + archivos, detail::kBoxReport, false, [&] {
    return files::BakUpArj(*fileParts_, carpetaArj, archivos, carpetaDestino, nombreArchivo, unVolumen);
  });
}

// Here the label names the prefix rather than the list object.
bool clfunc::Files::BakUpArjLista(const std::shared_ptr<Object>& lista, const String& carpetaArj,
                                  const String& carpetaDestino, const String& nombreArchivo, const String& prefijo,
                                  bool unVolumen) {
  return detail::reported(u"Bakup:" + prefijo, detail::kBoxReport, false, [&] {
    return files::BakUpArjLista(*fileParts_, lista, carpetaArj, carpetaDestino, nombreArchivo, prefijo, unVolumen);
  });
}

bool clfunc::Files::RestoreBakupArj(const String& carpetaArj, const String& archivo, const String& destino) {
  return detail::reported(u"Restaura:" + archivo, detail::kBoxReport, false,
                          [&] { return files::RestoreBakupArj(*fileParts_, carpetaArj, archivo, destino); });
}

// Here the label names the source folder, so a report tells which folder's databases were being
// copied.
bool clfunc::Files::BakUpMdb(const String& carpetaOrigen, const String& carpetaDestino) {
  return detail::reported(u"Bakup:" + carpetaOrigen, detail::kBoxReport, false,
                          [&] { return files::BakUpMdb(*fileParts_, carpetaOrigen, carpetaDestino); });
}

}  // namespace brelmix
