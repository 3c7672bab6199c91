#include "errors.hpp"

#include <pybind11/eval.h>

#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "text.hpp"

namespace brelmix::python {

namespace {

// brelmix.Error, a plain Python exception class with the failure's parts as attributes.
constexpr const char* kErrorClass = R"PY(
class Error(Exception):
    """A failure of the library: number (the classic runtime number), description (its
    Spanish text), source (the class and member that failed, "clFunc.DigitoNit") and
    detail (what failed: "argument 2 (separador) of clFunc.ValueToDouble", or ""). Python
    code may raise it too, from a message box or a host object, to fail the library's call
    with that number. The failures of the common numbers are also instances of the
    matching built-in exception: 13 TypeError, 5 ValueError, 6 OverflowError,
    9 IndexError, 53 and 76 FileNotFoundError, 11 ZeroDivisionError."""

    def __init__(self, number, description="", source="Brelmix", detail=""):
        super().__init__(number, description, source)
        self.number = number
        self.description = description
        self.source = source
        self.detail = detail

    def __str__(self):
        text = f"error {self.number}: {self.description}"
        return f"{text} ({self.detail})" if self.detail else text


class TypeMismatch(Error, TypeError):
    """Failure 13: an argument or value of the wrong type."""


class InvalidCall(Error, ValueError):
    """Failure 5: an invalid procedure call or argument."""


class Overflow(Error, OverflowError):
    """Failure 6: a value beyond its type's range."""


class SubscriptOutOfRange(Error, IndexError):
    """Failure 9: an index beyond the bounds."""


class FileNotFound(Error, FileNotFoundError):
    """Failures 53 (file) and 76 (path) not found."""


class DivisionByZero(Error, ZeroDivisionError):
    """Failure 11: a division by zero."""


def _error_class(number):
    return {5: InvalidCall, 6: Overflow, 9: SubscriptOutOfRange, 11: DivisionByZero, 13: TypeMismatch,
            53: FileNotFound, 76: FileNotFound}.get(number, Error)
)PY";

py::object& errorClass() {
  static py::object* cls = new py::object();  // lives as long as the interpreter
  return *cls;
}

// The brelmix.Error subclass of a failure number.
py::object& classOfNumber() {
  static py::object* f = new py::object();
  return *f;
}

// A failure of an argument's conversion, said as Python says its own call's mistakes:
// "argument 'nit' of DigitoNit()"; "" for other failures.
String argumentNote(const CallFailure& call) {
  if (call.fault != CallFailure::Fault::Argument || call.member.empty()) return {};
  const String argument =
      call.argumentName.empty() ? fromUtf8(std::to_string(call.argument)) : u"'" + call.argumentName + u"'";
  return u"argument " + argument + u" of " + call.member + u"()";
}

thread_local std::optional<py::error_already_set> kept;
// How many threads hold a kept exception: every call into the library asks, and the usual
// answer, none, costs no look-up of the thread's own.
std::atomic<int> threadsKeeping{0};

}  // namespace

void defineErrors(py::module_& m) {
  py::exec(kErrorClass, m.attr("__dict__"));
  errorClass() = m.attr("Error");
  classOfNumber() = m.attr("_error_class");
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const Error& e) {
      py::object cls = classOfNumber()(e.number());
      py::object error = cls(e.number(), toPython(e.description()), toPython(e.source()), toPython(e.detail()));
      // Notes are Python's from 3.11: before, the failure is raised without one.
      if (const String note = argumentNote(e.call()); !note.empty() && py::hasattr(error, "add_note"))
        error.attr("add_note")(toPython(note));
      PyErr_SetObject(cls.ptr(), error.ptr());
    } catch (const PythonFailure&) {
      PyErr_SetString(PyExc_RuntimeError, "a Python callback failed");
    }
  });
}

bool isLibraryFailure(const py::error_already_set& e) { return e.matches(errorClass()); }

Error failureOf(const py::error_already_set& e) {
  py::object value = e.value();
  Error failure(py::cast<int32_t>(value.attr("number")), fromPython(py::str(value.attr("description"))),
                fromPython(py::str(value.attr("source"))));
  if (py::hasattr(value, "detail")) failure.setDetail(fromPython(py::str(value.attr("detail"))));
  return failure;
}

void throwKept(py::error_already_set&& e) {
  if (!kept) {
    kept.emplace(std::move(e));
    threadsKeeping.fetch_add(1, std::memory_order_relaxed);
  }
  throw PythonFailure();
}

bool pythonErrorKept() { return threadsKeeping.load(std::memory_order_relaxed) != 0 && kept.has_value(); }

void raiseKept() {
  // A thread sees its own count first: none kept anywhere means none kept here.
  if (threadsKeeping.load(std::memory_order_relaxed) == 0 || !kept) return;
  py::error_already_set e = std::move(*kept);
  kept.reset();
  threadsKeeping.fetch_sub(1, std::memory_order_relaxed);
  throw e;
}

}  // namespace brelmix::python
