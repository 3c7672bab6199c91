// The quoting rules for typed values: statement literals (checked by SQLite's own reading
// of them) and connection-string values (checked by the providers' parsing rules).
#include <gtest/gtest.h>

#include <random>

#include "brelmix/Error.hpp"
#include "sql/literals.hpp"
#include "tests/sql/OleDbConnection.hpp"
#include "tests/sql/SqliteDb.hpp"
#include "tests/support/Failure.hpp"

namespace brelmix::test {
namespace {

TEST(SqlLiterals, EveryRunOfApostrophesComesOutEven) {
  struct Case {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"", u""},
      {u"Cali", u"Cali"},
      {u"O'Brien", u"O''Brien"},
      {u"O''Brien", u"O''Brien"},  // already escaped: unchanged
      {u"'", u"''"},
      {u"'''", u"''''"},
      {u"''''", u"''''"},
      {u"'a'", u"''a''"},
      {u"x' OR '1'='1", u"x'' OR ''1''=''1"},
      {u"l'''a''b'", u"l''''a''b''"},
  };
  for (const auto& c : cases) EXPECT_EQ(sql::EvenApostrophes(c.in), c.out) << toUtf8(c.in);
  EXPECT_EQ(sql::QuotedText(u" O'Brien "), u"' O''Brien '");
}

// Whatever the value, SQLite reads the quoted text as one literal; doubling the
// apostrophes of what it reads gives the value's even form back, so nothing was lost
// and a value escaped beforehand means what its caller meant.
TEST(SqlLiterals, AQuotedValueIsAlwaysOneLiteral) {
  SqliteDb db;
  std::mt19937 gen(20240315);
  const String alphabet = u"'x; -)(\"=ñ";
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), length(0, 12);
  std::vector<String> values = {u"'", u"x' OR '1'='1", u"'; DROP TABLE t; --", u"a'' OR ''b", u"' || '"};
  for (int i = 0; i < 400; ++i) {
    String v;
    for (size_t n = length(gen); n > 0; --n) v += alphabet[pick(gen)];
    values.push_back(v);
  }
  for (const String& v : values) {
    const auto rows = db.run(u"SELECT " + sql::QuotedText(v));
    ASSERT_EQ(rows.size(), 1u) << toUtf8(v);
    ASSERT_EQ(rows[0].size(), 1u) << toUtf8(v);
    String leido = fromUtf8(rows[0][0]);
    String doblado;
    for (char16_t c : leido) doblado += c == u'\'' ? String(u"''") : String(1, c);
    EXPECT_EQ(doblado, sql::EvenApostrophes(v)) << toUtf8(v);
  }
}

TEST(SqlLiterals, ConnectionValuesAreQuotedByTheProvidersRules) {
  struct Case {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"", u""},
      {u"C:\\Datos\\Base.mdb", u"C:\\Datos\\Base.mdb"},
      {u"a=b", u"a=b"},  // an "=" after the first character reads as part of the value
      {u"ab;c", u"\"ab;c\""},
      {u"O'Brien", u"\"O'Brien\""},
      {u"di\"jo", u"'di\"jo'"},
      {u"a\"b'c;", u"\"a\"\"b'c;\""},
      {u"=x=y", u"\"=x=y\""},
      {u" ", u"\" \""},
      {u" x", u"\" x\""},
      {u"x\t", u"\"x\t\""},
  };
  for (const auto& c : cases) EXPECT_EQ(sql::ConnectionValue(c.in), c.out) << toUtf8(c.in);

  // Read back by the providers' rules, every value is exactly one property with exactly
  // that value, and the property after it is untouched.
  for (const String& v : hostileConnectionValues()) {
    const String texto = u"Password=" + sql::ConnectionValue(v) + u";Persist Security Info=False";
    EXPECT_EQ(parseOleDb(texto), (Properties{{u"Password", v}, {u"Persist Security Info", u"False"}})) << toUtf8(texto);
  }
}

TEST(SqlLiterals, AClosingBracketCannotEnterJetConnectParts) {
  EXPECT_EQ(sql::JetConnectValue(u"se;creta"), u"\"se;creta\"");
  EXPECT_EQ(test::failureNumber([] { sql::JetConnectValue(u"x] SELECT 1"); }), errInvalidCall);
}

}  // namespace
}  // namespace brelmix::test
