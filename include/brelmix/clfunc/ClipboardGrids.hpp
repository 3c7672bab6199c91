#pragma once
// clFunc's clipboard keys of host text controls and its grid helpers.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>
#include <memory>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace clfunc {

class BRELMIX_API ClipboardGrids {
 public:
  // --- Clipboard and grid helpers ----------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/windows/clipboard_grids_docs.cpp.
  void CopiarTexto(int16_t codigoTecla, int16_t shift, const String& texto);
  String PegarTexto(int16_t codigoTecla, int16_t shift);
  String GetCaptionGrid(std::shared_ptr<Object> grid, int16_t separador);
  int32_t AnchoColumna(int32_t total, double porcentaje);

 protected:
  ClipboardGrids() = default;
};

}  // namespace clfunc

}  // namespace brelmix
