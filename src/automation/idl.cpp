// The type library description of the registered classes (IDL, as MIDL and widl read it).
#include "automation/idl.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "binding/class_info.hpp"

namespace brelmix::automation {

namespace {

// The identifiers of the library, its interfaces and its classes: a COM client finds a
// class and its interface by them, so they never change between builds. Each is a
// name-based identifier (RFC 4122 version 5: SHA-1 of a name in a namespace of the
// library's own) of "library", "dispinterface <progId>" or "coclass <progId>": no table
// to keep, the same value on every build and machine, and one for any class a host adds.
// Renaming a programmatic identifier gives its class new identifiers, as COM expects. The
// namespace is {6B1F0E52-3C8D-4A17-9E25-71B4D063A84F}.
constexpr uint8_t kNamespace[16] = {0x6b, 0x1f, 0x0e, 0x52, 0x3c, 0x8d, 0x4a, 0x17,
                                    0x9e, 0x25, 0x71, 0xb4, 0xd0, 0x63, 0xa8, 0x4f};

std::array<uint8_t, 20> sha1(const std::string& message) {
  uint32_t h[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
  std::string m = message + '\x80';
  while (m.size() % 64 != 56) m += '\0';
  const uint64_t bits = uint64_t{message.size()} * 8;
  for (int i = 7; i >= 0; --i) m += static_cast<char>(bits >> (8 * i));
  auto rotl = [](uint32_t x, int n) { return (x << n) | (x >> (32 - n)); };
  for (size_t block = 0; block < m.size(); block += 64) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
      w[i] = uint32_t{static_cast<uint8_t>(m[block + 4 * i])} << 24 |
             uint32_t{static_cast<uint8_t>(m[block + 4 * i + 1])} << 16 |
             uint32_t{static_cast<uint8_t>(m[block + 4 * i + 2])} << 8 | static_cast<uint8_t>(m[block + 4 * i + 3]);
    for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
      const uint32_t f = i < 20   ? ((b & c) | (~b & d))
                         : i < 40 ? (b ^ c ^ d)
                         : i < 60 ? ((b & c) | (b & d) | (c & d))
                                  : (b ^ c ^ d);
      const uint32_t k = i < 20 ? 0x5A827999u : i < 40 ? 0x6ED9EBA1u : i < 60 ? 0x8F1BBCDCu : 0xCA62C1D6u;
      const uint32_t t = rotl(a, 5) + f + e + k + w[i];
      e = d, d = c, c = rotl(b, 30), b = a, a = t;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
  }
  std::array<uint8_t, 20> out;
  for (int i = 0; i < 20; ++i) out[i] = static_cast<uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
  return out;
}

bool ownClass(const ClassInfo& info) { return sameName(info.progId.substr(0, 8), u"BRELMIX."); }

std::string quoted(const String& text) {
  std::string out = "\"";
  for (char c : toUtf8(text)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c == '\n' ? ' ' : c;
  }
  return out + "\"";
}

std::string number(double d) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
  return std::string(buffer, end);
}

// What an omitted optional argument stands for, as an IDL constant; "" when IDL has none
// (Empty and Null: the argument is only optional).
std::string defaultLiteral(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Integer: return std::to_string(*v.get<int16_t>());
    case ValueKind::Long: return std::to_string(*v.get<int32_t>());
    case ValueKind::Double: return number(*v.get<double>());
    case ValueKind::Date: return number(v.get<Date>()->serial());
    case ValueKind::Boolean: return *v.get<bool>() ? "-1" : "0";
    case ValueKind::String: return quoted(*v.get<String>());
    case ValueKind::Object: return "0";
    case ValueKind::Currency: {
      const int64_t raw = v.get<Currency>()->raw();
      std::string out = raw < 0 ? "-" : "";
      const uint64_t magnitude = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
      out += std::to_string(magnitude / 10000);
      if (const uint64_t fraction = magnitude % 10000) {
        std::string digits = std::to_string(fraction + 10000).substr(1);
        while (digits.back() == '0') digits.pop_back();
        out += "." + digits;
      }
      return out;
    }
    default: return "";
  }
}

std::string parameter(const ParamInfo& p, const String& fallbackName) {
  std::string attributes = p.byRef ? "[in, out" : "[in";
  if (p.optional) {
    attributes += ", optional";
    if (const std::string d = defaultLiteral(p.defaultValue); !d.empty()) attributes += ", defaultvalue(" + d + ")";
  }
  const std::string type = comType(p.type) + (p.byRef ? "*" : "");
  return attributes + "] " + type + " " + toUtf8(p.name.empty() ? fallbackName : p.name);
}

std::string parameterList(const std::vector<ParamInfo>& params) {
  std::string out = "(";
  for (size_t i = 0; i < params.size(); ++i) {
    if (i > 0) out += ", ";
    out += parameter(params[i], u"value");
  }
  return out + ")";
}

