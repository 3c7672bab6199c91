// Connection-string values: whatever a user types as a server, database, user or
// password, "Keyword=<value>" read back by the OLE DB rules is exactly that one property
// with exactly that value, and the property after it stays intact. The same holds inside
// the bracketed connect part of a Jet IN clause, which refuses a "]" instead.
#include <cstdlib>

#include "FuzzInput.hpp"
#include "brelmix/Error.hpp"
#include "sql/literals.hpp"
#include "tests/sql/OleDbConnection.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const String value = in.text(false);
  // A NUL ends the string wherever a C-string interface reads it: no quoting rule helps.
  if (value.find(u'\0') != String::npos) return 0;

  const test::Properties expected{{u"Password", value}, {u"Persist Security Info", u"False"}};
  const String text = u"Password=" + sql::ConnectionValue(value) + u";Persist Security Info=False";
  if (test::parseOleDb(text) != expected) std::abort();

  try {
    const String part = u";PWD=" + sql::JetConnectValue(value) + u";DATABASE=x.mdb";
    if (test::parseOleDb(part) != test::Properties{{u"PWD", value}, {u"DATABASE", u"x.mdb"}}) std::abort();
  } catch (const Error& e) {
    if (e.number() != errInvalidCall || value.find(u']') == String::npos) std::abort();
  }
  return 0;
}
