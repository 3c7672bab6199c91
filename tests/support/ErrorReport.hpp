#pragma once
// The exact text of the common error report (MsgErrorModulo) for a failure the library
// raised itself, as a test expects it in a box.
#include "brelmix/Error.hpp"
#include "brelmix/String.hpp"

namespace brelmix::test {

inline String errorReport(int32_t number, StringView label, StringView module) {
  String numero = fromUtf8(std::to_string(number));
  String t = u"Se ha producido un error en el módulo Tarvik - Tools \r\n[ " + numero + u"  " +
             classicDescription(number) + u" ]\r\n Origen (Programa,Módulo o Control) : " + kLibrarySource + u" ";
  t += label;
  if (module.find_first_not_of(u' ') != StringView::npos) {
    t += u" Módulo: ";
    t += module;
  }
  return t;
}

inline String errorReportTitle(int32_t number) { return u"Error No. " + fromUtf8(std::to_string(number)); }

}  // namespace brelmix::test
