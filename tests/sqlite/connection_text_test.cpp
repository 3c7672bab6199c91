// The database a connection text names: the path alone, or OLE DB style pairs.
#include <gtest/gtest.h>

#include "brelmix/sqlite/Recordsets.hpp"
#include "tests/sqlite/SqliteFixture.hpp"

namespace brelmix::test {
namespace {

// A text with no key pairs is taken whole as the path, trimmed, even if it holds = as part of the
// path. In pairs, keys match in any case, blanks around keys and values are trimmed, a trailing ;
// is allowed and keys other than Data Source are ignored. A double-quoted value may hold ;, and in
// a single-quoted value a doubled apostrophe becomes one.
TEST(ConnectionTextTest, NamesTheDatabaseAsAPathOrAsDataSource) {
  struct Case {
    const char16_t* connection;
    const char16_t* path;
  } cases[] = {
      {u"C:\\DATOS\\ventas.db", u"C:\\DATOS\\ventas.db"},
      {u"  /srv/datos/ventas.db  ", u"/srv/datos/ventas.db"},
      {u"ventas.db", u"ventas.db"},
      {u"C:\\Informes=2026\\ventas.db", u"C:\\Informes=2026\\ventas.db"},  // "=" inside a path
      {u"Provider=SQLite;Data Source=C:\\DATOS\\ventas.db", u"C:\\DATOS\\ventas.db"},
      {u" data source = C:\\Mis Datos\\ventas.db ; PROVIDER = sqlite3 ;", u"C:\\Mis Datos\\ventas.db"},
      {u"Data Source=\"C:\\DATOS\\a;b.db\";Mode=Read", u"C:\\DATOS\\a;b.db"},
      {u"Data Source='C:\\DATOS\\O''Brien.db'", u"C:\\DATOS\\O'Brien.db"},
      {u"Persist Security Info=False;Data Source=/srv/ventas.db;User ID=admin", u"/srv/ventas.db"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.connection));
    EXPECT_EQ(sqlite::databasePath(c.connection), c.path);
  }
}

// A blank text, a missing or blank Data Source, an unclosed quote and a key without = all fail
// with kDatabaseFailure, each with its own message. A Jet provider fails with 3706 instead.
TEST(ConnectionTextTest, TextsThatNameNoSqliteDatabaseFail) {
  struct Case {
    const char16_t* connection;
    int32_t number;
    const char16_t* description;
  } cases[] = {
      {u"  ", sqlite::kDatabaseFailure, u"La cadena de conexión no indica la base de datos."},
      {u"Provider=SQLite", sqlite::kDatabaseFailure,
       u"La cadena de conexión no indica la base de datos (Data Source)."},
      {u"Provider=SQLite;Data Source= ", sqlite::kDatabaseFailure,
       u"La cadena de conexión no indica la base de datos (Data Source)."},
      {u"Data Source='C:\\ventas.db", sqlite::kDatabaseFailure,
       u"La cadena de conexión no se puede leer: se esperaban pares Clave=valor separados por ';'."},
      {u"Data Source=x.db;Password", sqlite::kDatabaseFailure,
       u"La cadena de conexión no se puede leer: se esperaban pares Clave=valor separados por ';'."},
      {u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\Base.mdb;Persist Security Info=False", 3706,
       u"No se encuentra el proveedor 'Microsoft.Jet.OLEDB.4.0'. Solo se abren bases de datos SQLite."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.connection));
    // failureOf runs the call and returns the number, description and source of the Error it
    // raises.
    Failure f = failureOf([&] { sqlite::databasePath(c.connection); });
    EXPECT_EQ(f.number, c.number);
    EXPECT_EQ(f.description, c.description);
    EXPECT_EQ(f.source, u"SQLite");
  }
}

}  // namespace
}  // namespace brelmix::test
