#pragma once
// Runs statements the way a host application would: each class name stands for one object
// of that class, created on first use and kept for the whole run; variables hold values and
// objects (declared ones keep their type); a statement that yields a value prints its text
// form on its own line.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <span>
#include <vector>

#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"
#include "syntax.hpp"

namespace brelmix::cli {

// The text form of a value as the host prints it: CStr, with "Null" for Null, the type name
// for an object and "Nothing" for an empty object reference.
String textOf(const Value& v);

// "Sub o Function no definida": a name called as a function that is none.
constexpr int32_t kNotDefined = 35;

class Session {
 public:
  explicit Session(std::ostream& out) : out_(out) {}

  // Makes `name` stand for an existing object (the host's clToolIni).
  void bind(StringView name, std::shared_ptr<Object> object);

  // Reads statements before they run, as the language's compiler does: Option Explicit
  // and the names it then allows (declared variables, functions, classes, bound objects).
  // Throws UndefinedVariable at the first name it does not allow; the declarations seen
  // are kept for the statements checked after these.
  void check(const std::vector<Statement>& statements);
  // The same for a text read a statement at a time: check() each statement (a failure
  // leaves the declarations of the statements checked before it), and on a failure roll
  // the session back to the mark taken before the first.
  struct CheckMark {
    bool wasExplicit;
    size_t declared;
  };
  CheckMark checkMark() const;
  void check(const Statement& statement);
  void rollBack(CheckMark mark);

  // Runs one statement; failures of the library reach the caller as brelmix::Error.
  void execute(const Statement& s);
  // Where the statement running (or the one that failed) starts, inside loops too.
  Position position() const { return at_; }

  // Called after every statement has run, those inside loops too (the windows are
  // brought up to date there).
  void afterEachStatement(std::function<void()> f) { after_ = std::move(f); }
  // The loop turns a run may take in all; past them a loop fails (an unattended run that
  // must end, such as a fuzzing one). No limit by default.
  void limitLoopTurns(uint64_t turns) { turnsLeft_ = turns; }

 private:
  struct Variable {
    Value value;
    String type;  // upper-case; "" for Variant
  };
  enum class Leaving { None, For, Do };

  void run(const Statement& s);
  void runBody(const std::vector<Statement>& body);
  void loop(const Statement& s);
  void forEach(const Statement& s);
  void doLoop(const Statement& s);
  void declare(const Statement& s);
  void countTurn(const char16_t* loop);
  bool condition(const Expr& e);

  Value evaluate(const Expr& e);
  Value operation(const Expr& e);
  static Value apply(Operator op, const Value& a, const Value& b);
  // Evaluates a member call or read, telling whether the member yields a value.
  Value reach(const Expr& e, CallKind kind, bool* yields);
  Value call(const Expr& e, bool* yields);
  Value callName(const Expr& e);
  std::shared_ptr<Object> objectOf(const Expr& e);
  std::vector<Value> arguments(const Expr& call);
  void writeBack(const Expr& call, const std::vector<Value>& args);
  void assign(const Expr& target, Value v, CallKind kind);
  void assignVariable(const String& key, Value v, CallKind kind);

  void checkBody(std::span<const Statement> body);
  void checkExpr(const Expr& e);
  void checkName(const String& name, Position at, bool called);

  std::ostream& out_;
  Position at_;
  std::function<void()> after_;
  uint64_t turnsLeft_ = UINT64_MAX;
  Leaving leaving_ = Leaving::None;
  std::map<String, Variable> variables_;               // by folded name
  std::map<String, std::shared_ptr<Object>> objects_;  // one object per class name
  bool explicit_ = false;                              // Option Explicit seen
  std::set<String> declared_;                          // folded names declared by Dim
  std::vector<String> newlyDeclared_;                  // the same, in the order first declared
};

}  // namespace brelmix::cli
