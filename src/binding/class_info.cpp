// Member tables: names folded and hashed without regard to case, the open-addressing
// index, and the argument checks every late-bound call shares.
#include "binding/class_info.hpp"

#include <cstring>
#include <stdexcept>

#include "binding/convert.hpp"
#include "brelmix/Error.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::automation {

namespace {

// rt::UpperChar with the ASCII case inlined: names are folded on every late-bound call.
inline char16_t upper(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
  return rt::UpperChar(c);
}

// The unit a name hashes by: every case variant of a letter gives the same one. ASCII folds
// by its 0x20 bit, so a few punctuation characters share a unit with their 0x20 partner;
// names with equal hashes are compared exactly afterwards.
inline uint64_t hashUnit(char16_t c) {
  const char16_t u = upper(c);
  return u < 0x80 ? (u | 0x20u) : u;
}

constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;

inline uint64_t mix(uint64_t h, uint64_t w) {
  h = (h ^ w) * kMix;
  return h ^ (h >> 29);
}

// Four UTF-16 units as one word, folded (one OR for a block of ASCII).
inline uint64_t foldedBlock(const char16_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  if (w & 0xFF80FF80FF80FF80ull)
    return hashUnit(p[0]) | hashUnit(p[1]) << 16 | hashUnit(p[2]) << 32 | hashUnit(p[3]) << 48;
  return w | 0x0020002000200020ull;
}

}  // namespace

uint64_t nameHash(StringView name) {
  // The length and the first and last four units tell member names apart well enough;
  // the rare equal hashes are told apart by comparing the names.
  const size_t n = name.size();
  if (n >= 4) return mix(mix(kMix ^ n, foldedBlock(name.data())), foldedBlock(name.data() + n - 4));
  uint64_t w = 0;
  for (size_t i = 0; i < n; ++i) w |= hashUnit(name[i]) << (16 * i);
  return mix(kMix ^ n, w);
}

bool sameName(StringView name, StringView key) {
  if (name.size() != key.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (upper(name[i]) != key[i]) return false;
  return true;
}

String upperName(StringView name) {
  String s(name);
  for (char16_t& c : s) c = upper(c);
  return s;
}

MemberInfo& ClassInfo::member(StringView name) {
  String key = upperName(name);
  for (MemberInfo& m : members)
    if (m.key == key) {
      if (m.name != name) throw std::logic_error("one member registered under two spellings");
      return m;
    }
  MemberInfo& m = members.emplace_back();
  m.name = String(name);
  m.key = std::move(key);
  m.hash = nameHash(name);
  return m;
}

void ClassInfo::buildIndex() {
  size_t size = 8;
  while (size < members.size() * 2) size *= 2;
  slots.assign(size, -1);
  for (size_t i = 0; i < members.size(); ++i) {
    size_t at = members[i].hash & (size - 1);
    while (slots[at] >= 0) at = (at + 1) & (size - 1);
    slots[at] = static_cast<int32_t>(i);
  }
}

const MemberInfo* ClassInfo::find(StringView name) const {
  if (slots.empty()) return nullptr;
  const size_t mask = slots.size() - 1;
  const uint64_t h = nameHash(name);
  for (size_t at = h & mask; slots[at] >= 0; at = (at + 1) & mask) {
    const MemberInfo& m = members[static_cast<size_t>(slots[at])];
    // Hosts mostly write the registered spelling: that is compared first.
    if (m.hash != h || m.key.size() != name.size()) continue;
    if (std::memcmp(name.data(), m.name.data(), name.size() * sizeof(char16_t)) == 0 || sameName(name, m.key))
      return &m;
  }
  return nullptr;
}

StringView kindName(ParamKind kind) {
  // In the order of ParamKind.
  static constexpr StringView names[] = {u"Variant",  u"String", u"Integer", u"Long",   u"Double",
                                         u"Currency", u"Date",   u"Boolean", u"Object", u"Dictionary"};
  return names[static_cast<size_t>(kind)];
}

bool booleanArgument(const Value& v) {
  if (const bool* b = v.get<bool>()) return *b;
  if (const String* s = v.get<String>()) {
    if (auto b = rt::BooleanWord(*s)) return *b;
  }
  // Converted to Long (halves to even) the value is -1 exactly inside (-1.5, -0.5); a
  // value too large for a Long is simply not -1.
  double d = CDbl(v);
  return d > -1.5 && d < -0.5;
}

const std::shared_ptr<Object>& objectArgument(const Value& v) {
  const auto* o = v.get<std::shared_ptr<Object>>();
  if (!o) raise(errObjectRequired);
  return *o;
}

const std::shared_ptr<Object>& objectParameter(const Value& v) {
  const auto* o = v.get<std::shared_ptr<Object>>();
  if (!o) raise(errTypeMismatch);
  return *o;
}

}  // namespace brelmix::automation
