/*
 * Builds the Python classes for the library's registered classes at import. defineObjects creates
 * the heap type brelmix.Object, whose instances carry a shared_ptr<Object>, then makes one
 * subclass per registered class, with the member descriptors as its attributes. The Registry keeps
 * the entries, their members and a map from Python type to entry for the interpreter's life,
 * because the descriptors and __init__ closures point into it. __getattr__ and __setattr__ on the
 * base route names that differ in case to the real members. wrap turns library objects back into
 * instances of the matching class, and CreateObject and CallByName reach objects by name.
 */
#include "objects.hpp"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "annotations.hpp"
#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"
#include "calls.hpp"
#include "descriptors.hpp"
#include "errors.hpp"
#include "host_object.hpp"
#include "recordset_rows.hpp"
#include "text.hpp"
#include "values.hpp"

namespace brelmix::python {

namespace {

// One registered class: its description, copied from the library, plus the Python type made for
// it. find compares names with sameName, and the first matching member wins.
struct ClassEntry {
  String name;
  String progId;
  bool creatable = false;
  std::vector<Member> members;
  py::object type;

  const Member* find(StringView member) const {
    for (const Member& m : members)
      if (sameName(m.name, member)) return &m;
    return nullptr;
  }
};

// Built once at import and kept for the interpreter's life: the members' Python functions
// point into it.
struct Registry {
  // A deque keeps each entry at a fixed address as more are appended; byType and the __init__
  // closures hold pointers to them.
  std::deque<ClassEntry> classes;
  // Keyed by the exact Python type object. A subclass made in Python finds its entry through the
  // MRO in entryOf.
  std::unordered_map<PyObject*, const ClassEntry*> byType;
  py::object base;  // brelmix.Object
};

Registry& registry() {
  // Allocated and never freed, so no exit-time destructor runs while Python objects may still
  // point into it.
  static Registry* r = new Registry();
  return *r;
}

// A property read with index arguments, reached as obj.Item(key), obj.Item[key] and
// assigned as obj.Item[key] = value.
struct IndexedProperty {
  std::shared_ptr<Object> object;
  const Member* member;
};

// brelmix.Object's instances: the object held, empty until a class's __init__ (or wrap)
// gives it one.
struct Instance {
  // tp_alloc gives only raw memory, so the shared_ptr is built by placement new in newInstance and
  // destroyed by hand in deleteInstance.
  PyObject_HEAD std::shared_ptr<Object> object;
};

PyObject* newInstance(PyTypeObject* type, PyObject*, PyObject*) {
  PyObject* self = type->tp_alloc(type, 0);
  if (self) new (&reinterpret_cast<Instance*>(self)->object) std::shared_ptr<Object>();
  return self;
}

void deleteInstance(PyObject* self) {
  PyTypeObject* type = Py_TYPE(self);
  reinterpret_cast<Instance*>(self)->object.~shared_ptr();
  type->tp_free(self);
  Py_DECREF(type);  // instances of a heap type hold a reference to it
}

PyTypeObject* baseType() { return reinterpret_cast<PyTypeObject*>(registry().base.ptr()); }

// A non-brelmix value, or an instance with no object yet, fails with the library's errObjectNotSet
// instead of a null dereference.
Object& target(py::handle self) {
  const std::shared_ptr<Object>* held = heldObject(self);
  if (!held || !*held) raise(errObjectNotSet);
  return **held;
}

// Walks the MRO so a Python subclass of a registered class still finds its entry; the first
// registered type met wins. An instance of brelmix.Object itself has no entry.
const ClassEntry* entryOf(py::handle self) {
  const Registry& r = registry();
  for (py::handle t : py::type::of(self).attr("__mro__")) {
    auto found = r.byType.find(t.ptr());
    if (found != r.byType.end()) return found->second;
  }
  return nullptr;
}

std::string typeName(py::handle self) { return py::str(py::type::of(self).attr("__name__")).cast<std::string>(); }

// A tuple key is spread into several index arguments, so obj.Item[a, b] passes a and b; any other
// key becomes a single argument.
py::args asArguments(py::handle key) {
  if (PyTuple_Check(key.ptr())) return py::reinterpret_borrow<py::args>(key);
  return py::reinterpret_steal<py::args>(py::make_tuple(key).release());
}

// The member's documentation (automation::memberHelp: signatures, parameters, codes,
// result, failures, example); its signatures alone for a member the library does not document.
String memberDoc(const ClassEntry& c, const Member& m) {
  String doc = automation::memberHelp(c.progId, m.name);
  if (!doc.empty()) return doc;
  // With no library help, the doc is each form's signature, one per line.
  for (const Form& f : m.forms) doc += (doc.empty() ? u"" : u"\n") + f.signature;
  return doc;
}

String classDoc(const ClassEntry& c) {
  String doc = c.name + u" (" + c.progId + u")\n\n";
  if (c.creatable)
    doc += u"Created with brelmix." + c.name + u"() or brelmix.CreateObject(\"" + c.progId + u"\").\n";
  else
    doc += u"Objects of this class come from the library; they are not created by name.\n";
  doc +=
      u"Members are found without regard to case; a member with by-reference parameters\n"
      u"returns their values after its result.\n\nMembers:\n";
  for (const Member& m : c.members)
    for (const Form& f : m.forms) doc += u"    " + f.signature + u"\n";
  return doc;
}

py::object memberAttribute(const py::object& cls, const ClassEntry& c, const Member& m) {
  return memberDescriptor(cls, m, toPython(memberDoc(c, m)));
}

py::object makeClass(ClassEntry& c) {
  Registry& r = registry();
  // The class is made by calling brelmix.Object's own metaclass with a name, bases and namespace,
  // as a class statement would.
  py::object meta = py::reinterpret_borrow<py::object>(reinterpret_cast<PyObject*>(Py_TYPE(r.base.ptr())));
  py::dict namespace_;
  namespace_["__module__"] = "brelmix";
  namespace_["__doc__"] = toPython(classDoc(c));
  namespace_["__slots__"] = py::tuple();  // members only: no attributes of Python's own
  // A recordset also takes recordsetMixin() first among its bases, so the mixin's attributes are
  // found before brelmix.Object's.
  py::tuple bases = c.progId == u"ADODB.Recordset" ? py::make_tuple(recordsetMixin(), r.base) : py::make_tuple(r.base);
  py::object cls = meta(toPython(c.name), bases, namespace_);
  const ClassEntry* entry = &c;
  cls.attr("__init__") = py::cpp_function(
      [entry](py::handle self) {
        if (!entry->creatable)
          throw py::type_error(py::str(toPython(entry->name)).cast<std::string>() + " objects are not created by name");
        // The object is created inside intoLibrary, so a Python exception kept during creation
        // wins over the result. A non-creatable class fails before anything is created.
        reinterpret_cast<Instance*>(self.ptr())->object = intoLibrary([&] { return CreateObject(entry->progId); });
      },
      py::name("create"), py::is_method(cls),  // not "__init__": pybind11 would take it for its own constructor
      py::doc(py::str(toPython(u"Creates a new " + c.name + u", as CreateObject(\"" + c.progId + u"\") does."))
                  .cast<std::string>()
                  .c_str()));
  // Each member is set under its registered name, so exact-case access reaches its descriptor
  // without going through __getattr__.
  for (const Member& m : c.members) py::setattr(cls, toPython(m.name), memberAttribute(cls, c, m));
  return cls;
}

// Python calls __getattr__ only after normal lookup fails. The name is matched with sameName and
// read again under the member's registered spelling. When the spelling already matches, it raises
// instead of reading again, which would recurse forever.
py::object getMember(py::handle self, const py::str& name) {
  if (const ClassEntry* c = entryOf(self)) {
    const String wanted = fromPython(name);
    if (const Member* m = c->find(wanted); m && m->name != wanted) return self.attr(toPython(m->name));
  }
  throw py::attribute_error("'" + typeName(self) + "' object has no attribute '" + name.cast<std::string>() + "'");
}

// As the base's __setattr__, this takes every assignment, even exact-case ones. A name that is not
// a member in any case is refused, so instances take no Python attributes of their own.
void setMember(py::handle self, const py::str& name, py::handle value) {
  const ClassEntry* c = entryOf(self);
  const Member* m = c ? c->find(fromPython(name)) : nullptr;
  if (!m)
    throw py::attribute_error("'" + typeName(self) + "' object has no attribute '" + name.cast<std::string>() + "'");
  assignMember(self, *m, value);
}

void defineCalls(py::module_& m) {
  m.def(
      "CreateObject",
      [](const py::str& progId) { return wrap(intoLibrary([&] { return CreateObject(fromPython(progId)); })); },
      py::arg("progid"), R"(CreateObject(progid)

Creates an object by its programmatic identifier, in any case ("Brelmix.clFunc",
"Scripting.Dictionary"). An identifier of no class is failure 429.)");
  m.def(
      "CallByName",
      [](py::handle object, const py::str& name, int callType, const py::args& args) {
        // The numbers are those of vbMethod, vbGet, vbLet and vbSet defined below; any other
        // calltype is errInvalidCall.
        CallKind kind;
        switch (callType) {
          case 1: kind = CallKind::Method; break;
          case 2: kind = CallKind::PropertyGet; break;
          case 4: kind = CallKind::PropertyLet; break;
          case 8: kind = CallKind::PropertySet; break;
          default: raise(errInvalidCall);
        }
        const Value target = toValue(object);
        std::vector<Value> values;
        // The arguments are converted before the call and outside intoLibrary.
        for (py::handle a : args) values.push_back(toValue(a));
        return fromValue(intoLibrary([&] { return CallByName(target, fromPython(name), kind, values); }));
      },
      py::arg("object"), py::arg("name"), py::arg("calltype"), R"(CallByName(object, name, calltype, *args)

Reaches a member of any object by name: calltype vbMethod, vbGet, vbLet or vbSet.)");
  m.attr("vbMethod") = 1;
  m.attr("vbGet") = 2;
  m.attr("vbLet") = 4;
  m.attr("vbSet") = 8;
}

}  // namespace

void defineObjects(py::module_& m) {
  Registry& r = registry();
  static PyType_Slot slots[] = {{Py_tp_new, reinterpret_cast<void*>(newInstance)},
                                {Py_tp_dealloc, reinterpret_cast<void*>(deleteInstance)},
                                {Py_tp_doc, const_cast<char*>(R"(An object of the library.

Each class the library registers is a subclass (brelmix.clFunc, brelmix.Dictionary, ...);
an object of this class itself is one the library did not describe, reached with
brelmix.CallByName.)")},
                                {0, nullptr}};
  // Py_TPFLAGS_BASETYPE lets makeClass derive the registered classes from it. The basic size is
  // Instance's, so there is room for the shared_ptr after the object header.
  static PyType_Spec spec = {"brelmix.Object", sizeof(Instance), 0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
  py::object base = py::reinterpret_steal<py::object>(PyType_FromSpec(&spec));
  if (!base) throw py::error_already_set();
  base.attr("__module__") = "brelmix";
  m.attr("Object") = base;
  r.base = base;
  // Set on the base, so every registered class inherits case-insensitive lookup and checked
  // assignment.
  base.attr("__getattr__") = py::cpp_function(&getMember, py::name("__getattr__"), py::is_method(base));
  base.attr("__setattr__") = py::cpp_function(&setMember, py::name("__setattr__"), py::is_method(base));
  // Two wrappers are equal when they hold the same library object, compared by pointer; a
  // non-brelmix value gives NotImplemented. Two empty instances compare equal, both holding
  // nullptr.
  base.attr("__eq__") = py::cpp_function(
      [](py::handle self, py::handle other) -> py::object {
        const std::shared_ptr<Object>* b = heldObject(other);
        if (!b) return py::reinterpret_borrow<py::object>(Py_NotImplemented);
        return py::bool_(heldObject(self)->get() == b->get());
      },
      py::name("__eq__"), py::is_method(base));
  // Hashes the same pointer that __eq__ compares, so equal wrappers hash alike and can share a
  // dict key.
  base.attr("__hash__") =
      py::cpp_function([](py::handle self) { return std::hash<Object*>()(heldObject(self)->get()); },
                       py::name("__hash__"), py::is_method(base));
  defineDescriptors(m);

  py::class_<IndexedProperty>(m, "IndexedProperty", "A property read and assigned with index arguments.")
      .def("__call__",
           [](const IndexedProperty& p, const py::args& args, const py::kwargs& kwargs) {
             return call(*p.object, *p.member, *p.member->find(CallKind::PropertyGet), args, kwargs);
           })
      .def("__getitem__",
           [](const IndexedProperty& p, py::handle key) {
             // Indexing reaches the same Get form as calling, with the key spread by asArguments
             // and no keyword arguments.
             return call(*p.object, *p.member, *p.member->find(CallKind::PropertyGet), asArguments(key), py::kwargs());
           })
      .def("__setitem__", [](const IndexedProperty& p, py::handle key, py::handle value) {
        assign(*p.object, *p.member, asArguments(key), value);
      });

  // All entries are filled from the registry first; classes are made only in a second pass, once
  // every member list is complete.
  for (const automation::ClassDescription& d : automation::registeredClasses()) {
    ClassEntry& c = r.classes.emplace_back();
    c.name = d.name;
    c.progId = d.progId;
    c.creatable = d.creatable;
    for (const automation::MemberDescription& md : d.members) c.members.push_back(memberOf(d.progId, md));
  }
  for (ClassEntry& c : r.classes) {
    c.type = makeClass(c);
    r.byType[c.type.ptr()] = &c;
    m.attr(toPython(c.name)) = c.type;
  }
  defineCalls(m);
  defineAnnotations(m);
}

const std::shared_ptr<Object>* heldObject(py::handle value) {
  const Registry& r = registry();
  // r.base is empty until defineObjects runs, so before then every value counts as not held.
  if (!r.base || !PyObject_TypeCheck(value.ptr(), baseType())) return nullptr;
  return &reinterpret_cast<Instance*>(value.ptr())->object;
}

py::object indexedProperty(const std::shared_ptr<Object>& object, const Member& member) {
  return py::cast(IndexedProperty{object, &member});
}

void assignMember(py::handle self, const Member& m, py::handle value) {
  const std::string name = m.pythonName;
  const Form* let = m.find(CallKind::PropertyLet);
  // Let is preferred; Set is used only for a member with no Let form.
  if (!let) let = m.find(CallKind::PropertySet);
  if (!let) throw py::attribute_error(name + " of '" + typeName(self) + "' cannot be assigned");
  // A form with more than one parameter takes an index besides the value, so plain assignment is
  // refused and the message names the item form instead.
  if (let->params.size() > 1)
    throw py::attribute_error(name + " takes an index: assign obj." + name + "[index] = value");
  assign(target(self), m, py::args(), value);
}

py::object wrap(std::shared_ptr<Object> object) {
  if (!object) return nothing();
  // A host object is unwrapped, so Python gets back the very object it handed to the library.
  if (auto* host = dynamic_cast<HostObject*>(object.get())) return host->object();
  const Registry& r = registry();
  py::object cls = r.base;
  const String name = object->TypeName();
  // The loop does not stop at a match, so the last class whose name matches TypeName wins; with no
  // match the instance stays a plain brelmix.Object.
  for (const ClassEntry& c : r.classes)
    if (sameName(c.name, name)) cls = c.type;
  PyTypeObject* type = reinterpret_cast<PyTypeObject*>(cls.ptr());
  // Made with newInstance directly, skipping __init__, so objects of non-creatable classes can
  // still come back from the library.
  py::object instance = py::reinterpret_steal<py::object>(newInstance(type, nullptr, nullptr));
  if (!instance) throw py::error_already_set();
  reinterpret_cast<Instance*>(instance.ptr())->object = std::move(object);
  return instance;
}

}  // namespace brelmix::python
