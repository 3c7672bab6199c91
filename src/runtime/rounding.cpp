/*
 * Rounds doubles and Currency values and narrows doubles to whole kinds, raising errOverflow when
 * the result does not fit. Decimal rounding of doubles goes through a 15-significant-digit decimal
 * form. ToDecimal15 makes the digits and a decimal exponent, RoundDigits cuts them at a number of
 * decimals, and FromDigits parses them back into a double. RoundHalfEven with decimals chains
 * these three.
 */
#include "runtime/rounding.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "brelmix/Error.hpp"

namespace brelmix::rt {

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}

// std::round rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
double RoundHalfAway(double value) { return std::round(value); }

Currency RoundCurrency(Currency value, int decimals, bool halfEven) {
  if (decimals < 0) raise(errInvalidCall);
  if (decimals >= 4) return value;
  int64_t unit = 1;
  // With decimals 2 the unit is 100. Raw 12345 (1.2345) gives 123 units and a rest of 45, and 90 <
  // 100 rounds down to 1.23. Raw 12350 is an exact half, so half-even moves the odd 123 up to 124,
  // giving 1.24.
  for (int i = decimals; i < 4; ++i) unit *= 10;
  const int64_t raw = value.raw();
  int64_t units = raw / unit;       // toward zero
  const int64_t rest = raw % unit;  // the sign of raw
  const int64_t twice = (rest < 0 ? -rest : rest) * 2;
  if (twice > unit || (twice == unit && (!halfEven || units % 2 != 0))) units += raw < 0 ? -1 : 1;
  int64_t rounded;
  if (__builtin_mul_overflow(units, unit, &rounded)) raise(errOverflow);
  return Currency::fromRaw(rounded);
}

int16_t ToInteger(double value) {
  double r = RoundHalfEven(value);
  // The negated range test also catches NaN.
  if (!(r >= -32768.0 && r <= 32767.0)) raise(errOverflow);
  return static_cast<int16_t>(r);
}

int32_t ToLong(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise(errOverflow);
  return static_cast<int32_t>(r);
}

DecimalDigits ToDecimal15(double value) {
  DecimalDigits d;
  if (value == 0.0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  // d.dddddddddddddde±x, correctly rounded and independent of the C locale.
  char buf[40];
  // A precision of 14 after the point yields 15 significant digits.
  char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14).ptr;
  *end = '\0';
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  int exp10 = std::atoi(p + 1);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  // The value is 0.digits × 10^exponent. 123.45 gives the digits "12345" with exp10 2, so its
  // exponent is 3.
  d.exponent = exp10 + 1;
  return d;
}

void RoundDigits(DecimalDigits& d, int decimals, bool halfEven) {
  // Number of digits to keep from the front.
  long keep = static_cast<long>(d.exponent) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  // Every kept place is above the first digit, so the value rounds to zero. 0.0004 at 2 decimals
  // has exponent -3 and gives keep -1, which clears it to zero.
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  bool up;
  char first = d.digits[static_cast<size_t>(keep)];
  bool restNonZero = d.digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) != std::string::npos;
  if (first > '5' || (first == '5' && restNonZero)) {
    up = true;
  } else if (first == '5') {
    if (halfEven) {
      // At keep 0 an exact half always rounds down, so 0.5 gives 0. For 12.5 at 0 decimals, the
      // kept digit 2 is even, so the result is 12.
      up = keep > 0 && ((d.digits[static_cast<size_t>(keep) - 1] - '0') % 2 == 1);
    } else {
      up = true;
    }
  } else {
    up = false;
  }
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    long i = keep - 1;
    // The carry runs left through the nines. 99.5 at 0 decimals rounds "99" up to "00", then
    // inserts a "1" and raises the exponent to 3. The trailing zeros are dropped below, leaving
    // "1" with exponent 3, which is 100.
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[static_cast<size_t>(i)];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

double FromDigits(const DecimalDigits& d) {
  // No digits left gives a zero that keeps the sign.
  if (d.digits.empty()) return d.negative ? -0.0 : 0.0;
  // "ddd" e (exponent - count): no decimal point, so the C locale cannot misread it.
  std::string text =
      d.digits + "e" + std::to_string(static_cast<long>(d.exponent) - static_cast<long>(d.digits.size()));
  double v = 0.0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Overflow gives HUGE_VAL, and underflow gives 0.
  if (r.ec == std::errc::result_out_of_range) v = d.exponent > 0 ? HUGE_VAL : 0.0;
  return d.negative ? -v : v;
}

double RoundHalfEven(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  if (decimals < 0 || decimals > 22) raise(errInvalidCall);
  DecimalDigits d = ToDecimal15(value);
  RoundDigits(d, decimals, true);
  double r = FromDigits(d);
  // This turns -0.0 into 0.0.
  return r == 0.0 ? 0.0 : r;
}

}  // namespace brelmix::rt
