// The language's operators over Value, with the classic runtime's Variant rules: the kind
// of a result, the widening of whole results, Null and Empty, texts beside numbers.
#include <cmath>
#include <cstdint>
#include <limits>

#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::lang {

namespace {

// The kinds an operand takes part in arithmetic as, from the least precise.
enum class Num { Integer, Long, Double, Currency, Date };

// Only the field that matches kind is meaningful. real() and money() read the operand through that
// field and convert it to the kind they need.
struct Operand {
  Num kind;
  int64_t whole = 0;  // Integer, Long
  double real = 0;    // Double, Date (its serial)
  Currency money;     // Currency
};

// Empty becomes Integer 0 and True becomes Integer -1. A text is parsed by LocaleNumber and always
// counts as a Double. Null and Object raise a type mismatch, so callers must deal with Null before
// they get here.
Operand operand(const Value& v) {
  Operand o{Num::Integer, 0, 0, Currency()};
  switch (v.kind()) {
    case ValueKind::Empty: return o;
    case ValueKind::Boolean: o.whole = *v.get<bool>() ? -1 : 0; return o;
    case ValueKind::Integer: o.whole = *v.get<int16_t>(); return o;
    case ValueKind::Long: o.kind = Num::Long, o.whole = *v.get<int32_t>(); return o;
    case ValueKind::Double: o.kind = Num::Double, o.real = *v.get<double>(); return o;
    case ValueKind::Currency: o.kind = Num::Currency, o.money = *v.get<Currency>(); return o;
    case ValueKind::Date: o.kind = Num::Date, o.real = v.get<Date>()->serial(); return o;
    case ValueKind::String: o.kind = Num::Double, o.real = rt::LocaleNumber(*v.get<String>()); return o;
    case ValueKind::Null:
    case ValueKind::Object: break;
  }
  raise(errTypeMismatch);
}

double real(const Operand& o) {
  switch (o.kind) {
    case Num::Integer:
    case Num::Long: return static_cast<double>(o.whole);
    case Num::Currency: return o.money.toDouble();
    default: return o.real;
  }
}

// Integer and Long wholes always fit in int32, so the narrowing is exact. Double and Date values
// go through Currency::fromDouble.
Currency money(const Operand& o) {
  switch (o.kind) {
    case Num::Integer:
    case Num::Long: return Currency(static_cast<int32_t>(o.whole));
    case Num::Currency: return o.money;
    default: return Currency::fromDouble(o.real);
  }
}

// A whole result in the narrowest kind that holds it, from `least` up: Integer, Long,
// then Double.
Value whole(int64_t v, Num least) {
  // With least Integer, 40000 becomes a Long and 3000000000 becomes a Double. With least Long,
  // even 5 stays a Long and is never narrowed to Integer.
  if (least == Num::Integer && v >= INT16_MIN && v <= INT16_MAX) return Value(static_cast<int16_t>(v));
  if (v >= INT32_MIN && v <= INT32_MAX) return Value(static_cast<int32_t>(v));
  return Value(static_cast<double>(v));
}

// Infinity and NaN both raise errOverflow instead of becoming a Double.
Value finite(double v) {
  if (!std::isfinite(v)) raise(errOverflow);
  return Value(v);
}

bool isText(const Value& v) { return v.kind() == ValueKind::String; }

// Null beside anything gives Null; two texts (or a text and Empty) are joined by +.
enum class Op { Add, Subtract, Multiply };

Value arithmetic(Op op, const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value(Null);
  // The text join needs at least one text and no side other than text or Empty. So "1" + Empty
  // gives "1", but "1" + 2 falls through to the numeric path and gives the Double 3.
  if (op == Op::Add && (isText(a) || isText(b)) && (isText(a) || a.isEmpty()) && (isText(b) || b.isEmpty()))
    return Value(CStr(a) + CStr(b));
  const Operand x = operand(a), y = operand(b);
  // Any Date operand takes this path, even when the other side is Currency or text.
  if (x.kind == Num::Date || y.kind == Num::Date) {
    if (op == Op::Multiply) return finite(real(x) * real(y));
    // Date minus Date is a plain Double count of days, not a Date.
    if (op == Op::Subtract && x.kind == Num::Date && y.kind == Num::Date) return Value(real(x) - real(y));
    // A date moved by a number of days keeps its time of day on the continuous time line.
    if (x.kind == Num::Date && y.kind != Num::Date)
      return Value(a.get<Date>()->addDays(op == Op::Add ? real(y) : -real(y)));
    if (y.kind == Num::Date && x.kind != Num::Date && op == Op::Add) return Value(b.get<Date>()->addDays(real(x)));
    // What is left lands here: Date + Date, and a number minus a Date. Both are done on the
    // serials, and the result is a Date.
    const double serial = op == Op::Add ? real(x) + real(y) : real(x) - real(y);
    if (!std::isfinite(serial)) raise(errOverflow);
    return Value(Date::fromSerial(serial));
  }
  // Num is ordered from Integer to Date, so max picks the wider kind. Long + Double gives Double,
  // and Double + Currency gives Currency for + and -.
  Num kind = std::max(x.kind, y.kind);
  // For * a Double beside Currency keeps the Double's range.
  if (op == Op::Multiply && (x.kind == Num::Double || y.kind == Num::Double)) kind = Num::Double;
  switch (kind) {
    case Num::Integer:
    case Num::Long: {
      // Wholes come from Integer or Long, so even a product of two int32 values fits in int64.
      // whole() then widens as needed: Integer 30000 + 30000 gives the Long 60000.
      const int64_t r = op == Op::Add ? x.whole + y.whole : op == Op::Subtract ? x.whole - y.whole : x.whole * y.whole;
      return whole(r, kind);
    }
    case Num::Double: {
      const double p = real(x), q = real(y);
      return finite(op == Op::Add ? p + q : op == Op::Subtract ? p - q : p * q);
    }
    case Num::Currency: {
      const Currency p = money(x), q = money(y);
      if (op == Op::Add) return Value(p + q);
      if (op == Op::Subtract) return Value(p - q);
      // Both scaled by 10,000: the product rescaled, halves to even.
      const __int128 product = static_cast<__int128>(p.raw()) * q.raw();
      __int128 quotient = product / Currency::kScale;
      const __int128 rest = product % Currency::kScale;
      const __int128 twice = (rest < 0 ? -rest : rest) * 2;
      if (twice > Currency::kScale || (twice == Currency::kScale && quotient % 2 != 0))
        quotient += product < 0 ? -1 : 1;
      if (quotient > INT64_MAX || quotient < INT64_MIN) raise(errOverflow);
      return Value(Currency::fromRaw(static_cast<int64_t>(quotient)));
    }
    case Num::Date: break;
  }
  // Date operands have already returned above, so no kind reaches this line.
  return Value();
}

// Both sides of \, Mod and the bitwise operators as whole numbers: Long, or Integer when
// both are Integer (Boolean and Empty count as Integer).
struct Wholes {
  int64_t a, b;
  Num kind;
};

// A text that BooleanWord recognises counts as -1 or 0 before any numeric parse. Other non-whole
// values are rounded half-even into Long range by ToLong, so 2.5 becomes 2, 3.5 becomes 4, and
// anything out of range raises errOverflow.
int64_t toWhole(const Value& v) {
  if (const auto* s = v.get<String>())
    if (auto word = rt::BooleanWord(*s)) return *word ? -1 : 0;
  const Operand o = operand(v);
  if (o.kind == Num::Integer || o.kind == Num::Long) return o.whole;
  return rt::ToLong(real(o));
}

// Only the Value's own kind decides the result kind. A Double or text operand, even 3.0, makes the
// result a Long.
Num wholeKind(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Empty:
    case ValueKind::Boolean:
    case ValueKind::Integer: return Num::Integer;
    default: return Num::Long;
  }
}

