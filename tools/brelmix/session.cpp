#include "session.hpp"

#include <string>
#include <utility>

#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/MessageBox.hpp"
#include "names.hpp"

namespace brelmix::cli {

namespace {

// The classic "Sub or Function not defined".
constexpr int32_t kNotDefined = 35;

String typeNameOf(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty: return u"Empty";
    case ValueKind::Null: return u"Null";
    case ValueKind::Integer: return u"Integer";
    case ValueKind::Long: return u"Long";
    case ValueKind::Double: return u"Double";
    case ValueKind::Currency: return u"Currency";
    case ValueKind::Date: return u"Date";
    case ValueKind::String: return u"String";
    case ValueKind::Boolean: return u"Boolean";
    case ValueKind::Object: break;
  }
  const auto& o = *v.get<std::shared_ptr<Object>>();
  return o ? o->TypeName() : String(u"Nothing");
}

void checkCount(const std::vector<Value>& args, size_t least, size_t most) {
  if (args.size() < least || args.size() > most) raise(errWrongArgumentCount);
}

}  // namespace

String textOf(const Value& v) {
  if (v.isNull()) return u"Null";
  if (v.isObject()) return typeNameOf(v);
  return CStr(v);
}

void Session::bind(StringView name, std::shared_ptr<Object> object) { objects_[foldName(name)] = std::move(object); }

void Session::execute(const Statement& s) {
  at_ = s.at;
  if (s.kind == Statement::Kind::For) return loop(s);
  run(s);
  if (after_) after_();
}

// As the language counts: the counter starts at the first value and goes on by the step
// while it has not passed the last one (limit and step are read once); Integer and Long
// bounds count in Long, any other number in Double. The body may change the counter.
void Session::loop(const Statement& s) {
  auto whole = [](const Value& v) { return v.kind() == ValueKind::Integer || v.kind() == ValueKind::Long; };
  Value first = evaluate(s.value);
  Value last = evaluate(s.limit);
  Value step = evaluate(s.step);
  const bool counted = whole(first) && whole(last) && whole(step);
  const double limit = CDbl(last);
  const double by = CDbl(step);
  Value counter = counted ? Value(CLng(first)) : Value(CDbl(first));
  const String key = foldName(s.target.name);
  while (true) {
    variables_[key] = counter;
    const double now = CDbl(counter);
    if (by >= 0 ? now > limit : now < limit) return;
    if (turnsLeft_ == 0) raise(errInvalidCall, u"El ciclo For dio demasiadas vueltas");
    if (turnsLeft_ != UINT64_MAX) --turnsLeft_;
    for (const Statement& inner : s.body) execute(inner);
    at_ = s.at;
    const Value after = variables_[key];
    if (counted && whole(after)) {
      const int64_t next = static_cast<int64_t>(CLng(after)) + CLng(step);
      if (next > INT32_MAX || next < INT32_MIN) raise(errOverflow);
      counter = Value(static_cast<int32_t>(next));
    } else {
      counter = Value(CDbl(after) + by);
    }
  }
}

void Session::run(const Statement& s) {
  switch (s.kind) {
    case Statement::Kind::For: loop(s); return;
    case Statement::Kind::Evaluate: {
      bool yields = true;
      Value v = s.target.kind == Expr::Kind::Member ? reach(s.target, CallKind::PropertyGet, &yields)
                : s.target.kind == Expr::Kind::Call ? call(s.target, &yields)
                                                     : evaluate(s.target);
      if (yields) out_ << toUtf8(textOf(v)) << '\n';
      out_.flush();
      return;
    }
    case Statement::Kind::Call: call(s.target, nullptr); return;
    case Statement::Kind::Let: assign(s.target, evaluate(s.value), CallKind::PropertyLet); return;
    case Statement::Kind::Set: {
      Value v = evaluate(s.value);
      if (!v.isObject()) raise(errObjectRequired);
      assign(s.target, std::move(v), CallKind::PropertySet);
      return;
    }
  }
}

Value Session::evaluate(const Expr& e) {
  switch (e.kind) {
    case Expr::Kind::Literal: return e.value;
    case Expr::Kind::Name: {
      String key = foldName(e.name);
      if (auto v = variables_.find(key); v != variables_.end()) return v->second;
      if (auto o = objects_.find(key); o != objects_.end()) return Value(o->second);
      // A class name stands for its object; any other name is a variable not yet given a
      // value (Empty), as in the language.
      try {
        return Value(objectOf(e));
      } catch (const Error& failure) {
        if (failure.number() != errCannotCreateObject) throw;
        return Value();
      }
    }
    case Expr::Kind::Member: return reach(e, CallKind::PropertyGet, nullptr);
    case Expr::Kind::Call: return call(e, nullptr);
    case Expr::Kind::Concat: {
      // Null joins as "" unless every part is Null.
      String out;
      bool allNull = true;
      for (const Expr& part : e.arguments) {
        Value v = evaluate(part);
        if (v.isNull()) continue;
        allNull = false;
        out += CStr(v);
      }
      return allNull ? Value(Null) : Value(std::move(out));
    }
  }
  return Value();
}

