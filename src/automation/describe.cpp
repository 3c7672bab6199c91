// The description of the registered classes: members, their parameters and results as
// registered, and their signatures in the hosts' own notation, for listings, the Python
// module and hosts that print results.
#include <algorithm>

#include "automation/describe.hpp"
#include "automation/registry.hpp"
#include "binding/class_info.hpp"
#include "brelmix/Automation.hpp"

namespace brelmix::automation {

namespace {

// A default value as the hosts write a literal.
String literalText(const Value& v) {
  // Strings double each embedded quote, so He said "hi" becomes "He said ""hi""". Dates are
  // wrapped in # around their CStr text, and other kinds use CStr as is.
  switch (v.kind()) {
    case ValueKind::Empty: return u"Empty";
    case ValueKind::Null: return u"Null";
    case ValueKind::Object: return u"Nothing";
    case ValueKind::String: {
      String out = u"\"";
      for (char16_t c : *v.get<String>()) {
        if (c == u'"') out += u'"';
        out += c;
      }
      return out + u"\"";
    }
    case ValueKind::Date: return u"#" + CStr(v) + u"#";
    default: return CStr(v);
  }
}

String parameterList(const std::vector<Parameter>& params) {
  String out = u"(";
  for (size_t i = 0; i < params.size(); ++i) {
    const Parameter& p = params[i];
    if (i > 0) out += u", ";
    if (p.optional) out += u"Optional ";
    if (p.byRef) out += u"ByRef ";
    out += p.name + u" As " + String(kindName(p.type));
    // An optional Variant with an Empty default is written without "= ...". Every other optional
    // parameter shows its default, even Empty for a typed one.
    if (p.optional && !(p.defaultValue.isEmpty() && p.type == ParamKind::Variant))
      out += u" = " + literalText(p.defaultValue);
  }
  return out + u")";
}

// The form's signature, written from its records: the one place signatures are made.
String signature(const String& name, const MemberForm& f) {
  const String result = f.result ? u" As " + String(kindName(*f.result)) : String();
  // A method becomes a Function when it has a result and a Sub otherwise. Let and Set never show a
  // result, and a kind outside the four gives the bare name.
  switch (f.kind) {
    case CallKind::Method: return (f.result ? u"Function " : u"Sub ") + name + parameterList(f.params) + result;
    case CallKind::PropertyGet: return u"Property Get " + name + parameterList(f.params) + result;
    case CallKind::PropertyLet: return u"Property Let " + name + parameterList(f.params);
    case CallKind::PropertySet: return u"Property Set " + name + parameterList(f.params);
  }
  return name;
}

// Comparing upper-cased names makes the ordering ignore case. std::sort is not stable, so two
// names equal apart from case may come out in either order.
bool lessNoCase(const String& a, const String& b) { return upperName(a) < upperName(b); }

}  // namespace

ClassDescription describeClass(const ClassInfo& info) {
  ClassDescription d{info.name, info.progId, info.create != nullptr, {}};
  for (const MemberInfo& m : info.members) {
    MemberDescription md{m.name, {}};
    // The forms are taken in this fixed order and missing ones are skipped, so each member lists
    // its forms as method, read, let, set.
    const std::pair<CallKind, const Callable*> forms[] = {{CallKind::Method, &m.method},
                                                          {CallKind::PropertyGet, &m.get},
                                                          {CallKind::PropertyLet, &m.let},
                                                          {CallKind::PropertySet, &m.set}};
    for (auto [kind, c] : forms) {
      if (!*c) continue;
      // The last field is set only for a method or property read that has a result. The <= test
      // relies on Method and PropertyGet coming before the assignment kinds in CallKind.
      MemberForm f{kind, c->params, c->result, {}, kind <= CallKind::PropertyGet && c->result.has_value()};
      f.signature = signature(m.name, f);
      md.forms.push_back(std::move(f));
    }
    d.members.push_back(std::move(md));
  }
  std::sort(d.members.begin(), d.members.end(),
            [](const MemberDescription& a, const MemberDescription& b) { return lessNoCase(a.name, b.name); });
  return d;
}

std::vector<ClassDescription> describeClasses(const ClassTable& table) {
  std::vector<ClassDescription> out;
  for (const auto& info : table.classes()) out.push_back(describeClass(*info));
  std::sort(out.begin(), out.end(),
            [](const ClassDescription& a, const ClassDescription& b) { return lessNoCase(a.progId, b.progId); });
  return out;
}

std::vector<ClassDescription> registeredClasses() { return describeClasses(classTable()); }

}  // namespace brelmix::automation
