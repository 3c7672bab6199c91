#pragma once
// How Object's default Invoke and TypeName reach the registered classes' member tables.
// The tables are the automation layer's, above this one: it installs the two functions
// when the library loads, and until then an object answers as one of no registered class.
#include <span>

#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::rt {

struct MemberDispatch {
  Value (*invoke)(Object& self, StringView name, CallKind kind, std::span<Value> args);
  String (*typeName)(const Object& self);
};

void setMemberDispatch(MemberDispatch dispatch);

}  // namespace brelmix::rt
