#pragma once
// Python values as the library's Values and back, by the classic rules:
//
//   Python                      Value                      Python
//   None                        Null                       None
//   brelmix.Empty               Empty                      brelmix.Empty
//   bool                        Boolean                    bool
//   int                         Integer, Long (by size),   int
//                               beyond them Double
//   float                       Double                     float
//   decimal.Decimal             Currency (nearest          decimal.Decimal, four decimals
//                               ten-thousandth)
//   datetime.date / datetime /  Date                       datetime.datetime (midnight
//   datetime.time                                          for a day alone)
//   str                         String                     str
//   dict                        a new Scripting.Dictionary brelmix.Dictionary
//   brelmix objects             the object                 brelmix objects
//   brelmix.Nothing             Nothing                    brelmix.Nothing
//   any other object            a host object answering    the same Python object
//                               the library's calls by name
#include <pybind11/pybind11.h>

#include "brelmix/Value.hpp"

namespace brelmix::python {

namespace py = pybind11;

// Defines brelmix.Empty and brelmix.Nothing.
void defineValues(py::module_& m);

// Out-of-range numbers and dates are failure 6 (overflow), as the classic conversions have it.
Value toValue(py::handle value);
py::object fromValue(const Value& value);

// A decimal.Decimal (or an instance of a subclass) as Currency.
Value decimalValue(PyObject* decimal);

// brelmix.Nothing.
py::object nothing();

// Whether the object is brelmix.Empty; a decimal.Decimal.
bool isScalarMarker(PyObject* o);
bool isDecimal(PyObject* o);
// Whether the object is a datetime.date, datetime.datetime or datetime.time.
bool isDateOrTime(PyObject* o);

}  // namespace brelmix::python
