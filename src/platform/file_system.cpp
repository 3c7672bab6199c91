// The file system seam: the native disk by default, Windows paths mapped through the
// configured drive roots.
#include "brelmix/FileSystem.hpp"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "brelmix/Error.hpp"
#include "platform/name_match.hpp"
#include "platform/native_drives.hpp"
#include "platform/native_failure.hpp"
#include "platform/native_file_stream.hpp"
#include "platform/path_mapping.hpp"
#include "runtime/thread_seam.hpp"

namespace brelmix {

FileSystem::~FileSystem() = default;

namespace {

using platform::detail::RaiseErrno;

// C maps to "/" unless BRELMIX_DRIVE_C says otherwise. Each non-empty BRELMIX_DRIVE_<letter> maps
// that letter, so BRELMIX_DRIVE_D=/mnt/d maps D:, and an empty variable is ignored.
NativeFileSystem::Roots RootsFromEnvironment() {
  NativeFileSystem::Roots roots;
  roots.drives[u'C'] = "/";
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string name = std::string("BRELMIX_DRIVE_") + letter;
    if (const char* root = std::getenv(name.c_str()); root && *root) roots.drives[static_cast<char16_t>(letter)] = root;
  }
  if (const char* network = std::getenv("BRELMIX_NETWORK_ROOT"); network && *network) roots.network = network;
  return roots;
}

Date LocalDate(time_t t) {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets below.
  localtime_r(&t, &local);
  return Date::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec);
}

std::string WithoutFinalSeparator(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// The entry of a native path; nullopt when there is none. A link counts as what it points
// to; a link to nothing is a system entry.
std::optional<FileEntry> NativeEntry(const std::string& path, const std::string& name) {
  struct stat st;
  // stat follows a link. When it fails, lstat still finds a dangling link, whose link mode then
  // falls through to the vbSystem branch below.
  if (::stat(path.c_str(), &st) != 0) {
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  }
  FileEntry e;
  e.name = fromUtf8(name);
  if (S_ISDIR(st.st_mode))
    e.attributes |= vbDirectory;
  else if (S_ISREG(st.st_mode))
    e.attributes |= vbArchive;
  else
    e.attributes |= vbSystem;
  // Dot-names are hidden; "." is excluded by the size test and ".." by name.
  if (name.size() > 1 && name[0] == '.' && name != "..") e.attributes |= vbHidden;
  // Read-only is taken from the owner's write bit alone.
  if (!(st.st_mode & S_IWUSR)) e.attributes |= vbReadOnly;
  e.modified = LocalDate(st.st_mtime);
  // Folders, links and other entries report size 0.
  e.size = S_ISREG(st.st_mode) ? static_cast<uint64_t>(st.st_size) : 0;
  return e;
}

// Copies bytes, permissions and times from one open file to another.
void CopyContents(int in, int out, const struct stat& source) {
  // A 64 KiB buffer; reads return 0 at end of file, which ends the loop.
  char buffer[1 << 16];
  while (true) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno);
    }
    if (n == 0) break;
    const char* p = buffer;
    // write may take fewer bytes than asked, so the rest of the chunk is resent until none is
    // left.
    while (n > 0) {
      ssize_t w = ::write(out, p, static_cast<size_t>(n));
      if (w < 0) {
        if (errno == EINTR) continue;
        RaiseErrno(errno);
      }
      p += w;
      n -= w;
    }
  }
  ::fchmod(out, source.st_mode & 07777);
  // Times are set after the last write because writing would change the modification time.
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  ::futimens(out, times);
}

