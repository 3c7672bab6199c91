// clVisFot, the photo viewer, as hosts reach it by name.
#include "windows/windows_registration.hpp"

namespace brelmix {

using automation::opt;

void registerVisFotMembers(automation::Members<clVisFot>& m) {
  m.method(u"ShowVisor", &clVisFot::ShowVisor, opt(u"ruta", u"??"), opt(u"nombre", u"??"), opt(u"archivoFoto", u"??"),
           opt(u"archivoFirma", u"??"));
  m.method(u"CargaVisor", &clVisFot::CargaVisor);
  m.method(u"UnloadVisor", &clVisFot::UnloadVisor);
  m.property(u"VisRuta", &clVisFot::VisRuta, &clVisFot::VisRuta);
  m.property(u"VisNombre", &clVisFot::VisNombre, &clVisFot::VisNombre);
  m.property(u"VisArchivoFoto", &clVisFot::VisArchivoFoto, &clVisFot::VisArchivoFoto);
  m.property(u"VisArchivoFirma", &clVisFot::VisArchivoFirma, &clVisFot::VisArchivoFirma);
  m.readOnly(u"VisEsLoad", &clVisFot::VisEsLoad);
  m.document(visFotDocs());
}

}  // namespace brelmix
