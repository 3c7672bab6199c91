/*
 * Runs parsed statements in two stages: check walks the statement tree to apply Option Explicit,
 * and execute runs it against the session's state. Variables live in variables_, objects that are
 * bound or created from class names live in objects_, and both are keyed by the folded name. Names
 * that Dim declares during checking go into declared_ and are also pushed onto newlyDeclared_, so
 * a CheckMark can undo a refused check. Expressions are evaluated recursively, and each name is
 * looked up as a variable first, then as a bound object, then as a built-in, and last as a class.
 * Every loop turn draws on the shared turnsLeft_ count.
 */
#include "session.hpp"

#include <new>
#include <string>
#include <utility>

#include "brelmix/Automation.hpp"
#include "brelmix/Dictionary.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"
#include "functions.hpp"
#include "names.hpp"

namespace brelmix::cli {

namespace {

// The largest array Dim makes (its upper bound plus one items).
constexpr int32_t kMaxArrayItems = 1 << 20;

// Always throws: the runtime failure of that number, carrying the given detail text.
[[noreturn]] void fail(int32_t number, String detail) {
  Error failure(number);
  failure.setDetail(std::move(detail));
  throw failure;
}

// A failure of a host object's member (a recordset's) says which member, as the library's
// own classes do.
Value invoke(Object& object, StringView name, CallKind kind, std::span<Value> args) {
  // The detail is added only when the failure has none and is a missing member; the same failure
  // object is then rethrown.
  try {
    return object.Invoke(name, kind, args);
  } catch (Error& failure) {
    if (failure.detail().empty() && failure.number() == errNoSuchMember)
      failure.setDetail(u"no member " + object.TypeName() + u"." + String(name));
    throw;
  }
}

// Whether a class of that name can be created ("clFunc" is "Brelmix.clFunc").
bool isClassName(StringView name) {
  // Built once, on the first call, from the classes registered at that time; names are folded so
  // that lookups match however the script spells them.
  static const std::set<String> names = [] {
    std::set<String> out;
    for (const auto& c : automation::registeredClasses()) out.insert(foldName(c.name));
    return out;
  }();
  return names.count(foldName(name)) != 0;
}

// The type is compared against upper-case scalar names, and declare passes it through foldName
// first; any other non-empty name, such as a class name, counts as an object type.
bool isObjectType(const String& type) {
  static const char16_t* const scalars[] = {u"INTEGER", u"LONG",   u"DOUBLE",  u"SINGLE", u"CURRENCY",
                                            u"DATE",    u"STRING", u"BOOLEAN", u"BYTE",   u"VARIANT"};
  if (type.empty()) return false;
  for (const char16_t* s : scalars)
    if (type == s) return false;
  return true;
}

// The value a declared variable starts with.
Value initialValue(const String& type) {
  // A Byte is held in a 16-bit integer; converted keeps it within 0 to 255.
  if (type == u"INTEGER" || type == u"BYTE") return Value(int16_t{0});
  if (type == u"LONG") return Value(int32_t{0});
  if (type == u"DOUBLE" || type == u"SINGLE") return Value(0.0);
  if (type == u"CURRENCY") return Value(Currency());
  if (type == u"DATE") return Value(Date());
  if (type == u"STRING") return Value(String());
  if (type == u"BOOLEAN") return Value(false);
  if (isObjectType(type)) return Value(std::shared_ptr<Object>());
  return Value();
}

// A value converted to a declared variable's type, as assigning it converts it.
Value converted(const String& type, Value v) {
  // An empty type belongs to an array variable or an untyped one (declare and writeBack store
  // u""), so the value is kept as it is.
  if (type.empty() || type == u"VARIANT") return v;
  if (isObjectType(type)) {
    if (!v.isObject()) raise(errTypeMismatch);
    return v;
  }
  if (v.isObject()) raise(errTypeMismatch);
  if (type == u"INTEGER") return Value(CInt(v));
  // For example, 300 passes CInt as 300 and then fails here with Overflow, not with a wrapped
  // value.
  if (type == u"BYTE") {
    const int16_t b = CInt(v);
    if (b < 0 || b > 255) raise(errOverflow);
    return Value(b);
  }
  if (type == u"LONG") return Value(CLng(v));
  if (type == u"DOUBLE" || type == u"SINGLE") return Value(CDbl(v));
  if (type == u"CURRENCY") return Value(CCur(v));
  if (type == u"DATE") return Value(CDate(v));
  if (type == u"STRING") return Value(CStr(v));
  if (type == u"BOOLEAN") return Value(CBool(v));
  return v;
}

// Called only for the six comparison operators; Equal is the default.
lang::Comparison comparisonOf(Operator op) {
  switch (op) {
    case Operator::NotEqual: return lang::Comparison::NotEqual;
    case Operator::Less: return lang::Comparison::Less;
    case Operator::Greater: return lang::Comparison::Greater;
    case Operator::LessEqual: return lang::Comparison::LessEqual;
    case Operator::GreaterEqual: return lang::Comparison::GreaterEqual;
    default: return lang::Comparison::Equal;
  }
}

// Null when the value is not an object or holds an object other than a ValueArray.
const ValueArray* arrayIn(const Value& v) {
  const auto* o = v.get<std::shared_ptr<Object>>();
  return o ? dynamic_cast<const ValueArray*>(o->get()) : nullptr;
}

}  // namespace

// This text is what an Evaluate statement and Debug.Print write.
String textOf(const Value& v) {
  if (v.isNull()) return u"Null";
  if (v.isObject()) return lang::TypeName(v);
  return CStr(v);
}

// Binding the same name again replaces the earlier object.
void Session::bind(StringView name, std::shared_ptr<Object> object) { objects_[foldName(name)] = std::move(object); }

// ---- Reading before running -------------------------------------------------------

void Session::check(const std::vector<Statement>& statements) {
  // Applied only when every name is allowed: a failed check leaves the session as it was.
  const CheckMark mark = checkMark();
  // A failure of any kind, including running out of memory, rolls the session back.
  try {
    checkBody(statements);
  } catch (...) {
    rollBack(mark);
    throw;
  }
}

// Nothing is rolled back here; runSources takes its own mark and rolls back the whole source
// itself.
void Session::check(const Statement& statement) { checkBody(std::span<const Statement>(&statement, 1)); }

// The mark records whether Option Explicit was on and how many names had been declared by then.
Session::CheckMark Session::checkMark() const { return {explicit_, newlyDeclared_.size()}; }

// Only names declared after the mark are removed, newest first. checkBody pushes a name only when
// it was not already declared, so a name declared before the mark survives.
void Session::rollBack(CheckMark mark) {
  explicit_ = mark.wasExplicit;
  while (newlyDeclared_.size() > mark.declared) {
    declared_.erase(newlyDeclared_.back());
    newlyDeclared_.pop_back();
  }
}

// Statements are walked in text order, not in run order: Option Explicit affects only the names
// after it, and a Dim inside a block declares its names for everything that follows, whether or
// not the block ever runs.
void Session::checkBody(std::span<const Statement> body) {
  for (const Statement& s : body) {
    switch (s.kind) {
      case Statement::Kind::OptionExplicit: explicit_ = true; break;
      case Statement::Kind::Dim:
        for (const Declaration& d : s.declarations) {
          // The bound is checked before the name is declared, so under Option Explicit "Dim a(a)"
          // is refused when a is new.
          if (d.upperBound) checkExpr(*d.upperBound);
          if (String key = foldName(d.name); !declared_.count(key)) {
            declared_.insert(key);
            newlyDeclared_.push_back(std::move(key));
          }
        }
        break;
      case Statement::Kind::For:
        // The counter of a For is checked like any other name.
        checkExpr(s.target);
        checkExpr(s.value);
        checkExpr(s.limit);
        checkExpr(s.step);
        checkBody(s.body);
        break;
      case Statement::Kind::ForEach:
      case Statement::Kind::Do:
        if (s.kind == Statement::Kind::ForEach) checkExpr(s.target);
        // A Do with no test has no condition to check.
        if (s.kind == Statement::Kind::ForEach || s.test != Statement::Test::None) checkExpr(s.value);
        checkBody(s.body);
        break;
      case Statement::Kind::If:
        for (const Branch& b : s.branches) {
          checkExpr(b.condition);
          checkBody(b.body);
        }
        // s.body is the part that runs when no branch holds, as run shows.
        checkBody(s.body);
        break;
      case Statement::Kind::Let:
      case Statement::Kind::Set:
        checkExpr(s.target);
        checkExpr(s.value);
        break;
      case Statement::Kind::Evaluate:
      case Statement::Kind::Call: checkExpr(s.target); break;
      case Statement::Kind::ExitFor:
      case Statement::Kind::ExitDo: break;
    }
  }
}

void Session::checkExpr(const Expr& e) {
  switch (e.kind) {
    case Expr::Kind::Literal: return;
    // A bare name is checked as not called, so only built-ins that callableBare allows pass
    // without parentheses.
    case Expr::Kind::Name: checkName(e.name, e.at, false); return;
    case Expr::Kind::Member:
      // Debug.Print stands by itself.
      if (!(e.target->kind == Expr::Kind::Name && sameName(e.target->name, u"Debug") && sameName(e.name, u"Print")))
        checkExpr(*e.target);
      return;
    case Expr::Kind::Call:
      // A called name may also be a built-in function.
      if (e.target->kind == Expr::Kind::Name)
        checkName(e.target->name, e.target->at, true);
      else
        checkExpr(*e.target);
      for (const Expr& a : e.arguments) checkExpr(a);
      return;
    case Expr::Kind::Concat:
    case Expr::Kind::Unary:
    case Expr::Kind::Binary:
      for (const Expr& a : e.arguments) checkExpr(a);
      return;
  }
}

void Session::checkName(const String& name, Position at, bool called) {
  // Before Option Explicit, every name is allowed.
  if (!explicit_) return;
  const String key = foldName(name);
  if (declared_.count(key) || objects_.count(key) || isClassName(name)) return;
  // Declared names, bound objects and class names pass first; a built-in passes when called or
  // when callableBare allows it bare.
  if (const Builtin* f = findBuiltin(name); f && (called || callableBare(*f))) return;
  throw UndefinedVariable(at, toUtf8(name));
}

// ---- Statements -----------------------------------------------------------------

void Session::execute(const Statement& s) {
  // The position is recorded before running, so a failure inside the statement reports it (runner
  // reads it through position()).
  at_ = s.at;
  try {
    run(s);
  } catch (const std::bad_alloc&) {
    // Out of memory, wherever in the statement, is the runtime's failure 7.
    raise(errOutOfMemory);
  }
  // The after_ hook runs after each simple statement. A block statement skips it because its inner
  // statements go through execute and trigger it themselves.
  if (after_ && s.kind != Statement::Kind::For && s.kind != Statement::Kind::ForEach && s.kind != Statement::Kind::Do &&
      s.kind != Statement::Kind::If)
    after_();
}

// The statements of a block, up to an Exit that leaves it.
void Session::runBody(const std::vector<Statement>& body) {
  // The loop that owns the Exit clears leaving_; any other Exit is left set so that it passes up
  // to the enclosing loop.
  for (const Statement& inner : body) {
    execute(inner);
    if (leaving_ != Leaving::None) return;
  }
}

// The count is shared by all loops of the session and is used up by every turn of any of them;
// UINT64_MAX means no limit, and zero raises errInvalidCall.
void Session::countTurn(const char16_t* loop) {
  if (turnsLeft_ == 0) raise(errInvalidCall, u"El ciclo " + String(loop) + u" dio demasiadas vueltas");
  if (turnsLeft_ != UINT64_MAX) --turnsLeft_;
}

// A condition of If and Do: Null counts as False.
bool Session::condition(const Expr& e) {
  const Value v = evaluate(e);
  // Null counts as False here, before CBool sees it.
  return !v.isNull() && CBool(v);
}

// As the language counts: the counter starts at the first value and goes on by the step
// while it has not passed the last one (limit and step are read once); Integer and Long
// bounds count in Long, any other number in Double. The body may change the counter.
void Session::loop(const Statement& s) {
  // For example, For i = 1 To 3 has all bounds whole, so it counts a Long from 1. For x = 0 To 1
  // Step 0.5 counts a Double because the step is not whole.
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
    // The counter goes through assignVariable so that a declared type converts it; the test then
    // reads the converted value back.
    assignVariable(key, counter, CallKind::PropertyLet);
    const double now = CDbl(variables_[key].value);
    // A step of 0 is tested as counting up, so with the counter at or below the limit only Exit or
    // countTurn ends the loop.
    if (by >= 0 ? now > limit : now < limit) return;
    countTurn(u"For");
    runBody(s.body);
    // Restored after the body, so that a failure in the counter step points at the For.
    at_ = s.at;
    // Exit For ends only this loop; an Exit Do keeps leaving_ set and goes on out.
    if (leaving_ == Leaving::For) {
      leaving_ = Leaving::None;
      return;
    }
    if (leaving_ != Leaving::None) return;
    // Read back after the body, because the body may have changed the counter.
    const Value after = variables_[key].value;
    if (counted && whole(after)) {
      // Summed in 64 bits so that going past a Long raises Overflow: a counter of 2147483647 with
      // Step 1 gives 2147483648, which is greater than INT32_MAX.
      const int64_t next = static_cast<int64_t>(CLng(after)) + CLng(step);
      if (next > INT32_MAX || next < INT32_MIN) raise(errOverflow);
      counter = Value(static_cast<int32_t>(next));
    } else {
      counter = Value(CDbl(after) + by);
    }
  }
}

