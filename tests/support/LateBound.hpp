#pragma once
// An object created by name on the platform doubles, and its members called by name as a
// late-binding host calls them.
#include <memory>
#include <vector>

#include "brelmix/Automation.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {

class LateBoundTest : public PlatformTest {
 protected:
  explicit LateBoundTest(StringView progId = u"Brelmix.clFunc") : object(CreateObject(progId)) {}

  Value call(StringView member, std::vector<Value> args = {}, CallKind kind = CallKind::Method) {
    return object->Invoke(member, kind, args);
  }

  std::shared_ptr<Object> object;
};

}  // namespace brelmix::test
