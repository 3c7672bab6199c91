#pragma once
// A Python object handed to the library where it takes an object (a list control, a grid):
// the library reaches its members by name, as it reaches a host application's controls.
// A method is called with the arguments; a read takes the attribute (called when it is
// callable, indexed when arguments are given); an assignment sets it (or an item of it).
// Names match exactly or else without regard to case. A name the object lacks is failure
// 438; a brelmix.Error the Python code raises fails the call with its number; any other
// Python exception ends the library's call and is raised to the Python caller.
#include <pybind11/pybind11.h>

#include <span>

#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::python {

namespace py = pybind11;

class HostObject final : public Object {
 public:
  explicit HostObject(py::object object) : object_(std::move(object)) {}
  ~HostObject() override;
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  Value Invoke(StringView name, CallKind kind, std::span<Value> args) override;
  // The Python class's name.
  String TypeName() const override;

  const py::object& object() const { return object_; }

 private:
  py::object object_;
};

}  // namespace brelmix::python
