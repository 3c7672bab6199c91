// clToolIni as hosts reach it by name ("Brelmix.clToolIni").
#include "automation/members.hpp"
#include "brelmix/clToolIni.hpp"

namespace brelmix {

namespace {

using automation::opt;

void members(automation::Members<clToolIni>& m) {
  m.method(u"Inicializar", &clToolIni::Inicializar, u"parametros", opt(u"valor1"), opt(u"valor2"), opt(u"valor3"));
  m.method(u"SetArryParam", &clToolIni::SetArryParam, u"a", u"b");
}
const automation::Register<clToolIni> registration(u"Brelmix.clToolIni", members);

}  // namespace

}  // namespace brelmix
