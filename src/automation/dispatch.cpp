// Late-bound calls: finding a member by name in a class's table and reaching it, each
// time or once through a MemberHandle.
#include <algorithm>
#include <new>
#include <typeindex>
#include <typeinfo>

#include "automation/registry.hpp"
#include "binding/class_info.hpp"
#include "binding/convert.hpp"
#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/MemberHandle.hpp"
#include "runtime/member_dispatch.hpp"

namespace brelmix::automation {

namespace {

// The form a kind of call reaches: methods and readable properties answer both a call and
// a read, as hosts read either with or without parentheses.
const Callable* formFor(const MemberInfo& m, CallKind kind) {
  switch (kind) {
    case CallKind::Method: return m.method ? &m.method : m.get ? &m.get : nullptr;
    case CallKind::PropertyGet: return m.get ? &m.get : m.method ? &m.method : nullptr;
    case CallKind::PropertyLet: return m.let ? &m.let : nullptr;
    case CallKind::PropertySet: return m.set ? &m.set : nullptr;
  }
  return nullptr;
}

// A failure of the call itself, naming the class and member as registered ("clFunc",
// "ValueToDouble"), or as called when the class has no such member.
[[noreturn]] void fail(int32_t number, CallFailure::Fault fault, const ClassInfo* info, const MemberInfo* m,
                       StringView name, size_t least = 0, size_t most = 0, size_t given = 0) {
  Error failure(number);
  CallFailure& call = failure.call();
  call.fault = fault;
  call.className = info ? info->name : String(u"Object");
  call.member = m ? m->name : String(name);
  call.least = least;
  call.most = most;
  call.given = given;
  throw failure;
}

// Calls a form of a member found in a class's table (438 when there is none of that name
// or kind).
[[gnu::always_inline]] inline Value reach(Object& self, const ClassInfo* info, const MemberInfo* m, const Callable* c,
                                          StringView name, CallKind kind, std::span<Value> args) {
  const bool assigning = kind == CallKind::PropertyLet || kind == CallKind::PropertySet;
  if (!c)
    fail(errNoSuchMember, assigning ? CallFailure::Fault::NoMemberToAssign : CallFailure::Fault::NoMember, info, m,
         name);
  if (args.size() < c->required || args.size() > c->params.size()) {
    // The value a property assignment carries is not one of the arguments a caller counts.
    const size_t assigned = assigning ? 1 : 0;
    fail(errWrongArgumentCount, CallFailure::Fault::ArgumentCount, info, m, name,
         c->required - std::min(c->required, assigned), c->params.size() - assigned,
         args.size() - std::min(args.size(), assigned));
  }
  try {
    return c->thunk(self, *c, args);
  } catch (Error& failure) {
    // An argument that did not convert: name the member it was given to.
    CallFailure& call = failure.call();
    if (call.fault == CallFailure::Fault::Argument && call.member.empty()) {
      call.className = info ? info->name : String(u"Object");
      call.member = m ? m->name : String(name);
    }
    throw;
  } catch (const std::bad_alloc&) {
    // Out of memory is the runtime's failure 7, as any other failure of a member.
    fail(errOutOfMemory, CallFailure::Fault::OutOfMemory, info, m, name);
  }
}

// Calls a member through a class's table, found by its name.
[[gnu::always_inline]] inline Value invoke(Object& self, const ClassInfo* info, StringView name, CallKind kind,
                                           std::span<Value> args) {
  const MemberInfo* m = info ? info->find(name) : nullptr;
  return reach(self, info, m, m ? formFor(*m, kind) : nullptr, name, kind, args);
}

}  // namespace

bool returnsValue(const Object& object, StringView member, CallKind kind) {
  const ClassInfo* info = classOf(object);
  const MemberInfo* m = info ? info->find(member) : nullptr;
  if (!m) return true;
  const Callable* c = formFor(*m, kind);
  if (!c) return true;
  return kind != CallKind::PropertyLet && kind != CallKind::PropertySet && c->result.has_value();
}

MemberHandle::MemberHandle(StringView progId, StringView name, CallKind kind) : kind_(kind), name_(name) {
  class_ = findProgId(progId);
  member_ = class_ ? class_->find(name) : nullptr;
  callable_ = member_ ? formFor(*member_, kind) : nullptr;
}

Value MemberHandle::invoke(Object& object, std::span<Value> args) const {
  // Only the registered class itself: a derived one may answer by its own Invoke.
  if (callable_ && typeid(object) == class_->type) return reach(object, class_, member_, callable_, name_, kind_, args);
  return object.Invoke(name_, kind_, args);
}

Value convertArgument(const Value& argument, ParamKind kind) { return convertValue(argument, kind); }

}  // namespace brelmix::automation

namespace brelmix {

namespace {

Value invokeRegistered(Object& self, StringView name, CallKind kind, std::span<Value> args) {
  return automation::invoke(self, automation::classOf(self), name, kind, args);
}

String registeredName(const Object& self) {
  const automation::ClassInfo* info = automation::classOf(self);
  return info ? info->name : String(u"Object");
}

}  // namespace

// Objects reach their class's member table from the moment the library is loaded. A
// static build keeps this file through the link option its package adds (the symbol).
extern "C" const bool brelmix_member_dispatch = (rt::setMemberDispatch({&invokeRegistered, &registeredName}), true);

}  // namespace brelmix
