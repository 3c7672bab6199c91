// Numbers as text: the classic format masks and the plain texts of Double, Currency and
// whole numbers, with the regional decimal and grouping symbols.
#include "runtime/number_format.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "brelmix/RegionalSettings.hpp"
#include "runtime/rounding.hpp"

namespace brelmix::rt {

namespace {

// Position of a mask character; -1 when absent.
using Pos = std::ptrdiff_t;

struct Range {
  Pos begin = 0;
  Pos end = 0;
  bool empty() const { return begin >= end; }
};

// Walks a mask range, calling literal(c) for text in quotes or after "\" and
// other(k, c) for every other character; other may move k forward (returns the next
// index to visit).
template <typename Literal, typename Other>
void walkMask(StringView mask, Range r, Literal&& literal, Other&& other) {
  for (Pos k = r.begin; k < r.end;) {
    char16_t c = mask[static_cast<size_t>(k)];
    if (c == u'"') {
      Pos q = k + 1;
      while (q < r.end && mask[static_cast<size_t>(q)] != u'"') literal(mask[static_cast<size_t>(q++)]);
      k = q + 1;  // an unclosed quote runs to the end of the section
    } else if (c == u'\\') {
      if (k + 1 < r.end) literal(mask[static_cast<size_t>(k + 1)]);
      k += 2;
    } else {
      k = other(k, c);
    }
  }
}

// The sections of a mask: positive; negative; zero (a fourth one, for Null, is ignored).
int splitSections(StringView mask, Range out[3]) {
  int count = 0;
  Pos start = 0;
  const Pos end = static_cast<Pos>(mask.size());
  walkMask(
      mask, {0, end}, [](char16_t) {},
      [&](Pos k, char16_t c) {
        if (c == u';') {
          if (count < 3) out[count] = {start, k};
          ++count;
          start = k + 1;
        }
        return k + 1;
      });
  if (count < 3) out[count] = {start, end};
  return std::min(count + 1, 3);
}

bool isPlaceholder(char16_t c) { return c == u'0' || c == u'#'; }

// What one section asks for, found in a first pass over it.
struct Layout {
  int intPlaceholders = 0;   // "0"/"#" before the decimal point (or the exponent)
  int firstIntZero = -1;     // index of the first "0" among them
  int fracPlaceholders = 0;  // "0"/"#" after the decimal point
  int lastFracZero = -1;     // index of the last "0" among them
  Pos pointPos = -1;         // the decimal point
  Pos lastIntPos = -1;       // the last integer placeholder
  bool grouping = false;     // a "," before the last integer placeholder
  int thousandsScale = 0;    // "," right after the last integer placeholder: / 1000 each
  int percents = 0;          // each "%" multiplies by 100
  Pos expPos = -1;           // "E+"/"E-"/"e+"/"e-" followed by placeholders
  Pos expEnd = -1;           // just past the exponent placeholders
  bool expPlus = false;
  int expZeros = 0;

