#pragma once
// Runs statements the way a host application would: each class name stands for one object
// of that class, created on first use and kept for the whole run; variables hold values and
// objects; a statement that yields a value prints its text form on its own line.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"
#include "syntax.hpp"

namespace brelmix::cli {

// The text form of a value as the host prints it: CStr, with "Null" for Null, the type name
// for an object and "Nothing" for an empty object reference.
String textOf(const Value& v);

class Session {
 public:
  explicit Session(std::ostream& out) : out_(out) {}

  // Makes `name` stand for an existing object (the host's clToolIni).
  void bind(StringView name, std::shared_ptr<Object> object);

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
  void run(const Statement& s);
  void loop(const Statement& s);
  Value evaluate(const Expr& e);
  // Evaluates a member call or read, telling whether the member yields a value.
  Value reach(const Expr& e, CallKind kind, bool* yields);
  Value call(const Expr& e, bool* yields);
  Value builtin(const Expr& e, std::vector<Value>& args);
  std::shared_ptr<Object> objectOf(const Expr& e);
  std::vector<Value> arguments(const Expr& call);
  void writeBack(const Expr& call, const std::vector<Value>& args);
  void assign(const Expr& target, Value v, CallKind kind);

  std::ostream& out_;
  Position at_;
  std::function<void()> after_;
  uint64_t turnsLeft_ = UINT64_MAX;
  std::map<String, Value> variables_;                  // by folded name
  std::map<String, std::shared_ptr<Object>> objects_;  // one object per class name
};

}  // namespace brelmix::cli
