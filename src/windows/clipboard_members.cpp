// clFunc: the copy and paste keys of host text controls, grid captions and column widths.
#include "brelmix/Clipboard.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/clfunc/ClipboardGrids.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "windows/clipboard_keys.hpp"
#include "windows/grid_helpers.hpp"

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

String clfunc::ClipboardGrids::GetCaptionGrid(std::shared_ptr<Object> grid, int16_t separador) {
  if (!grid) raise(errObjectNotSet);
  return windows::JoinGridCaptions(*grid, separador);
}

int32_t clfunc::ClipboardGrids::AnchoColumna(int32_t total, double porcentaje) {
  return windows::ColumnWidth(total, porcentaje);
}

}  // namespace brelmix
