// Windows paths onto their drives' folders: any text gives no drive, a native path, or
// failure 52 (a NUL) or 76 (a ".." above the root); a path that names a drive or a share
// never leaves that drive's folder or the share, however its "." and ".." parts run.
#include <cstdlib>
#include <string>

#include "FuzzInput.hpp"
#include "brelmix/Error.hpp"
#include "platform/path_mapping.hpp"

using namespace brelmix;

namespace {

bool under(const std::string& path, const std::string& root) { return path == root || path.rfind(root + "/", 0) == 0; }

// Whether a mapped path still holds a "." or ".." part: it must not, below a root.
bool hasDotParts(const std::string& path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(start, slash - start);
    if (part == "." || part == "..") return true;
    start = slash + 1;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  String path = in.text(choice & 1);
  // Most paths start at a drive or a share, as the hosts write them.
  if (choice & 2)
    path = u"C:\\" + path;
  else if (choice & 4)
    path = u"\\\\srv\\datos\\" + path;

  NativeFileSystem::Roots roots;
  roots.drives[u'C'] = "/raiz/c";
  roots.network = "/red";
  std::optional<std::string> native;
  try {
    native = platform::detail::MapWindowsPath(path, roots);
  } catch (const Error& e) {
    if (e.number() != errBadFileName && e.number() != errPathNotFound) std::abort();
    if (e.number() == errBadFileName && path.find(u'\0') == String::npos) std::abort();
    return 0;
  }
  if (path.find(u'\0') != String::npos) std::abort();  // a NUL never passes
  if (!native) return 0;
  const bool drive = path.size() >= 2 && path[1] == u':' && (path[0] == u'C' || path[0] == u'c');
  const bool share = path.size() >= 2 && (path[0] == u'\\' || path[0] == u'/') && (path[1] == u'\\' || path[1] == u'/');
  if (drive && (!under(*native, "/raiz/c") || hasDotParts(native->substr(7)))) std::abort();
  if (share && (!under(*native, "/red") || hasDotParts(native->substr(4)))) std::abort();
  return 0;
}
