#pragma once
// The attributes a class holds for its members, made for speed: a method is a descriptor
// whose bound form is called by vectorcall straight into the member it was made for (no
// search by name on the Python side, no argument tuple, no allocation for up to eight
// arguments); a property reads and assigns through its forms. Each carries __doc__ and
// __signature__, so help(), inspect.signature and editors show the Python parameters with
// their types and defaults.
#include <pybind11/pybind11.h>

#include "calls.hpp"

namespace brelmix::python {

namespace py = pybind11;

// Readies the descriptor types (brelmix.Method, brelmix.Property, brelmix.BoundMethod).
void defineDescriptors(py::module_& m);

// The attribute of `owner` (a class made from the registry) for the member. `owner` and
// the member live as long as the interpreter.
py::object memberDescriptor(py::handle owner, const Member& member, const py::str& doc);

}  // namespace brelmix::python