Wholes wholes(const Value& a, const Value& b) {
  const Num kind = std::max(wholeKind(a), wholeKind(b));
  return {toWhole(a), toWhole(b), kind};
}

Value bitwise(const Value& a, const Value& b, int64_t (*f)(int64_t, int64_t)) {
  // Only two Booleans give a Boolean. Boolean beside a number gives a whole number, True counting
  // as -1.
  if (a.kind() == ValueKind::Boolean && b.kind() == ValueKind::Boolean)
    return Value(f(*a.get<bool>() ? -1 : 0, *b.get<bool>() ? -1 : 0) != 0);
  const Wholes w = wholes(a, b);
  return whole(f(w.a, w.b), w.kind);
}

// -1 / 0 / 1 for two values that are not Null.
int order(const Value& a, const Value& b) {
  // Objects cannot be ordered at all. Null is never seen here because Compare filters it out
  // first.
  if (a.isObject() || b.isObject()) raise(errTypeMismatch);
  // Texts are compared as texts only when one side is text and the other is text or Empty. Empty
  // beside Empty falls through to numbers and compares equal as 0. A text beside a number is
  // parsed, so "10" is greater than 9.
  const bool ta = isText(a) || a.isEmpty(), tb = isText(b) || b.isEmpty();
  if ((isText(a) && tb) || (isText(b) && ta)) {
    const String x = CStr(a), y = CStr(b);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  // Either side being a Date sends both through CDate.
  if (a.kind() == ValueKind::Date || b.kind() == ValueKind::Date) {
    const Date x = CDate(a), y = CDate(b);
    return x < y ? -1 : y < x ? 1 : 0;
  }
  const Operand x = operand(a), y = operand(b);
  // Two Currency values compare exactly on their own values. Two wholes compare as int64. Every
  // other mix compares as doubles.
  if (x.kind == Num::Currency && y.kind == Num::Currency) return x.money < y.money ? -1 : x.money > y.money ? 1 : 0;
  if ((x.kind == Num::Integer || x.kind == Num::Long) && (y.kind == Num::Integer || y.kind == Num::Long))
    return x.whole < y.whole ? -1 : x.whole > y.whole ? 1 : 0;
  const double p = real(x), q = real(y);
  return p < q ? -1 : p > q ? 1 : 0;
}

// Whether a value counts as all bits set (True, -1) or none (False, 0), for the Null rules.
bool allBits(const Value& v) { return toWhole(v) == -1; }
// Both noBits and allBits convert through toWhole, so their Null rules follow the same rounding
// and Boolean-word handling.
bool noBits(const Value& v) { return toWhole(v) == 0; }

}  // namespace

