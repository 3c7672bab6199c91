// clFunc: the folder and file parts kept by the file helpers (ParteDeRuta), which the
// connection strings and the backups also write.
#include "brelmix/clFunc.hpp"
#include "files/file_parts.hpp"

namespace brelmix {

String clFunc::FileRuta() const { return slice<detail::FileParts>().fileRuta; }
void clFunc::FileRuta(const String& valor) { slice<detail::FileParts>().fileRuta = valor; }
String clFunc::FileNombre() const { return slice<detail::FileParts>().fileNombre; }
void clFunc::FileNombre(const String& valor) { slice<detail::FileParts>().fileNombre = valor; }

}  // namespace brelmix
