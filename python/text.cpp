#include "text.hpp"

#include <algorithm>
#include <cstring>

namespace brelmix::python {

namespace {
// The code units as they lie in memory; a leading U+FEFF is a character, not a mark.
constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
constexpr const char* kCodec = kLittleEndian ? "utf-16-le" : "utf-16-be";

bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
}  // namespace

py::str toPython(StringView text) {
  char16_t widest = 0;
  bool surrogates = false;
  for (char16_t c : text) {
    widest = std::max(widest, c);
    surrogates = surrogates || isSurrogate(c);
  }
  PyObject* s = nullptr;
  if (!surrogates) {
    // Each code unit is one character, stored in one byte when all of them fit.
    const auto size = static_cast<Py_ssize_t>(text.size());
    s = PyUnicode_New(size, widest);
    if (s && widest < 0x100) {
      Py_UCS1* out = PyUnicode_1BYTE_DATA(s);
      for (char16_t c : text) *out++ = static_cast<Py_UCS1>(c);
    } else if (s) {
      std::memcpy(PyUnicode_2BYTE_DATA(s), text.data(), text.size() * sizeof(char16_t));
    }
  } else {
    // Pairs become their character; an unpaired surrogate stays as it is.
    int byteOrder = kLittleEndian ? -1 : 1;
    s = PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(text.data()),
                              static_cast<Py_ssize_t>(text.size() * sizeof(char16_t)), "surrogatepass", &byteOrder);
  }
  if (!s) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(s);
}

String fromPython(py::handle text) {
  PyObject* o = text.ptr();
  if (!PyUnicode_Check(o)) throw py::type_error("a str was expected");
  const Py_ssize_t length = PyUnicode_GET_LENGTH(o);
  switch (PyUnicode_KIND(o)) {
    case PyUnicode_1BYTE_KIND: {
      const Py_UCS1* d = PyUnicode_1BYTE_DATA(o);
      return String(d, d + length);
    }
    case PyUnicode_2BYTE_KIND: {  // below U+10000: one code unit each, a lone surrogate too
      const Py_UCS2* d = PyUnicode_2BYTE_DATA(o);
      return String(d, d + length);
    }
    default: break;
  }
  PyObject* bytes = PyUnicode_AsEncodedString(o, kCodec, "surrogatepass");
  if (!bytes) throw py::error_already_set();
  py::object owner = py::reinterpret_steal<py::object>(bytes);
  const size_t units = static_cast<size_t>(PyBytes_GET_SIZE(bytes)) / sizeof(char16_t);
  String out(units, u'\0');
  std::memcpy(out.data(), PyBytes_AS_STRING(bytes), units * sizeof(char16_t));
  return out;
}

}  // namespace brelmix::python