Value Add(const Value& a, const Value& b) { return arithmetic(Op::Add, a, b); }
Value Subtract(const Value& a, const Value& b) { return arithmetic(Op::Subtract, a, b); }
Value Multiply(const Value& a, const Value& b) { return arithmetic(Op::Multiply, a, b); }

Value Divide(const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value(Null);
  const double p = real(operand(a)), q = real(operand(b));
  // 0/0 raises errOverflow, while any other x/0 raises errDivisionByZero. The result is always a
  // Double, so 7/2 gives 3.5.
  if (q == 0) raise(p == 0 ? errOverflow : errDivisionByZero);
  return finite(p / q);
}

Value IntDivide(const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value(Null);
  const Wholes w = wholes(a, b);
  if (w.b == 0) raise(errDivisionByZero);
  return whole(w.a / w.b, w.kind);
}

Value Modulo(const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value(Null);
  const Wholes w = wholes(a, b);
  // The remainder takes the sign of the dividend: -7 Mod 2 gives -1, and 7 Mod -2 gives 1.
  if (w.b == 0) raise(errDivisionByZero);
  return whole(w.a % w.b, w.kind);
}

Value Power(const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return Value(Null);
  const double p = real(operand(a)), q = real(operand(b));
  // Zero raised to a negative power and a negative base with a fractional exponent both raise
  // errInvalidCall. Every other result is a Double, so 2^3 gives 8 as a Double.
  if ((p == 0 && q < 0) || (p < 0 && q != std::trunc(q))) raise(errInvalidCall);
  return finite(std::pow(p, q));
}

