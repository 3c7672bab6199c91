#include "windows/disk_paths.hpp"

#include <filesystem>
#include <system_error>

namespace brelmix::windows {

namespace {

std::filesystem::path onDisk(StringView path) {
  std::string native = toUtf8(NativePath(path));
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  return std::filesystem::path(native);
}

}  // namespace

String NativePath(StringView path) {
  String native(path);
  for (char16_t& c : native)
    if (c == u'\\') c = u'/';
  return native;
}

bool IsOrdinaryFile(StringView path) {
  if (path.empty()) return false;
  const std::filesystem::path p = onDisk(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) return false;
  const std::string name = p.filename().string();
  return !name.empty() && name.front() != '.';
}

bool PathExists(StringView path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::exists(onDisk(path), ec);
}

}  // namespace brelmix::windows
