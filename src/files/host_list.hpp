#pragma once
// The host's list controls, reached by member name on whatever object the host passes
// (Clear, AddItem, ListCount, Selected, List).
#include <cstdint>
#include <memory>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"

namespace brelmix::files {

class HostList {
 public:
  // Failure 91 (object not set) when the host passed no object.
  explicit HostList(const std::shared_ptr<Object>& list);
  void Clear();
  void AddItem(StringView text);
  int32_t ListCount();
  bool Selected(int32_t index);
  String List(int32_t index);

 private:
  Object& list_;
};

}  // namespace brelmix::files
