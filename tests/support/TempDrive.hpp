#pragma once
// A temporary folder standing as drive C: for one test (the library itself installed in
// C:\Brelmix\), removed with everything in it afterwards. Files are read and written here
// as raw bytes, to check what the library wrote byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "brelmix/FileSystem.hpp"

namespace brelmix::test {

class TempDrive {
 public:
  TempDrive() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brelmix-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    root = pattern;
    NativeFileSystem::Roots roots;
    roots.drives[u'C'] = root;
    roots.network = root + "/red";
    roots.libraryFolder = u"C:\\Brelmix\\";
    fs = std::make_shared<NativeFileSystem>(roots);
    platform::setFileSystem(fs);
  }
  ~TempDrive() {
    platform::setFileSystem(nullptr);
    std::error_code ignored;
    // Read-only entries would stop the removal.
    for (auto& e : std::filesystem::recursive_directory_iterator(root, ignored))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                   ignored);
    std::filesystem::remove_all(root, ignored);
  }
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  // The native path of a path relative to the drive ("datos/a.txt").
  std::string path(const std::string& relative) const { return root + "/" + relative; }
  void write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
    std::ofstream(path(relative), std::ios::binary) << bytes;
  }
  std::string read(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& relative) const { return std::filesystem::exists(path(relative)); }
  void folder(const std::string& relative) const { std::filesystem::create_directories(path(relative)); }

  std::string root;
  std::shared_ptr<NativeFileSystem> fs;
};

}  // namespace brelmix::test
