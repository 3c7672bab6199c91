#pragma once
// How the hosts' file system compares names: without regard to case, with the wildcards
// "*" (any run of characters) and "?" (one character) in a search pattern.
#include "brelmix/String.hpp"

namespace brelmix::platform::detail {

// The form two names are compared in: letters of ASCII, Latin-1 and Latin Extended-A in
// upper case (the letters of the hosts' names: ñ, á, ü, ...). This is the file system's
// own fixed table, which does not follow the regional settings.
char16_t FoldNameChar(char16_t c);
bool SameName(StringView a, StringView b);

// Whether a name matches a pattern. Besides "*" and "?": a pattern whose last part is
// ".*" or "." also takes a name without any ".", as if it ended in "." ("*.*" matches
// every name, "*." the names without extension).
bool MatchesPattern(StringView name, StringView pattern);
// Whether a text holds a wildcard.
bool HasWildcard(StringView text);

}  // namespace brelmix::platform::detail
