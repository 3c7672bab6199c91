#include "validation/email.hpp"

#include <algorithm>

#include "runtime/text_rules.hpp"

namespace brelmix::validation {

namespace {

constexpr bool isSeparator(char16_t c) { return c == u'.' || c == u'@'; }

constexpr bool isAllowed(char16_t c) {
  return (c >= u'a' && c <= u'z') || rt::IsDigit(c) || c == u'.' || c == u'_' || c == u'@';
}

}  // namespace

bool wellFormedEmail(StringView correo) {
  if (rt::IsBlank(correo)) return false;
  // Lower-casing (rather than trimming) is the normalising step: an address typed with
  // capitals is the same address, while a blank at either end is a typing slip to report.
  const String s = rt::LCase(correo);
  if (isSeparator(s.front())) return false;
  if (const char16_t last = s.back(); last == u'.' || last == u'_' || last == u'@') return false;
  if (std::count(s.begin(), s.end(), u'@') != 1) return false;
  const size_t at = s.find(u'@');
  if (s.find(u'.', at) == String::npos) return false;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (isSeparator(s[i]) && isSeparator(s[i + 1])) return false;
  return std::all_of(s.begin(), s.end(), isAllowed);
}

}  // namespace brelmix::validation
