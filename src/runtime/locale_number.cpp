// The number readers of the text rules: the leading-number value (Val) and the locale
// number (the text read by the regional settings), as a Double or exactly as Currency.
// Both gather digits into a fixed buffer and convert once, so long texts cost no
// allocation and lose no precision.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "brelmix/Error.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::rt {

namespace {

enum class Scan { Ok, NotNumber, Overflow };

struct Scanned {
  Scan status = Scan::NotNumber;
  double value = 0.0;
};

// Decimal digits read from a text. Keeps the significant digits up to a cap (enough for
// a correctly rounded Double), counts the ones beyond it in the scale and remembers
// whether any of them was not zero.
class DecimalCollector {
 public:
  void integerDigit(char16_t c) {
    any_ = true;
    if (count_ == 0 && c == u'0') return;
    if (count_ < kMaxDigits) {
      buf_[count_++] = static_cast<char>(c);
    } else {
      ++scale_;
      if (c != u'0') tail_ = true;
    }
  }
  void fractionDigit(char16_t c) {
    any_ = true;
    if (count_ == 0 && c == u'0') {
      --scale_;
    } else if (count_ < kMaxDigits) {
      buf_[count_++] = static_cast<char>(c);
      --scale_;
    } else if (c != u'0') {
      tail_ = true;
    }
  }
  void exponentDigit(char16_t c) {
    if (exponent_ < kExponentCap) exponent_ = exponent_ * 10 + (c - u'0');
  }
  void negativeExponent() { exponentNegative_ = true; }
  bool anyDigit() const { return any_; }

  // The magnitude read (always >= 0), or Overflow beyond the Double range. A value below
  // the smallest Double reads as 0.
  Scanned value() {
    if (count_ == 0) return {Scan::Ok, 0.0};
    int64_t e = scale_ + (exponentNegative_ ? -exponent_ : exponent_);
    int n = count_;
    if (tail_) {
      buf_[n++] = '1';  // stands for the non-zero digits dropped past the cap
      --e;
    }
    const int64_t integerDigits = n + e;
    if (integerDigits > 310) return {Scan::Overflow, 0.0};
    if (integerDigits < -330) return {Scan::Ok, 0.0};
    char* end = buf_ + n;
    *end++ = 'e';
    end = std::to_chars(end, buf_ + sizeof buf_, e).ptr;
    double v = 0.0;
    auto r = std::from_chars(buf_, end, v);
    if (r.ec == std::errc::result_out_of_range) {
      return integerDigits > 0 ? Scanned{Scan::Overflow, 0.0} : Scanned{Scan::Ok, 0.0};
    }
    if (r.ec != std::errc() || !std::isfinite(v)) return {Scan::Overflow, 0.0};
    return {Scan::Ok, v};
  }

  // The number read as ten-thousandths, exactly: rounded to four decimals with halves to
  // even, from the decimal digits themselves (no Double in between). nullopt outside the
  // Currency range.
  std::optional<int64_t> tenThousandths(bool negative) const {
    if (count_ == 0) return 0;
    // The kept digits D stand for D x 10^e; in ten-thousandths, D x 10^(e + 4).
    const int64_t shift = scale_ + (exponentNegative_ ? -exponent_ : exponent_) + 4;
    const int64_t whole = count_ + shift;  // digits of the integer part
    if (whole > 19) return std::nullopt;   // at least 10^19, beyond 2^63
    uint64_t units = 0;                    // below 10^19 (plus one when rounded up), so within 64 bits
    if (shift >= 0) {
      for (int i = 0; i < count_; ++i) units = units * 10 + static_cast<uint64_t>(buf_[i] - '0');
      for (int64_t i = 0; i < shift; ++i) units *= 10;
    } else if (whole >= 0) {
      for (int64_t i = 0; i < whole; ++i) units = units * 10 + static_cast<uint64_t>(buf_[i] - '0');
      // The first digit dropped decides; past a 5, any other non-zero digit rounds up, and
      // an exact half goes to the even neighbour.
      const char first = whole < count_ ? buf_[whole] : '0';
      bool beyondHalf = tail_;
      for (int64_t i = whole + 1; i < count_ && !beyondHalf; ++i) beyondHalf = buf_[i] != '0';
      if (first > '5' || (first == '5' && (beyondHalf || units % 2 == 1))) ++units;
    }  // below a tenth of a ten-thousandth: 0
    constexpr uint64_t kLargest = std::numeric_limits<int64_t>::max();
    if (units > kLargest + (negative ? 1 : 0)) return std::nullopt;
    if (!negative) return static_cast<int64_t>(units);
    return units > kLargest ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(units);
  }

