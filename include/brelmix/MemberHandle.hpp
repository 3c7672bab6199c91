#pragma once
// A member of a registered class found once, for callers that reach the same member again
// and again (a scripting language's methods and properties).
#include <span>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix::automation {

struct ClassInfo;
struct MemberInfo;
struct Callable;

// The member found by its name and way of reaching it when the handle is made, then
// reached without searching for it. A call through the handle does exactly what
// object.Invoke(name, kind, args) does, failures included; an object of any other type
// than the registered class itself (a host object, a class derived from it) is reached by
// the name, through its own Invoke.
class BRELMIX_API MemberHandle {
 public:
  MemberHandle() = default;
  // The member `name` (any case) of the class registered under `progId` (any case). When
  // the class has no such member or way of reaching it, the handle calls by the name (and
  // so fails as Invoke does).
  MemberHandle(StringView progId, StringView name, CallKind kind);

  // Whether the member was found in the class.
  bool found() const { return callable_ != nullptr; }
  Value invoke(Object& object, std::span<Value> args) const;

 private:
  const ClassInfo* class_ = nullptr;
  const MemberInfo* member_ = nullptr;
  const Callable* callable_ = nullptr;
  CallKind kind_ = CallKind::Method;
  String name_;
};

}  // namespace brelmix::automation
