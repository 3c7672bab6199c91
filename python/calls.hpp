#pragma once
// Calling one member of a library object from Python: positional and keyword arguments
// placed by the member's parameters, omitted optional ones standing for their defaults,
// and the by-reference arguments returned after the result.
//
// Mistakes of the call itself are Python's TypeError naming the member and the parameter:
// too many arguments, a keyword no parameter has, a parameter given twice, a required one
// left out, and a value of a Python type no classic conversion takes (a list for a Long).
// A value of a fitting type that does not convert (a text that names no date, a number
// beyond a Long) is the library's failure (13, 6, 94), raised as brelmix.Error with a note
// naming the parameter.
#include <pybind11/pybind11.h>

#include <optional>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/MemberHandle.hpp"
#include "brelmix/Object.hpp"

namespace brelmix::python {

namespace py = pybind11;

using automation::Parameter;
using automation::ParamKind;

// One way of reaching a member, as the registry describes it, and the member's handle.
struct Form {
  CallKind kind;
  bool returnsValue;
  String signature;
  std::vector<Parameter> params;    // names for keyword arguments, kinds, defaults
  std::optional<ParamKind> result;  // none for a Sub and the property assignments
  size_t required = 0;              // parameters before the first optional one
  size_t lastByRef = 0;             // one past the last by-reference parameter, 0 when none
  automation::MemberHandle handle;  // the member found once, reached without its name
};

struct Member {
  String name;
  std::string pythonName;  // the name in UTF-8, for messages
  std::vector<Form> forms;
  const Form* find(CallKind kind) const;
  // A property read with index arguments (Item(Key) of a dictionary).
  bool indexed() const;
  bool assignable() const;
};

// The member of the class registered under progId.
Member memberOf(StringView progId, const automation::MemberDescription& description);

// Names of members and parameters compared without regard to case.
bool sameName(StringView a, StringView b);

// Calls the form with the arguments of a vectorcall: `nargs` positional ones, then one for
// each name in `kwnames` (a tuple, or nullptr). A form with by-reference parameters
// returns, after the result (when it yields one), the value each of them holds after the
// call: one value alone as it is, several as a tuple.
py::object call(Object& object, const Member& member, const Form& form, PyObject* const* args, size_t nargs,
                PyObject* kwnames);
py::object call(Object& object, const Member& member, const Form& form, const py::args& args, const py::kwargs& kwargs);
// Assigns a value (through the member's Let, or its Set when the value is an object and the
// member has one), with index arguments before it.
void assign(Object& object, const Member& member, const py::args& index, py::handle value);

}  // namespace brelmix::python
