// clBarPgs, the progress window, as hosts reach it by name. The optional arguments are the
// trailing ones the window's description calls optional; an omitted one keeps what it names
// (-1, "", "??"), shows the counters and does not animate.
#include "windows/windows_registration.hpp"

namespace brelmix {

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

}  // namespace brelmix
