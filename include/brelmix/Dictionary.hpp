#pragma once
// The scripting dictionary: what a host fills with its named parameters for
// clToolIni.Inicializar, created by name as "Scripting.Dictionary".
//
// Example:
//
//   brelmix::Dictionary d;
//   d.Add(u"Motor", int32_t{2});
//   d.Add(int32_t{1}, u"uno");
//   d.Exists(1.0);                // true: 1 and 1.0 are one key
//   d.Item(u"motor").isEmpty();   // true: text keys keep their case
//   d.Count();                    // 2
//   d.Add(u"Motor", int32_t{1});  // throws brelmix::Error, number() 457
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// The scripting runtime's key/value dictionary ("Scripting.Dictionary"), as hosts build
// the parameters of clToolIni.Inicializar. Entries keep their insertion order (removing one
// leaves the others in theirs). Keys match exactly: texts by their characters (case
// counts), Integer, Long, Double and Currency by numeric value (1, 1& and 1.0 are one key),
// other values by kind and value, objects by identity. Adding, finding and removing a key
// take constant time on average, however many entries there are.
class BRELMIX_API Dictionary : public Object {
 public:
  using Entries = std::list<std::pair<Value, Value>>;

  // Adds an entry at the end; a key already present is failure 457.
  void Add(const Value& key, const Value& item);
  // The item of a key; Empty when the key is absent (nothing is added).
  Value Item(const Value& key) const;
  // Replaces the item of a key, or adds the entry at the end.
  void Item(const Value& key, const Value& item);
  bool Exists(const Value& key) const;
  // Removes the entry of a key; an absent key is failure 32811 (element not found).
  void Remove(const Value& key);
  void RemoveAll();
  int32_t Count() const;
  // The keys and the items in insertion order, as an array (a ValueArray, "Variant()").
  Value Keys() const;
  Value Items() const;

  // The entries in insertion order.
  const Entries& entries() const { return entries_; }

 private:
  // Where an entry is, and when it was added: keys that match one looked for are told
  // apart by the order they came in.
  struct Slot {
    uint64_t added;
    Entries::iterator entry;
  };
  using Index = std::unordered_multimap<size_t, Slot>;

  // The index slot of the first entry added whose key matches `key`, or end().
  Index::const_iterator find(const Value& key, size_t hash) const;
  void append(const Value& key, const Value& item, size_t hash);

  Entries entries_;
  Index index_;  // by the hash of the key
  uint64_t added_ = 0;
};

}  // namespace brelmix
