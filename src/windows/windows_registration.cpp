// The window classes and the clipboard and grid helpers as hosts reach them by name. The
// optional arguments are the trailing ones from the first the window's description calls
// optional; an omitted one keeps what it names (-1, "", "??"), shows the counters and does
// not animate.
#include "windows/windows_registration.hpp"
#include "brelmix/clfunc/ClipboardGrids.hpp"

namespace brelmix {

using clfunc::ClipboardGrids;

using automation::opt;

void registerBarPgsMembers(automation::Members<clBarPgs>& m) {
  m.method(u"IniciarBar", &clBarPgs::IniciarBar, opt(u"titulo", u""), opt(u"totalRegistros", int32_t{-1}),
           opt(u"mostrarContadores", true), opt(u"animar", false), opt(u"archivoAni", u""), opt(u"top", -1.0),
           opt(u"left", -1.0));
  m.method(u"Incrementar", &clBarPgs::Incrementar);
  m.method(u"FinalizarBar", &clBarPgs::FinalizarBar, u"descargar");
  m.method(u"SetPosition", &clBarPgs::SetPosition, u"top", u"left");
  m.method(u"IniFinAnima", &clBarPgs::IniFinAnima, opt(u"archivoAni", u""), opt(u"detener", false));
  m.method(u"SubBarIniciar", &clBarPgs::SubBarIniciar, u"total");
  m.method(u"SubBarIncre", &clBarPgs::SubBarIncre);
  m.method(u"SubBarFinalizar", &clBarPgs::SubBarFinalizar);
  m.property(u"SetMensaje", &clBarPgs::SetMensaje, &clBarPgs::SetMensaje);
  m.property(u"BarTitulo", &clBarPgs::BarTitulo, &clBarPgs::BarTitulo);
  m.property(u"BarTotRegistros", &clBarPgs::BarTotRegistros, &clBarPgs::BarTotRegistros);
  m.property(u"BarRegActual", &clBarPgs::BarRegActual, &clBarPgs::BarRegActual);
  m.property(u"BarValor", &clBarPgs::BarValor, &clBarPgs::BarValor);
  m.property(u"BarArchivoAni", &clBarPgs::BarArchivoAni, &clBarPgs::BarArchivoAni);
  m.readOnly(u"BarCargado", &clBarPgs::BarCargado);
  m.property(u"SubBarTotal", &clBarPgs::SubBarTotal, &clBarPgs::SubBarTotal);
  m.property(u"SubBarRegistro", &clBarPgs::SubBarRegistro, &clBarPgs::SubBarRegistro);
  m.property(u"SubBarValue", &clBarPgs::SubBarValue, &clBarPgs::SubBarValue);
  m.document(barPgsDocs());
}

void registerMssgeMembers(automation::Members<clMssge>& m) {
  m.method(u"IniciaForMsg", &clMssge::IniciaForMsg, opt(u"texto", u""));
  m.property(u"MgTexto", &clMssge::MgTexto, &clMssge::MgTexto);
  m.method(u"FinBarMsg", &clMssge::FinBarMsg);
  m.document(mssgeDocs());
}

void registerPaletaMembers(automation::Members<clPaleta>& m) {
  m.property(u"palColor", &clPaleta::palColor, &clPaleta::palColor);
  m.method(u"ShowPaleta", &clPaleta::ShowPaleta, opt(u"color", int32_t{-1}));
  m.document(paletaDocs());
}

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

void registerWindowHelperMembers(automation::Members<clFunc>& m) {
  m.method(u"CopiarTexto", &ClipboardGrids::CopiarTexto, u"codigoTecla", u"shift", u"texto");
  m.method(u"PegarTexto", &ClipboardGrids::PegarTexto, u"codigoTecla", u"shift");
  m.method(u"GetCaptionGrid", &ClipboardGrids::GetCaptionGrid, u"grid", u"separador");
  m.method(u"AnchoColumna", &ClipboardGrids::AnchoColumna, u"total", u"porcentaje");
  m.document(windowHelperDocs());
}

}  // namespace brelmix
