// clFunc: the archive backups, each with its failure report.
#include "brelmix/clFunc.hpp"
#include "files/backups.hpp"
#include "files/file_parts.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

bool clFunc::BakUpArj(const String& carpetaArj, const String& archivos, const String& carpetaDestino,
                      const String& nombreArchivo, bool unVolumen) {
  return detail::reported(u"Bakup:" + archivos, detail::kBoxReport, false, [&] {
    return files::BakUpArj(slice<detail::FileParts>(), carpetaArj, archivos, carpetaDestino, nombreArchivo, unVolumen);
  });
}

bool clFunc::BakUpArjLista(const std::shared_ptr<Object>& lista, const String& carpetaArj, const String& carpetaDestino,
                           const String& nombreArchivo, const String& prefijo, bool unVolumen) {
  return detail::reported(u"Bakup:" + prefijo, detail::kBoxReport, false, [&] {
    return files::BakUpArjLista(slice<detail::FileParts>(), lista, carpetaArj, carpetaDestino, nombreArchivo, prefijo,
                                unVolumen);
  });
}

bool clFunc::RestoreBakupArj(const String& carpetaArj, const String& archivo, const String& destino) {
  return detail::reported(u"Restaura:" + archivo, detail::kBoxReport, false, [&] {
    return files::RestoreBakupArj(slice<detail::FileParts>(), carpetaArj, archivo, destino);
  });
}

bool clFunc::BakUpMdb(const String& carpetaOrigen, const String& carpetaDestino) {
  return detail::reported(u"Bakup:" + carpetaOrigen, detail::kBoxReport, false,
                          [&] { return files::BakUpMdb(slice<detail::FileParts>(), carpetaOrigen, carpetaDestino); });
}

}  // namespace brelmix
