#pragma once
// What ADODB.Recordset adds in Python to the members hosts script with:
//
//   for record in rs:      each record from the first, as a dict {field name: value} in the
//                          order of the fields; the recordset is left at EOF
//   rs.rows()              every record from the first as a tuple in the order of the
//                          fields (a list); the recordset is left at EOF
//   rs.field_names()       the fields' names, in order
//   rs["Campo"], rs[0]     the current record's value of a field, by name (any case) or
//                          by number from 0: rs.Fields("Campo").Value
//
// The values convert as every other value does. A closed recordset fails 3704, a field it
// does not have 3265, reading at EOF 3021.
#include <pybind11/pybind11.h>

namespace brelmix::python {

namespace py = pybind11;

// The base class that gives the Python class of ADODB.Recordset these methods.
py::object recordsetMixin();

}  // namespace brelmix::python
