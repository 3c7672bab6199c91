#include "brelmix/Currency.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "brelmix/DecimalText.hpp"
#include "brelmix/Error.hpp"
#include "runtime/rounding.hpp"

namespace brelmix {

Currency Currency::fromDouble(double value) {
  if (!std::isfinite(value)) raise(errOverflow);
  // Below 1E10 the value's 15-significant-digit form still holds a fifth decimal, so a
  // half-way case is decided on the decimal number the value stands for (0.00015 gives
  // 0.0002) and not on its binary neighbour just below it.
  if (std::fabs(value) < 1e10) {
    rt::DecimalDigits d = rt::ToDecimal15(value);
    rt::RoundDigits(d, 4, true);
    int64_t raw = 0;
    for (char c : d.digits) raw = raw * 10 + (c - '0');
    // value = 0.digits x 10^exponent; after rounding there are at most four decimals.
    for (int shift = d.exponent + 4 - static_cast<int>(d.digits.size()); shift > 0; --shift) raw *= 10;
    return fromRaw(d.negative ? -raw : raw);
  }
  double scaled = rt::RoundHalfEven(value * kScale);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) raise(errOverflow);
  return fromRaw(static_cast<int64_t>(scaled));
}

Currency currencyFromDecimalText(std::string_view text) {
  size_t i = 0;
  rt::DecimalDigits d;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
  // Infinity and the NaNs (quiet or signalling, with a payload or not) are no amount.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (i < text.size() && !(text[i] >= '0' && text[i] <= '9') && text[i] != '.') {
    std::string word;
    for (size_t k = i; k < text.size(); ++k) word.push_back(lower(text[k]));
    const size_t payload = word.starts_with("nan") ? 3 : word.starts_with("snan") ? 4 : std::string::npos;
    const bool digitsOnly =
        payload != std::string::npos && word.find_first_not_of("0123456789", payload) == std::string::npos;
    if (word == "inf" || word == "infinity" || digitsOnly) raise(errOverflow);
    raise(errTypeMismatch);
  }
  // value = 0.digits x 10^exponent, the digits without leading zeros.
  long exponent = 0;
  bool point = false, anyDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      anyDigit = true;
      if (d.digits.empty() && c == '0') {
        if (point) --exponent;
        continue;
      }
      d.digits.push_back(c);
      if (!point) ++exponent;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) raise(errTypeMismatch);
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativePower = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativePower = text[i++] == '-';
    if (i == text.size()) raise(errTypeMismatch);
    long power = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      power = std::min(power * 10 + (text[i] - '0'), 1000000000L);  // far beyond any amount either way
    exponent += negativePower ? -power : power;
  }
  if (i != text.size()) raise(errTypeMismatch);
  if (d.digits.empty()) return Currency();
  // 10^15 and more is beyond the range; below 10^-5 the value rounds to zero.
  if (exponent > 15) raise(errOverflow);
  if (exponent < -5) return Currency();
  d.exponent = static_cast<int>(exponent);
  rt::RoundDigits(d, 4, true);
  uint64_t magnitude = 0;
  for (char c : d.digits) magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');  // at most 19 digits
  for (int shift = d.exponent + 4 - static_cast<int>(d.digits.size()); shift > 0; --shift)
    if (__builtin_mul_overflow(magnitude, uint64_t{10}, &magnitude)) raise(errOverflow);
  const uint64_t limit = d.negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (magnitude > limit) raise(errOverflow);
  return Currency::fromRaw(d.negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
}

double Currency::toDouble() const { return static_cast<double>(raw_) / kScale; }

Currency Currency::operator+(Currency other) const {
  int64_t r;
  if (__builtin_add_overflow(raw_, other.raw_, &r)) raise(errOverflow);
  return fromRaw(r);
}

Currency Currency::operator-(Currency other) const {
  int64_t r;
  if (__builtin_sub_overflow(raw_, other.raw_, &r)) raise(errOverflow);
  return fromRaw(r);
}

Currency Currency::operator-() const { return Currency() - *this; }

}  // namespace brelmix
