#pragma once
// The member table of one registered class: each member's ways of being reached (method,
// property get, let, set), their parameters, and a hashed index of the upper-case names.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/MemberDoc.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::automation {

// A parameter as registered: its name, kind (kindName gives its name in signatures),
// whether it is optional or by reference, and its default.
using ParamInfo = Parameter;

struct Callable;
// Converts the arguments, calls the C++ member and converts its result.
using Thunk = Value (*)(Object& self, const Callable& callable, std::span<Value> args);
// The part of a composed object that declares a member (clFunc is made of parts that are
// not objects themselves), reached from the object by a cast its composition defines.
using PartOf = void* (*)(Object& self);

// One way of reaching a member: the C++ member function behind it and its parameters.
struct Callable {
  Thunk thunk = nullptr;
  // The C++ member function pointer, stored as bytes and read back by the thunk that was
  // instantiated for its exact type.
  alignas(std::max_align_t) unsigned char function[2 * sizeof(void*)] = {};
  PartOf part = nullptr;            // for a member of a part; nullptr when the object declares it
  std::vector<ParamInfo> params;    // for PropertyLet/Set the value assigned is the last one
  size_t required = 0;              // parameters before the first optional one
  std::optional<ParamKind> result;  // none for a Sub and a property assignment

  explicit operator bool() const { return thunk != nullptr; }
};

struct MemberInfo {
  String name;  // as registered
  String key;   // upper-case
  uint64_t hash = 0;
  Callable method, get, let, set;
};

struct ClassInfo {
  String name;
  String progId;
  String progKey;  // upper-case
  std::type_index type;
  std::shared_ptr<Object> (*create)() = nullptr;  // nullptr when not creatable
  bool (*isInstance)(const Object&) = nullptr;
  std::vector<MemberInfo> members;
  std::vector<int32_t> slots;                  // open-addressing index into members, -1 free
  std::unordered_map<String, MemberDoc> docs;  // by upper-case member name

  explicit ClassInfo(std::type_index t) : type(t) {}
  const MemberInfo* find(StringView name) const;
  // Adds a member's form, merging with a member of the same name; a second form of the
  // same kind is a registration mistake (std::logic_error).
  MemberInfo& member(StringView name);
  void buildIndex();
};

// Names compared without regard to case: the hash of the upper-cased text, and equality of
// a name with an upper-case key, both without allocating.
uint64_t nameHash(StringView name);
bool sameName(StringView name, StringView key);
String upperName(StringView name);

}  // namespace brelmix::automation