 private:
  static constexpr int kMaxDigits = 780;
  static constexpr int64_t kExponentCap = 100'000'000'000LL;
  char buf_[kMaxDigits + 32];
  int count_ = 0;
  int64_t scale_ = 0;  // the kept digits are multiplied by 10^(scale_ + exponent)
  int64_t exponent_ = 0;
  bool exponentNegative_ = false;
  bool tail_ = false;
  bool any_ = false;
};

bool isExponentMark(char16_t c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }
// Blanks the leading-number value skips wherever they stand.
bool isValBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

int radixDigit(char16_t c, int radix) {
  int d;
  if (c >= u'0' && c <= u'9')
    d = c - u'0';
  else if (c >= u'A' && c <= u'F')
    d = c - u'A' + 10;
  else if (c >= u'a' && c <= u'f')
    d = c - u'a' + 10;
  else
    return -1;
  return d < radix ? d : -1;
}

// Reads the digits of "&H..." or "&O..." from s[i] (the letter after "&"). Four or fewer
// hexadecimal digits (six or fewer octal ones up to 177777) give a 16-bit value, longer
// ones a 32-bit value, both with the sign of their top bit: &HFFFF is -1, &H0FFFF is
// 65535, &HFFFFFFFF is -1. Leading zeros do not count towards overflow; more than 32
// significant bits is Overflow. No digit at all is NotNumber.
Scanned scanRadix(StringView s, size_t& i, bool skipBlanks) {
  const size_t n = s.size();
  if (i >= n) return {};
  int radix;
  if (s[i] == u'H' || s[i] == u'h')
    radix = 16;
  else if (s[i] == u'O' || s[i] == u'o')
    radix = 8;
  else
    return {};
  ++i;
  const int maxSignificant = radix == 16 ? 8 : 11;
  uint64_t value = 0;
  int written = 0;
  int significant = 0;
  bool overflow = false;
  for (; i < n; ++i) {
    if (skipBlanks && isValBlank(s[i])) continue;
    int d = radixDigit(s[i], radix);
    if (d < 0) break;
    ++written;
    if (significant == 0 && d == 0) continue;
    if (++significant > maxSignificant) {
      overflow = true;
      continue;
    }
    value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
  }
  if (written == 0) return {};
  if (overflow || value > 0xFFFFFFFFu) return {Scan::Overflow, 0.0};
  const bool narrow = radix == 16 ? written <= 4 : (written <= 6 && value <= 0xFFFF);
  double v = narrow ? static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(value)))
                    : static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(value)));
  return {Scan::Ok, v};
}

Scanned signedResult(Scanned r, bool negative) {
  if (r.status == Scan::Ok && negative && r.value != 0.0) r.value = -r.value;
  return r;
}

// The leading-number value. Never NotNumber: a text without a number reads 0.
Scanned scanLeadingNumber(StringView s) {
  const size_t n = s.size();
  size_t i = 0;
  auto skip = [&] {
    while (i < n && isValBlank(s[i])) ++i;
  };
  skip();
  if (i < n && s[i] == u'&') {
    ++i;
    skip();
    Scanned r = scanRadix(s, i, true);
    if (r.status == Scan::NotNumber) return {Scan::Ok, 0.0};
    return r;
  }
  bool negative = false;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) {
    negative = s[i] == u'-';
    ++i;
  }
  DecimalCollector digits;
  for (skip(); i < n && IsDigit(s[i]); skip()) digits.integerDigit(s[i++]);
  if (i < n && s[i] == u'.') {
    ++i;
    for (skip(); i < n && IsDigit(s[i]); skip()) digits.fractionDigit(s[i++]);
  }
  if (!digits.anyDigit()) return {Scan::Ok, 0.0};
  if (i < n && isExponentMark(s[i])) {
    ++i;
    skip();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
      if (s[i] == u'-') digits.negativeExponent();
      ++i;
    }
    for (skip(); i < n && IsDigit(s[i]); skip()) digits.exponentDigit(s[i++]);
  }
  return signedResult(digits.value(), negative);
}

// The locale number:
//   blanks, then in any order at most one sign, one "(" and one currency symbol (blanks
//   between them allowed); the number; then in any order a sign, ")" and the currency
//   symbol (if not used before), blanks. The number is digits with grouping symbols
//   after its first digit, an optional decimal symbol with fraction digits, an optional
//   exponent (E or D, sign, digits); or &H/&O digits standing alone between blanks.
// A sign together with parentheses is not a number; neither is an unmatched parenthesis.
struct LocaleDigits {
  Scan status = Scan::NotNumber;
  std::optional<Scanned> radix;  // the value of &H/&O digits
  DecimalCollector digits;       // otherwise the decimal digits
  bool negative = false;
};

