#include "validation/tax_id.hpp"

#include <array>

#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::validation {

namespace {

constexpr int kMaxCharacters = 11;  // after dropping hyphens
constexpr int kPositions = 15;

// The weights from the units digit leftwards.
constexpr auto kWeightsFromUnits = [] {
  std::array<int, kPositions> w{};
  for (int k = 0; k < kPositions; ++k) w[k] = kNitWeights[kPositions - 1 - k];
  return w;
}();

// The check digit of a weighted sum: the remainder of 11 when it is 0 or 1, 11 minus it
// otherwise; a zero sum is the identifier zero, which has none.
int16_t checkDigitOfSum(int sum) {
  if (sum == 0) return kNoCheckDigit;
  const int r = sum % 11;
  return static_cast<int16_t>(r < 2 ? r : 11 - r);
}

// Any text: the leading-number value of what the hyphens leave, as the 15-digit text of
// the mask "000000000000000".
// Kept out of line so that the common path stays a small leaf function.
[[gnu::noinline]] int16_t checkDigitOfText(StringView nit) {
  String rest;
  rest.reserve(nit.size());
  for (char16_t c : nit)
    if (c != u'-') rest += c;
  if (rest.size() > kMaxCharacters) return kNoCheckDigit;
  const String padded = rt::FormatNumber(rt::Val(rest), u"000000000000000");
  if (padded.size() != kPositions) return kNoCheckDigit;  // a sign, or more than 15 digits
  int sum = 0;
  for (int k = 0; k < kPositions; ++k) {
    const char16_t c = padded[kPositions - 1 - k];
    if (!rt::IsDigit(c)) return kNoCheckDigit;
    sum += (c - u'0') * kWeightsFromUnits[k];
  }
  return checkDigitOfSum(sum);
}

// The common identifier, digits and hyphens only, needs neither the number reader nor
// the mask: read from the units digit leftwards, its digits are the padded ones. A text of
// 11 characters or fewer cannot hold too many digits, so only a longer one counts them.
template <bool kCountDigits>
int16_t checkDigitOfDigits(StringView nit) {
  int sum = 0;
  int count = 0;
  for (size_t i = nit.size(); i-- > 0;) {
    const unsigned digit = static_cast<unsigned>(nit[i]) - u'0';
    if (digit > 9) {
      if (nit[i] == u'-') continue;
      return checkDigitOfText(nit);
    }
    if (kCountDigits && count == kMaxCharacters) return kNoCheckDigit;  // too long, whatever else it holds
    sum += static_cast<int>(digit) * kWeightsFromUnits[count++];
  }
  return checkDigitOfSum(sum);
}

}  // namespace

int16_t nitCheckDigit(StringView nit) {
  return nit.size() <= kMaxCharacters ? checkDigitOfDigits<false>(nit) : checkDigitOfDigits<true>(nit);
}

String dvMismatchPrompt(StringView nit, int16_t dv, int16_t calculado) {
  String prompt = u"El dígito de verificación : ";
  prompt += rt::IntegerToText(dv);
  prompt += u" del nit: ";
  prompt += nit;
  prompt += u" es incorrecto!.\r\nEl DV generado por el sistema es: ";
  prompt += rt::IntegerToText(calculado);
  return prompt;
}

StringView identityTypeCode(StringView tipo) {
  static constexpr struct {
    char16_t letter;
    StringView code;
  } kTypes[] = {{u'N', u"NI"}, {u'C', u"CC"}, {u'E', u"CE"}, {u'U', u"NU"},
                {u'T', u"TI"}, {u'R', u"RC"}, {u'P', u"PA"}};
  const String t = rt::Trim(rt::UCase(tipo));
  if (t.size() == 1)
    for (const auto& k : kTypes)
      if (t.front() == k.letter) return k.code;
  return u"CC";
}

}  // namespace brelmix::validation