Value Negate(const Value& a) {
  if (a.isNull()) return Value(Null);
  const Operand x = operand(a);
  switch (x.kind) {
    case Num::Integer:
    // Negating the Integer -32768 gives 32768, which whole() widens to a Long.
    case Num::Long: return whole(-x.whole, x.kind);
    case Num::Double: return Value(-x.real);
    case Num::Currency: return Value(-x.money);
    case Num::Date: return Value(Date::fromSerial(-x.real));
  }
  return Value();
}

Value Concat(const Value& a, const Value& b) {
  if (a.isNull() && b.isNull()) return Value(Null);
  // A single Null side acts as an empty text. Only two Nulls give Null.
  String out = a.isNull() ? String() : CStr(a);
  out += b.isNull() ? String() : CStr(b);
  return Value(std::move(out));
}

Value Compare(Comparison op, const Value& a, const Value& b) {
  // Null on either side gives Null, not False, for every comparison.
  if (a.isNull() || b.isNull()) return Value(Null);
  const int c = order(a, b);
  switch (op) {
    case Comparison::Equal: return Value(c == 0);
    case Comparison::NotEqual: return Value(c != 0);
    case Comparison::Less: return Value(c < 0);
    case Comparison::Greater: return Value(c > 0);
    case Comparison::LessEqual: return Value(c <= 0);
    case Comparison::GreaterEqual: return Value(c >= 0);
  }
  return Value();
}

bool SameObject(const Value& a, const Value& b) {
  const auto* x = a.get<std::shared_ptr<Object>>();
  const auto* y = b.get<std::shared_ptr<Object>>();
  if (!x || !y) raise(errObjectRequired);
  // Only the held pointers are compared, so two Nothing references compare equal. Any side that is
  // not an object raises errObjectRequired.
  return x->get() == y->get();
}

Value And(const Value& a, const Value& b) {
  if (a.isNull() && b.isNull()) return Value(Null);
  // Null And a zero value is known to give no bits set. It gives False beside a Boolean and 0 in
  // the other's whole kind otherwise, so Null And 0 gives Integer 0. Null And 5 gives Null.
  if (a.isNull() || b.isNull()) {
    const Value& other = a.isNull() ? b : a;
    return noBits(other) ? (other.kind() == ValueKind::Boolean ? Value(false) : whole(0, wholeKind(other)))
                         : Value(Null);
  }
  return bitwise(a, b, [](int64_t x, int64_t y) { return x & y; });
}

Value Or(const Value& a, const Value& b) {
  if (a.isNull() && b.isNull()) return Value(Null);
  // Null Or a value with all bits set is known to give all bits set. Null Or True gives True and
  // Null Or -1 gives -1; any other value gives Null.
  if (a.isNull() || b.isNull()) {
    const Value& other = a.isNull() ? b : a;
    return allBits(other) ? (other.kind() == ValueKind::Boolean ? Value(true) : whole(-1, wholeKind(other)))
                          : Value(Null);
  }
  return bitwise(a, b, [](int64_t x, int64_t y) { return x | y; });
}

Value Xor(const Value& a, const Value& b) {
  // Xor never has a known result beside Null, so any Null side gives Null.
  if (a.isNull() || b.isNull()) return Value(Null);
  return bitwise(a, b, [](int64_t x, int64_t y) { return x ^ y; });
}

Value Not(const Value& a) {
  if (a.isNull()) return Value(Null);
  if (const auto* b = a.get<bool>()) return Value(!*b);
  // ~ flips every bit of the rounded whole: Not 0 gives -1 and Not 5 gives -6, in the operand's
  // whole kind.
  return whole(~toWhole(a), wholeKind(a));
}

}  // namespace brelmix::lang