// For Each over a dictionary walks its keys, over an array its items; both as they were
// when the loop began.
void Session::forEach(const Statement& s) {
  // The items are copied before the first turn, so changes the body makes to the collection do not
  // change the walk.
  const Value collection = evaluate(s.value);
  const auto* o = collection.get<std::shared_ptr<Object>>();
  // A value that is not an object is Object required; an object reference that is Nothing is
  // Object not set.
  if (!o) fail(errObjectRequired, u"For Each needs a dictionary or an array, not " + lang::TypeName(collection));
  if (!*o) raise(errObjectNotSet);
  std::vector<Value> items;
  if (const auto* array = dynamic_cast<const ValueArray*>(o->get())) {
    items = array->items();
  } else if (const auto* dictionary = dynamic_cast<const Dictionary*>(o->get())) {
    for (const auto& entry : dictionary->entries()) items.push_back(entry.first);
  } else {
    // Any other object is refused as a missing member.
    fail(errNoSuchMember, u"For Each needs a dictionary or an array, not " + (*o)->TypeName());
  }
  const String key = foldName(s.target.name);
  for (Value& item : items) {
    countTurn(u"For Each");
    at_ = s.at;
    // An object item is assigned as Set would assign it, so that an object-typed loop variable
    // accepts it.
    const CallKind kind = item.isObject() ? CallKind::PropertySet : CallKind::PropertyLet;
    assignVariable(key, std::move(item), kind);
    runBody(s.body);
    if (leaving_ == Leaving::For) {
      leaving_ = Leaving::None;
      return;
    }
    if (leaving_ != Leaving::None) return;
  }
}

