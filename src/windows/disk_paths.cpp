#include "windows/disk_paths.hpp"

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"

namespace brelmix::windows {

namespace {

// The entry through the file-system seam, so drive letters and network shares map as for
// every other file of the library; a path that reaches no disk is no entry.
std::optional<FileEntry> entryOf(StringView path) {
  if (path.empty()) return std::nullopt;
  try {
    return platform::fileSystem().entry(path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

String NativePath(StringView path) {
  if (auto native = platform::fileSystem().nativePath(path)) return fromUtf8(*native);
  String native(path);
  for (char16_t& c : native)
    if (c == u'\\') c = u'/';
  return native;
}

bool IsOrdinaryFile(StringView path) {
  const auto e = entryOf(path);
  return e && e->isOrdinaryFile();
}

bool PathExists(StringView path) { return entryOf(path).has_value(); }

}  // namespace brelmix::windows
