// The host built without the Qt windows.
#include "windows.hpp"

namespace brelmix::cli {

std::unique_ptr<HostWindows> startWindows(int&, char**, const Options& options, std::ostream&) {
  if (options.pictures) throw UsageError("--window-pictures: this brelmix was built without the Qt windows");
  return nullptr;
}

void installDocumentWriter(int&, char**) {}

}  // namespace brelmix::cli
