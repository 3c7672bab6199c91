#pragma once
// The folder and file parts a clFunc keeps (FileRuta, FileNombre): set by the file helpers
// when they split a path, and by the connection strings and backups that name a file.
#include "brelmix/String.hpp"

namespace brelmix::detail {

struct FileParts {
  String fileRuta;
  String fileNombre;
};

}  // namespace brelmix::detail
