#pragma once
// The statements the brelmix host runs, as the host family's language writes them:
//   clFunc.ReemplazaSepDec("1.234,56", ",")     a call (its result is printed)
//   clFunc.FunSeparador                         a property read (printed)
//   clFunc.FunSeparador = ","                   a property write
//   Set d = CreateObject("Scripting.Dictionary")
//   d.Add "MotorBaseDatos", 2                   a call without parentheses
//   n = 5                                       a variable
//   For i = 1 To 300 [Step 1] ... Next [i]   a counted loop around statements
// Literals: 123, -1.5, "text" ("" for a quote inside), True, False, Null, Empty, Nothing,
// #2024-03-15#, #2024-03-15 14:30:00#. Texts join with &.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::cli {

struct Position {
  int line = 1;
  int column = 1;
};

// A statement that cannot be read; the run stops before anything is executed.
class SyntaxError : public std::runtime_error {
 public:
  SyntaxError(Position at, const std::string& message) : std::runtime_error(message), at_(at) {}
  Position at() const { return at_; }

 private:
  Position at_;
};

struct Expr {
  enum class Kind {
    Literal,  // value
    Name,     // name: a variable, a class object, or (with arguments) a built-in function
    Member,   // target.name, read without parentheses
    Call,     // target(arguments): target is a Member (a member call) or a Name (a built-in)
    Concat,   // arguments joined with &
  };
  Kind kind = Kind::Literal;
  Position at;
  int height = 1;  // the levels of the tree from this node down (a literal or a name is 1)
  Value value;
  String name;
  std::unique_ptr<Expr> target;
  std::vector<Expr> arguments;
};

struct Statement {
  enum class Kind {
    Evaluate,  // expression: its value is printed
    Call,      // Call statement: the result is discarded
    Let,       // target = value
    Set,       // Set target = value
    For,       // For target = value To limit Step step: body, Next
  };
  Kind kind = Kind::Evaluate;
  Position at;
  Expr target;  // the expression, or the target of an assignment (the loop's counter)
  Expr value;   // the value assigned (the counter's first value)
  Expr limit;   // For: the last value
  Expr step;    // For: 1 unless given
  std::vector<Statement> body;  // For: the statements repeated
};

}  // namespace brelmix::cli
