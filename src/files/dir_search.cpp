/*
 * Answers the members' name and existence questions through the platform file system's search. The
 * attributes passed decide which entries count: vbNormal for ordinary files only, vbDirectory to
 * add folders.
 */
#include "files/dir_search.hpp"

namespace brelmix::files {

std::vector<String> DirNames(StringView pattern, int32_t attributes) {
  std::vector<String> names;
  for (FileEntry& e : platform::fileSystem().search(pattern, attributes)) names.push_back(std::move(e.name));
  return names;
}

bool OrdinaryFileMatches(StringView pattern) { return !platform::fileSystem().search(pattern, vbNormal).empty(); }

bool FolderOrFileMatches(StringView pattern) { return !platform::fileSystem().search(pattern, vbDirectory).empty(); }

}  // namespace brelmix::files
