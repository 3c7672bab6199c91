#pragma once
// The platform doubles plus recording displays, and what a test reads back from them.
#include <memory>

#include "frame/module_state.hpp"
#include "tests/support/Platform.hpp"
#include "tests/windows/RecordingDisplays.hpp"

namespace brelmix::test {

class WindowsTest : public PlatformTest {
 protected:
  WindowsTest() : displays(std::make_shared<RecordingDisplays>()) { platform::setDisplays(displays); }
  ~WindowsTest() override { platform::setDisplays(nullptr); }

  std::vector<std::string>& calls() { return displays->log.calls; }
  // The calls recorded from `from` on.
  std::vector<std::string> callsSince(size_t from) {
    return {calls().begin() + static_cast<std::ptrdiff_t>(from), calls().end()};
  }
  String moduleLabel() const { return detail::mdTool().gNomModulo; }

  std::shared_ptr<RecordingDisplays> displays;
};

}  // namespace brelmix::test
