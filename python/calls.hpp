#pragma once
// Calling one member of a library object from Python: positional and keyword arguments
// placed by the member's parameters, omitted optional ones standing for their defaults,
// and the by-reference arguments returned after the result.
#include <pybind11/pybind11.h>

#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/Object.hpp"
#include "signature.hpp"

namespace brelmix::python {

namespace py = pybind11;

struct Form {
  CallKind kind;
  bool returnsValue;
  String signature;
  std::vector<Parameter> params;
};

struct Member {
  String name;
  std::vector<Form> forms;
  const Form* find(CallKind kind) const;
  // A property read with index arguments (Item(Key) of a dictionary).
  bool indexed() const;
  bool assignable() const;
};

Member memberOf(const automation::MemberDescription& description);

// Names of members and parameters compared without regard to case.
bool sameName(StringView a, StringView b);

// Calls the form. A form with by-reference parameters returns, after the result (when it
// yields one), the value each of them holds after the call: one value alone as it is,
// several as a tuple.
py::object call(Object& object, const Member& member, const Form& form, const py::args& args,
                const py::kwargs& kwargs);
// Assigns a value (through the member's Let, or its Set when the value is an object and the
// member has one), with index arguments before it.
void assign(Object& object, const Member& member, const py::args& index, py::handle value);

}  // namespace brelmix::python
