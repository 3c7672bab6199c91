#pragma once
// How a Value argument becomes a C++ parameter, and a C++ result a Value, by the classic
// conversions: Integer CInt, Long CLng, Double CDbl, Currency CCur, Date CDate, String
// CStr; a Boolean parameter is true only when it holds the classic true (-1). Parameters
// declared as non-const references are by-reference arguments: the value the member
// leaves in them is written back into the caller's argument.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "brelmix/Automation.hpp"
#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/Dictionary.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"

namespace brelmix::automation {

// The Boolean an argument stands for: a Boolean as it is, the words True/False (and
// Verdadero/Falso) of a text, and otherwise true exactly when the value converted to Long
// is -1 (so 1, 2 or "1" are false).
bool booleanArgument(const Value& v);

// The object a Value holds, which may be an empty reference (Nothing). A Value holding no
// object is failure 424 (object required) where an object is used, and 13 (type mismatch)
// as the argument of an object parameter, which it cannot be converted to.
const std::shared_ptr<Object>& objectArgument(const Value& v);
const std::shared_ptr<Object>& objectParameter(const Value& v);

// What a Dictionary parameter receives for a Nothing argument. Nothing is a valid value of
// an object parameter, so the call itself does not fail: the member fails where it uses
// the dictionary (91, object not set), inside its own handler, and tells this one apart
// from any real dictionary's entries by its address.
inline const Dictionary::Entries& nothingDictionary() {
  static const Dictionary::Entries none;
  return none;
}

template <class T>
inline constexpr bool kIsObjectPointer = false;
template <class T>
inline constexpr bool kIsObjectPointer<std::shared_ptr<T>> = std::is_base_of_v<Object, T>;

template <class T>
inline constexpr bool kIsScalar =
    std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, double> ||
    std::is_same_v<T, Currency> || std::is_same_v<T, Date> || std::is_same_v<T, bool>;

// The kind of parameter or result a C++ type is declared as.
template <class T>
constexpr ParamKind kindOf() {
  if constexpr (std::is_same_v<T, int16_t>)
    return ParamKind::Integer;
  else if constexpr (std::is_same_v<T, int32_t>)
    return ParamKind::Long;
  else if constexpr (std::is_same_v<T, double>)
    return ParamKind::Double;
  else if constexpr (std::is_same_v<T, Currency>)
    return ParamKind::Currency;
  else if constexpr (std::is_same_v<T, Date>)
    return ParamKind::Date;
  else if constexpr (std::is_same_v<T, bool>)
    return ParamKind::Boolean;
  else if constexpr (std::is_same_v<T, String> || std::is_same_v<T, StringView>)
    return ParamKind::String;
  else if constexpr (std::is_same_v<T, Value>)
    return ParamKind::Variant;
  else if constexpr (std::is_same_v<T, Dictionary::Entries>)
    return ParamKind::Dictionary;
  else if constexpr (kIsObjectPointer<T> || std::is_base_of_v<Object, T>)
    return ParamKind::Object;
  else
    static_assert(sizeof(T) == 0, "type not supported by late-bound calls");
}

// An argument as a parameter of the kind takes it: the one place the classic conversions
// are chosen by kind, for the member's own parameters (Arg) and for surfaces that convert
// before calling (convertArgument). A value already of the kind is returned as it is.
inline Value convertValue(const Value& v, ParamKind kind) {
  switch (kind) {
    case ParamKind::Variant: return v;
    case ParamKind::String: return v.get<String>() ? v : Value(CStr(v));
    case ParamKind::Integer: return Value(CInt(v));
    case ParamKind::Long: return Value(CLng(v));
    case ParamKind::Double: return Value(CDbl(v));
    case ParamKind::Currency: return Value(CCur(v));
    case ParamKind::Date: return Value(CDate(v));
    case ParamKind::Boolean: return Value(booleanArgument(v));
    case ParamKind::Object: objectParameter(v); return v;
    case ParamKind::Dictionary: {
      const std::shared_ptr<Object>& o = objectParameter(v);
      if (o && !dynamic_cast<const Dictionary*>(o.get())) raise(errTypeMismatch);
      return v;
    }
  }
  return v;
}

// A scalar parameter's value: as it is when the argument already holds one, else converted.
template <class T>
T scalarFrom(const Value& v) {
  if (const T* same = v.get<T>()) return *same;
  return *convertValue(v, kindOf<T>()).template get<T>();
}

// Where an argument comes from: the caller's slot, or the registered default of an
// omitted optional argument (never written back).
struct Slot {
  Value* given = nullptr;
  const Value* fallback = nullptr;
  size_t position = 0;           // 1-based, and the parameter's name: for the failure of
  const String* name = nullptr;  // an argument that does not convert
  const Value& source() const { return given ? *given : *fallback; }
};

// The parameter P of a member, converted from one argument. Built in argument order;
// get() is what the member receives; writeBack() stores a by-reference result.
template <class P>
class Arg {
  using T = std::remove_cvref_t<P>;

