// clFunc: grid captions and column widths (grid_helpers.hpp).
#include "brelmix/Error.hpp"
#include "brelmix/clfunc/ClipboardGrids.hpp"
#include "windows/grid_helpers.hpp"

namespace brelmix {

String clfunc::ClipboardGrids::GetCaptionGrid(std::shared_ptr<Object> grid, int16_t separador) {
  if (!grid) raise(errObjectNotSet);
  return windows::JoinGridCaptions(*grid, separador);
}

int32_t clfunc::ClipboardGrids::AnchoColumna(int32_t total, double porcentaje) {
  return windows::ColumnWidth(total, porcentaje);
}

}  // namespace brelmix
