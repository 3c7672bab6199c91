#pragma once
// The system folder the library reports as the "Windows directory" (in the Windows form
// the hosts use, "C:\WINDOWS"; the file-system seam maps it to a native folder).
//
// Example:
//
//   brelmix::platform::setWindowsDirectory(u"D:\\WIN");
//   brelmix::platform::windowsDirectory();                // u"D:\\WIN"
//   brelmix::platform::setWindowsDirectory(std::nullopt);
//   brelmix::platform::windowsDirectory();                // WINDIR, else u"C:\\WINDOWS"
#include <optional>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix::platform {

// The folder in force on this thread: the one installed, else the environment variable
// WINDIR when set, else "C:\WINDOWS". An empty text means it cannot be obtained.
BRELMIX_API String windowsDirectory();
// Installs a folder for this thread; nullopt restores the default.
BRELMIX_API void setWindowsDirectory(std::optional<String> folder);

}  // namespace brelmix::platform
