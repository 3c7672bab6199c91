#include "calls.hpp"

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <utility>

#include "brelmix/Error.hpp"
#include "brelmix/TextHelpers.hpp"
#include "errors.hpp"
#include "objects.hpp"
#include "text.hpp"
#include "values.hpp"

namespace brelmix::python {

namespace {

std::string nameText(StringView name) { return py::str(toPython(name)).cast<std::string>(); }

// Up to this many arguments are held on the stack: a call allocates nothing for them.
constexpr size_t kInlineArguments = 8;

// The arguments of one call: only as many Values as the call passes are made.
class Arguments {
 public:
  explicit Arguments(size_t n) : size_(n) {
    if (n > kInlineArguments)
      heap_.resize(n);
    else
      for (size_t i = 0; i < n; ++i) new (storage_ + i * sizeof(Value)) Value();
  }
  ~Arguments() {
    if (size_ <= kInlineArguments)
      for (size_t i = 0; i < size_; ++i) (*this)[i].~Value();
  }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;
  Value& operator[](size_t i) {
    return size_ > kInlineArguments ? heap_[i] : *std::launder(reinterpret_cast<Value*>(storage_ + i * sizeof(Value)));
  }
  std::span<Value> span() { return size_ > kInlineArguments ? std::span<Value>(heap_) : std::span(&(*this)[0], size_); }

