#pragma once
// Text as the hosts count it: UTF-16 code units, so lengths and positions match theirs.
//
// Example:
//
//   brelmix::String s = brelmix::fromUtf8("Año");
//   s.size();                          // 3: UTF-16 code units
//   brelmix::toUtf8(s);                // "Año"
//   brelmix::toUtf8(u"\xD800");        // "\xEF\xBF\xBD": an unpaired surrogate becomes U+FFFD
#include <string>
#include <string_view>

#include "brelmix/export.hpp"

namespace brelmix {

using String = std::u16string;
using StringView = std::u16string_view;

// UTF-8 at the edges (command line, UTF-8 files, tests). Invalid UTF-8 bytes become
// U+FFFD; unpaired surrogates are written as U+FFFD.
BRELMIX_API String fromUtf8(std::string_view text);
BRELMIX_API std::string toUtf8(StringView text);

// Bytes kept with no declared encoding (the host family's text files, a database that
// stores bytes as given): UTF-8 when they read as UTF-8, else Windows-1252, the code page
// the host family writes in.
BRELMIX_API String fromStoredBytes(std::string_view bytes);

}  // namespace brelmix
