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
#include <cstdint>
#include <utility>
#include <vector>

#include "brelmix/Object.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// The scripting runtime's key/value dictionary ("Scripting.Dictionary"), as hosts build
// the parameters of clToolIni.Inicializar. Entries keep their insertion order. Keys match
// exactly: texts by their characters (case counts), Integer, Long, Double and Currency by
// numeric value (1, 1& and 1.0 are one key), other values by kind and value, objects by
// identity.
class BRELMIX_API Dictionary : public Object {
 public:
  using Entries = std::vector<std::pair<Value, Value>>;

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

  const Entries& entries() const { return entries_; }

 private:
  Entries::const_iterator find(const Value& key) const;
  Entries entries_;
};

}  // namespace brelmix