void Session::doLoop(const Statement& s) {
  using T = Statement::Test;
  while (true) {
    at_ = s.at;
    // The Before tests are read before each turn. With no test at all, only Exit Do or countTurn
    // ends the loop.
    if (s.test == T::WhileBefore && !condition(s.value)) return;
    if (s.test == T::UntilBefore && condition(s.value)) return;
    countTurn(u"Do");
    runBody(s.body);
    if (leaving_ == Leaving::Do) {
      leaving_ = Leaving::None;
      return;
    }
    if (leaving_ != Leaving::None) return;
    at_ = s.at;
    if (s.test == T::WhileAfter && !condition(s.value)) return;
    if (s.test == T::UntilAfter && condition(s.value)) return;
  }
}

void Session::declare(const Statement& s) {
  for (const Declaration& d : s.declarations) {
    const String key = foldName(d.name);
    const String type = foldName(d.type);
    // A Dim of an existing name replaces the variable with a fresh value.
    if (d.upperBound) {
      const int32_t upper = CLng(evaluate(*d.upperBound));
      // The bound ranges from -1, which gives an empty array, up to kMaxArrayItems - 1. For
      // example, Dim a(9) makes 10 items.
      if (upper < -1 || upper >= kMaxArrayItems) fail(errSubscript, u"array bound " + fromUtf8(std::to_string(upper)));
      std::vector<Value> items(static_cast<size_t>(upper + 1), initialValue(type));
      // An array variable has no type of its own; each item starts with the initial value of the
      // declared type.
      variables_[key] = Variable{Value(std::shared_ptr<Object>(std::make_shared<ValueArray>(std::move(items)))), u""};
    } else {
      variables_[key] = Variable{initialValue(type), type};
    }
  }
}

