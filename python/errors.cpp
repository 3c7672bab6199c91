#include "errors.hpp"

#include <pybind11/eval.h>

#include <optional>
#include <utility>

#include "text.hpp"

namespace brelmix::python {

namespace {

// brelmix.Error, a plain Python exception class with the failure's parts as attributes.
constexpr const char* kErrorClass = R"(
class Error(Exception):
    """A failure of the library: number (the classic runtime number), description (its
    Spanish text) and source. Python code may raise it too, from a message box or a host
    object, to fail the library's call with that number."""

    def __init__(self, number, description="", source="Brelmix"):
        super().__init__(number, description, source)
        self.number = number
        self.description = description
        self.source = source

    def __str__(self):
        return f"error {self.number}: {self.description}"
)";

py::object& errorClass() {
  static py::object* cls = new py::object();  // lives as long as the interpreter
  return *cls;
}

thread_local std::optional<py::error_already_set> kept;

}  // namespace

void defineErrors(py::module_& m) {
  py::exec(kErrorClass, m.attr("__dict__"));
  errorClass() = m.attr("Error");
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const Error& e) {
      py::object error = errorClass()(e.number(), toPython(e.description()), toPython(e.source()));
      PyErr_SetObject(errorClass().ptr(), error.ptr());
    } catch (const PythonFailure&) {
      PyErr_SetString(PyExc_RuntimeError, "a Python callback failed");
    }
  });
}

bool isLibraryFailure(const py::error_already_set& e) { return e.matches(errorClass()); }

Error failureOf(const py::error_already_set& e) {
  py::object value = e.value();
  return Error(py::cast<int32_t>(value.attr("number")), fromPython(py::str(value.attr("description"))),
               fromPython(py::str(value.attr("source"))));
}

void throwKept(py::error_already_set&& e) {
  if (!kept) kept.emplace(std::move(e));
  throw PythonFailure();
}

bool pythonErrorKept() { return kept.has_value(); }

void raiseKept() {
  if (!kept) return;
  py::error_already_set e = std::move(*kept);
  kept.reset();
  throw e;
}

}  // namespace brelmix::python
