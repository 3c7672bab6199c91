// Late-bound calls: finding a member by name in a class's table and reaching it.
#include <typeindex>
#include <typeinfo>

#include "automation/registry.hpp"
#include "binding/class_info.hpp"
#include "binding/convert.hpp"
#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"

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

// Calls a member through a class's table (438 when it has none of that name or kind).
[[gnu::always_inline]] inline Value invoke(Object& self, const ClassInfo* info, StringView name, CallKind kind,
                                           std::span<Value> args) {
  const MemberInfo* m = info ? info->find(name) : nullptr;
  const Callable* c = m ? formFor(*m, kind) : nullptr;
  if (!c) raise(errNoSuchMember);
  if (args.size() < c->required || args.size() > c->params.size()) raise(errWrongArgumentCount);
  return c->thunk(self, *c, args);
}

}  // namespace

bool returnsValue(const Object& object, StringView member, CallKind kind) {
  const ClassInfo* info = classOf(object);
  const MemberInfo* m = info ? info->find(member) : nullptr;
  if (!m) return true;
  const Callable* c = formFor(*m, kind);
  if (!c) return true;
  return kind != CallKind::PropertyLet && kind != CallKind::PropertySet && !c->resultType.empty();
}

}  // namespace brelmix::automation

namespace brelmix {

Value Object::Invoke(StringView name, CallKind kind, std::span<Value> args) {
  return automation::invoke(*this, automation::classOf(*this), name, kind, args);
}

String Object::TypeName() const {
  const automation::ClassInfo* info = automation::classOf(*this);
  return info ? info->name : String(u"Object");
}

Value CallByName(const Value& object, StringView name, CallKind kind, std::span<Value> args) {
  const std::shared_ptr<Object>& o = automation::objectArgument(object);
  if (!o) raise(errObjectNotSet);
  return o->Invoke(name, kind, args);
}

}  // namespace brelmix
