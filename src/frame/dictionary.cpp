// The scripting dictionary: what a host fills with its named parameters for
// clToolIni.Inicializar. Its late-bound members ("Scripting.Dictionary") are registered
// with the other classes.
//
// The entries are a list in insertion order; an index by the hash of each key finds them.
// The hash agrees with the way keys match: every number hashes by its Double value, as
// numbers of different kinds match by it.
#include <cmath>
#include <functional>

#include "brelmix/Dictionary.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"

namespace brelmix {

namespace {

// The scripting runtime's "element not found".
constexpr int32_t kElementNotFound = 32811;

bool isNumber(ValueKind k) {
  return k == ValueKind::Integer || k == ValueKind::Long || k == ValueKind::Double || k == ValueKind::Currency;
}

bool sameKey(const Value& a, const Value& b) {
  if (isNumber(a.kind()) && isNumber(b.kind())) {
    // Currency keys compare exactly with each other; mixed kinds by their Double value.
    const Currency* ca = a.get<Currency>();
    const Currency* cb = b.get<Currency>();
    if (ca && cb) return *ca == *cb;
    return CDbl(a) == CDbl(b);
  }
  return a == b;
}

size_t mix(size_t h, ValueKind kind) { return h ^ (static_cast<size_t>(kind) * 0x9E3779B97F4A7C15ull); }

// A real as a hash: -0 and 0 are one number (they match).
size_t realHash(double d) { return std::hash<double>{}(d == 0.0 ? 0.0 : d); }

// Equal for keys that match: sameKey(a, b) implies keyHash(a) == keyHash(b).
size_t keyHash(const Value& key) {
  const ValueKind kind = key.kind();
  if (isNumber(kind)) return mix(realHash(CDbl(key)), ValueKind::Double);
  switch (kind) {
    case ValueKind::String: return mix(std::hash<StringView>{}(*key.get<String>()), kind);
    case ValueKind::Date: return mix(realHash(key.get<Date>()->serial()), kind);
    case ValueKind::Boolean: return mix(*key.get<bool>() ? 1 : 0, kind);
    case ValueKind::Object: return mix(std::hash<Object*>{}(key.get<std::shared_ptr<Object>>()->get()), kind);
    default: return mix(0, kind);  // Empty, Null
  }
}

}  // namespace

Dictionary::Index::const_iterator Dictionary::find(const Value& key, size_t hash) const {
  auto [first, last] = index_.equal_range(hash);
  auto found = index_.end();
  for (auto it = first; it != last; ++it)
    if (sameKey(it->second.entry->first, key) && (found == index_.end() || it->second.added < found->second.added))
      found = it;
  return found;
}

void Dictionary::append(const Value& key, const Value& item, size_t hash) {
  entries_.emplace_back(key, item);
  try {
    index_.emplace(hash, Slot{added_++, std::prev(entries_.end())});
  } catch (...) {
    entries_.pop_back();
    throw;
  }
}

void Dictionary::Add(const Value& key, const Value& item) {
  const size_t hash = keyHash(key);
  if (find(key, hash) != index_.end()) raise(errDuplicateKey);
  append(key, item, hash);
}

Value Dictionary::Item(const Value& key) const {
  auto it = find(key, keyHash(key));
  return it == index_.end() ? Value() : it->second.entry->second;
}

void Dictionary::Item(const Value& key, const Value& item) {
  const size_t hash = keyHash(key);
  auto it = find(key, hash);
  if (it == index_.end())
    append(key, item, hash);
  else
    it->second.entry->second = item;
}

bool Dictionary::Exists(const Value& key) const { return find(key, keyHash(key)) != index_.end(); }

void Dictionary::Remove(const Value& key) {
  auto it = find(key, keyHash(key));
  if (it == index_.end()) raise(kElementNotFound, u"No se encontró el elemento");
  entries_.erase(it->second.entry);
  index_.erase(it);
}

void Dictionary::RemoveAll() {
  index_.clear();
  entries_.clear();
}

int32_t Dictionary::Count() const { return static_cast<int32_t>(entries_.size()); }

Value Dictionary::Keys() const {
  std::vector<Value> keys;
  keys.reserve(entries_.size());
  for (const auto& e : entries_) keys.push_back(e.first);
  return Value(std::shared_ptr<Object>(std::make_shared<ValueArray>(std::move(keys))));
}

Value Dictionary::Items() const {
  std::vector<Value> items;
  items.reserve(entries_.size());
  for (const auto& e : entries_) items.push_back(e.second);
  return Value(std::shared_ptr<Object>(std::make_shared<ValueArray>(std::move(items))));
}

}  // namespace brelmix