Value Session::reach(const Expr& e, CallKind kind, bool* yields) {
  std::shared_ptr<Object> object = objectOf(*e.target);
  Value v = object->Invoke(e.name, kind, {});
  if (yields) *yields = automation::returnsValue(*object, e.name, kind);
  return v;
}

Value Session::call(const Expr& e, bool* yields) {
  const Expr& target = *e.target;
  if (target.kind == Expr::Kind::Name) {
    std::vector<Value> args = arguments(e);
    return builtin(e, args);
  }
  if (target.kind != Expr::Kind::Member) raise(kNotDefined, u"Sub o Function no definida");
  std::shared_ptr<Object> object = objectOf(*target.target);
  std::vector<Value> args = arguments(e);
  Value v = object->Invoke(target.name, CallKind::Method, args);
  writeBack(e, args);
  if (yields) *yields = automation::returnsValue(*object, target.name, CallKind::Method);
  return v;
}

Value Session::builtin(const Expr& e, std::vector<Value>& args) {
  const String& name = e.target->name;
  if (sameName(name, u"CreateObject")) {
    checkCount(args, 1, 1);
    return Value(CreateObject(CStr(args[0])));
  }
  if (sameName(name, u"TypeName")) {
    checkCount(args, 1, 1);
    return Value(typeNameOf(args[0]));
  }
  if (sameName(name, u"MsgBox")) {
    checkCount(args, 1, 3);
    int32_t flags = args.size() > 1 ? CLng(args[1]) : 0;
    String title = args.size() > 2 ? CStr(args[2]) : String(u"brelmix");
    return Value(MsgBox(CStr(args[0]), flags, title));
  }
  struct Conversion {
    const char16_t* name;
    Value (*convert)(const Value&);
  };
  static const Conversion conversions[] = {
      {u"CInt", [](const Value& v) { return Value(CInt(v)); }},
      {u"CLng", [](const Value& v) { return Value(CLng(v)); }},
      {u"CDbl", [](const Value& v) { return Value(CDbl(v)); }},
      {u"CCur", [](const Value& v) { return Value(CCur(v)); }},
      {u"CDate", [](const Value& v) { return Value(CDate(v)); }},
      {u"CBool", [](const Value& v) { return Value(CBool(v)); }},
      {u"CStr", [](const Value& v) { return Value(CStr(v)); }},
  };
  for (const auto& c : conversions)
    if (sameName(name, c.name)) {
      checkCount(args, 1, 1);
      return c.convert(args[0]);
    }
  raise(kNotDefined, u"Sub o Function no definida");
}

std::shared_ptr<Object> Session::objectOf(const Expr& e) {
  if (e.kind == Expr::Kind::Name) {
    String key = foldName(e.name);
    if (variables_.find(key) == variables_.end()) {
      auto found = objects_.find(key);
      if (found != objects_.end()) return found->second;
      std::shared_ptr<Object> created = CreateObject(u"Brelmix." + e.name);
      objects_.emplace(key, created);
      return created;
    }
  }
  Value v = evaluate(e);
  const auto* o = v.get<std::shared_ptr<Object>>();
  if (!o) raise(errObjectRequired);
  if (!*o) raise(errObjectNotSet);
  return *o;
}

std::vector<Value> Session::arguments(const Expr& call) {
  std::vector<Value> args;
  args.reserve(call.arguments.size());
  for (const Expr& a : call.arguments) args.push_back(evaluate(a));
  return args;
}

// A variable given as an argument receives what a by-reference parameter left in it.
void Session::writeBack(const Expr& call, const std::vector<Value>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const Expr& a = call.arguments[i];
    if (a.kind != Expr::Kind::Name) continue;
    String key = foldName(a.name);
    if (variables_.count(key) || !objects_.count(key)) variables_[key] = args[i];
  }
}

void Session::assign(const Expr& target, Value v, CallKind kind) {
  if (target.kind == Expr::Kind::Name) {
    variables_[foldName(target.name)] = std::move(v);
    return;
  }
  const Expr& member = target.kind == Expr::Kind::Call ? *target.target : target;
  std::shared_ptr<Object> object = objectOf(*member.target);
  std::vector<Value> args = target.kind == Expr::Kind::Call ? arguments(target) : std::vector<Value>{};
  args.push_back(std::move(v));
  object->Invoke(member.name, kind, args);
}

}  // namespace brelmix::cli
