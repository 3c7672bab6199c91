#pragma once
// The language's built-in functions as the host calls them (Format, Left, DateAdd,
// CreateObject, MsgBox...): each checks its argument count, converts its arguments
// (a failure names the argument: "argument 2 (length) of Left") and calls the runtime's
// own function.
#include <vector>

#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::cli {

struct Builtin;

// The function of that name (any case), or nullptr.
const Builtin* findBuiltin(StringView name);
// Whether the function can be named without arguments or parentheses (Now, Date, Time).
bool callableBare(const Builtin& f);
// Calls it: 450 when the count is wrong, the function's own failures otherwise.
Value callBuiltin(const Builtin& f, std::vector<Value>& args);
// Every function's name, in the order of the help text.
std::vector<String> builtinNames();
// The text the Command function returns on this thread: the host's --command option, as
// a program of the host family is started with its own switches ("/detalle").
void setCommandText(String text);

}  // namespace brelmix::cli
