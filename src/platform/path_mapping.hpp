#pragma once
// Windows paths to native paths and back, by the configured drive roots.
#include <optional>
#include <string>
#include <string_view>

#include "brelmix/FileSystem.hpp"
#include "brelmix/String.hpp"

namespace brelmix::platform::detail {

// The native path of a Windows path, by text alone: "\" becomes "/", "X:" the root of
// drive X (nullopt when X has none), "\\server\share" the network root's server/share
// folder; native paths keep their root; runs of separators become one (a final one
// stays). UTF-8. Below a drive's root, or a share's, "." parts are left out and ".." takes
// away the part before it, as on the hosts' own platform; a ".." that would climb above
// the root is failure 76 (the path names no folder on that drive). A NUL anywhere in the
// path is failure 52: the name would reach the disk cut short.
std::optional<std::string> MapWindowsPath(StringView path, const NativeFileSystem::Roots& roots);

// The Windows form of a native path: under the deepest drive root that holds it,
// "X:\..."; under the network root, "\\..."; otherwise the native path with "\"
// separators.
String WindowsFormOf(std::string_view native, const NativeFileSystem::Roots& roots);

// The native path with each part that names nothing on disk replaced by the entry of its
// folder whose name is the same without regard to case (the first in name order). Parts
// that match nothing stay as given, so a new file keeps the name it was given.
std::string ResolveCase(const std::string& native);

// The folder part and the last part of a native path ("/a/b/c.txt" -> "/a/b", "c.txt";
// "c.txt" -> ".", "c.txt"; "/a/" -> "/a", "").
std::pair<std::string, std::string> SplitLast(const std::string& native);

}  // namespace brelmix::platform::detail
