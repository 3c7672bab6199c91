#pragma once
// A real system locale whose decimal symbol is the comma (es_CO.UTF-8), for tests that
// check the library does not depend on the C library's locale and reads the process
// locale correctly. When the system has none installed, one is compiled with localedef
// into a temporary folder that LOCPATH then points to.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace brelmix::test {

// Makes "es_CO.UTF-8" loadable by setlocale/newlocale; false when it cannot be had.
inline bool commaLocaleAvailable() {
  static const bool available = [] {
    if (locale_t probe = newlocale(LC_ALL_MASK, "es_CO.UTF-8", static_cast<locale_t>(nullptr))) {
      freelocale(probe);
      return true;
    }
    // The compiled locale lives as long as the test program.
    static const struct Folder {
      std::filesystem::path path =
          std::filesystem::temp_directory_path() / ("brelmix-locales-" + std::to_string(getpid()));
      Folder() { std::filesystem::create_directories(path); }
      ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
      }
    } folder;
    const std::filesystem::path& dir = folder.path;
    const std::string command = "localedef -i es_CO -f UTF-8 '" + (dir / "es_CO.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    setenv("LOCPATH", dir.c_str(), 1);
    locale_t probe = newlocale(LC_ALL_MASK, "es_CO.UTF-8", static_cast<locale_t>(nullptr));
    if (probe == static_cast<locale_t>(nullptr)) return false;
    freelocale(probe);
    return true;
  }();
  return available;
}

}  // namespace brelmix::test