void member(std::string& out, const ClassInfo& info, const MemberInfo& m) {
  std::string help;
  if (auto doc = info.docs.find(m.key); doc != info.docs.end())
    help = ", helpstring(" + quoted(doc->second.summary) + ")";
  const std::string id = "[id(" + std::to_string(dispatchId(m.name)) + ")";
  const std::string name = toUtf8(m.name);
  if (m.method) {
    const std::string result = !m.method.result ? "void" : comType(*m.method.result);
    out += "    " + id + help + "]\n    " + result + " " + name + parameterList(m.method.params) + ";\n";
  }
  if (m.get)
    out += "    " + id + ", propget" + help + "]\n    " + comType(m.get.result.value_or(ParamKind::Variant)) + " " +
           name + parameterList(m.get.params) + ";\n";
  if (m.let) out += "    " + id + ", propput" + help + "]\n    void " + name + parameterList(m.let.params) + ";\n";
  if (m.set) out += "    " + id + ", propputref" + help + "]\n    void " + name + parameterList(m.set.params) + ";\n";
}

std::string dispinterfaceName(const ClassInfo& info) { return "_" + toUtf8(info.name); }

}  // namespace

std::string nameGuid(const std::string& name) {
  const std::array<uint8_t, 20> hash = sha1(std::string(reinterpret_cast<const char*>(kNamespace), 16) + name);
  uint8_t b[16];
  std::copy(hash.begin(), hash.begin() + 16, b);
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x50);  // version 5
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[b[i] >> 4];
    out += kHex[b[i] & 15];
  }
  return out;
}

std::string comType(ParamKind kind) {
  switch (kind) {
    case ParamKind::String: return "BSTR";
    case ParamKind::Integer: return "short";
    case ParamKind::Long: return "long";
    case ParamKind::Double: return "double";
    case ParamKind::Currency: return "CURRENCY";
    case ParamKind::Date: return "DATE";
    case ParamKind::Boolean: return "VARIANT_BOOL";
    case ParamKind::Variant: return "VARIANT";
    case ParamKind::Object:
    case ParamKind::Dictionary: break;
  }
  return "IDispatch*";  // an object, or a class of objects such as Dictionary
}

// Dispatch ids come from the member's name, not from its place in the table: a member
// added anywhere, or the registrations reordered, leaves every other member's id as it
// was, so a client compiled against an earlier type library keeps calling the right
// members. The upper-case name's FNV-1a hash, kept positive and away from the small ids
// the automation runtime reserves (0 and below); two names of one class with the same id
// fail the build, and one of them is renamed.
int32_t dispatchId(StringView memberName) {
  uint32_t h = 2166136261u;
  for (char16_t c : upperName(memberName)) {
    h = (h ^ (c & 0xFFu)) * 16777619u;
    h = (h ^ (c >> 8)) * 16777619u;
  }
  return static_cast<int32_t>(0x100 + h % 0x3FFFFF00u);
}

std::string typeLibraryIdl(const ClassTable& table) {
  std::string out =
      "// The type library of the Brelmix classes, made from their member tables when the library\n"
      "// is built (brelmix_describe); do not edit. Compile it with midl or widl.\n"
      "import \"oaidl.idl\";\n\n"
      "[\n  uuid(" +
      nameGuid("library") +
      "),\n  version(1.0),\n  helpstring(\"Brelmix: shared business rules of the host family\")\n]\n"
      "library Brelmix\n{\n  importlib(\"stdole2.tlb\");\n";
  for (const auto& c : table.classes()) {
    const ClassInfo& info = *c;
    out += "\n  [\n    uuid(" + nameGuid("dispinterface " + toUtf8(info.progId)) + "),\n    helpstring(\"" +
           toUtf8(info.progId) + "\")\n  ]\n  dispinterface " + dispinterfaceName(info) +
           "\n  {\n  properties:\n  methods:\n";
    for (size_t i = 0; i < info.members.size(); ++i) {
      for (size_t j = 0; j < i; ++j)
        if (dispatchId(info.members[j].name) == dispatchId(info.members[i].name))
          throw std::logic_error("members " + toUtf8(info.members[j].name) + " and " + toUtf8(info.members[i].name) +
                                 " of " + toUtf8(info.progId) + " have one dispatch id: rename one");
      member(out, info, info.members[i]);
    }
    out += "  };\n";
    if (!ownClass(info)) continue;
    out += "\n  [\n    uuid(" + nameGuid("coclass " + toUtf8(info.progId)) + ")" +
           (info.create ? "" : ",\n    noncreatable") + ",\n    helpstring(\"" + toUtf8(info.progId) +
           "\")\n  ]\n  coclass " + toUtf8(info.name) + "\n  {\n    [default] dispinterface " +
           dispinterfaceName(info) + ";\n  };\n";
  }
  return out + "};\n";
}

std::string typeLibraryIdl() {
  ClassTable table;
  registerLibraryClasses(table);
  return typeLibraryIdl(table);
}

}  // namespace brelmix::automation
