// clFunc: the folder and file parts kept by the file helpers (ParteDeRuta), which the
// connection strings and the backups also write.
#include "brelmix/clFunc.hpp"
#include "frame/clFuncState.hpp"

namespace brelmix {

String clFunc::FileRuta() const { return state_->fileRuta; }
void clFunc::FileRuta(const String& valor) { state_->fileRuta = valor; }
String clFunc::FileNombre() const { return state_->fileNombre; }
void clFunc::FileNombre(const String& valor) { state_->fileNombre = valor; }

}  // namespace brelmix
