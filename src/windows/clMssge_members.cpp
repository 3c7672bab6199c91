// clMssge: the message window's controller. The loaded flag says whether the controller
// opened the window; the user's double-click unloads the window but leaves the flag, so
// the next text opens it again.
#include "brelmix/clMssge.hpp"

#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/module_state.hpp"
#include "runtime/text_rules.hpp"
#include "windows/message_form.hpp"

namespace brelmix {

namespace {

// Shows the text, makes the window visible and paints the label now.
void showText(windows::MessageForm& frm, const String& texto) {
  frm.window().setText(texto);
  if (!frm.window().visible()) frm.window().show();
  frm.window().repaintText();
}

}  // namespace

clMssge::clMssge() { detail::mdTool().gNomModulo = u"Modulo Mensajes"; }

clMssge::~clMssge() {
  try {
    FinBarMsg();
  } catch (...) {
    // a release never fails
  }
  frm_.reset();
  detail::mdTool().gNomModulo.clear();
}

void clMssge::IniciaForMsg(const String& texto) {
  try {
    if (!rt::IsBlank(texto)) texto_ = texto;
    if (!cargado_) {
      frm_ = std::make_unique<windows::MessageForm>();
      frm_->window().show();
      cargado_ = true;
    }
    showText(*frm_, texto_);
  } catch (...) {
    detail::reportCurrent(u"Inicia", detail::kBoxReport);
  }
}

String clMssge::MgTexto() const { return texto_; }

void clMssge::MgTexto(const String& valor) {
  texto_ = valor;
  if (cargado_) showText(*frm_, texto_);
}

void clMssge::FinBarMsg() {
  try {
    if (!cargado_) return;
    frm_->display().unload();
    cargado_ = false;
  } catch (...) {
    detail::reportCurrent(u"Fin Msg", detail::kBoxReport);
  }
}

}  // namespace brelmix