void CopyNative(const std::string& from, const std::string& to, bool replace) {
  struct stat source;
  if (::stat(from.c_str(), &source) != 0) {
    if (errno == ENOENT) raise(errFileNotFound);
    RaiseErrno(errno);
  }
  // Only regular files are copied; folders and special files raise errPathFileAccess.
  if (!S_ISREG(source.st_mode)) raise(errPathFileAccess);
  struct stat target;
  if (::stat(to.c_str(), &target) == 0) {
    if (!replace) raise(errFileExists);
    if (S_ISDIR(target.st_mode)) raise(errPathFileAccess);
    // Copying a file onto itself would empty it.
    if (target.st_dev == source.st_dev && target.st_ino == source.st_ino) raise(errPermissionDenied);
    if (!(target.st_mode & S_IWUSR)) raise(errPermissionDenied);
  }
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) RaiseErrno(errno);
  // Without replace, O_EXCL turns a target created after the check into a failure instead of an
  // overwrite. The 0600 mode is replaced by the source's mode in CopyContents.
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (replace ? 0 : O_EXCL), 0600);
  if (out < 0) {
    const int err = errno;
    ::close(in);
    if (err == ENOENT) raise(errPathNotFound);
    RaiseErrno(err);
  }
  // On any failure both descriptors are closed before the error propagates.
  try {
    CopyContents(in, out, source);
  } catch (...) {
    ::close(in);
    ::close(out);
    throw;
  }
  ::close(in);
  // The target's close result is checked because a write error can first show there.
  if (::close(out) != 0) RaiseErrno(errno);
}

// The names in a folder, "." and ".." left out; a folder that cannot be read fails.
std::vector<std::string> ChildNames(const std::string& folder) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) RaiseErrno(errno);
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(d);
  return names;
}

// Copies a folder with everything in it (for a move across file systems).
void CopyTree(const std::string& from, const std::string& to) {
  struct stat st;
  if (::stat(from.c_str(), &st) != 0) RaiseErrno(errno);
  if (!S_ISDIR(st.st_mode)) {
    CopyNative(from, to, false);
    return;
  }
  if (::mkdir(to.c_str(), st.st_mode & 07777) != 0) RaiseErrno(errno);
  for (const std::string& name : ChildNames(from)) CopyTree(from + "/" + name, to + "/" + name);
}

// lstat means a link is removed itself and never followed into what it points to. A folder's
// contents are removed before the folder itself.
void RemoveTree(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) RaiseErrno(errno);
  if (S_ISDIR(st.st_mode)) {
    for (const std::string& name : ChildNames(path)) RemoveTree(path + "/" + name);
    if (::rmdir(path.c_str()) != 0) RaiseErrno(errno);
  } else if (::unlink(path.c_str()) != 0) {
    RaiseErrno(errno);
  }
}

// Where this library's code was loaded from.
std::string LoadedFrom() {
  Dl_info info{};
  // dladdr on one of this library's own functions names the file it was loaded from; any failure
  // gives an empty folder.
  if (::dladdr(reinterpret_cast<void*>(&LoadedFrom), &info) == 0 || !info.dli_fname) return {};
  char buffer[PATH_MAX];
  if (!::realpath(info.dli_fname, buffer)) return {};
  // realpath resolves links first, so the folder is the real one.
  return platform::detail::SplitLast(buffer).first;
}

}  // namespace

// Roots are read from the environment once, when the object is built.
NativeFileSystem::NativeFileSystem() : roots_(RootsFromEnvironment()) {}
NativeFileSystem::NativeFileSystem(Roots roots) : roots_(std::move(roots)) {}

std::optional<std::string> NativeFileSystem::nativePath(StringView path) {
  std::optional<std::string> mapped = platform::detail::MapWindowsPath(path, roots_);
  // A path that cannot be mapped stays nullopt; only mapped paths get their case resolved.
  if (!mapped) return mapped;
  return platform::detail::ResolveCase(*mapped);
}

std::string NativeFileSystem::requirePath(StringView path) {
  std::optional<std::string> native = nativePath(path);
  if (!native) raise(68);  // device unavailable
  // A mapping that yields an empty path is a bad file name rather than a missing device.
  if (native->empty()) raise(errBadFileName);
  return *native;
}

String NativeFileSystem::windowsPath(std::string_view native) {
  return platform::detail::WindowsFormOf(native, roots_);
}

String NativeFileSystem::libraryFolder() {
  // A configured folder wins; otherwise the load folder is mapped back to Windows form.
  if (!roots_.libraryFolder.empty()) return roots_.libraryFolder;
  const std::string folder = LoadedFrom();
  if (folder.empty()) return {};
  String windows = windowsPath(folder);
  // Only a drive-letter form is accepted, so "D:\LIB" becomes "D:\LIB\" while a form without ':'
  // second gives empty.
  if (windows.size() < 2 || windows[1] != u':') return {};
  if (windows.back() != u'\\') windows += u'\\';
  return windows;
}

