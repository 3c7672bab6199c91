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

// brelmix.Object, a class for each registered class, CreateObject and CallByName.
void defineObjects(py::module_& m);

// The Python face of an object: an instance of its class's Python class (brelmix.Object for
// an object of no registered class), the Python object itself for a host object, and
// brelmix.Nothing for an empty reference.
py::object wrap(std::shared_ptr<Object> object);
// The object a brelmix.Object holds; nullptr for any other Python value.
const std::shared_ptr<Object>* heldObject(py::handle value);

struct Member;
// An indexed property of the object (obj.Item), read as obj.Item(key) or obj.Item[key].
py::object indexedProperty(const std::shared_ptr<Object>& object, const Member& member);
// obj.Name = value: through the member's Let or Set (AttributeError when it has neither, or
// when it takes an index).
void assignMember(py::handle self, const Member& member, py::handle value);

}  // namespace brelmix::python
