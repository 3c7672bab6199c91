#include "files/fso_operations.hpp"

#include <vector>

#include "brelmix/Error.hpp"
#include "numbers/text_helpers.hpp"

namespace brelmix::files::fso {

namespace {

constexpr int32_t kDeviceUnavailable = 68;
constexpr int32_t kEverything = vbDirectory | vbHidden | vbSystem;

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// "C:\a\b.txt" -> "C:\a\", "b.txt".
std::pair<String, String> Split(StringView path) {
  size_t at = path.find_last_of(u"\\/");
  if (at == StringView::npos) {
    // "C:b.txt": the drive stays with the folder part.
    at = path.size() >= 2 && path[1] == u':' ? 1 : StringView::npos;
    if (at == StringView::npos) return {String(), String(path)};
  }
  return {String(path.substr(0, at + 1)), String(path.substr(at + 1))};
}

bool HasWildcard(StringView s) { return s.find_first_of(u"*?") != StringView::npos; }
bool EndsInSeparator(StringView s) { return !s.empty() && IsSeparator(s.back()); }
String Join(StringView folder, StringView name) { return numbers::BarraInvert(folder) + String(name); }

std::optional<FileEntry> Entry(StringView path) { return platform::fileSystem().entry(path); }

// The files (not folders) a source names: the matches of a wildcard, or the one file.
std::vector<String> SourceFiles(StringView source) {
  std::vector<String> paths;
  const auto [folder, name] = Split(source);
  if (HasWildcard(name)) {
    for (const FileEntry& e : platform::fileSystem().search(source, vbHidden | vbSystem))
      if (!e.isFolder()) paths.push_back(folder + e.name);
  } else if (auto e = Entry(source); e && !e->isFolder()) {
    paths.emplace_back(source);
  }
  if (paths.empty()) raise(errFileNotFound);
  return paths;
}

std::vector<String> SourceFolders(StringView source) {
  std::vector<String> paths;
  const auto [folder, name] = Split(source);
  if (HasWildcard(name)) {
    for (const FileEntry& e : platform::fileSystem().search(source, kEverything))
      if (e.isFolder() && e.name != u"." && e.name != u"..") paths.push_back(folder + e.name);
  } else if (auto e = Entry(source); e && e->isFolder()) {
    String p(source);
    while (p.size() > 1 && EndsInSeparator(p)) p.pop_back();
    paths.push_back(std::move(p));
  }
  if (paths.empty()) raise(errPathNotFound);
  return paths;
}

// Where each source goes: into the destination folder under its own name, or to the
// destination itself.
String TargetOf(const String& sourcePath, StringView destination, bool intoFolder) {
  return intoFolder ? Join(destination, Split(sourcePath).second) : String(destination);
}

void CopyOne(const String& from, const String& to, bool overwrite) {
  if (auto target = Entry(to)) {
    if (target->isFolder()) raise(errPermissionDenied);
    if (!overwrite) raise(errFileExists);
    if (target->isReadOnly()) raise(errPermissionDenied);
  }
  platform::fileSystem().copyFile(from, to, true);
}

void CopyTree(const String& from, const String& to, bool overwrite) {
  FileSystem& fs = platform::fileSystem();
  if (auto target = Entry(to)) {
    if (!target->isFolder()) raise(errFileExists);
  } else {
    fs.makeFolder(to);
  }
  for (const FileEntry& e : fs.search(numbers::BarraInvert(from), kEverything)) {
    if (e.name == u"." || e.name == u"..") continue;
    if (e.isFolder())
      CopyTree(Join(from, e.name), Join(to, e.name), overwrite);
    else
      CopyOne(Join(from, e.name), Join(to, e.name), overwrite);
  }
}

// Whether a folder holds a read-only file anywhere inside.
bool HoldsReadOnly(const String& folder) {
  for (const FileEntry& e : platform::fileSystem().search(numbers::BarraInvert(folder), kEverything)) {
    if (e.name == u"." || e.name == u"..") continue;
    if (e.isFolder() ? HoldsReadOnly(Join(folder, e.name)) : e.isReadOnly()) return true;
  }
  return false;
}

void RemoveTree(const String& folder) {
  FileSystem& fs = platform::fileSystem();
  for (const FileEntry& e : fs.search(numbers::BarraInvert(folder), kEverything)) {
    if (e.name == u"." || e.name == u"..") continue;
    const String path = Join(folder, e.name);
    if (e.isFolder()) {
      RemoveTree(path);
    } else {
      if (e.isReadOnly()) fs.setReadOnly(path, false);
      fs.removeFile(path);
    }
  }
  fs.removeFolder(folder);
}

}  // namespace

bool FileExists(StringView path) {
  auto e = Entry(path);
  return e && !e->isFolder();
}

bool FolderExists(StringView path) {
  auto e = Entry(path);
  return e && e->isFolder();
}

void CopyFile(StringView source, StringView destination, bool overwrite) {
  const bool intoFolder = HasWildcard(Split(source).second) || EndsInSeparator(destination);
  for (const String& from : SourceFiles(source)) CopyOne(from, TargetOf(from, destination, intoFolder), overwrite);
}

void MoveFile(StringView source, StringView destination) {
  const bool intoFolder = HasWildcard(Split(source).second) || EndsInSeparator(destination);
  for (const String& from : SourceFiles(source)) {
    const String to = TargetOf(from, destination, intoFolder);
    if (Entry(to)) raise(errFileExists);
    platform::fileSystem().move(from, to);
  }
}

void DeleteFile(StringView spec, bool force) {
  const std::vector<String> files = SourceFiles(spec);
  FileSystem& fs = platform::fileSystem();
  if (!force)
    for (const String& f : files)
      if (auto e = Entry(f); e && e->isReadOnly()) raise(errPermissionDenied);
  for (const String& f : files) {
    if (auto e = Entry(f); e && e->isReadOnly()) fs.setReadOnly(f, false);
    fs.removeFile(f);
  }
}

void CreateFolder(StringView path) {
  if (Entry(path)) raise(errFileExists);
  platform::fileSystem().makeFolder(path);
}

void CopyFolder(StringView source, StringView destination, bool overwrite) {
  const bool intoFolder = HasWildcard(Split(source).second) || EndsInSeparator(destination);
  for (const String& from : SourceFolders(source)) CopyTree(from, TargetOf(from, destination, intoFolder), overwrite);
}

void MoveFolder(StringView source, StringView destination) {
  const bool intoFolder = HasWildcard(Split(source).second) || EndsInSeparator(destination);
  for (const String& from : SourceFolders(source)) {
    const String to = TargetOf(from, destination, intoFolder);
    if (Entry(to)) raise(errFileExists);
    platform::fileSystem().move(from, to);
  }
}

void DeleteFolder(StringView spec, bool force) {
  const std::vector<String> folders = SourceFolders(spec);
  if (!force)
    for (const String& f : folders)
      if (HoldsReadOnly(f)) raise(errPermissionDenied);
  for (const String& f : folders) RemoveTree(f);
}

String GetDriveName(StringView path) {
  if (path.size() >= 2 && path[1] == u':') return String(path.substr(0, 2));
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    // "\\server\share": up to the separator after the share.
    const size_t server = path.find_first_of(u"\\/", 2);
    if (server == StringView::npos || server == 2) return String();
    const size_t share = path.find_first_of(u"\\/", server + 1);
    if (share == server + 1) return String();
    return String(path.substr(0, share));
  }
  return String();
}

DriveInfo GetDrive(StringView name) {
  if (name.empty()) raise(errInvalidCall);
  std::optional<DriveInfo> d = platform::fileSystem().drive(name);
  if (!d) raise(kDeviceUnavailable);
  return *d;
}

}  // namespace brelmix::files::fso
