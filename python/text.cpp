#include "text.hpp"

#include <cstring>

namespace brelmix::python {

namespace {
// The code units as they lie in memory; a leading U+FEFF is a character, not a mark.
constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
constexpr const char* kCodec = kLittleEndian ? "utf-16-le" : "utf-16-be";
}  // namespace

py::str toPython(StringView text) {
  int byteOrder = kLittleEndian ? -1 : 1;
  PyObject* s = PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(text.data()),
                                      static_cast<Py_ssize_t>(text.size() * sizeof(char16_t)), "surrogatepass",
                                      &byteOrder);
  if (!s) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(s);
}

String fromPython(py::handle text) {
  if (!PyUnicode_Check(text.ptr())) throw py::type_error("a str was expected");
  PyObject* bytes = PyUnicode_AsEncodedString(text.ptr(), kCodec, "surrogatepass");
  if (!bytes) throw py::error_already_set();
  py::object owner = py::reinterpret_steal<py::object>(bytes);
  const char* data = PyBytes_AS_STRING(bytes);
  const size_t units = static_cast<size_t>(PyBytes_GET_SIZE(bytes)) / sizeof(char16_t);
  String out(units, u'\0');
  std::memcpy(out.data(), data, units * sizeof(char16_t));
  return out;
}

}  // namespace brelmix::python
