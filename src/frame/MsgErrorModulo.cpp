#include "frame/MsgErrorModulo.hpp"

#include "brelmix/MessageBox.hpp"
#include "frame/module_state.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::detail {

int32_t MsgErrorModulo(int32_t numero, const Error& falla, StringView etiqueta, int32_t botones, bool mostrar) {
  ModuleState& m = mdTool();
  m.gRespError = -1;

  const String numeroTexto = rt::IntegerToText(numero);
  String& t = m.gMsgError;
  t = u"Se ha producido un error en el módulo Tarvik - Tools \r\n";
  t += u"[ " + numeroTexto + u"  " + falla.description() + u" ]\r\n";
  t += u" Origen (Programa,Módulo o Control) : " + falla.source();
  t += u" ";
  t += etiqueta;
  if (!rt::IsBlank(m.gNomModulo)) t += u" Módulo: " + m.gNomModulo;

  if (mostrar) {
    switch (MsgBox(t, botones, u"Error No. " + numeroTexto)) {
      case vbRetry:
      case vbYes: m.gRespError = 0; break;
      case vbIgnore: m.gRespError = 1; break;
      default: m.gRespError = -1; break;
    }
  }
  return m.gRespError;
}

}  // namespace brelmix::detail
