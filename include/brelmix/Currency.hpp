#pragma once
// Currency: a 64-bit integer scaled by 10,000, four exact decimal places.
//
// Example:
//
//   brelmix::Currency total = brelmix::Currency::fromDouble(1234.5);
//   total.raw();                                   // 12345000
//   (total + brelmix::Currency(100)).toDouble();   // 1334.5
//   brelmix::Currency::fromDouble(0.00125).raw();  // 12: halves go to even
#include <compare>
#include <cstdint>

#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  // Whole units (exact; overflow is failure 6 only beyond the 64-bit range, which an
  // int32_t cannot reach).
  constexpr Currency(int32_t units) : raw_(int64_t{units} * kScale) {}

  static constexpr Currency fromRaw(int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  // Nearest ten-thousandth, halves to even; beyond the range (or NaN) is failure 6.
  static Currency fromDouble(double value);

  constexpr int64_t raw() const { return raw_; }
  double toDouble() const;

  // Checked arithmetic: a result outside the range is failure 6.
  Currency operator+(Currency other) const;
  Currency operator-(Currency other) const;
  Currency operator-() const;

  constexpr auto operator<=>(const Currency&) const = default;

 private:
  int64_t raw_ = 0;
};

}  // namespace brelmix