// Finds the entries of one folder matching a wildcard. Failures give an empty list, never an
// error.
std::vector<FileEntry> NativeFileSystem::search(StringView pattern, int32_t attributes) {
  std::vector<FileEntry> found;
  std::optional<std::string> mapped = platform::detail::MapWindowsPath(pattern, roots_);
  if (!mapped || mapped->empty()) return found;
  auto [folder, last] = platform::detail::SplitLast(*mapped);
  folder = platform::detail::ResolveCase(folder);
  // A pattern ending in a separator has an empty last part and lists everything.
  const String wanted = last.empty() ? String(u"*") : fromUtf8(last);
  // Only the directory, hidden and system bits of the request matter; with 0 only plain entries
  // match, and vbDirectory also admits folders.
  const int32_t allowed = attributes & (vbDirectory | vbHidden | vbSystem);
  DIR* d = ::opendir(folder.c_str());
  // An unreadable or missing folder gives no entries instead of raising.
  if (!d) return found;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
  ::closedir(d);
  for (const std::string& name : names) {
    const String wide = fromUtf8(name);
    if (!platform::detail::MatchesPattern(wide, wanted)) continue;
    // Joining with "/" alone avoids a doubled separator in the root folder.
    std::optional<FileEntry> e = NativeEntry(folder == "/" ? "/" + name : folder + "/" + name, name);
    if (!e) continue;
    // Every special attribute of the entry must have been asked for.
    if ((e->attributes & (vbDirectory | vbHidden | vbSystem) & ~allowed) != 0) continue;
    found.push_back(std::move(*e));
  }
  // "." sorts first and ".." second, then names are compared by folded characters. A shorter
  // shared prefix comes first, and raw order settles names that fold alike, so the order is total.
  std::sort(found.begin(), found.end(), [](const FileEntry& a, const FileEntry& b) {
    const auto rank = [](const String& n) { return n == u"." ? 0 : n == u".." ? 1 : 2; };
    if (rank(a.name) != rank(b.name)) return rank(a.name) < rank(b.name);
    const size_t n = std::min(a.name.size(), b.name.size());
    for (size_t i = 0; i < n; ++i) {
      const char16_t x = platform::detail::FoldNameChar(a.name[i]);
      const char16_t y = platform::detail::FoldNameChar(b.name[i]);
      if (x != y) return x < y;
    }
    if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
    return a.name < b.name;
  });
  return found;
}

std::optional<FileEntry> NativeFileSystem::entry(StringView path) {
  std::optional<std::string> native = nativePath(path);
  if (!native || native->empty()) return std::nullopt;
  const std::string trimmed = WithoutFinalSeparator(*native);
  // For "/" the last part is empty, so the whole path serves as the name.
  const std::string name = platform::detail::SplitLast(trimmed).second;
  std::optional<FileEntry> e = NativeEntry(trimmed, name.empty() ? trimmed : name);
  // "C:\DATOS\" names a folder only.
  if (e && native->back() == '/' && !e->isFolder()) return std::nullopt;
  return e;
}

void NativeFileSystem::copyFile(StringView from, StringView to, bool replace) {
  CopyNative(requirePath(from), requirePath(to), replace);
}

void NativeFileSystem::move(StringView from, StringView to) {
  // Trailing separators are dropped so that "C:\A\" moves the folder itself.
  const std::string source = WithoutFinalSeparator(requirePath(from));
  const std::string target = WithoutFinalSeparator(requirePath(to));
  struct stat st;
  // The source is looked up first so that a missing source gives errFileNotFound, not an error
  // from the rename.
  if (::lstat(source.c_str(), &st) != 0) {
    if (errno == ENOENT) raise(errFileNotFound);
    RaiseErrno(errno);
  }
  // RENAME_NOREPLACE makes the existence test and the rename one step, so an existing target is
  // never replaced.
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return;
  int err = errno;
  if (err == EINVAL || err == ENOSYS) {
    // A file system without the no-replace rename: test first.
    if (::lstat(target.c_str(), &st) == 0) raise(errFileExists);
    if (::rename(source.c_str(), target.c_str()) == 0) return;
    err = errno;
  }
  // Across file systems the source is removed only after the whole copy has succeeded.
  if (err == EXDEV) {
    CopyTree(source, target);
    RemoveTree(source);
    return;
  }
  // The source exists, so ENOENT here points at the target's path.
  if (err == ENOENT) raise(errPathNotFound);
  RaiseErrno(err);
}