  bool anyPlaceholder() const { return intPlaceholders + fracPlaceholders > 0 || pointPos >= 0; }
};

Layout readLayout(StringView mask, Range r) {
  Layout l;
  enum { Integer, Fraction, After } part = Integer;
  Pos firstComma = -1;
  walkMask(
      mask, r, [](char16_t) {},
      [&](Pos k, char16_t c) -> Pos {
        auto at = [&](Pos p) { return p < r.end ? mask[static_cast<size_t>(p)] : u'\0'; };
        if (isPlaceholder(c)) {
          if (part == Integer) {
            if (c == u'0' && l.firstIntZero < 0) l.firstIntZero = l.intPlaceholders;
            ++l.intPlaceholders;
            l.lastIntPos = k;
          } else if (part == Fraction) {
            if (c == u'0') l.lastFracZero = l.fracPlaceholders;
            ++l.fracPlaceholders;
          }
        } else if (c == u'.' && part == Integer) {
          part = Fraction;
          l.pointPos = k;
        } else if (c == u',' && part == Integer) {
          if (firstComma < 0) firstComma = k;
        } else if (c == u'%') {
          ++l.percents;
        } else if ((c == u'E' || c == u'e') && part != After && l.anyPlaceholder() &&
                   (at(k + 1) == u'+' || at(k + 1) == u'-') && isPlaceholder(at(k + 2))) {
          l.expPos = k;
          l.expPlus = at(k + 1) == u'+';
          Pos j = k + 2;
          for (; isPlaceholder(at(j)); ++j)
            if (at(j) == u'0') ++l.expZeros;
          l.expEnd = j;
          part = After;
          return j;
        }
        return k + 1;
      });
  l.grouping = firstComma >= 0 && firstComma < l.lastIntPos;
  if (l.lastIntPos >= 0 && l.expPos < 0)
    for (Pos k = l.lastIntPos + 1; k < r.end && mask[static_cast<size_t>(k)] == u','; ++k) ++l.thousandsScale;
  return l;
}

// The rounded number a section prints: value = 0.digits × 10^exponent (digits.exponent),
// times 10^exp10 in exponent form.
struct Rounded {
  DecimalDigits d;
  int exp10 = 0;
  bool zero() const { return d.digits.empty(); }
};

Rounded roundFor(const Layout& l, double magnitude) {
  Rounded r;
  r.d = ToDecimal15(magnitude);
  r.d.negative = false;
  if (r.d.digits.empty()) return r;
  r.d.exponent += 2 * l.percents - 3 * l.thousandsScale;
  if (l.expPos < 0) {
    RoundDigits(r.d, l.fracPlaceholders, false);
    return r;
  }
  // Exponent form: as many integer digits as there are integer placeholders.
  const int p = l.intPlaceholders;
  r.exp10 = r.d.exponent - p;
  r.d.exponent = p;
  RoundDigits(r.d, l.fracPlaceholders, false);
  if (r.d.exponent > p) {  // 9.99 -> 10.0 becomes 1.00 with the next exponent
    r.exp10 += r.d.exponent - p;
    r.d.exponent = p;
  }
  return r;
}

void appendExponent(String& out, const Layout& l, int exp10) {
  if (exp10 < 0)
    out.push_back(u'-');
  else if (l.expPlus)
    out.push_back(u'+');
  AppendDigits(out, static_cast<unsigned>(exp10 < 0 ? -exp10 : exp10), std::max(l.expZeros, 1));
}

void emitSection(String& out, StringView mask, Range sec, const Layout& l, const Rounded& num, bool minus) {
  const RegionalSettings& regional = platform::regional();
  const char16_t decimal = regional.decimalSymbol;
  const char16_t group = regional.groupingSymbol;
  const std::string& digits = num.d.digits;
  const int size = static_cast<int>(digits.size());
  const int e = num.d.exponent;

  // The integer digits of the number and, left of them, the zeros the "0" placeholders
  // ask for.
  const int numberDigits = size == 0 ? 0 : std::max(e, 0);
  const int zeroWidth = l.firstIntZero >= 0 ? l.intPlaceholders - l.firstIntZero : 0;
  const int intLen = std::max(numberDigits, zeroWidth);
  auto intDigit = [&](int k) -> char16_t {
    int g = k - (intLen - numberDigits);
    return (g >= 0 && g < size) ? static_cast<char16_t>(digits[static_cast<size_t>(g)]) : u'0';
  };
  auto appendInt = [&](int from, int to) {
    for (int k = from; k < to; ++k) {
      out.push_back(intDigit(k));
      if (l.grouping && group != u'\0' && k < intLen - 1 && (intLen - 1 - k) % 3 == 0) out.push_back(group);
    }
  };
  // Fraction digits: a "#" shows a trailing zero only when a later digit shows.
  const int lastNonZero = size - 1 - e;
  const int lastShown = std::min(std::max(l.lastFracZero, size == 0 ? -1 : lastNonZero), l.fracPlaceholders - 1);
  auto fracDigit = [&](int i) -> char16_t {
    int g = e + i;
    return (g >= 0 && g < size) ? static_cast<char16_t>(digits[static_cast<size_t>(g)]) : u'0';
  };

  if (minus) out.push_back(u'-');
  enum { Integer, Fraction, After } part = Integer;
  int intIndex = 0;
  int fracIndex = 0;
  const int offset = intLen - l.intPlaceholders;  // digits beyond the placeholders go to the first
  walkMask(
      mask, sec, [&](char16_t c) { out.push_back(c); },
      [&](Pos k, char16_t c) -> Pos {
        if (k == l.expPos) {
          out.push_back(c);
          appendExponent(out, l, num.exp10);
          part = After;
          return l.expEnd;
        }
        if (isPlaceholder(c) && part == Integer) {
          const int j = intIndex++;
          const int from = j == 0 ? 0 : offset + j;
          appendInt(std::max(from, 0), std::max(offset + j + 1, 0));
        } else if (isPlaceholder(c) && part == Fraction) {
          if (fracIndex <= lastShown) out.push_back(fracDigit(fracIndex));
          ++fracIndex;
        } else if (c == u'.' && k == l.pointPos) {
          if (l.intPlaceholders == 0) appendInt(0, intLen);
          out.push_back(decimal);
          part = Fraction;
        } else if (c == u',' && part == Integer &&
                   (k < l.lastIntPos ||
                    (l.lastIntPos >= 0 && k > l.lastIntPos && k <= l.lastIntPos + l.thousandsScale))) {
          // grouping or scaling marker: prints nothing itself
        } else {
          out.push_back(c);
        }
        return k + 1;
      });
}

String nonFiniteText(double value) {
  // The classic runtime's texts for values outside the real numbers.
  if (std::isnan(value)) return u"-1.#IND";
  return value < 0 ? u"-1.#INF" : u"1.#INF";
}

}  // namespace

// Section choice: a negative number uses the negative section when there is one (without
// a sign of its own), otherwise the first section with "-" before everything; an exact
// zero uses the zero section when there is one. A number that rounds to zero in its
// section prints as zero by the first section, without a sign. An empty section stands
// for the first one (all of them empty: the plain text). A mask without digit
// placeholders prints its literal text only.
String FormatNumber(double value, StringView mask) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  if (mask.empty()) return DoubleToText(value);
  Range sections[3];
  const int count = splitSections(mask, sections);
  auto hasSection = [&](int k) { return k < count && !sections[k].empty(); };

