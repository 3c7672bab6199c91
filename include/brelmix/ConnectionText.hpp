#pragma once
// Connection texts in OLE DB style, "Key=value" pairs separated by ";", read the way the
// recordset providers read them: keys match in any case, blanks around keys and values
// are dropped, and a value may be quoted with " or ' (a doubled quote stands for one) to
// hold a ";". A text whose part before the first "=" holds "\" or "/" is a path, not pairs.
//
// Example:
//
//   auto pairs = brelmix::readConnectionPairs(u"Provider=SQLite; Data Source='C:\\DATOS\\a;b.db'");
//   pairs->pairs.size();                                    // 2
//   *pairs->find(u"data source");                           // u"C:\\DATOS\\a;b.db"
//   brelmix::isConnectionPairs(u"C:\\DATOS\\ventas.db");    // false: a path
//   brelmix::readConnectionPairs(u"Data Source='x");        // std::nullopt: the quote is left open
#include <optional>
#include <utility>
#include <vector>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

struct BRELMIX_API ConnectionPairs {
  // The pairs in the order written (a key may repeat; the last one counts).
  std::vector<std::pair<String, String>> pairs;
  // The value of the last pair with this key (any ASCII case), if any.
  std::optional<String> find(StringView key) const;
};

// Whether the text is written as pairs rather than as a path.
BRELMIX_API bool isConnectionPairs(StringView text);

// The pairs of a text written as pairs; nullopt when they cannot be read (a part without
// "=", a quote left open, text after a closing quote).
BRELMIX_API std::optional<ConnectionPairs> readConnectionPairs(StringView text);

// Keys are ASCII words: equal without regard to their ASCII case.
BRELMIX_API bool sameConnectionKey(StringView a, StringView b);

}  // namespace brelmix
