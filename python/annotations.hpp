#pragma once
// The Python face of the registry's types, in one table used by __signature__ (and so by
// help(), editors and the generated stubs):
//
//   registry type   parameter annotation                      result annotation
//   String          str                                       str
//   Integer, Long   int                                       int
//   Double          float                                     float
//   Currency        decimal.Decimal | int                     decimal.Decimal
//   Date            datetime.date | datetime.time | str       datetime.datetime
//   Boolean         bool                                      bool
//   Variant         typing.Any                                typing.Any
//   Dictionary      Dictionary | dict | NothingType           Dictionary
//   other objects   typing.Any (library or host objects)      typing.Any
//
// Results of members with by-reference parameters are tuples: the result first (when the
// member yields one), then each by-reference parameter's value.
#include <pybind11/pybind11.h>

#include "calls.hpp"

namespace brelmix::python {

namespace py = pybind11;

// Prepares the table; called once the classes are made.
void defineAnnotations(py::module_& m);

// The inspect.Signature of the form, with `self` first unless bound.
py::object makeSignature(const Form& form, bool bound);

}  // namespace brelmix::python