void readLocaleNumber(StringView s, LocaleDigits& out) {
  const RegionalSettings& r = platform::regional();
  const char16_t decimal = r.decimalSymbol;
  const char16_t grouping = r.groupingSymbol == decimal ? u'\0' : r.groupingSymbol;
  const StringView currency = r.currencySymbol;
  auto isGrouping = [&](char16_t c) {
    if (grouping == u'\0') return false;
    if (c == grouping) return true;
    // A blank grouping symbol is often typed or pasted as a no-break space.
    return grouping == u' ' && (c == u'\u00A0' || c == u'\u202F');
  };

  const size_t n = s.size();
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < n && IsInputBlank(s[i])) ++i;
  };
  auto atCurrency = [&] { return !currency.empty() && s.substr(i, currency.size()) == currency; };

  bool signSeen = false, negative = false, parenOpen = false, parenClosed = false, currencySeen = false;
  for (skipBlanks(); i < n; skipBlanks()) {
    char16_t c = s[i];
    if ((c == u'+' || c == u'-') && !signSeen && !parenOpen) {
      signSeen = true;
      negative = c == u'-';
      ++i;
    } else if (c == u'(' && !parenOpen && !signSeen) {
      parenOpen = true;
      ++i;
    } else if (!currencySeen && atCurrency()) {
      currencySeen = true;
      i += currency.size();
    } else {
      break;
    }
  }
  if (i >= n) return;

  if (s[i] == u'&') {
    // Hexadecimal and octal texts stand alone.
    if (signSeen || parenOpen || currencySeen) return;
    ++i;
    Scanned h = scanRadix(s, i, false);
    skipBlanks();
    if (h.status == Scan::NotNumber || i != n) return;
    out.status = Scan::Ok;
    out.radix = h;
    return;
  }

  DecimalCollector& digits = out.digits;
  for (; i < n; ++i) {
    char16_t c = s[i];
    if (IsDigit(c))
      digits.integerDigit(c);
    else if (c != decimal && digits.anyDigit() && isGrouping(c))
      continue;
    else
      break;
  }
  if (i < n && s[i] == decimal) {
    for (++i; i < n && IsDigit(s[i]); ++i) digits.fractionDigit(s[i]);
  }
  if (!digits.anyDigit()) return;
  if (i < n && isExponentMark(s[i])) {
    // Without digits after it the letter is not an exponent; only a currency symbol
    // starting with it can then follow.
    size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (s[j] == u'+' || s[j] == u'-')) negativeExponent = s[j++] == u'-';
    if (j < n && IsDigit(s[j])) {
      if (negativeExponent) digits.negativeExponent();
      for (; j < n && IsDigit(s[j]); ++j) digits.exponentDigit(s[j]);
      i = j;
    }
  }

  for (skipBlanks(); i < n; skipBlanks()) {
    char16_t c = s[i];
    if ((c == u'+' || c == u'-') && !signSeen && !parenOpen) {
      signSeen = true;
      negative = c == u'-';
      ++i;
    } else if (c == u')' && parenOpen && !parenClosed) {
      parenClosed = true;
      ++i;
    } else if (!currencySeen && atCurrency()) {
      currencySeen = true;
      i += currency.size();
    } else {
      return;
    }
  }
  if (parenOpen != parenClosed) return;
  out.status = Scan::Ok;
  out.negative = negative || parenOpen;
}

Scanned scanLocaleNumber(StringView s) {
  LocaleDigits read;
  readLocaleNumber(s, read);
  if (read.status != Scan::Ok) return {read.status, 0.0};
  if (read.radix) return *read.radix;
  return signedResult(read.digits.value(), read.negative);
}

}  // namespace

double Val(StringView s) {
  Scanned r = scanLeadingNumber(s);
  if (r.status == Scan::Overflow) raise(errOverflow);
  return r.value;
}

std::optional<double> ParseLocaleNumber(StringView s) {
  Scanned r = scanLocaleNumber(s);
  if (r.status != Scan::Ok) return std::nullopt;
  return r.value;
}

double LocaleNumber(StringView s) {
  Scanned r = scanLocaleNumber(s);
  if (r.status == Scan::NotNumber) raise(errTypeMismatch);
  if (r.status == Scan::Overflow) raise(errOverflow);
  return r.value;
}

bool IsNumeric(StringView s) { return scanLocaleNumber(s).status == Scan::Ok; }

Currency LocaleCurrency(StringView s) {
  LocaleDigits read;
  readLocaleNumber(s, read);
  if (read.status == Scan::NotNumber) raise(errTypeMismatch);
  if (read.radix) {
    if (read.radix->status == Scan::Overflow) raise(errOverflow);
    return Currency::fromDouble(read.radix->value);  // a 32-bit whole number: exact
  }
  std::optional<int64_t> raw = read.digits.tenThousandths(read.negative);
  if (!raw) raise(errOverflow);
  return Currency::fromRaw(*raw);
}

}  // namespace brelmix::rt