 private:
  size_t size_;
  alignas(Value) unsigned char storage_[kInlineArguments * sizeof(Value)];
  std::vector<Value> heap_;
};

[[noreturn]] void callMistake(const Member& member, const std::string& text) {
  throw py::type_error(member.pythonName + "() " + text);
}

std::string parameterList(const Form& form) {
  std::string out;
  for (const Parameter& p : form.params) out += (out.empty() ? "" : ", ") + nameText(p.name);
  return out;
}

// Python values that a classic conversion may take as a text, a number, a date or a
// Boolean: anything else (a list, bytes, a Python object) is a mistake of the call.
bool scalarLike(PyObject* o) {
  return o == Py_None || PyBool_Check(o) || PyLong_Check(o) || PyFloat_Check(o) || PyUnicode_Check(o) ||
         isDateOrTime(o) || isScalarMarker(o) || heldObject(o) || isDecimal(o);
}

const char* expected(ParamKind kind) {
  switch (kind) {
    case ParamKind::String: return "str";
    case ParamKind::Integer:
    case ParamKind::Long: return "int";
    case ParamKind::Double: return "float";
    case ParamKind::Currency: return "decimal.Decimal";
    case ParamKind::Date: return "datetime.datetime";
    case ParamKind::Boolean: return "bool";
    default: return "a value";
  }
}

// The argument as the parameter takes it, converted here by the classic conversion the
// member would apply (automation::convertArgument), so that a value that does not convert
// is reported with its parameter. A Python value of a type no conversion takes is a
// mistake of the call (TypeError); a value that does not convert, the library's failure.
Value argument(const Member& member, const Parameter& p, PyObject* o) {
  // The usual argument, a str for a String, a bool for a Boolean or a Decimal for a
  // Currency, is taken as it is.
  if (p.type == ParamKind::String && PyUnicode_Check(o)) return Value(fromPython(o));
  if (p.type == ParamKind::Boolean && PyBool_Check(o)) return Value(o == Py_True);
  if (p.type == ParamKind::Currency && isDecimal(o)) return decimalValue(o);
  const bool scalar = p.type != ParamKind::Variant && p.type != ParamKind::Object && p.type != ParamKind::Dictionary;
  if (scalar && !scalarLike(o))
    callMistake(member,
                "argument '" + nameText(p.name) + "' must be " + expected(p.type) + ", not " + Py_TYPE(o)->tp_name);
  Value v = toValue(o);
  if (p.type == ParamKind::Variant) return v;
  return intoLibrary([&] { return automation::convertArgument(v, p.type); });
}

size_t parameterIndex(const Form& form, StringView name) {
  for (size_t i = 0; i < form.params.size(); ++i)
    if (sameName(form.params[i].name, name)) return i;
  return form.params.size();
}

py::object results(const Form& form, const Value& result, std::span<Value> values) {
  if (form.lastByRef == 0) return form.returnsValue ? fromValue(result) : py::none();
  py::list out;
  if (form.returnsValue) out.append(fromValue(result));
  for (size_t i = 0; i < form.params.size() && i < values.size(); ++i)
    if (form.params[i].byRef) out.append(fromValue(values[i]));
  if (out.size() == 1) return out[0];
  return py::tuple(out);
}

}  // namespace

bool sameName(StringView a, StringView b) { return text::sameAsciiWord(a, b); }

const Form* Member::find(CallKind kind) const {
  for (const Form& f : forms)
    if (f.kind == kind) return &f;
  return nullptr;
}

bool Member::indexed() const {
  const Form* get = find(CallKind::PropertyGet);
  return get && !get->params.empty();
}

bool Member::assignable() const { return find(CallKind::PropertyLet) || find(CallKind::PropertySet); }

Member memberOf(StringView progId, const automation::MemberDescription& description) {
  Member m{description.name, nameText(description.name), {}};
  for (const automation::MemberForm& f : description.forms) {
    Form form{f.kind,      f.returnsValue,
              f.signature, f.params,
              f.result,    0,
              0,           automation::MemberHandle(progId, description.name, f.kind)};
    form.required = form.params.size();
    for (size_t i = form.params.size(); i-- > 0;) {
      if (form.params[i].optional) form.required = i;
      if (form.params[i].byRef && form.lastByRef == 0) form.lastByRef = i + 1;
    }
    m.forms.push_back(std::move(form));
  }
  return m;
}

namespace {

// Reaches a member's form (through its handle when there is one, else by name); a failure
// names the class and member as its source.
Value invokeNamed(Object& object, const Member& member, const Form* form, CallKind kind, std::span<Value> values) {
  try {
    return form ? form->handle.invoke(object, values) : object.Invoke(member.name, kind, values);
  } catch (Error& e) {
    e.setSource(object.TypeName() + u"." + member.name);
    throw;
  }
}

// The argument at `index` (from 0) converted for its parameter; a library failure of the
// conversion names, as the member's own failures do, the class and member as its source,
// and the argument.
Value converted(Object& object, const Member& member, const Form& form, size_t index, PyObject* o) {
  try {
    return argument(member, form.params[index], o);
  } catch (Error& e) {
    CallFailure& call = e.call();
    if (!e.hasDetail()) {
      call.fault = CallFailure::Fault::Argument;
      call.argument = index + 1;
      call.argumentName = form.params[index].name;
    }
    if (call.fault == CallFailure::Fault::Argument && call.member.empty()) {
      call.className = object.TypeName();
      call.member = member.name;
    }
    e.setSource(object.TypeName() + u"." + member.name);
    throw;
  }
}

}  // namespace

py::object call(Object& object, const Member& member, const Form& form, PyObject* const* args, size_t nargs,
                PyObject* kwnames) {
  const size_t nparams = form.params.size();
  if (nargs > nparams)
    callMistake(member, "takes " + std::to_string(nparams) + " argument" + (nparams == 1 ? "" : "s") + " (" +
                            parameterList(form) + ") but " + std::to_string(nargs) + " were given");
  const size_t nkw = kwnames ? static_cast<size_t>(PyTuple_GET_SIZE(kwnames)) : 0;
  // How many arguments reach the member: those given, and the omitted optional ones up to
  // the last by-reference parameter, so what the member leaves in them is returned.
  size_t count = std::max(nargs, form.lastByRef);
  std::array<size_t, kInlineArguments> placesInline{};
  std::vector<size_t> placesHeap;
  size_t* places = placesInline.data();
  if (nkw > kInlineArguments) {
    placesHeap.resize(nkw);
    places = placesHeap.data();
  }
  for (size_t k = 0; k < nkw; ++k) {
    PyObject* key = PyTuple_GET_ITEM(kwnames, k);
    const size_t i = parameterIndex(form, fromPython(key));
    if (i == nparams)
      callMistake(member, "got an unexpected keyword argument '" + py::str(key).cast<std::string>() + "'");
    if (i < nargs || std::find(places, places + k, i) != places + k)
      callMistake(member, "got multiple values for argument '" + nameText(form.params[i].name) + "'");
    places[k] = i;
    count = std::max(count, i + 1);
  }
  Arguments values(count);
  std::array<char, kInlineArguments> givenInline{};
  std::vector<char> givenHeap(count > kInlineArguments ? count : 0);
  auto given = [&](size_t i) -> char& { return count > kInlineArguments ? givenHeap[i] : givenInline[i]; };
  for (size_t i = 0; i < nargs; ++i) {
    values[i] = converted(object, member, form, i, args[i]);
    given(i) = true;
  }
  for (size_t k = 0; k < nkw; ++k) {
    values[places[k]] = converted(object, member, form, places[k], args[nargs + k]);
    given(places[k]) = true;
  }
  for (size_t i = 0; i < count; ++i)
    if (!given(i)) {
      if (!form.params[i].optional)
        callMistake(member, "missing required argument '" + nameText(form.params[i].name) + "'");
      values[i] = form.params[i].defaultValue;
    }
  if (count < form.required)
    callMistake(member, "missing required argument '" + nameText(form.params[count].name) + "'");
  std::span<Value> passed = values.span();
  Value result = intoLibrary([&] { return invokeNamed(object, member, &form, form.kind, passed); });
  return results(form, result, passed);
}

py::object call(Object& object, const Member& member, const Form& form, const py::args& args,
                const py::kwargs& kwargs) {
  std::vector<PyObject*> all;
  for (py::handle a : args) all.push_back(a.ptr());
  py::tuple names(kwargs ? kwargs.size() : 0);
  size_t k = 0;
  if (kwargs)
    for (auto [key, item] : kwargs) {
      names[k++] = key;
      all.push_back(item.ptr());
    }
  return call(object, member, form, all.data(), args.size(), k ? names.ptr() : nullptr);
}

void assign(Object& object, const Member& member, const py::args& index, py::handle value) {
  const Form* form = member.find(CallKind::PropertyLet);
  if (!form) form = member.find(CallKind::PropertySet);
  std::vector<Value> values;
  for (size_t i = 0; i < index.size(); ++i)
    values.push_back(form && i < form->params.size() ? converted(object, member, *form, i, index[i].ptr())
                                                     : toValue(index[i]));
  if (form && !form->params.empty())
    values.push_back(converted(object, member, *form, form->params.size() - 1, value.ptr()));
  else
    values.push_back(toValue(value));
  const bool isObject = values.back().isObject();
  CallKind kind = CallKind::PropertyLet;
  if (member.find(CallKind::PropertySet) && (isObject || !member.find(CallKind::PropertyLet)))
    kind = CallKind::PropertySet;
  intoLibrary([&] { return invokeNamed(object, member, member.find(kind), kind, values); });
}

}  // namespace brelmix::python
