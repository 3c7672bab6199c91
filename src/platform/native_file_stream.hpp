#pragma once
// Opening a native file as a byte stream.
#include <memory>
#include <string>

#include "brelmix/FileSystem.hpp"

namespace brelmix::platform::detail {

std::unique_ptr<FileStream> OpenNative(const std::string& path, FileOpenMode mode);

// A descriptor already open for writing as a stream, which closes it.
std::unique_ptr<FileStream> WritingStream(int fd);

}  // namespace brelmix::platform::detail