  String out;
  out.reserve(mask.size() + 24);
  int which = 0;
  if (value == 0.0 && hasSection(2))
    which = 2;
  else if (value < 0.0 && hasSection(1))
    which = 1;
  const Range sec = sections[which];
  if (sec.empty()) return DoubleToText(value);  // every section empty: as with no mask
  const Layout layout = readLayout(mask, sec);
  Rounded num = roundFor(layout, std::fabs(value));
  if (num.zero() && which == 1) {
    const Layout first = readLayout(mask, sections[0]);
    emitSection(out, mask, sections[0], first, roundFor(first, 0.0), false);
    return out;
  }
  const bool minus = which == 0 && value < 0.0 && !(layout.anyPlaceholder() && num.zero());
  emitSection(out, mask, sec, layout, num, minus);
  return out;
}

String DoubleToText(double value) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  const DecimalDigits d = ToDecimal15(value);
  if (d.digits.empty()) return u"0";
  const char16_t decimal = platform::regional().decimalSymbol;
  const int size = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  String out;
  out.reserve(24);
  if (d.negative) out.push_back(u'-');
  auto digit = [&](int k) { return static_cast<char16_t>(d.digits[static_cast<size_t>(k)]); };
  const int exp10 = e - 1;
  if (exp10 < -4 || exp10 >= 15) {
    out.push_back(digit(0));
    if (size > 1) {
      out.push_back(decimal);
      for (int k = 1; k < size; ++k) out.push_back(digit(k));
    }
    out.push_back(u'E');
    out.push_back(exp10 < 0 ? u'-' : u'+');
    AppendDigits(out, static_cast<unsigned>(exp10 < 0 ? -exp10 : exp10), 2);
  } else if (e <= 0) {
    out.push_back(u'0');
    out.push_back(decimal);
    out.append(static_cast<size_t>(-e), u'0');
    for (int k = 0; k < size; ++k) out.push_back(digit(k));
  } else {
    for (int k = 0; k < e; ++k) out.push_back(k < size ? digit(k) : u'0');
    if (size > e) {
      out.push_back(decimal);
      for (int k = e; k < size; ++k) out.push_back(digit(k));
    }
  }
  return out;
}

String CurrencyToText(Currency value) {
  const int64_t raw = value.raw();
  const uint64_t magnitude = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  String out;
  out.reserve(24);
  if (raw < 0) out.push_back(u'-');
  AppendDigits(out, magnitude / 10000);
  unsigned frac = static_cast<unsigned>(magnitude % 10000);
  if (frac != 0) {
    out.push_back(platform::regional().decimalSymbol);
    for (unsigned div = 1000; frac != 0; div /= 10) {
      out.push_back(static_cast<char16_t>(u'0' + frac / div));
      frac %= div;
    }
  }
  return out;
}

void AppendDigits(String& out, uint64_t value, int minDigits) {
  char16_t buf[24];
  int n = 0;
  do {
    buf[n++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (int k = n; k < minDigits; ++k) out.push_back(u'0');
  while (n > 0) out.push_back(buf[--n]);
}

String IntegerToText(int64_t value) {
  String out;
  if (value < 0) out.push_back(u'-');
  AppendDigits(out, value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  return out;
}

}  // namespace brelmix::rt
