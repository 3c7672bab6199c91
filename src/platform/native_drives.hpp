#pragma once
// What Linux reports about the file system that holds a folder, as a drive.
#include <string>

#include "brelmix/FileSystem.hpp"

namespace brelmix::platform::detail {

// Fills the type, readiness, space, label, file system name and serial number of a drive
// whose root is the native folder `root` (path and letter are the caller's).
void DescribeDrive(const std::string& root, DriveInfo& drive);

// The drive type a mount's file system type and source device stand for.
int32_t DriveTypeOf(const std::string& fsType, const std::string& source);

}  // namespace brelmix::platform::detail
