#include "brelmix/SystemFolder.hpp"

#include <cstdlib>

namespace brelmix::platform {

namespace {
std::optional<String>& installedFolder() {
  thread_local std::optional<String> folder;
  return folder;
}
}  // namespace

String windowsDirectory() {
  if (const auto& f = installedFolder()) return *f;
  if (const char* env = std::getenv("WINDIR"); env && *env) return fromUtf8(env);
  return u"C:\\WINDOWS";
}

void setWindowsDirectory(std::optional<String> folder) { installedFolder() = std::move(folder); }

}  // namespace brelmix::platform
