/*
 * Exposes library members on Python classes through three static types: a method descriptor, a
 * property descriptor and a bound method. memberDescriptor makes one MemberObject per Member: a
 * method when it has a Method form, else a property read through its PropertyGet form. A method is
 * reached by vectorcall, either from the class with the object first or through a BoundObject that
 * methodGet makes to hold the object; both paths end in call(). Every entry from Python runs
 * through guarded, which turns C++ exceptions into Python ones. defineDescriptors must ready the
 * types before memberDescriptor makes any instance.
 */
#include "descriptors.hpp"

#include <structmember.h>

#include <string>

#include "annotations.hpp"
#include "brelmix/Error.hpp"
#include "errors.hpp"
#include "objects.hpp"
#include "text.hpp"

namespace brelmix::python {

namespace {

// member and form point into a Member the descriptor neither owns nor frees, so it must outlive
// the descriptor; owner is held without a reference of its own.
struct MemberObject {
  PyObject_HEAD vectorcallfunc vectorcall;  // the method called from the class: the object comes first
  PyTypeObject* owner;
  const Member* member;
  // Null for a property that can only be assigned: propertyGet then raises AttributeError, and
  // signatureOf uses the member's first form instead.
  const Form* form;  // the method, or the property's read
  PyObject* name;
  PyObject* qualname;
  PyObject* doc;
  PyObject* signature;       // made on first use
  PyObject* boundSignature;  // the same without self
};

// Holds a strong reference to its descriptor and to the object, both released in boundDealloc; its
// vectorcall is set per instance in methodGet.
struct BoundObject {
  PyObject_HEAD vectorcallfunc vectorcall;
  MemberObject* descriptor;
  PyObject* self;
};

// Static types, filled in by defineDescriptors.
PyTypeObject methodType = {};
PyTypeObject propertyType = {};
PyTypeObject boundType = {};

// Unchecked casts: callers pass only objects of the matching type.
MemberObject* asMember(PyObject* o) { return reinterpret_cast<MemberObject*>(o); }
BoundObject* asBound(PyObject* o) { return reinterpret_cast<BoundObject*>(o); }

// Runs a call from Python: its result, or nullptr with the Python exception set (the
// library's failures and C++ exceptions translated as pybind11 translates them).
template <class F>
PyObject* guarded(F&& f) noexcept {
  // release hands the new reference to the caller, as a CPython slot must return it.
  try {
    return f().release().ptr();
  } catch (...) {
    // The registered pybind11 translators set the Python error; if none matches, a SystemError is
    // set so a nullptr never returns without an exception.
    if (!py::detail::apply_exception_translators(py::detail::get_internals().registered_exception_translators))
      PyErr_SetString(PyExc_SystemError, "an exception escaped the exception translators");
  }
  return nullptr;
}

Object& objectOf(PyObject* self) {
  const std::shared_ptr<Object>* held = heldObject(self);
  // An object holding nothing, or an empty pointer, raises errObjectNotSet rather than
  // dereferencing null.
  if (!held || !*held) raise(errObjectNotSet);
  return **held;
}

// Sets a TypeError shaped like CPython's own descriptor message and returns false, so callers just
// return their failure value.
bool applies(MemberObject* d, PyObject* self) {
  if (PyObject_TypeCheck(self, d->owner)) return true;
  PyErr_Format(PyExc_TypeError, "descriptor '%U' for '%s' objects doesn't apply to a '%s' object", d->name,
               d->owner->tp_name, Py_TYPE(self)->tp_name);
  return false;
}

// An indexed property yields, from indexedProperty, an object that takes the index later; objectOf
// is called first only to raise when the object is not set. A plain property calls its read form
// with no arguments.
py::object readProperty(MemberObject* d, PyObject* self) {
  if (d->member->indexed()) {
    objectOf(self);
    return indexedProperty(*heldObject(self), *d->member);
  }
  return call(objectOf(self), *d->member, *d->form, nullptr, 0, nullptr);
}

// --- the method: unbound call, binding, attributes

PyObject* methodVectorcall(PyObject* callable, PyObject* const* args, size_t nargsf, PyObject* kwnames) {
  MemberObject* d = asMember(callable);
  const size_t nargs = PyVectorcall_NARGS(nargsf);
  // Called from the class, the first argument is the object, so the member's arguments start at
  // args + 1 and number nargs - 1.
  if (nargs == 0) {
    PyErr_Format(PyExc_TypeError, "unbound method %U() needs an argument", d->qualname);
    return nullptr;
  }
  if (!applies(d, args[0])) return nullptr;
  return guarded([&] { return call(objectOf(args[0]), *d->member, *d->form, args + 1, nargs - 1, kwnames); });
}

PyObject* methodGet(PyObject* self, PyObject* object, PyObject*) {
  MemberObject* d = asMember(self);
  // Read from the class itself (no instance), the descriptor is returned unchanged.
  if (!object || object == Py_None) return Py_NewRef(self);
  if (!applies(d, object)) return nullptr;
  BoundObject* b = PyObject_New(BoundObject, &boundType);
  if (!b) return nullptr;
  // The lambda captures nothing, so it converts to a plain vectorcallfunc; all its arguments go to
  // the member, the object coming from the bound instance.
  b->vectorcall = [](PyObject* callable, PyObject* const* args, size_t nargsf, PyObject* kwnames) -> PyObject* {
    BoundObject* bound = asBound(callable);
    MemberObject* m = bound->descriptor;
    return guarded(
        [&] { return call(objectOf(bound->self), *m->member, *m->form, args, PyVectorcall_NARGS(nargsf), kwnames); });
  };
  b->descriptor = asMember(Py_NewRef(self));
  b->self = Py_NewRef(object);
  return reinterpret_cast<PyObject*>(b);
}

void memberDealloc(PyObject* self) {
  MemberObject* d = asMember(self);
  Py_XDECREF(d->name);
  Py_XDECREF(d->qualname);
  Py_XDECREF(d->doc);
  Py_XDECREF(d->signature);
  Py_XDECREF(d->boundSignature);
  Py_TYPE(self)->tp_free(self);
}

// Each slot is made on first request and kept; a failure returns nullptr with the error set and
// leaves the slot empty, so a later request tries again.
PyObject* signatureOf(MemberObject* d, bool bound) {
  PyObject*& slot = bound ? d->boundSignature : d->signature;
  if (!slot) {
    const Form* form = d->form ? d->form : &d->member->forms.front();  // a property only assigned
    PyObject* made = guarded([&] { return makeSignature(*form, bound); });
    if (!made) return nullptr;
    slot = made;
  }
  return Py_NewRef(slot);
}

PyObject* memberName(PyObject* self, void*) { return Py_NewRef(asMember(self)->name); }
PyObject* memberQualname(PyObject* self, void*) { return Py_NewRef(asMember(self)->qualname); }
PyObject* memberDoc(PyObject* self, void*) { return Py_NewRef(asMember(self)->doc); }
PyObject* memberSignature(PyObject* self, void*) { return signatureOf(asMember(self), false); }
PyObject* memberOwner(PyObject* self, void*) { return Py_NewRef(reinterpret_cast<PyObject*>(asMember(self)->owner)); }
PyObject* memberAssignable(PyObject* self, void*) { return PyBool_FromLong(asMember(self)->member->assignable()); }
PyObject* memberIndexed(PyObject* self, void*) { return PyBool_FromLong(asMember(self)->member->indexed()); }

PyObject* methodRepr(PyObject* self) {
  return PyUnicode_FromFormat("<method '%U' of '%s' objects>", asMember(self)->name, asMember(self)->owner->tp_name);
}

PyGetSetDef methodAttributes[] = {{"__name__", memberName, nullptr, nullptr, nullptr},
                                  {"__qualname__", memberQualname, nullptr, nullptr, nullptr},
                                  {"__doc__", memberDoc, nullptr, nullptr, nullptr},
                                  {"__signature__", memberSignature, nullptr, nullptr, nullptr},
                                  {"__objclass__", memberOwner, nullptr, nullptr, nullptr},
                                  {nullptr, nullptr, nullptr, nullptr, nullptr}};

PyMemberDef methodVectorcallOffset[] = {
    {"__vectorcalloffset__", T_PYSSIZET, offsetof(MemberObject, vectorcall), READONLY, nullptr},
    {nullptr, 0, 0, 0, nullptr}};

// --- the property: read and assign

PyObject* propertyGet(PyObject* self, PyObject* object, PyObject*) {
  MemberObject* d = asMember(self);
  if (!object || object == Py_None) return Py_NewRef(self);
  if (!applies(d, object)) return nullptr;
  if (!d->form) {
    PyErr_Format(PyExc_AttributeError, "%U of '%s' can only be assigned", d->name, d->owner->tp_name);
    return nullptr;
  }
  return guarded([&] { return readProperty(d, object); });
}

// A null value means the attribute is being deleted, which is refused; the assignment itself goes
// through assignMember.
int propertySet(PyObject* self, PyObject* object, PyObject* value) {
  MemberObject* d = asMember(self);
  if (!applies(d, object)) return -1;
  if (!value) {
    PyErr_Format(PyExc_AttributeError, "%U of '%s' cannot be deleted", d->name, d->owner->tp_name);
    return -1;
  }
  // guarded needs an object result, so None stands for success and its reference is dropped right
  // after.
  PyObject* done = guarded([&] {
    assignMember(py::handle(object), *d->member, py::handle(value));
    return py::none();
  });
  if (!done) return -1;
  Py_DECREF(done);
  return 0;
}

// Adds to the method's attributes whether the property has a Let or Set form and whether its read
// takes index arguments.
PyGetSetDef propertyAttributes[] = {
    {"__name__", memberName, nullptr, nullptr, nullptr},
    {"__qualname__", memberQualname, nullptr, nullptr, nullptr},
    {"__doc__", memberDoc, nullptr, nullptr, nullptr},
    {"__signature__", memberSignature, nullptr, nullptr, nullptr},
    {"__objclass__", memberOwner, nullptr, nullptr, nullptr},
    {"assignable", memberAssignable, nullptr, "Whether the property can be assigned.", nullptr},
    {"indexed", memberIndexed, nullptr, "Whether the property is read and assigned with index arguments.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr}};

// --- the bound method

void boundDealloc(PyObject* self) {
  BoundObject* b = asBound(self);
  Py_DECREF(b->descriptor);
  Py_DECREF(b->self);
  // PyObject_Free matches the PyObject_New allocation in methodGet.
  PyObject_Free(self);
}

PyObject* boundName(PyObject* self, void*) { return Py_NewRef(asBound(self)->descriptor->name); }
PyObject* boundQualname(PyObject* self, void*) { return Py_NewRef(asBound(self)->descriptor->qualname); }
PyObject* boundDoc(PyObject* self, void*) { return Py_NewRef(asBound(self)->descriptor->doc); }
PyObject* boundSignature(PyObject* self, void*) { return signatureOf(asBound(self)->descriptor, true); }
PyObject* boundSelf(PyObject* self, void*) { return Py_NewRef(asBound(self)->self); }

PyObject* boundRepr(PyObject* self) {
  return PyUnicode_FromFormat("<bound method %U of %R>", asBound(self)->descriptor->qualname, asBound(self)->self);
}

PyGetSetDef boundAttributes[] = {
    {"__name__", boundName, nullptr, nullptr, nullptr}, {"__qualname__", boundQualname, nullptr, nullptr, nullptr},
    {"__doc__", boundDoc, nullptr, nullptr, nullptr},   {"__signature__", boundSignature, nullptr, nullptr, nullptr},
    {"__self__", boundSelf, nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr, nullptr, nullptr}};

PyMemberDef boundVectorcallOffset[] = {
    {"__vectorcalloffset__", T_PYSSIZET, offsetof(BoundObject, vectorcall), READONLY, nullptr},
    {nullptr, 0, 0, 0, nullptr}};

// A reference count of one keeps the static type object from ever being freed by reference drops;
// a failing PyType_Ready becomes a pybind11 exception carrying the Python error.
void ready(PyTypeObject& type) {
  Py_SET_REFCNT(&type, 1);
  if (PyType_Ready(&type) < 0) throw py::error_already_set();
}

}  // namespace

void defineDescriptors(py::module_& m) {
  methodType.tp_name = "brelmix.Method";
  methodType.tp_doc = "A method of a library class: called with the object first, or bound to it.";
  methodType.tp_basicsize = sizeof(MemberObject);
  // Py_TPFLAGS_METHOD_DESCRIPTOR lets the interpreter call the descriptor with the object first
  // instead of building a bound method, the case methodVectorcall handles; tp_call routes ordinary
  // calls to the same vectorcall.
  methodType.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_VECTORCALL | Py_TPFLAGS_METHOD_DESCRIPTOR;
  methodType.tp_vectorcall_offset = offsetof(MemberObject, vectorcall);
  methodType.tp_call = PyVectorcall_Call;
  methodType.tp_descr_get = methodGet;
  methodType.tp_dealloc = memberDealloc;
  methodType.tp_repr = methodRepr;
  methodType.tp_getset = methodAttributes;
  methodType.tp_members = methodVectorcallOffset;
  ready(methodType);

  propertyType.tp_name = "brelmix.Property";
  propertyType.tp_doc = "A property of a library class.";
  propertyType.tp_basicsize = sizeof(MemberObject);
  // The property type has no vectorcall: it is only read and assigned through tp_descr_get and
  // tp_descr_set.
  propertyType.tp_flags = Py_TPFLAGS_DEFAULT;
  propertyType.tp_descr_get = propertyGet;
  propertyType.tp_descr_set = propertySet;
  propertyType.tp_dealloc = memberDealloc;
  propertyType.tp_getset = propertyAttributes;
  ready(propertyType);

  boundType.tp_name = "brelmix.BoundMethod";
  boundType.tp_doc = "A method of a library class bound to an object.";
  boundType.tp_basicsize = sizeof(BoundObject);
  boundType.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_VECTORCALL;
  boundType.tp_vectorcall_offset = offsetof(BoundObject, vectorcall);
  boundType.tp_call = PyVectorcall_Call;
  boundType.tp_dealloc = boundDealloc;
  boundType.tp_repr = boundRepr;
  boundType.tp_getset = boundAttributes;
  boundType.tp_members = boundVectorcallOffset;
  ready(boundType);

  // The types become module attributes so the classes can be named and checked from Python.
  m.attr("Method") = py::handle(reinterpret_cast<PyObject*>(&methodType));
  m.attr("Property") = py::handle(reinterpret_cast<PyObject*>(&propertyType));
  m.attr("BoundMethod") = py::handle(reinterpret_cast<PyObject*>(&boundType));
}

py::object memberDescriptor(py::handle owner, const Member& member, const py::str& doc) {
  const Form* method = member.find(CallKind::Method);
  // A member with a Method form becomes a method even if it also has property forms.
  PyTypeObject* type = method ? &methodType : &propertyType;
  MemberObject* d = PyObject_New(MemberObject, type);
  if (!d) throw py::error_already_set();
  // Only methods are callable; a property's vectorcall slot stays null.
  d->vectorcall = method ? methodVectorcall : nullptr;
  d->owner = reinterpret_cast<PyTypeObject*>(owner.ptr());
  d->member = &member;
  d->form = method ? method : member.find(CallKind::PropertyGet);
  d->name = toPython(member.name).release().ptr();
  // The qualified name joins the owner's __name__ and the member's name with a dot.
  d->qualname =
      (py::str(owner.attr("__name__")) + py::str(".") + py::reinterpret_borrow<py::str>(d->name)).release().ptr();
  d->doc = py::object(doc).release().ptr();
  // Both signatures stay empty until signatureOf first builds them.
  d->signature = nullptr;
  d->boundSignature = nullptr;
  // The one reference from PyObject_New passes to the returned object, which releases it through
  // memberDealloc.
  return py::reinterpret_steal<py::object>(reinterpret_cast<PyObject*>(d));
}

}  // namespace brelmix::python
