#pragma once
// Value: the dynamic value that crosses most interfaces, with the classic conversions.
//
// Example:
//
//   brelmix::platform::setRegional(brelmix::RegionalSettings::commaLocale());
//   brelmix::Value v(u"1234,5");
//   brelmix::CDbl(v);                       // 1234.5: a text is read as a locale number
//   brelmix::CLng(brelmix::Value(2.5));     // 2: halves go to even
//   brelmix::CInt(brelmix::Value(true));    // -1
//   brelmix::CStr(brelmix::Value(0.5));     // u"0,5"
//   brelmix::CLng(brelmix::Value(u"doce")); // throws brelmix::Error, number() 13
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>

#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

enum class ValueKind { Empty, Null, Integer, Long, Double, Currency, Date, String, Boolean, Object };

struct NullValue {
  friend constexpr bool operator==(NullValue, NullValue) { return true; }
};
inline constexpr NullValue Null{};

class BRELMIX_API Value {
 public:
  Value() = default;  // Empty
  Value(NullValue) : data_(NullValue{}) {}
  Value(int16_t v) : data_(v) {}
  Value(int32_t v) : data_(v) {}
  Value(double v) : data_(v) {}
  Value(Currency v) : data_(v) {}
  Value(Date v) : data_(v) {}
  Value(String v) : data_(std::move(v)) {}
  Value(StringView v) : data_(String(v)) {}
  Value(const char16_t* v) : data_(String(v)) {}
  Value(bool v) : data_(v) {}
  Value(const char*) = delete;  // narrow text would silently become a Boolean
  Value(std::shared_ptr<Object> v) : data_(std::move(v)) {}

  // A copy that runs out of memory (a text too large to copy) fails with std::bad_alloc and
  // leaves nothing behind. The text is copied before the variant holds it: the library's
  // own variant copy, when copying a text fails, destroys its half-built storage as if it
  // held a value, and crashes.
  Value(const Value& other) {
    if (const String* text = std::get_if<String>(&other.data_)) {
      String copy(*text);
      data_ = std::move(copy);
    } else {
      data_ = other.data_;  // the other kinds copy without allocating
    }
  }
  Value(Value&&) noexcept = default;
  Value& operator=(const Value&) = default;
  Value& operator=(Value&&) noexcept = default;

  ValueKind kind() const { return static_cast<ValueKind>(data_.index()); }
  bool isEmpty() const { return kind() == ValueKind::Empty; }
  bool isNull() const { return kind() == ValueKind::Null; }
  bool isObject() const { return kind() == ValueKind::Object; }

  // Direct access to the held alternative (nullptr when the kind differs).
  template <class T>
  const T* get() const {
    return std::get_if<T>(&data_);
  }

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, NullValue, int16_t, int32_t, double, Currency, Date, String, bool,
               std::shared_ptr<Object>>
      data_;
};

// The classic conversions. Numbers round halves to even when they become Integer or
// Long; Boolean true is -1. Texts are read as locale numbers (or dates) by the regional
// settings in force. Failures: 13 type mismatch, 6 overflow, 94 invalid use of Null.
BRELMIX_API int16_t CInt(const Value& v);
BRELMIX_API int32_t CLng(const Value& v);
BRELMIX_API double CDbl(const Value& v);
BRELMIX_API Currency CCur(const Value& v);
BRELMIX_API Date CDate(const Value& v);
BRELMIX_API bool CBool(const Value& v);
// Text form: Empty is "", Null fails (94), numbers in the locale's plain form, Boolean
// "True"/"False", dates in the regional short-date form (with the time when it has one).
BRELMIX_API String CStr(const Value& v);

}  // namespace brelmix
