#pragma once
// Opening a native file as a byte stream.
#include <memory>
#include <string>

#include "brelmix/FileSystem.hpp"

namespace brelmix::platform::detail {

std::unique_ptr<FileStream> OpenNative(const std::string& path, FileOpenMode mode);

}  // namespace brelmix::platform::detail
