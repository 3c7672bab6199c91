// clToolIni as hosts reach it by name ("Brelmix.clToolIni").
#include "frame/frame_registration.hpp"

#include "binding/members.hpp"
#include "brelmix/clToolIni.hpp"

namespace brelmix {

using automation::opt;

void registerToolIniMembers(automation::Members<clToolIni>& m) {
  m.method(u"Inicializar", &clToolIni::Inicializar, u"parametros", opt(u"valor1"), opt(u"valor2"), opt(u"valor3"));
  m.method(u"SetArryParam", &clToolIni::SetArryParam, u"a", u"b");
  m.document(toolIniDocs());
}

}  // namespace brelmix