void NativeFileSystem::removeFile(StringView path) {
  const std::string native = requirePath(path);
  struct stat st;
  if (::lstat(native.c_str(), &st) != 0) {
    if (errno == ENOENT) raise(errFileNotFound);
    RaiseErrno(errno);
  }
  // Folders are refused; lstat lets a link be removed without following it.
  if (S_ISDIR(st.st_mode)) raise(errPathFileAccess);
  if (::unlink(native.c_str()) != 0) RaiseErrno(errno);
}

void NativeFileSystem::makeFolder(StringView path) {
  const std::string native = WithoutFinalSeparator(requirePath(path));
  // The requested mode 0777 is reduced by the process umask.
  if (::mkdir(native.c_str(), 0777) == 0) return;
  if (errno == ENOENT) raise(errPathNotFound);
  RaiseErrno(errno);
}

void NativeFileSystem::removeFolder(StringView path) {
  const std::string native = WithoutFinalSeparator(requirePath(path));
  // rmdir removes only an empty folder; a folder with contents fails through RaiseErrno.
  if (::rmdir(native.c_str()) == 0) return;
  if (errno == ENOENT) raise(errPathNotFound);
  RaiseErrno(errno);
}

void NativeFileSystem::setReadOnly(StringView path, bool readOnly) {
  const std::string native = WithoutFinalSeparator(requirePath(path));
  struct stat st;
  if (::stat(native.c_str(), &st) != 0) {
    if (errno == ENOENT) raise(errFileNotFound);
    RaiseErrno(errno);
  }
  // Marking read-only clears all three write bits, while clearing it restores only the owner's:
  // 0664 becomes 0444, and 0444 becomes 0644.
  const mode_t mode = readOnly ? (st.st_mode & ~mode_t(0222)) : (st.st_mode | S_IWUSR);
  if (::chmod(native.c_str(), mode & 07777) != 0) RaiseErrno(errno);
}

std::optional<DriveInfo> NativeFileSystem::drive(StringView name) {
  DriveInfo d;
  std::string root;
  // "\\srv\share" and "//srv/share" are both UNC forms; the reported path always uses backslashes.
  if (name.size() >= 2 && (name[0] == u'\\' || name[0] == u'/') && (name[1] == u'\\' || name[1] == u'/')) {
    d.path = String(name);
    std::replace(d.path.begin(), d.path.end(), u'/', u'\\');
    std::optional<std::string> native = platform::detail::MapWindowsPath(name, roots_);
    if (!native) return std::nullopt;
    root = *native;
  } else if (name.size() >= 2 && name[1] == u':') {
    const char16_t letter = platform::detail::FoldNameChar(name[0]);
    auto it = roots_.drives.find(letter);
    // Letters with no root or an empty root are not drives.
    if (it == roots_.drives.end() || it->second.empty()) return std::nullopt;
    d.letter = String(1, letter);
    d.path = d.letter + u":";
    root = it->second;
  } else {
    return std::nullopt;
  }
  // DescribeDrive fills the rest of d from the native root.
  platform::detail::DescribeDrive(root, d);
  return d;
}

std::unique_ptr<FileStream> NativeFileSystem::open(StringView path, FileOpenMode mode) {
  // Mapping failures raise before the file is opened.
  return platform::detail::OpenNative(requirePath(path), mode);
}

namespace {
using Seam = rt::detail::ThreadSeam<FileSystem, NativeFileSystem>;
}  // namespace

namespace platform {

// Gives the FileSystem the seam holds, with NativeFileSystem as the seam's default type.
FileSystem& fileSystem() { return Seam::current(); }
void setFileSystem(std::shared_ptr<FileSystem> fs) { Seam::install(std::move(fs)); }

}  // namespace platform

}  // namespace brelmix
