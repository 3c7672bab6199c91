#pragma once
// Text between Python's str and the library's UTF-16 String. Code units pass unchanged
// both ways, an unpaired surrogate included (a text the library cut inside a pair comes
// back as it is, and goes back in as it was).
#include <pybind11/pybind11.h>

#include "brelmix/String.hpp"

namespace brelmix::python {

namespace py = pybind11;

py::str toPython(StringView text);
// A Python str as the library's text (TypeError for anything else).
String fromPython(py::handle text);

}  // namespace brelmix::python
