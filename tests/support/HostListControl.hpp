#pragma once
// A host's list control as the library reaches it, by member name: Clear, AddItem,
// ListCount, Selected(i), List(i). Any other member is failure 438, as a host object
// answers.
#include <span>
#include <vector>

#include "brelmix/Error.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::test {

class HostListControl : public Object {
 public:
  Value Invoke(StringView name, CallKind, std::span<Value> args) override {
    calls.emplace_back(name);
    if (name == u"Clear") {
      items.clear();
      selected.clear();
      return {};
    }
    if (name == u"AddItem") {
      items.push_back(CStr(args[0]));
      selected.push_back(false);
      return {};
    }
    if (name == u"ListCount") return Value(static_cast<int32_t>(items.size()));
    if (name == u"Selected") return Value(static_cast<bool>(selected.at(static_cast<size_t>(CLng(args[0])))));
    if (name == u"List") return Value(items.at(static_cast<size_t>(CLng(args[0]))));
    raise(errNoSuchMember);
  }

  std::vector<String> items;
  std::vector<bool> selected;
  std::vector<String> calls;
};

}  // namespace brelmix::test
