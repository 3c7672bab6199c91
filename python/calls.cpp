#include "calls.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "brelmix/Error.hpp"
#include "errors.hpp"
#include "text.hpp"
#include "values.hpp"

namespace brelmix::python {

namespace {

char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

std::string nameText(StringView name) { return py::str(toPython(name)).cast<std::string>(); }

size_t parameterIndex(const Form& form, StringView name) {
  for (size_t i = 0; i < form.params.size(); ++i)
    if (sameName(form.params[i].name, name)) return i;
  return form.params.size();
}

// Keyword arguments go to their parameters; an optional parameter left out before the last
// one given stands for its default, a required one is failure 449 (argument not optional).
void placeKeywords(const Member& member, const Form& form, const py::kwargs& kwargs, std::vector<Value>& values) {
  std::vector<bool> given(values.size(), true);
  for (auto [key, item] : kwargs) {
    const String name = fromPython(key);
    const size_t i = parameterIndex(form, name);
    if (i == form.params.size())
      throw py::type_error(nameText(member.name) + "() got an unexpected keyword argument '" + nameText(name) + "'");
    if (i < given.size() && given[i])
      throw py::type_error(nameText(member.name) + "() got multiple values for argument '" + nameText(name) + "'");
    if (i >= values.size()) {
      values.resize(i + 1);
      given.resize(i + 1, false);
    }
    values[i] = toValue(item);
    given[i] = true;
  }
  for (size_t i = 0; i < values.size(); ++i)
    if (!given[i]) {
      if (!form.params[i].optional) raise(errArgumentNotOptional);
      values[i] = form.params[i].defaultValue;
    }
}

std::vector<Value> arguments(const Member& member, const Form& form, const py::args& args,
                             const py::kwargs& kwargs) {
  std::vector<Value> values;
  values.reserve(std::max(args.size(), form.params.size()));
  for (py::handle a : args) values.push_back(toValue(a));
  if (kwargs && !kwargs.empty()) placeKeywords(member, form, kwargs, values);
  // Omitted optional by-reference parameters are passed their defaults, so that what the
  // member leaves in them can be returned like the others.
  size_t last = 0;
  for (size_t i = 0; i < form.params.size(); ++i)
    if (form.params[i].byRef) last = i + 1;
  while (values.size() < last && form.params[values.size()].optional)
    values.push_back(form.params[values.size()].defaultValue);
  return values;
}

py::object results(const Form& form, const Value& result, const std::vector<Value>& values) {
  py::list out;
  if (form.returnsValue) out.append(fromValue(result));
  bool byRef = false;
  for (size_t i = 0; i < form.params.size() && i < values.size(); ++i)
    if (form.params[i].byRef) {
      out.append(fromValue(values[i]));
      byRef = true;
    }
  if (!byRef) return form.returnsValue ? py::object(out[0]) : py::none();
  if (out.size() == 1) return out[0];
  return py::tuple(out);
}

}  // namespace

bool sameName(StringView a, StringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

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

Member memberOf(const automation::MemberDescription& description) {
  Member m{description.name, {}};
  for (const automation::MemberForm& f : description.forms)
    m.forms.push_back({f.kind, f.returnsValue, f.signature, parseParameters(f.signature)});
  return m;
}

namespace {

// Reaches a member; a failure names the class and member as its source.
Value invokeNamed(Object& object, const String& member, CallKind kind, std::vector<Value>& values) {
  try {
    return object.Invoke(member, kind, values);
  } catch (const Error& e) {
    Error named(e.number(), e.description(), object.TypeName() + u"." + member);
    named.setDetail(e.detail());
    throw named;
  }
}

}  // namespace

py::object call(Object& object, const Member& member, const Form& form, const py::args& args,
                const py::kwargs& kwargs) {
  std::vector<Value> values = arguments(member, form, args, kwargs);
  Value result = intoLibrary([&] { return invokeNamed(object, member.name, form.kind, values); });
  return results(form, result, values);
}

void assign(Object& object, const Member& member, const py::args& index, py::handle value) {
  std::vector<Value> values;
  for (py::handle a : index) values.push_back(toValue(a));
  values.push_back(toValue(value));
  const bool isObject = values.back().isObject();
  CallKind kind = CallKind::PropertyLet;
  if (member.find(CallKind::PropertySet) && (isObject || !member.find(CallKind::PropertyLet)))
    kind = CallKind::PropertySet;
  intoLibrary([&] { return invokeNamed(object, member.name, kind, values); });
}

}  // namespace brelmix::python
