// clMssge, the message window, as hosts reach it by name.
#include "windows/windows_registration.hpp"

namespace brelmix {

using automation::opt;

void registerMssgeMembers(automation::Members<clMssge>& m) {
  m.method(u"IniciaForMsg", &clMssge::IniciaForMsg, opt(u"texto", u""));
  m.property(u"MgTexto", &clMssge::MgTexto, &clMssge::MgTexto);
  m.method(u"FinBarMsg", &clMssge::FinBarMsg);
  m.document(mssgeDocs());
}

}  // namespace brelmix
