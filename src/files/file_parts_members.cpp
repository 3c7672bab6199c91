// clFunc: the folder and file parts kept by the file helpers (ParteDeRuta), which the
// connection strings and the backups also write.
#include "brelmix/clfunc/Files.hpp"
#include "files/file_parts.hpp"

namespace brelmix {

clfunc::Files::Files() : fileParts_(std::make_unique<detail::FileParts>()) {}
clfunc::Files::~Files() = default;

String clfunc::Files::FileRuta() const { return fileParts_->fileRuta; }
void clfunc::Files::FileRuta(const String& valor) { fileParts_->fileRuta = valor; }
String clfunc::Files::FileNombre() const { return fileParts_->fileNombre; }
void clfunc::Files::FileNombre(const String& valor) { fileParts_->fileNombre = valor; }

}  // namespace brelmix
