#include "values.hpp"

// Python's own header for its date and time types.
#include <datetime.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

#include "brelmix/DecimalText.hpp"
#include "brelmix/Dictionary.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"
#include "host_object.hpp"
#include "objects.hpp"
#include "text.hpp"

namespace brelmix::python {

namespace {

struct EmptyMarker {};
struct NothingMarker {};

// Objects and types the conversions use on every call, kept for the interpreter's life.
struct Known {
  py::object empty, nothing, decimal;
  PyTypeObject* emptyType = nullptr;
  PyTypeObject* nothingType = nullptr;
};

Known& known() {
  static Known* k = new Known();
  return *k;
}

Value integerValue(py::handle value) {
  int overflow = 0;
  const long long n = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
  if (overflow == 0) {
    if (n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max())
      return Value(static_cast<int16_t>(n));
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
      return Value(static_cast<int32_t>(n));
  }
  // Beyond a Long, a whole number is a Double, as a literal of that size is.
  const double d = PyLong_AsDouble(value.ptr());
  if (d == -1.0 && PyErr_Occurred()) {
    PyErr_Clear();
    raise(errOverflow);
  }
  return Value(d);
}

// The nearest ten-thousandth, halves to even; beyond the Currency range (or not a number)
// is an overflow. The Decimal's own text is read exactly by the library, whatever the
// decimal context: Decimal's str (called through the type itself, as a subclass may write
// itself otherwise) is the digits and exponent it holds, and costs far less than Decimal
// arithmetic.
Value currencyValue(PyObject* value) {
  PyObject* text = reinterpret_cast<PyTypeObject*>(known().decimal.ptr())->tp_str(value);
  if (!text) throw py::error_already_set();
  py::object owner = py::reinterpret_steal<py::object>(text);
  Py_ssize_t size = 0;
  const char* chars = PyUnicode_AsUTF8AndSize(text, &size);
  if (!chars) throw py::error_already_set();
  return Value(currencyFromDecimalText(std::string_view(chars, static_cast<size_t>(size))));
}

// Microseconds are dropped: the library's dates count whole seconds. A time zone is not
// applied; the wall-clock time is taken as it reads.
Value dateValue(py::handle value) {
  PyObject* o = value.ptr();
  if (PyDateTime_Check(o))
    return Value(Date::fromParts(PyDateTime_GET_YEAR(o), PyDateTime_GET_MONTH(o), PyDateTime_GET_DAY(o),
                                 PyDateTime_DATE_GET_HOUR(o), PyDateTime_DATE_GET_MINUTE(o),
                                 PyDateTime_DATE_GET_SECOND(o)));
  if (PyDate_Check(o))
    return Value(Date::fromParts(PyDateTime_GET_YEAR(o), PyDateTime_GET_MONTH(o), PyDateTime_GET_DAY(o)));
  return Value(
      Date::fromTime(PyDateTime_TIME_GET_HOUR(o), PyDateTime_TIME_GET_MINUTE(o), PyDateTime_TIME_GET_SECOND(o)));
}

Value dictionaryValue(py::handle value) {
  auto d = std::make_shared<Dictionary>();
  for (auto [key, item] : py::reinterpret_borrow<py::dict>(value)) d->Add(toValue(key), toValue(item));
  return Value(std::shared_ptr<Object>(std::move(d)));
}

// Four decimals always: Decimal("1234.5000"), made from its text in one call.
py::object pythonCurrency(Currency c) {
  const long long raw = c.raw();
  unsigned long long magnitude =
      raw < 0 ? 0ull - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
  char text[32];
  char* end = text + sizeof text;
  char* p = end;
  for (int i = 0; i < 4; ++i, magnitude /= 10) *--p = static_cast<char>('0' + magnitude % 10);
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (raw < 0) *--p = '-';
  py::str digits(p, static_cast<size_t>(end - p));
  PyObject* d = PyObject_CallOneArg(known().decimal.ptr(), digits.ptr());
  if (!d) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(d);
}

// Always a datetime, midnight for a day alone: one Python type for the library's Date.
py::object pythonDate(Date d) {
  const CivilDate c = d.civil();
  const TimeOfDay t = d.time();
  PyObject* o = PyDateTime_FromDateAndTime(c.year, c.month, c.day, t.hour, t.minute, t.second, 0);
  if (!o) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(o);
}

}  // namespace

void defineValues(py::module_& m) {
  PyDateTime_IMPORT;
  if (!PyDateTimeAPI) throw py::error_already_set();
  Known& k = known();
  py::class_<EmptyMarker>(m, "EmptyType", "The type of brelmix.Empty, the value of nothing assigned yet.")
      .def("__repr__", [](const EmptyMarker&) { return "Empty"; })
      .def("__bool__", [](const EmptyMarker&) { return false; });
  py::class_<NothingMarker>(m, "NothingType", "The type of brelmix.Nothing, an object reference to no object.")
      .def("__repr__", [](const NothingMarker&) { return "Nothing"; })
      .def("__bool__", [](const NothingMarker&) { return false; });
  k.empty = py::cast(EmptyMarker{});
  k.nothing = py::cast(NothingMarker{});
  k.emptyType = Py_TYPE(k.empty.ptr());
  k.nothingType = Py_TYPE(k.nothing.ptr());
  m.attr("Empty") = k.empty;
  m.attr("Nothing") = k.nothing;
  py::module_ decimal = py::module_::import("decimal");
  k.decimal = decimal.attr("Decimal");
}

Value decimalValue(PyObject* decimal) { return currencyValue(decimal); }

py::object nothing() { return known().nothing; }

bool isScalarMarker(PyObject* o) { return Py_TYPE(o) == known().emptyType; }

bool isDateOrTime(PyObject* o) { return PyDate_Check(o) || PyTime_Check(o); }

bool isDecimal(PyObject* o) {
  return Py_TYPE(o) == reinterpret_cast<PyTypeObject*>(known().decimal.ptr()) ||
         PyObject_IsInstance(o, known().decimal.ptr()) == 1;
}

Value toValue(py::handle value) {
  PyObject* o = value.ptr();
  const Known& k = known();
  if (o == Py_None) return Value(Null);
  if (PyBool_Check(o)) return Value(o == Py_True);
  if (PyLong_Check(o)) return integerValue(value);
  if (PyFloat_Check(o)) return Value(PyFloat_AS_DOUBLE(o));
  if (PyUnicode_Check(o)) return Value(fromPython(value));
  if (Py_TYPE(o) == k.emptyType) return Value();
  if (Py_TYPE(o) == k.nothingType) return Value(std::shared_ptr<Object>());
  if (const std::shared_ptr<Object>* held = heldObject(value)) return Value(*held);
  if (isDecimal(o)) return currencyValue(o);
  if (PyDate_Check(o) || PyTime_Check(o)) return dateValue(value);
  if (PyDict_Check(o)) return dictionaryValue(value);
  return Value(std::shared_ptr<Object>(std::make_shared<HostObject>(py::reinterpret_borrow<py::object>(value))));
}

py::object fromValue(const Value& value) {
  switch (value.kind()) {
    case ValueKind::Empty: return known().empty;
    case ValueKind::Null: return py::none();
    case ValueKind::Integer: return py::int_(*value.get<int16_t>());
    case ValueKind::Long: return py::int_(*value.get<int32_t>());
    case ValueKind::Double: return py::float_(*value.get<double>());
    case ValueKind::Currency: return pythonCurrency(*value.get<Currency>());
    case ValueKind::Date: return pythonDate(*value.get<Date>());
    case ValueKind::String: return toPython(*value.get<String>());
    case ValueKind::Boolean: return py::bool_(*value.get<bool>());
    case ValueKind::Object: {
      // An array (a dictionary's Keys and Items) is a list.
      const std::shared_ptr<Object>& o = *value.get<std::shared_ptr<Object>>();
      if (const auto* array = dynamic_cast<const ValueArray*>(o.get())) {
        py::list items;
        for (const Value& v : array->items()) items.append(fromValue(v));
        return items;
      }
      return wrap(o);
    }
  }
  return py::none();
}

}  // namespace brelmix::python
