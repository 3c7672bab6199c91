#pragma once
// Python references held by C++ objects the library keeps (an installed message box, a
// host object inside a dictionary): the library may release them on any thread, and after
// the interpreter has ended (thread-local state is destroyed at exit).
#include <pybind11/pybind11.h>

namespace brelmix::python {

namespace py = pybind11;

// Drops the reference with the GIL taken; once the interpreter is gone it is left as it is.
inline void dropReference(py::object& o) {
  if (!o) return;
  if (!Py_IsInitialized()) {
    o.release();
    return;
  }
  py::gil_scoped_acquire gil;
  o = py::object();
}

}  // namespace brelmix::python
