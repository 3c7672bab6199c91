// The connection texts that name a recordset's database: any text gives a path or a clear
// failure (no database named, unreadable pairs, another provider), never a crash; and a
// file name written as a quoted "Data Source" value (its quotes doubled) reads back exactly,
// blanks included.
#include <cstdlib>

#include "FuzzInput.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/sqlite/Recordsets.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  const String text = in.text(choice & 1);

  try {
    (void)sqlite::databasePath(text);
  } catch (const Error& e) {
    if (e.number() != sqlite::kDatabaseFailure && e.number() != 3706) std::abort();
  }

  // A name of blanks alone names no database, quoted or not.
  if (text.find_first_not_of(u" \t") == String::npos) return 0;
  String quoted = u"Provider=SQLite; Data Source=\"";
  for (char16_t c : text) {
    quoted += c;
    if (c == u'"') quoted += c;
  }
  quoted += u"\";Mode=Read";
  if (sqlite::databasePath(quoted) != text) std::abort();
  return 0;
}
