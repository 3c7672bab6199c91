/*
 * Carries the library's late-bound calls on a HostObject into the Python object it holds. Invoke
 * takes the interpreter lock and hands the call to invokePython, which resolves the name through
 * attributeName and turns the call kind into an attribute read, call, item access or assignment. A
 * brelmix.Error raised there becomes the library failure it stands for. Any other Python exception
 * is kept through throwKept, so the library's call ends with PythonFailure and the exception
 * reaches the Python caller later.
 */
#include "host_object.hpp"

#include "brelmix/Error.hpp"
#include "errors.hpp"
#include "references.hpp"
#include "text.hpp"
#include "values.hpp"

namespace brelmix::python {

namespace {

// The attribute's name as the object spells it: the name itself, or one of the object's
// names that differs only in case; empty when there is none.
py::object attributeName(const py::object& object, StringView name) {
  py::str wanted = toPython(name);
  // The exact name is tried first, so the usual case costs no dir() call. The casefold pass then
  // accepts a name that differs only in case, and the first such name in dir()'s order wins.
  if (py::hasattr(object, wanted)) return wanted;
  py::object folded = wanted.attr("casefold")();
  py::object names = py::reinterpret_steal<py::object>(PyObject_Dir(object.ptr()));
  if (!names) throw py::error_already_set();
  for (py::handle candidate : names)
    if (py::str(candidate).attr("casefold")().equal(folded)) return py::reinterpret_borrow<py::object>(candidate);
  return py::object();
}

py::tuple pythonArguments(std::span<Value> args) {
  py::tuple out(args.size());
  for (size_t i = 0; i < args.size(); ++i) out[i] = fromValue(args[i]);
  return out;
}

// One index argument is used as the key itself, so obj.attr[a] works; several form a tuple key, as
// obj.attr[a, b] would.
py::object itemKey(const py::tuple& index) { return index.size() == 1 ? py::object(index[0]) : py::object(index); }

Value invokePython(const py::object& object, StringView name, CallKind kind, std::span<Value> args) {
  py::object attribute = attributeName(object, name);
  const bool assigning = kind == CallKind::PropertyLet || kind == CallKind::PropertySet;
  if (!attribute && !assigning) raise(errNoSuchMember);
  if (assigning) {
    if (args.empty()) raise(errWrongArgumentCount);
    py::object value = fromValue(args.back());
    // The last argument is the value, and the ones before it are the index. With args (k, v) this
    // sets obj.attr[k] = v; with only (v) it sets the attribute itself.
    py::tuple index = pythonArguments(args.first(args.size() - 1));
    // An assignment to a name the object lacks creates the attribute under the name as given,
    // rather than failing like a read.
    if (!attribute) attribute = toPython(name);
    if (index.empty())
      py::setattr(object, attribute, value);
    else
      object.attr(attribute)[itemKey(index)] = value;
    return Value();
  }
  py::object member = object.attr(attribute);
  py::tuple arguments = pythonArguments(args);
  // A non-callable attribute read with arguments is indexed instead of called; with no arguments
  // its value is returned as it is.
  if (kind == CallKind::Method || PyCallable_Check(member.ptr())) return toValue(member(*arguments));
  if (arguments.empty()) return toValue(member);
  return toValue(member[itemKey(arguments)]);
}

}  // namespace

HostObject::~HostObject() { dropReference(object_); }

Value HostObject::Invoke(StringView name, CallKind kind, std::span<Value> args) {
  py::gil_scoped_acquire gil;
  if (pythonErrorKept()) throw PythonFailure();  // the call is already ending
  try {
    return invokePython(object_, name, kind, args);
  } catch (py::error_already_set& e) {
    if (isLibraryFailure(e)) throw failureOf(e);
    throwKept(std::move(e));
  }
}

String HostObject::TypeName() const {
  py::gil_scoped_acquire gil;
  return fromPython(py::type::of(object_).attr("__name__"));
}

}  // namespace brelmix::python
