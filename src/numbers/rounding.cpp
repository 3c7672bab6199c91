#include "numbers/rounding.hpp"

#include "brelmix/Error.hpp"
#include "runtime/rounding.hpp"

namespace brelmix::numbers {

namespace {

constexpr int64_t kHalfScale = Currency::kScale / 2;

// A non-negative amount as whole pesos and decimals (in ten-thousandths).
struct Pesos {
  int64_t e;
  int64_t f;
};

// Whole pesos as a Currency; beyond the range is failure 6.
Currency fromPesos(int64_t pesos) {
  int64_t raw;
  if (__builtin_mul_overflow(pesos, Currency::kScale, &raw)) raise(errOverflow);
  return Currency::fromRaw(raw);
}

// Applies a rule written for amounts from zero upward (it returns whole pesos) to the
// magnitude of valor, and gives the result the sign of valor. The magnitude is taken from
// the whole pesos and the decimals apart, so even the lowest Currency has one.
template <class Rule>
Currency onMagnitude(Currency valor, Rule rule) {
  const int64_t e = valor.raw() / Currency::kScale;
  const int64_t f = valor.raw() % Currency::kScale;
  if (valor.raw() >= 0) return fromPesos(rule(Pesos{e, f}));
  return fromPesos(-rule(Pesos{-e, -f}));
}

// To a multiple of step (1000 or 100) with the half at step / 2: the rest r of the whole
// pesos plus the decimals reach the half (inclusive) or pass it (exclusive) to go up;
// otherwise down to the multiple, or, when keepBelow, the whole pesos as they are.
Currency toMultiple(Currency valor, int64_t step, bool inclusive, bool keepBelow) {
  return onMagnitude(valor, [&](Pesos p) {
    const int64_t r = p.e % step;
    const int64_t restScaled = r * Currency::kScale + p.f;
    const int64_t half = step * kHalfScale;
    if (inclusive ? restScaled >= half : restScaled > half) return p.e - r + step;
    return keepBelow ? p.e : p.e - r;
  });
}

}  // namespace

Currency RMiles(Currency valor, bool mitadArriba) { return toMultiple(valor, 1000, mitadArriba, false); }
Currency RMilesSML(Currency valor) { return toMultiple(valor, 1000, false, true); }
Currency RCientos(Currency valor, bool mitadArriba) { return toMultiple(valor, 100, mitadArriba, false); }
Currency RCientosSML(Currency valor) { return toMultiple(valor, 100, false, true); }

Currency RCincuenta(Currency valor) {
  return onMagnitude(valor, [](Pesos p) {
    const int64_t r = p.e % 100;
    if (r == 0 || r == 50) return p.e;
    return p.e - r + (r < 50 ? 50 : 100);
  });
}

Value RoundValues(const Value& valor, int32_t nDec) {
  if (nDec < 0) raise(errInvalidCall);
  switch (valor.kind()) {
    case ValueKind::Empty: return Value(int16_t{0});
    case ValueKind::Null: return Value(Null);
    case ValueKind::Integer:
    case ValueKind::Long: return valor;
    case ValueKind::Boolean: return Value(static_cast<int16_t>(*valor.get<bool>() ? -1 : 0));
    case ValueKind::Currency: return Value(rt::RoundCurrency(*valor.get<Currency>(), nDec, true));
    case ValueKind::Date: return Value(Date::fromSerial(rt::RoundHalfEven(valor.get<Date>()->serial(), nDec)));
    default: return Value(rt::RoundHalfEven(CDbl(valor), nDec));  // Double, or a number read from a text
  }
}

}  // namespace brelmix::numbers
