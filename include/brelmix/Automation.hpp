#pragma once
// Late binding: classes created by programmatic identifier, members called by name with
// Value arguments, the description of every registered class, and the scripting
// dictionary a host fills for clToolIni.Inicializar.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// Creates an object by its programmatic identifier, in any case: "Brelmix." followed by a
// class name, or "Scripting.Dictionary". An identifier of no registered class is failure
// 429; a failure of the creation itself (91 for a clFunc while no host settings object
// exists) reaches the caller and no object is made.
BRELMIX_API std::shared_ptr<Object> CreateObject(StringView progId);

// Calls a member of the object a Value holds: 424 when the Value holds no object, 91 when
// it holds an empty reference (Nothing); otherwise as Object::Invoke.
BRELMIX_API Value CallByName(const Value& object, StringView name, CallKind kind,
                             std::span<Value> args = {});

namespace automation {

// One way of reaching a member, with its signature in the hosts' own notation:
// "Function ValueToDouble(valor As String, separador As String) As Double",
// "Property Get FunSeparador() As String", "Sub NumeroSeparaDec(valor As String)".
struct MemberForm {
  CallKind kind;
  String signature;
  bool returnsValue;  // false for a Sub and for the property assignments
};

struct MemberDescription {
  String name;
  std::vector<MemberForm> forms;  // method, then get, let and set, as registered
};

struct ClassDescription {
  String name;    // "clFunc"
  String progId;  // "Brelmix.clFunc"
  bool creatable;
  std::vector<MemberDescription> members;  // ordered by name, without regard to case
};

// Every registered class, ordered by programmatic identifier without regard to case.
BRELMIX_API std::vector<ClassDescription> registeredClasses();

// Whether reaching `member` of `object` as `kind` yields a value (false for a Sub and for
// assignments). True for members the object's class does not describe: host objects
// answer for themselves.
BRELMIX_API bool returnsValue(const Object& object, StringView member, CallKind kind);

}  // namespace automation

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

  const Entries& entries() const { return entries_; }

 private:
  Entries::const_iterator find(const Value& key) const;
  Entries entries_;
};

}  // namespace brelmix
