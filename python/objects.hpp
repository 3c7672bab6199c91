#pragma once
// The library's objects in Python. brelmix.Object holds one object; every registered class
// is a Python subclass of it (brelmix.clFunc, brelmix.Dictionary, ...) made from the
// registry's description when the module is imported, with each member as a method or a
// property documented by its signatures, so help() lists them. Members are found without
// regard to case, as the hosts find them.
#include <pybind11/pybind11.h>

#include <memory>

#include "brelmix/Object.hpp"

namespace brelmix::python {

namespace py = pybind11;

struct Handle {
  std::shared_ptr<Object> object;
};

// brelmix.Object, a class for each registered class, CreateObject and CallByName.
void defineObjects(py::module_& m);

// The Python face of an object: an instance of its class's Python class (brelmix.Object for
// an object of no registered class), the Python object itself for a host object, and
// brelmix.Nothing for an empty reference.
py::object wrap(std::shared_ptr<Object> object);
// The object a brelmix.Object holds; nullptr for any other Python value.
const std::shared_ptr<Object>* heldObject(py::handle value);

}  // namespace brelmix::python