 public:
  static constexpr bool kByRef = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

  explicit Arg(Slot slot) : slot_(slot) {
    const Value& v = slot.source();
    if constexpr (std::is_same_v<T, Value>) {
      if constexpr (kByRef) {
        if (!slot.given) own_ = v;
      }
    } else if constexpr (std::is_same_v<T, String> || std::is_same_v<T, StringView>) {
      // A text argument reaches a const String& without a copy.
      if (const String* s = v.get<String>(); s && !kByRef)
        held_ = s;
      else if (s)
        own_ = *s;
      else
        own_ = *convertValue(v, ParamKind::String).template get<String>();
    } else if constexpr (kIsScalar<T>) {
      own_ = scalarFrom<T>(v);
    } else if constexpr (kIsObjectPointer<T>) {
      const std::shared_ptr<Object>& o = objectParameter(v);
      if (o) {
        own_ = std::dynamic_pointer_cast<typename T::element_type>(o);
        if (!own_) raise(errTypeMismatch);
      }
    } else if constexpr (std::is_same_v<T, Dictionary::Entries>) {
      static_assert(!kByRef, "a dictionary argument is passed as const Dictionary::Entries&");
      const std::shared_ptr<Object>& o = objectParameter(v);
      if (!o) {
        held_ = &nothingDictionary();
      } else {
        const auto* d = dynamic_cast<const Dictionary*>(o.get());
        if (!d) raise(errTypeMismatch);
        held_ = &d->entries();
      }
    } else if constexpr (std::is_base_of_v<Object, T>) {
      const std::shared_ptr<Object>& o = objectParameter(v);
      if (!o) raise(errObjectNotSet);
      held_ = dynamic_cast<T*>(o.get());
      if (!held_) raise(errTypeMismatch);
    } else {
      static_assert(sizeof(T) == 0, "parameter type not supported by late-bound calls");
    }
  }

  decltype(auto) get() {
    if constexpr (std::is_same_v<T, Value>) {
      if constexpr (kByRef)
        return slot_.given ? static_cast<Value&>(*slot_.given) : own_;
      else
        return static_cast<const Value&>(slot_.source());
    } else if constexpr (std::is_same_v<T, String> || std::is_same_v<T, StringView>) {
      if constexpr (kByRef)
        return static_cast<String&>(own_);
      else
        return held_ ? static_cast<const String&>(*held_) : static_cast<const String&>(own_);
    } else if constexpr (std::is_same_v<T, Dictionary::Entries>) {
      return static_cast<const Dictionary::Entries&>(*held_);
    } else if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T&>(*held_);
    } else {
      return static_cast<T&>(own_);
    }
  }

  void writeBack() {
    if constexpr (kByRef && !std::is_same_v<T, Value> && !std::is_base_of_v<Object, T>) {
      if (!slot_.given) return;
      if constexpr (kIsObjectPointer<T>)
        *slot_.given = Value(std::shared_ptr<Object>(own_));
      else
        *slot_.given = Value(std::move(own_));
    }
  }

 private:
  static auto ownType() {
    if constexpr (std::is_same_v<T, StringView>)
      return String();
    else if constexpr (std::is_same_v<T, Dictionary::Entries> || std::is_base_of_v<Object, T>)
      return nullptr;
    else
      return T();
  }
  static auto heldType() {
    if constexpr (std::is_same_v<T, String> || std::is_same_v<T, StringView>)
      return static_cast<const String*>(nullptr);
    else if constexpr (std::is_same_v<T, Dictionary::Entries>)
      return static_cast<const Dictionary::Entries*>(nullptr);
    else if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<T*>(nullptr);
    else
      return nullptr;
  }

  Slot slot_;
  decltype(ownType()) own_{};
  decltype(heldType()) held_ = nullptr;
};

// A C++ result as a Value.
template <class R>
Value resultValue(R&& r) {
  using T = std::remove_cvref_t<R>;
  if constexpr (kIsObjectPointer<T>)
    return Value(std::shared_ptr<Object>(std::forward<R>(r)));
  else if constexpr (std::is_same_v<T, StringView>)
    return Value(String(r));
  else if constexpr (kIsScalar<T> || std::is_same_v<T, String> || std::is_same_v<T, Value>)
    return Value(std::forward<R>(r));
  else
    static_assert(sizeof(T) == 0, "result type not supported by late-bound calls");
}

}  // namespace brelmix::automation
