#pragma once
// The statements the brelmix host runs, as the host family's language writes them:
//   clFunc.ReemplazaSepDec("1.234,56", ",")     a call (its result is printed)
//   clFunc.FunSeparador                         a property read (printed)
//   clFunc.FunSeparador = ","                   a property write
//   Set d = CreateObject("Scripting.Dictionary")
//   d.Add "MotorBaseDatos", 2                   a call without parentheses
//   Option Explicit                             every variable must be declared
//   Dim total As Currency, nombre As String, v(10)
//   total = total + 1500 * 2                    a variable
//   If c Then ... [ElseIf c Then ...] [Else ...] End If, and If c Then s [Else s]
//   For i = 1 To 300 [Step 1] ... Next [i]   a counted loop around statements
//   For Each k In d ... Next [k]                the keys of a dictionary, an array's items
//   Do [While|Until c] ... Loop [While|Until c], While c ... Wend, Exit For, Exit Do
// Literals: 123, -1.5, &HFF, "text" ("" for a quote inside), True, False, Null, Empty,
// Nothing, #2024-03-15#, #2024-03-15 14:30:00#. Operators, from the first to bind:
// ^, unary -, * /, \, Mod, + -, &, = <> < > <= >= Is, Not, And, Or, Xor.
#include <cstdint>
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

// A name that Option Explicit does not allow: "Variable no definida", found before
// anything runs, as the language's compiler finds it.
class UndefinedVariable : public SyntaxError {
 public:
  UndefinedVariable(Position at, const std::string& name) : SyntaxError(at, "Variable no definida: " + name) {}
};

enum class Operator : uint8_t {
  Power,
  Negate,
  Multiply,
  Divide,
  IntDivide,
  Modulo,
  Add,
  Subtract,
  Equal,
  NotEqual,
  Less,
  Greater,
  LessEqual,
  GreaterEqual,
  Is,
  Not,
  And,
  Or,
  Xor,
};

struct Expr {
  enum class Kind : uint8_t {
    Literal,  // value
    Name,     // name: a variable, a built-in function, or a class object
    Member,   // target.name, read without parentheses
    Call,     // target(arguments): a member call, a built-in, an array item
    Concat,   // arguments joined with &
    Unary,    // op arguments[0]
    Binary,   // arguments[0] then each further argument joined by its link, left to right
  };
  Kind kind = Kind::Literal;
  Operator op = Operator::Add;    // of a Unary
  Operator link = Operator::Add;  // joining this operand of a Binary to what comes before it
  int16_t depth = 0;              // the levels of nesting this node holds (parser.cpp tells them)
  Position at;
  Value value;
  String name;
  std::unique_ptr<Expr> target;
  std::vector<Expr> arguments;
};

// A variable declared by Dim: its name, its type ("" for Variant) and, for an array,
// the expression of its upper bound.
struct Declaration {
  Position at;
  String name;
  String type;
  std::unique_ptr<Expr> upperBound;
};

struct Statement;

// One condition of an If and the statements it guards.
struct Branch {
  Expr condition;
  std::vector<Statement> body;
};

struct Statement {
  enum class Kind {
    Evaluate,  // expression: its value is printed
    Call,      // Call statement: the result is discarded
    Let,       // target = value
    Set,       // Set target = value
    For,       // For target = value To limit Step step: body, Next
    ForEach,   // For Each target In value: body, Next
    If,        // branches (If, ElseIf...), then body as Else
    Do,        // Do [While|Until value] body Loop [While|Until value]
    ExitFor,
    ExitDo,
    Dim,  // declarations
    OptionExplicit,
  };
  enum class Test { None, WhileBefore, UntilBefore, WhileAfter, UntilAfter };
  Kind kind = Kind::Evaluate;
  Position at;
  Expr target;                   // the expression, or the target of an assignment (the loop's counter)
  Expr value;                    // the value assigned (the counter's first value, the collection, Do's condition)
  Expr limit;                    // For: the last value
  Expr step;                     // For: 1 unless given
  Test test = Test::None;        // Do
  std::vector<Branch> branches;  // If
  std::vector<Statement> body;   // the statements repeated; If's Else part
  std::vector<Declaration> declarations;  // Dim
};

}  // namespace brelmix::cli
