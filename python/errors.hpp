#pragma once
// Failures across the border: the library's failures raised in Python as brelmix.Error
// (number, Spanish description, source), and Python exceptions raised inside callbacks
// the library makes (message boxes, host objects) carried out to the Python caller.
#include <pybind11/pybind11.h>

#include <exception>

#include "brelmix/Error.hpp"

namespace brelmix::python {

namespace py = pybind11;

// Defines brelmix.Error in the module and translates the library's failures into it.
void defineErrors(py::module_& m);

// The library failure a brelmix.Error raised by Python code stands for.
Error failureOf(const py::error_already_set& e);
// Whether the Python exception is a brelmix.Error.
bool isLibraryFailure(const py::error_already_set& e);

// Thrown through the library when a Python callback fails: the library treats it as any
// failure, and the Python exception is kept to be raised when the call returns to Python.
struct PythonFailure : std::exception {
  const char* what() const noexcept override { return "a Python callback failed"; }
};

// Keeps the Python exception (only the first one of a call counts) and throws
// PythonFailure.
[[noreturn]] void throwKept(py::error_already_set&& e);
// Whether a Python exception is waiting to be raised.
bool pythonErrorKept();
// Raises the kept Python exception, if there is one.
void raiseKept();

// Runs a call into the library: a Python exception kept during it wins over its result
// or its own failure.
template <class F>
auto intoLibrary(F&& f) -> decltype(f()) {
  try {
    auto r = f();
    raiseKept();
    return r;
  } catch (...) {
    raiseKept();
    throw;
  }
}

}  // namespace brelmix::python
