#pragma once
// The disk a fuzzed script may touch: drive C: and the network root lie in one temporary
// folder made for the process, and any path that would reach outside it (a native
// absolute path, "..") is refused as a path/file access failure (75), so no input can
// read, change or delete a file of the machine. Programs are never started: a start is
// answered with a task id and nothing runs.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/ProgramStart.hpp"

namespace brelmix::fuzz {

class ConfinedFileSystem final : public FileSystem {
 public:
  ConfinedFileSystem() : native_(roots()) {}

  std::optional<std::string> nativePath(StringView path) override {
    auto p = native_.nativePath(path);
    if (p && !inside(*p)) return std::nullopt;
    return p;
  }
  String windowsPath(std::string_view native) override { return native_.windowsPath(native); }
  String libraryFolder() override { return native_.libraryFolder(); }
  std::vector<FileEntry> search(StringView pattern, int32_t attributes) override {
    check(pattern);
    return native_.search(pattern, attributes);
  }
  std::optional<FileEntry> entry(StringView path) override {
    check(path);
    return native_.entry(path);
  }
  void copyFile(StringView from, StringView to, bool replace) override {
    check(from);
    check(to);
    native_.copyFile(from, to, replace);
  }
  void move(StringView from, StringView to) override {
    check(from);
    check(to);
    native_.move(from, to);
  }
  void removeFile(StringView path) override { native_.removeFile(check(path)); }
  void makeFolder(StringView path) override { native_.makeFolder(check(path)); }
  void removeFolder(StringView path) override { native_.removeFolder(check(path)); }
  void setReadOnly(StringView path, bool readOnly) override { native_.setReadOnly(check(path), readOnly); }
  std::optional<DriveInfo> drive(StringView name) override { return native_.drive(name); }
  std::unique_ptr<FileStream> open(StringView path, FileOpenMode mode) override {
    return native_.open(check(path), mode);
  }

 private:
  static const std::string& root() {
    static const std::string folder = [] {
      std::string pattern = (std::filesystem::temp_directory_path() / "brelmix-fuzz-XXXXXX").string();
      if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
      return std::filesystem::weakly_canonical(pattern).string();
    }();
    return folder;
  }
  static NativeFileSystem::Roots roots() {
    NativeFileSystem::Roots r;
    r.drives[u'C'] = root();
    r.network = root() + "/red";
    r.libraryFolder = u"C:\\Brelmix\\";
    return r;
  }
  static bool inside(const std::string& native) {
    const std::string p = std::filesystem::weakly_canonical(native).string();
    return p == root() || p.rfind(root() + "/", 0) == 0;
  }
  StringView check(StringView path) {
    // A pattern's wildcards stay in its last part, which cannot leave the folder.
    auto p = native_.nativePath(path);
    if (p && !inside(*p)) raise(errPathFileAccess);
    return path;
  }

  NativeFileSystem native_;
};

class NoProgramStart final : public ProgramStart {
 public:
  int64_t start(const ProgramRun&) override { return ++started_; }

 private:
  int64_t started_ = 0;
};

// Installs both for this thread.
inline void confineDisk() {
  static const auto fs = std::make_shared<ConfinedFileSystem>();
  static const auto start = std::make_shared<NoProgramStart>();
  platform::setFileSystem(fs);
  platform::setProgramStart(start);
}

}  // namespace brelmix::fuzz