void Session::run(const Statement& s) {
  switch (s.kind) {
    case Statement::Kind::For: loop(s); return;
    case Statement::Kind::ForEach: forEach(s); return;
    case Statement::Kind::Do: doLoop(s); return;
    case Statement::Kind::If:
      for (const Branch& b : s.branches) {
        // The position is reset before each condition, so a failing test reports the If itself.
        at_ = s.at;
        if (condition(b.condition)) return runBody(b.body);
      }
      runBody(s.body);
      return;
    case Statement::Kind::ExitFor: leaving_ = Leaving::For; return;
    case Statement::Kind::ExitDo: leaving_ = Leaving::Do; return;
    case Statement::Kind::Dim: declare(s); return;
    case Statement::Kind::OptionExplicit: explicit_ = true; return;
    case Statement::Kind::Evaluate: {
      // A member or method prints its result only when automation::returnsValue says it has one,
      // and Debug.Print never does; any other expression always prints.
      bool yields = true;
      Value v = s.target.kind == Expr::Kind::Member ? reach(s.target, CallKind::PropertyGet, &yields)
                : s.target.kind == Expr::Kind::Call ? call(s.target, &yields)
                                                    : evaluate(s.target);
      if (yields) out_ << toUtf8(textOf(v)) << '\n';
      // Flushed on each statement so that printed values keep their order with the messages
      // written to err.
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

// ---- Expressions ----------------------------------------------------------------

Value Session::evaluate(const Expr& e) {
  switch (e.kind) {
    case Expr::Kind::Literal: return e.value;
    case Expr::Kind::Name: {
      String key = foldName(e.name);
      // The lookup order is variable, bound object, built-in callable bare, and then class name.
      if (auto v = variables_.find(key); v != variables_.end()) return v->second.value;
      if (auto o = objects_.find(key); o != objects_.end()) return Value(o->second);
      if (const Builtin* f = findBuiltin(e.name); f && callableBare(*f)) {
        std::vector<Value> none;
        return callBuiltin(*f, none);
      }
      // A class name stands for its object; any other name is a variable not yet given a
      // value (Empty), as in the language.
      if (!isClassName(e.name)) return Value();
      // objectOf creates the class's object on first use and keeps it in objects_, so later uses
      // share it.
      return Value(objectOf(e));
    }
    case Expr::Kind::Member: return reach(e, CallKind::PropertyGet, nullptr);
    case Expr::Kind::Call: return call(e, nullptr);
    case Expr::Kind::Concat: {
      // Parts are joined left to right, and every part is evaluated.
      Value out = evaluate(e.arguments[0]);
      for (size_t i = 1; i < e.arguments.size(); ++i) out = lang::Concat(out, evaluate(e.arguments[i]));
      // A single part joined with nothing is still a text.
      return out.isNull() || out.kind() == ValueKind::String ? out : Value(CStr(out));
    }
    case Expr::Kind::Unary:
    case Expr::Kind::Binary: return operation(e);
  }
  return Value();
}

Value Session::operation(const Expr& e) {
  // Not is applied through lang::Not; every other unary operator is applied as a negation.
  if (e.kind == Expr::Kind::Unary) {
    const Value v = evaluate(e.arguments[0]);
    return e.op == Operator::Not ? lang::Not(v) : lang::Negate(v);
  }
  // A run of operators of one precedence, from left to right, in a loop however long.
  Value result = evaluate(e.arguments[0]);
  // Each operand carries in link the operator before it. For example, a - b + c gives links
  // Subtract on b and Add on c, so the result is (a - b) + c. Every operand is evaluated, even for
  // And and Or.
  for (size_t i = 1; i < e.arguments.size(); ++i) {
    const Value operand = evaluate(e.arguments[i]);
    result = apply(e.arguments[i].link, result, operand);
  }
  return result;
}

Value Session::apply(Operator op, const Value& a, const Value& b) {
  switch (op) {
    case Operator::Power: return lang::Power(a, b);
    case Operator::Multiply: return lang::Multiply(a, b);
    case Operator::Divide: return lang::Divide(a, b);
    case Operator::IntDivide: return lang::IntDivide(a, b);
    case Operator::Modulo: return lang::Modulo(a, b);
    case Operator::Add: return lang::Add(a, b);
    case Operator::Subtract: return lang::Subtract(a, b);
    case Operator::Is: return Value(lang::SameObject(a, b));
    case Operator::And: return lang::And(a, b);
    case Operator::Or: return lang::Or(a, b);
    case Operator::Xor: return lang::Xor(a, b);
    case Operator::Equal:
    case Operator::NotEqual:
    case Operator::Less:
    case Operator::Greater:
    case Operator::LessEqual:
    case Operator::GreaterEqual: return lang::Compare(comparisonOf(op), a, b);
    case Operator::Negate:
    // Negate and Not are never binary links; they give Empty here.
    case Operator::Not: break;
  }
  return Value();
}

Value Session::reach(const Expr& e, CallKind kind, bool* yields) {
  // A property read with no arguments.
  std::shared_ptr<Object> object = objectOf(*e.target);
  Value v = invoke(*object, e.name, kind, {});
  if (yields) *yields = automation::returnsValue(*object, e.name, kind);
  return v;
}

Value Session::call(const Expr& e, bool* yields) {
  const Expr& target = *e.target;
  if (target.kind == Expr::Kind::Name) return callName(e);
  // Only a name or a member can be called.
  if (target.kind != Expr::Kind::Member) fail(kNotDefined, u"a value cannot be called");
  // Debug.Print writes its arguments, as the language's immediate window shows them.
  if (target.target->kind == Expr::Kind::Name && sameName(target.target->name, u"Debug") &&
      sameName(target.name, u"Print") && !variables_.count(foldName(u"Debug"))) {
    // Debug.Print is handled here only while no variable named Debug exists; such a variable would
    // take the member call instead.
    std::string line;
    // Arguments are separated by tabs, and Null prints as "Null".
    for (const Value& v : arguments(e)) line += (line.empty() ? "" : "\t") + toUtf8(textOf(v));
    out_ << line << '\n';
    if (yields) *yields = false;
    return Value();
  }
  // The object is resolved before the arguments are evaluated; writeBack runs after the call, so
  // arguments that are plain variables see what the method left in them.
  std::shared_ptr<Object> object = objectOf(*target.target);
  std::vector<Value> args = arguments(e);
  Value v = invoke(*object, target.name, CallKind::Method, args);
  writeBack(e, args);
  if (yields) *yields = automation::returnsValue(*object, target.name, CallKind::Method);
  return v;
}

// name(arguments): an array's item, an object's default item, or a built-in function.
Value Session::callName(const Expr& e) {
  const String& name = e.target->name;
  // A variable takes precedence over a built-in of the same name.
  if (auto found = variables_.find(foldName(name)); found != variables_.end()) {
    const Value& held = found->second.value;
    std::vector<Value> args = arguments(e);
    if (const ValueArray* array = arrayIn(held)) {
      // An array takes exactly one index.
      if (args.size() != 1) fail(errSubscript, name + u" has one dimension");
      return array->at(CLng(args[0]));
    }
    // Any other object answers with its default Item property. A variable holding a non-object
    // value, or Nothing, is a type mismatch.
    if (const auto* o = held.get<std::shared_ptr<Object>>(); o && *o)
      return invoke(**o, u"Item", CallKind::PropertyGet, args);
    fail(errTypeMismatch, name + u" is not an array");
  }
  const Builtin* f = findBuiltin(name);
  // A name with parentheses that is neither a variable nor a built-in is an undefined function.
  if (!f) fail(kNotDefined, u"no function " + name);
  std::vector<Value> args = arguments(e);
  return callBuiltin(*f, args);
}

std::shared_ptr<Object> Session::objectOf(const Expr& e) {
  // A name that is not a variable is taken as a bound object, or else as a class whose "Brelmix."
  // object is created once and cached under that name.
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
  // Any other expression has to evaluate to an object that is set.
  Value v = evaluate(e);
  const auto* o = v.get<std::shared_ptr<Object>>();
  if (!o) raise(errObjectRequired);
  if (!*o) raise(errObjectNotSet);
  return *o;
}

std::vector<Value> Session::arguments(const Expr& call) {
  std::vector<Value> args;
  args.reserve(call.arguments.size());
  // Arguments are evaluated in order, left to right, before any call is made.
  for (const Expr& a : call.arguments) args.push_back(evaluate(a));
  return args;
}

// A variable given as an argument receives what a by-reference parameter left in it.
void Session::writeBack(const Expr& call, const std::vector<Value>& args) {
  // Only plain-name arguments receive values back. A variable is reassigned only when its value
  // changed, and it goes through its declared type; an unknown name that is not an object, class
  // or built-in becomes a new untyped variable.
  for (size_t i = 0; i < args.size(); ++i) {
    const Expr& a = call.arguments[i];
    if (a.kind != Expr::Kind::Name) continue;
    String key = foldName(a.name);
    auto found = variables_.find(key);
    if (found != variables_.end()) {
      if (!(found->second.value == args[i]))
        assignVariable(key, args[i], args[i].isObject() ? CallKind::PropertySet : CallKind::PropertyLet);
    } else if (!objects_.count(key) && !isClassName(a.name) && !findBuiltin(a.name)) {
      variables_[key] = Variable{args[i], u""};
    }
  }
}

void Session::assignVariable(const String& key, Value v, CallKind kind) {
  // operator[] creates the variable when the name is new.
  Variable& var = variables_[key];
  // An object-typed variable accepts only Set.
  if (isObjectType(var.type) && kind != CallKind::PropertySet)
    fail(errObjectNotSet, u"an object variable is assigned with Set");
  var.value = converted(var.type, std::move(v));
}

void Session::assign(const Expr& target, Value v, CallKind kind) {
  if (target.kind == Expr::Kind::Name) return assignVariable(foldName(target.name), std::move(v), kind);
  if (target.kind == Expr::Kind::Call && target.target->kind == Expr::Kind::Name) {
    // An array's item, or an object's default item.
    const String& name = target.target->name;
    auto found = variables_.find(foldName(name));
    // Assigning to name(...) requires that the variable already exists.
    if (found == variables_.end()) fail(errTypeMismatch, name + u" is not an array");
    std::vector<Value> args = arguments(target);
    const auto* o = found->second.value.get<std::shared_ptr<Object>>();
    if (auto* array = o ? dynamic_cast<ValueArray*>(o->get()) : nullptr) {
      if (args.size() != 1) fail(errSubscript, name + u" has one dimension");
      array->set(CLng(args[0]), std::move(v));
      return;
    }
    if (!o || !*o) fail(errTypeMismatch, name + u" is not an array");
    // The value goes last, after the indexes, for the object's default Item property.
    args.push_back(std::move(v));
    invoke(**o, u"Item", kind, args);
    return;
  }
  // Handles obj.Prop = v and obj.Prop(i) = v alike; the value is appended after any indexes.
  const Expr& member = target.kind == Expr::Kind::Call ? *target.target : target;
  if (member.kind != Expr::Kind::Member) fail(errObjectRequired, u"only a variable or a property can be assigned");
  std::shared_ptr<Object> object = objectOf(*member.target);
  std::vector<Value> args = target.kind == Expr::Kind::Call ? arguments(target) : std::vector<Value>{};
  args.push_back(std::move(v));
  invoke(*object, member.name, kind, args);
}

}  // namespace brelmix::cli
