// clFunc: the copy and paste keys of host text controls (clipboard_keys.hpp).
#include "brelmix/Clipboard.hpp"
#include "brelmix/clfunc/ClipboardGrids.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "windows/clipboard_keys.hpp"

namespace brelmix {

void clfunc::ClipboardGrids::CopiarTexto(int16_t codigoTecla, int16_t shift, const String& texto) {
  try {
    if (!windows::IsCopyKey(codigoTecla, shift)) return;
    platform::clipboard().clear();
    platform::clipboard().setText(texto);
  } catch (...) {
    detail::reportCurrent(u"Copiar", detail::kBoxReport);
  }
}

String clfunc::ClipboardGrids::PegarTexto(int16_t codigoTecla, int16_t shift) {
  return detail::reported(u"Pegar", detail::kBoxReport, String(), [&] {
    return windows::IsPasteKey(codigoTecla, shift) ? platform::clipboard().text() : String();
  });
}

}  // namespace brelmix
