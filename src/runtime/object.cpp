// Object's late-bound interface, and calls by name on the object a Value holds.
#include "brelmix/Object.hpp"

#include <atomic>

#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"
#include "runtime/member_dispatch.hpp"

namespace brelmix {

namespace {

// The dispatcher that Invoke and TypeName read. It stays null until setMemberDispatch runs. Until
// then every Invoke raises errNoSuchMember and TypeName answers "Object".
std::atomic<const rt::MemberDispatch*> installed{nullptr};

}  // namespace

void rt::setMemberDispatch(MemberDispatch dispatch) {
  // The dispatch is copied into one function-local static, so the published pointer stays valid
  // after the argument is gone. A later install overwrites this same storage and publishes the
  // same address again.
  static MemberDispatch kept;
  kept = dispatch;
  installed.store(&kept, std::memory_order_release);
}

Object::~Object() = default;

Value Object::Invoke(StringView name, CallKind kind, std::span<Value> args) {
  const rt::MemberDispatch* d = installed.load(std::memory_order_acquire);
  if (!d) {
    Error failure(errNoSuchMember);
    failure.setDetail(u"no member Object." + String(name));
    throw failure;
  }
  return d->invoke(*this, name, kind, args);
}

String Object::TypeName() const {
  const rt::MemberDispatch* d = installed.load(std::memory_order_acquire);
  return d ? d->typeName(*this) : String(u"Object");
}

Value CallByName(const Value& object, StringView name, CallKind kind, std::span<Value> args) {
  // get gives a pointer to the held shared_ptr, or null when the Value holds another kind. A
  // non-object raises errObjectRequired, and an empty reference raises errObjectNotSet.
  const auto* o = object.get<std::shared_ptr<Object>>();
  if (!o) raise(errObjectRequired);
  if (!*o) raise(errObjectNotSet);
  return (*o)->Invoke(name, kind, args);
}

}  // namespace brelmix
