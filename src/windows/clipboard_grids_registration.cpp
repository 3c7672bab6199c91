// clFunc's clipboard and grid helpers as hosts reach them by name.
#include "brelmix/clfunc/ClipboardGrids.hpp"
#include "windows/windows_registration.hpp"

namespace brelmix {

using clfunc::ClipboardGrids;

void registerClipboardGridsMembers(automation::Members<clFunc>& m) {
  m.method(u"CopiarTexto", &ClipboardGrids::CopiarTexto, u"codigoTecla", u"shift", u"texto");
  m.method(u"PegarTexto", &ClipboardGrids::PegarTexto, u"codigoTecla", u"shift");
  m.method(u"GetCaptionGrid", &ClipboardGrids::GetCaptionGrid, u"grid", u"separador");
  m.method(u"AnchoColumna", &ClipboardGrids::AnchoColumna, u"total", u"porcentaje");
  m.document(clipboardGridsDocs());
}

}  // namespace brelmix
