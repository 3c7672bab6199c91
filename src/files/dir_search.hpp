#pragma once
// The runtime's directory search as the members use it: the names a pattern matches
// among entries of the given attributes, in the order of the search.
#include <cstdint>
#include <vector>

#include "brelmix/FileSystem.hpp"
#include "brelmix/String.hpp"

namespace brelmix::files {

// Names of the entries matching the pattern: ordinary files, plus folders, hidden and
// system entries as the attributes ask (vbDirectory, vbHidden, vbSystem).
std::vector<String> DirNames(StringView pattern, int32_t attributes = vbNormal);
// Whether an ordinary file matches (folders, hidden and system files do not count).
bool OrdinaryFileMatches(StringView pattern);
// Whether a folder or an ordinary file matches ("C:\DATOS\" matches its own folder).
bool FolderOrFileMatches(StringView pattern);

}  // namespace brelmix::files
