#pragma once
// Base of every object a Value can hold: the library's classes and the objects hosts hand
// it (list controls, masked-edit controls, grids, recordsets). Every object answers the
// late-bound calling interface: members reached by name, with Value arguments and a Value
// result, the way automation hosts call them.
//
// Example:
//
//   brelmix::Dictionary d;   // any of the library's objects answers by name
//   std::vector<brelmix::Value> args{brelmix::Value(u"Motor"), brelmix::Value(int32_t{2})};
//   d.Invoke(u"add", brelmix::CallKind::Method, args);
//   d.Invoke(u"Count", brelmix::CallKind::PropertyGet, {});   // Value: Long 1
//   d.TypeName();                                            // u"Dictionary"
//   d.Invoke(u"Sumar", brelmix::CallKind::Method, {});       // throws brelmix::Error, number() 438
#include <span>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class Value;
class Object;

// How a member is reached: called, read, assigned a value, or assigned an object.
enum class CallKind { Method, PropertyGet, PropertyLet, PropertySet };

class BRELMIX_API Object {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object();

  // Calls the member `name` (any case). Arguments are in order; for PropertyLet and
  // PropertySet the value assigned is the last one. Arguments the member takes by
  // reference are written back into `args`.
  //
  // The library's classes answer from their registered member table: an unknown member,
  // or one that cannot be reached that way (assigning a read-only property), is failure
  // 438; a wrong number of arguments 450; an argument that does not convert 13 (type
  // mismatch), 6 (overflow) or 94 (Null). Method and PropertyGet reach both methods and
  // readable properties, as automation hosts read either with or without parentheses.
  // Host objects override this to answer by themselves.
  virtual Value Invoke(StringView name, CallKind kind, std::span<Value> args);

  // The class name a host sees ("clFunc"); "Object" for an object of no registered class.
  virtual String TypeName() const;
};

}  // namespace brelmix
