/*
 * Compares host file names without regard to case and matches them against "*" and "?" patterns.
 * FoldNameChar is the single fold that SameName and the glob both use. MatchesPattern tries a
 * plain glob first; when that fails, it retries with "." appended to a dotless name for patterns
 * ending in "." or ".*".
 */
#include "platform/name_match.hpp"

namespace brelmix::platform::detail {

// ASCII a-z and Latin-1 0xE0-0xFE, except 0xF7, move down by 0x20. 0xFF maps to U+0178, which lies
// outside Latin-1.
char16_t FoldNameChar(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
  if (c < 0x100) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    return c == 0xFF ? char16_t{0x178} : c;
  }
  // Latin Extended-A pairs its capitals and small letters: even/odd in two runs, odd/even
  // in the other two.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return static_cast<char16_t>(c & ~1u);
  // In these two runs the capital is odd: an odd unit stays, and an even one steps down to it. For
  // example, 0x13A folds to 0x139.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : static_cast<char16_t>(c - 1);
  return c;
}

// The fold maps one unit to one unit, so names of different lengths can never match.
bool SameName(StringView a, StringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldNameChar(a[i]) != FoldNameChar(b[i])) return false;
  return true;
}

namespace {

// "*" and "?" over folded characters, with backtracking to the last "*".
bool Glob(StringView name, StringView pattern) {
  // starP is the last "*" seen (npos when there is none), and starN is the name position that
  // star's match currently ends at.
  size_t n = 0, p = 0;
  size_t starP = StringView::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == u'?' || FoldNameChar(pattern[p]) == FoldNameChar(name[n]))) {
      ++p;
      ++n;
    } else if (starP != StringView::npos) {
      // On a mismatch after a "*", the star swallows one more name character and matching restarts
      // just after it. For "a*c" on "abbc", the star grows until "c" meets "c".
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // Trailing stars match an empty rest; any other leftover pattern fails.
  return p == pattern.size();
}

}  // namespace

bool MatchesPattern(StringView name, StringView pattern) {
  if (Glob(name, pattern)) return true;
  const bool endsInDot = !pattern.empty() && pattern.back() == u'.';
  const bool endsInDotStar = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*";
  // "*." against "readme" fails the plain glob, then matches "readme."; a name that already holds
  // a dot gets no retry.
  if ((endsInDot || endsInDotStar) && name.find(u'.') == StringView::npos) {
    String dotted(name);
    dotted += u'.';
    return Glob(dotted, pattern);
  }
  return false;
}

bool HasWildcard(StringView text) { return text.find_first_of(u"*?") != StringView::npos; }

}  // namespace brelmix::platform::detail
