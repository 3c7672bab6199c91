#pragma once
// clMssge: drives the message window, one line of text the host changes while it works.
//
// Example:
//
//   brelmix::clMssge msg;
//   msg.IniciaForMsg(u"Calculando la nómina...");   // shown; the call returns at once
//   msg.MgTexto(u"Paso 2 de 3");
//   msg.MgTexto();                                  // u"Paso 2 de 3"
//   msg.FinBarMsg();
#include <memory>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace windows {
class MessageForm;
}

class BRELMIX_API clMssge : public Object {
 public:
  // Sets the module label to "Modulo Mensajes".
  clMssge();
  // Closes the window and clears the module label.
  ~clMssge() override;
  clMssge(const clMssge&) = delete;
  clMssge& operator=(const clMssge&) = delete;

  // Each member is documented in docs/reference/clMssge.md.
  void IniciaForMsg(const String& texto = u"");
  String MgTexto() const;
  void MgTexto(const String& valor);
  void FinBarMsg();

 private:
  String texto_;
  bool cargado_ = false;
  std::unique_ptr<windows::MessageForm> frm_;
};

}  // namespace brelmix
