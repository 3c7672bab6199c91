#include "platform/path_mapping.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "brelmix/Error.hpp"
#include "brelmix/TextHelpers.hpp"
#include "platform/name_match.hpp"

namespace brelmix::platform::detail {

namespace {

// Joins a root folder and a rest that begins with "/" or is empty.
std::string UnderRoot(const std::string& root, const std::string& rest) {
  std::string out = root.empty() ? std::string("/") : root;
  if (!rest.empty()) out += rest.front() == '/' ? rest : "/" + rest;
  return out;
}

std::string CollapseSeparators(const std::string& p) {
  std::string out;
  out.reserve(p.size());
  for (char c : p) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(c);
  }
  return out;
}

// The parts of `rest` (below a root) with each "." left out and each ".." taking away the
// part before it, as the hosts' own platform reads a path; the first `floor` parts stay
// (a network path's server and share). A ".." that would climb above them is failure 76:
// the path names no folder under its root. A rest that began or ended with "/" still
// does, and so does one whose last part was "." or ".." (it names a folder).
std::string WithinRoot(const std::string& rest, size_t floor) {
  std::vector<std::string> parts;
  bool dots = false;  // the last part was "." or ".."
  size_t start = 0;
  while (start < rest.size()) {
    size_t slash = rest.find('/', start);
    if (slash == std::string::npos) slash = rest.size();
    const std::string part = rest.substr(start, slash - start);
    start = slash + 1;
    if (part.empty()) continue;
    dots = part == "." || part == "..";
    if (part == ".") continue;
    if (part == "..") {
      if (parts.size() <= floor) raise(errPathNotFound);
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out = !rest.empty() && rest.front() == '/' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "/" : "") + parts[i];
  if ((dots || (!rest.empty() && rest.back() == '/')) && !parts.empty()) out += '/';
  return out;
}

bool Exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// Whether `path` lies in `root` (component-wise), and the rest after it.
std::optional<std::string> RestUnder(std::string_view path, std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  if (root == "/") return std::string(path.substr(path.empty() || path.front() != '/' ? 0 : 1));
  if (path.substr(0, root.size()) != root) return std::nullopt;
  if (path.size() == root.size()) return std::string();
  if (path[root.size()] != '/') return std::nullopt;
  return std::string(path.substr(root.size() + 1));
}

String Backslashed(std::string_view s) {
  String out = fromUtf8(s);
  std::replace(out.begin(), out.end(), u'/', u'\\');
  return out;
}

}  // namespace

std::optional<std::string> MapWindowsPath(StringView path, const NativeFileSystem::Roots& roots) {
  // A name is never cut short at a NUL the native calls would stop at.
  if (path.find(u'\0') != StringView::npos) raise(errBadFileName);
  String p(path);
  std::replace(p.begin(), p.end(), u'\\', u'/');
  std::string out;
  if (p.size() >= 2 && p[0] == u'/' && p[1] == u'/') {
    out = UnderRoot(roots.network, WithinRoot(toUtf8(StringView(p).substr(2)), 2));
  } else if (p.size() >= 2 && p[1] == u':' && text::isAsciiLetter(p[0])) {
    auto root = roots.drives.find(text::asciiUpper(p[0]));
    if (root == roots.drives.end() || root->second.empty()) return std::nullopt;
    out = UnderRoot(root->second, WithinRoot(toUtf8(StringView(p).substr(2)), 0));
  } else {
    out = toUtf8(p);
  }
  return CollapseSeparators(out);
}

String WindowsFormOf(std::string_view native, const NativeFileSystem::Roots& roots) {
  if (native.empty() || native.front() != '/') return Backslashed(native);
  // The deepest root that holds the path names its drive.
  std::optional<std::string> best;
  char16_t letter = 0;
  size_t depth = 0;
  for (const auto& [l, root] : roots.drives) {
    if (root.empty()) continue;
    std::optional<std::string> rest = RestUnder(native, root);
    if (rest && (!best || root.size() > depth)) {
      best = rest;
      letter = l;
      depth = root.size();
    }
  }
  if (!roots.network.empty()) {
    std::optional<std::string> rest = RestUnder(native, roots.network);
    if (rest && (!best || roots.network.size() > depth) && roots.network != "/") return u"\\\\" + Backslashed(*rest);
  }
  if (best) return String{letter, u':', u'\\'} + Backslashed(*best);
  return Backslashed(native);
}

std::pair<std::string, std::string> SplitLast(const std::string& native) {
  const size_t slash = native.rfind('/');
  if (slash == std::string::npos) return {".", native};
  if (slash == 0) return {"/", native.substr(1)};
  return {native.substr(0, slash), native.substr(slash + 1)};
}

std::string ResolveCase(const std::string& native) {
  if (native.empty() || Exists(native)) return native;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= native.size()) {
    size_t slash = native.find('/', start);
    if (slash == std::string::npos) slash = native.size();
    parts.push_back(native.substr(start, slash - start));
    start = slash + 1;
  }
  const bool absolute = native.front() == '/';
  std::string current = absolute ? "/" : "";
  bool searching = true;  // until a part matches nothing, after which nothing can exist
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part.empty()) continue;
    std::string candidate = current.empty() || current.back() == '/' ? current + part : current + "/" + part;
    if (searching && !Exists(candidate) && part != "." && part != "..") {
      std::string found;
      if (DIR* d = ::opendir(current.empty() ? "." : current.c_str())) {
        const String wanted = fromUtf8(part);
        while (const dirent* e = ::readdir(d)) {
          std::string name = e->d_name;
          if (name == "." || name == "..") continue;
          if (SameName(fromUtf8(name), wanted) && (found.empty() || name < found)) found = name;
        }
        ::closedir(d);
      }
      if (found.empty())
        searching = false;
      else
        candidate = current.empty() || current.back() == '/' ? current + found : current + "/" + found;
    }
    current = candidate;
  }
  if (native.back() == '/' && current.back() != '/') current += '/';
  return current;
}

}  // namespace brelmix::platform::detail
