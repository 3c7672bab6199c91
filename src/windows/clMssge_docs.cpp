// The documentation of the members registered in clMssge_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "windows/windows_registration.hpp"

namespace brelmix {

// Returns a view of a static raw string literal, so it stays valid after the call. The 'Inicia'
// and 'Fin Msg' labels are the strings IniciaForMsg and FinBarMsg pass to reportCurrent with
// kBoxReport (17). MgTexto's setter has no try block, as its line says.
std::string_view mssgeDocs() {
  return R"doc(
## IniciaForMsg
Opens (first time) and shows the message window with a text, without stopping the program.
- texto: The text; blank or omitted keeps `MgTexto`.
writes: `MgTexto`.
fails: Reports with `MsgErrorModulo` (label "Inicia", flags 17).
example: clMssge.IniciaForMsg "Calculando la nómina..."
## MgTexto
The text of the message window; assigning it shows it at once while the window is open (and shows the window again if the user closed it by double-clicking).
fails: No handler: a failure reaches the caller.
example: clMssge.MgTexto = "Paso 2 de 3"
## FinBarMsg
Closes the message window (the next `IniciaForMsg` opens it again).
fails: Reports with `MsgErrorModulo` (label "Fin Msg", flags 17).
example: clMssge.FinBarMsg
)doc";
}

}  // namespace brelmix
