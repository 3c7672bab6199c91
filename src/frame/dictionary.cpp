// The scripting dictionary: what a host fills with its named parameters for
// clToolIni.Inicializar. Its late-bound members ("Scripting.Dictionary") are registered
// with the other classes.
#include <algorithm>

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

}  // namespace

Dictionary::Entries::const_iterator Dictionary::find(const Value& key) const {
  return std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return sameKey(e.first, key); });
}

void Dictionary::Add(const Value& key, const Value& item) {
  if (find(key) != entries_.end()) raise(errDuplicateKey);
  entries_.emplace_back(key, item);
}

Value Dictionary::Item(const Value& key) const {
  auto it = find(key);
  return it == entries_.end() ? Value() : it->second;
}

void Dictionary::Item(const Value& key, const Value& item) {
  auto it = find(key);
  if (it == entries_.end())
    entries_.emplace_back(key, item);
  else
    entries_[static_cast<size_t>(it - entries_.begin())].second = item;
}

bool Dictionary::Exists(const Value& key) const { return find(key) != entries_.end(); }

void Dictionary::Remove(const Value& key) {
  auto it = find(key);
  if (it == entries_.end()) raise(kElementNotFound, u"No se encontró el elemento");
  entries_.erase(it);
}

void Dictionary::RemoveAll() { entries_.clear(); }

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
