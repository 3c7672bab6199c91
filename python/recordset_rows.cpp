/*
 * Defines, from embedded Python source, a base class whose methods work only through a recordset's
 * own Fields, MoveFirst, MoveNext and EOF members. recordsetMixin executes that source once in a
 * fresh dictionary and keeps the class it defines, so every call returns the same class object.
 * Iteration and rows rewind to the first record and leave the recordset at EOF.
 */
#include "recordset_rows.hpp"

#include <pybind11/eval.h>

namespace brelmix::python {

namespace {

// field_names asks for Fields by position 0, 1, 2, ... and stops at the first failure 3265,
// re-raising any other, so a recordset with no fields gives an empty list.
constexpr const char* kRecordsetRows = R"(
class RecordsetRows:
    """Iteration, rows and field access by name over the recordset's members."""

    __slots__ = ()

    def field_names(self):
        """The names of the recordset's fields, in order."""
        import brelmix
        names = []
        while True:
            try:
                names.append(self.Fields(len(names)).Name)
            except brelmix.Error as e:
                if e.number != 3265:
                    raise
                return names

    def __iter__(self):
        """Each record from the first, as a dict {field name: value} in the order of the
        fields; the recordset is left at EOF."""
        names = self.field_names()
        fields = [self.Fields(i) for i in range(len(names))]
        self.MoveFirst()
        while not self.EOF:
            yield {name: field.Value for name, field in zip(names, fields)}
            self.MoveNext()

    def rows(self):
        """Every record from the first, each a tuple of its values in the order of the
        fields; the recordset is left at EOF."""
        fields = [self.Fields(i) for i in range(len(self.field_names()))]
        self.MoveFirst()
        out = []
        while not self.EOF:
            out.append(tuple(field.Value for field in fields))
            self.MoveNext()
        return out

    def __getitem__(self, field):
        """The current record's value of a field, by name (any case) or number from 0."""
        return self.Fields(field).Value
)";

}  // namespace

py::object recordsetMixin() {
  static py::object* mixin = nullptr;  // made once, kept for the interpreter's life
  if (!mixin) {
    py::dict scope;
    // The name the class reports as its __module__.
    scope["__name__"] = "brelmix";
    py::exec(kRecordsetRows, scope);
    mixin = new py::object(scope["RecordsetRows"]);
  }
  return *mixin;
}

}  // namespace brelmix::python
