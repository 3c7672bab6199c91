// Statements are checked before anything reaches the driver: the connection text names a
// driver that does not exist, so a statement that passes the check fails to connect
// (kDatabaseFailure) and one that does not is refused with its own number.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "brelmix/odbc/Recordsets.hpp"
#include "odbc/src/statement_check.hpp"
#include "tests/odbc/OdbcFixture.hpp"

namespace brelmix::test {
namespace {

constexpr const char16_t* kNowhere = u"Driver={Controlador Inexistente};Database=x";

int32_t numberFor(const char16_t* sql) {
  return failureOf([&] { odbc::readRows(sql, kNowhere); }).number;
}

TEST(OdbcStatementCheckTest, QueriesPassAndEverythingElseIsRefusedBeforeTheDriver) {
  struct Case {
    const char16_t* sql;
    int32_t number;
  } cases[] = {
      {u"SELECT * FROM Ventas", odbc::kDatabaseFailure},
      {u"  select Nombre from Sucursales ; -- fin\n ", odbc::kDatabaseFailure},
      {u"WITH m AS (SELECT 1 AS x) SELECT x FROM m;", odbc::kDatabaseFailure},
      {u"(SELECT 1) UNION (SELECT 2)", odbc::kDatabaseFailure},
      {u"SELECT 'INSERT; DELETE' AS t, \"UPDATE\" FROM Ventas /* ; CREATE */", odbc::kDatabaseFailure},
      // To PostgreSQL square brackets are punctuation: read by every server, DROP is a word.
      {u"SELECT 'INSERT; DELETE' AS t, \"UPDATE\" FROM [DROP] /* ; CREATE */", odbc::kWriteRefused},
      {u"SELECT REPLACE(Nombre, 'a', 'b') FROM Lineas WHERE Fecha BETWEEN { d '2026-11-01'} AND { d '2026-11-30'}",
       odbc::kDatabaseFailure},
      {u"SELECT 'O''Brien' AS n", odbc::kDatabaseFailure},
      // Writing, changing the schema or the session, running code.
      {u"DELETE FROM Ventas", odbc::kWriteRefused},
      {u"update Ventas set Valor = 0", odbc::kWriteRefused},
      {u"SELECT * INTO Copia FROM Ventas", odbc::kWriteRefused},
      {u"WITH d AS (DELETE FROM Ventas RETURNING *) SELECT * FROM d", odbc::kWriteRefused},
      {u"SELECT * FROM Ventas FOR UPDATE", odbc::kWriteRefused},
      {u"SELECT 1 DELETE FROM Ventas", odbc::kWriteRefused},  // two statements in one batch
      {u"EXEC sp_who", odbc::kWriteRefused},
      {u"{call borrar(1)}", odbc::kWriteRefused},
      {u"CREATE TABLE t (x int)", odbc::kWriteRefused},
      {u"SET ROWCOUNT 0", odbc::kWriteRefused},
      // A backslash ends the text for some servers: the hidden statement is seen.
      {u"SELECT E'x\\'' , 1 WHERE 1 = 1; DELETE FROM Ventas -- '", odbc::kStatementFailure},
      // More than one statement, none, not a query, or left open.
      {u"SELECT 1; SELECT 2", odbc::kStatementFailure},
      {u"  ; -- nada", odbc::kStatementFailure},
      {u"", odbc::kStatementFailure},
      {u"SELEC * FROM Ventas", odbc::kStatementFailure},
      {u"SELECT 'abierto", odbc::kStatementFailure},
      {u"SELECT 1 /* sin cerrar", odbc::kStatementFailure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.sql));
    EXPECT_EQ(numberFor(c.sql), c.number);
  }
}

TEST(OdbcStatementCheckTest, RefusalsSayWhy) {
  EXPECT_EQ(failureOf([] { odbc::readRows(u"DELETE FROM Ventas", kNowhere); }).description,
            u"No se puede actualizar. Base de datos u objeto de sólo lectura.");
  EXPECT_EQ(failureOf([] { odbc::readRows(u"SELECT 1;\n  SELECT 2", kNowhere); }).description,
            u"Se espera una sola sentencia SQL; sobra: SELECT 2");
  EXPECT_EQ(failureOf([] { odbc::readRows(u"SHOW TABLES", kNowhere); }).description,
            u"Solo se abren consultas: la sentencia debe empezar por SELECT o WITH y empieza por 'SHOW'.");
  EXPECT_EQ(failureOf([] { odbc::readRows(u" ", kNowhere); }).description,
            u"No hay ninguna sentencia SQL que ejecutar.");
  const Failure missing = failureOf([] { odbc::readRows(u"SELECT 1", kNowhere); });
  EXPECT_EQ(missing.source, u"ODBC");
  EXPECT_NE(missing.description.find(u"No se pudo conectar con la base de datos: "), String::npos);
  EXPECT_NE(missing.description.find(u"Controlador Inexistente"), String::npos) << toUtf8(missing.description);
}

// The check itself, by dialect: each row is read by its own server's rules and by every
// server's (Any), and gives 0 when the text passes or the number it is refused with.
using odbc::detail::SqlDialect;
using namespace std::string_view_literals;
constexpr int32_t kPass = 0;
constexpr int32_t kRead = odbc::kStatementFailure;
constexpr int32_t kWrite = odbc::kWriteRefused;

int32_t checked(StringView sql, SqlDialect dialect) {
  return failureOf([&] { odbc::detail::checkReadOnlyQuery(sql, dialect); }).number;
}

const char* nameOf(SqlDialect d) {
  switch (d) {
    case SqlDialect::Any: return "Any";
    case SqlDialect::PostgreSQL: return "PostgreSQL";
    case SqlDialect::SqlServer: return "SqlServer";
    case SqlDialect::SQLite: return "SQLite";
    case SqlDialect::MySQL: return "MySQL";
    case SqlDialect::Access: return "Access";
  }
  return "?";
}

struct DialectCase {
  SqlDialect dialect;
  StringView sql;
  int32_t own;  // read by its own server
  int32_t any;  // read by every server
};

void expectAll(std::initializer_list<DialectCase> cases) {
  for (const DialectCase& c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.dialect)) + ": " + toUtf8(c.sql));
    EXPECT_EQ(checked(c.sql, c.dialect), c.own);
    EXPECT_EQ(checked(c.sql, SqlDialect::Any), c.any);
  }
}

TEST(OdbcStatementCheckTest, TextsThatHidAStatementFromAWordSearchAreRefused) {
  const SqlDialect pg = SqlDialect::PostgreSQL;
  expectAll({
      // A carriage return ends a "--" comment for PostgreSQL.
      {pg, u"SELECT 1 --\r; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 7; COMMIT", kRead, kRead},
      {pg, u"SELECT 1 -- x\rDELETE FROM t", kWrite, kRead},
      // A dollar quote holds the apostrophe that a word search took for a text.
      {pg, u"SELECT $$'$$; DELETE FROM t --'", kRead, kRead},
      {pg, u"SELECT $q$'$q$; DELETE FROM t --'", kRead, kRead},
      // Comments nest: the first "*/" does not end the outer one.
      {pg, u"SELECT 1 /* /* */ '*/; DELETE FROM t; --'", kRead, kRead},
      {SqlDialect::SqlServer, u"SELECT 1 /* /* */ '*/ DELETE FROM t --'", kWrite, kWrite},
      // Square brackets are an array's to PostgreSQL, not a quoted name.
      {pg, u"SELECT ARRAY[[1]] ; DELETE FROM t; SELECT ARRAY[1]", kRead, kRead},
      // Backslashes: E'…' always, '…' when standard_conforming_strings is off; and a text
      // that goes on after a line end keeps the rules of its first part.
      {pg, u"SELECT E'\\\\'; DELETE FROM t; --'", kRead, kRead},
      {pg, u"SELECT '\\'; DELETE FROM t; --'", kRead, kRead},
      {pg, u"SELECT 'p\\' , E'e'\n'c\\'' ; DELETE FROM t ; --'", kRead, kRead},
      {pg, u"SELECT E'a'\n  -- nota\n'\\'' ; DELETE FROM t; --'", kRead, kRead},
      // Functions that write or reach outside the database, however they are named.
      {pg, u"SELECT dblink_exec('dbname=ventas', 'DELETE FROM t')", kWrite, kWrite},
      {pg, u"SELECT * FROM DBLINK('dbname=ventas', 'SELECT 1') AS x(n int)", kWrite, kWrite},
      {pg, u"COPY t FROM PROGRAM 'rm -rf /tmp/x'", kWrite, kWrite},
      {pg, u"SELECT lo_export(16400, '/tmp/x')", kWrite, kWrite},
      {pg, u"SELECT pg_catalog.lo_export(16400, '/tmp/x')", kWrite, kWrite},
      {pg, u"SELECT \"lo_export\"(16400, '/tmp/x')", kWrite, kWrite},
      {pg, u"SELECT pg_catalog.\"LO_IMPORT\"('/etc/passwd')", kWrite, kWrite},
      {pg, u"SELECT Pg_Read_File('/etc/passwd')", kWrite, kWrite},
      {pg, u"SELECT * FROM pg_ls_dir('.')", kWrite, kWrite},
      {pg, u"SELECT set_config('default_transaction_read_only', 'off', false)", kWrite, kWrite},
      {pg, u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity", kWrite, kWrite},
      {pg, u"SELECT pg_advisory_xact_lock(1)", kWrite, kWrite},
      {pg, u"SELECT nextval('factura_seq')", kWrite, kWrite},
      {pg, u"SELECT txid_current()", kWrite, kWrite},
      {pg, u"SELECT query_to_xml('DELETE FROM t RETURNING *', true, true, '')", kWrite, kWrite},
      {pg, u"SELECT pg_create_restore_point('x')", kWrite, kWrite},
      {pg, u"SELECT * FROM t FOR SHARE", kWrite, kWrite},
      {pg, u"SELECT * FROM t FOR KEY SHARE", kWrite, kWrite},
      {pg, u"SELECT * FROM t FOR NO KEY UPDATE", kWrite, kWrite},
      {SqlDialect::SQLite, u"SELECT load_extension('/tmp/x.so')", kWrite, kWrite},
      {SqlDialect::SQLite, u"SELECT writefile('/tmp/x', 'y')", kWrite, kWrite},
      {SqlDialect::SQLite, u"SELECT * FROM zipfile('/tmp/x.zip')", kWrite, kWrite},
      // SQLite reads a Tcl-style variable $a(…) up to ")", quotes included.
      {SqlDialect::SQLite, u"SELECT $a(');DELETE/**/FROM/**/t;--')", kRead, kRead},
      // ... so that what follows is a text to SQLite, and seen by the others.
      {SqlDialect::SQLite, u"SELECT $a(')' ; DELETE FROM t; --'", kPass, kRead},
      {SqlDialect::SQLite, u"SELECT @a(' x)'", kRead, kRead},
      {SqlDialect::SQLite, u"SELECT 1 /* sin cerrar", kRead, kRead},
      {SqlDialect::SQLite, u"SELECT X'0G'", kRead, kRead},
      // SQL Server runs statements that follow one another without ";", and batches split
      // by GO; and it may end a comment where others do not.
      {SqlDialect::SqlServer, u"SELECT 1 DELETE FROM t", kWrite, kWrite},
      {SqlDialect::SqlServer, u"SELECT 1 SHUTDOWN", kWrite, kWrite},
      {SqlDialect::SqlServer, u"SELECT 1\nGO\nSELECT 2", kRead, kRead},
      {SqlDialect::SqlServer, u"SELECT 1\r\n  go", kRead, kRead},
      {SqlDialect::SqlServer, u"SELECT 1 -- x\rDELETE FROM t", kRead, kRead},
      {SqlDialect::SqlServer, u"SELECT 1 -- x\u2028DELETE FROM t", kRead, kRead},
      {SqlDialect::SqlServer, u"EXEC xp_cmdshell 'dir'", kWrite, kWrite},
      {SqlDialect::SqlServer, u"SELECT xp_cmdshell FROM t", kWrite, kWrite},
      {SqlDialect::SqlServer, u"SELECT dbo.sp_borrar(1)", kWrite, kWrite},
      {SqlDialect::SqlServer, u"SELECT * FROM OPENROWSET('SQLNCLI', 'Server=x', 'SELECT 1')", kWrite, kWrite},
      {SqlDialect::SqlServer, u"SELECT * FROM OPENQUERY(otro, 'DELETE FROM t')", kWrite, kWrite},
      {SqlDialect::SqlServer, u"SELECT * FROM t WITH (UPDLOCK)", kWrite, kWrite},
      {SqlDialect::SqlServer, u"SELECT NEXT VALUE FOR dbo.factura", kWrite, kWrite},
      // A blank another server reads inside a name still splits it into words here.
      {SqlDialect::SqlServer, u"SELECT 1\u3000DELETE FROM t", kWrite, kWrite},
      // MySQL: "#" comments, executable comments, backslashes by sql_mode.
      {SqlDialect::MySQL, u"SELECT 1 /*!50000 ; DELETE FROM t */", kRead, kRead},
      {SqlDialect::MySQL, u"SELECT /*! DELETE */ 1", kWrite, kWrite},
      {SqlDialect::MySQL, u"SELECT /*M!100100 1 FROM t; DELETE FROM t */ 1", kRead, kRead},
      {SqlDialect::MySQL, u"SELECT /*! 1 /* x */ */", kRead, kRead},
      {SqlDialect::MySQL, u"SELECT 1 /*!", kRead, kRead},
      {SqlDialect::MySQL, u"SELECT 'a\\' ; DELETE FROM t; -- '", kRead, kRead},
      {SqlDialect::MySQL, u"SELECT \"a\\\" ; DELETE FROM t; -- \"", kRead, kRead},
      {SqlDialect::MySQL, u"SELECT 1 --' ; DELETE FROM t", kRead, kRead},
      {SqlDialect::MySQL, u"SELECT 1 --\u00e9 ; DELETE FROM t", kRead, kRead},
      {SqlDialect::MySQL, u"SELECT LOAD_FILE('/etc/passwd')", kWrite, kWrite},
      {SqlDialect::MySQL, u"SELECT x INTO OUTFILE '/tmp/x' FROM t", kWrite, kWrite},
      {SqlDialect::MySQL, u"SELECT GET_LOCK('a', 10)", kWrite, kWrite},
      {SqlDialect::MySQL, u"SELECT * FROM t LOCK IN SHARE MODE", kWrite, kWrite},
      // Characters no server can be trusted with: a NUL, half a surrogate pair, a backslash
      // outside a text, a control character.
      {pg, u"SELECT 1\0; DELETE FROM t"sv, kRead, kRead},
      {pg, u"SELECT '\xD800'' ; DELETE FROM t; --'", kRead, kRead},
      {SqlDialect::SqlServer, u"SELECT 1 \\ 2", kRead, kRead},
      {SqlDialect::Access, u"SELECT 1 \x1b", kRead, kRead},
      {SqlDialect::Access, u"SELECT [a", kRead, kRead},
      {pg, u"SELECT $a$ x $A$", kRead, kRead},
  });
}

TEST(OdbcStatementCheckTest, QueriesInEachServersOwnWordsPass) {
  const SqlDialect pg = SqlDialect::PostgreSQL;
  expectAll({
      {pg, u"SELECT $$it's$$", kPass, kRead},
      {pg, u"SELECT $tag$ a $$ b ' c $tag$, $1::int", kPass, kRead},
      {pg, u"SELECT E'a\\'b', e'\\\\', 'O''Brien'", kPass, kRead},
      {pg, u"SELECT a[1] FROM t", kPass, kPass},
      // To SQL Server "]]" stands for "]" inside a name that is left open.
      {pg, u"SELECT a[1], ARRAY[[1, 2], [3, 4]] FROM t", kPass, kRead},
      {pg, u"SELECT U&'d\\0061t\\+000061', U&\"d\\0061t\" FROM t", kPass, kPass},
      {pg, u"SELECT B'101', X'1F', N'ñ'", kPass, kPass},
      {pg, u"SELECT 'foo'\n'bar' /* a /* b */ c */ -- fin\r", kPass, kRead},
      {pg, u"TABLE ventas", kPass, kRead},
      {pg, u"SELECT x FROM t WHERE a # b = 0", kPass, kPass},
      {pg, u"SELECT update_date, set_id, table_to_xml('t', true, true, '') FROM t", kPass, kPass},
      {SqlDialect::SqlServer, u"SELECT * FROM [Order Details]", kPass, kPass},
      {SqlDialect::SqlServer, u"SELECT [a]]b], N'it''s', \"x\" FROM t", kPass, kPass},
      {SqlDialect::SqlServer, u"SELECT @@VERSION, #t.x, $12.50 FROM #t /* a /* b */ c */", kPass, kPass},
      {SqlDialect::SqlServer, u"SELECT sp_id, go FROM t -- fin\r\n", kPass, kPass},
      {SqlDialect::SqlServer, u"SELECT 1 SELECT 2", kPass, kPass},
      {SqlDialect::SQLite, u"SELECT :name, @x, $y, ?1 FROM \"t\" WHERE z = [w]", kPass, kPass},
      // A PostgreSQL cast is a Tcl-style variable to SQLite.
      {pg, u"SELECT 1.5::numeric(12,4), x::varchar(20) FROM t", kPass, kPass},
      {SqlDialect::SQLite, u"SELECT X'0A1b', `x` -- x\rDELETE FROM t", kPass, kRead},
      {SqlDialect::MySQL, u"SELECT `x` FROM `t` # fin", kPass, kPass},
      {SqlDialect::MySQL, u"SELECT 1 # ; DELETE FROM t", kPass, kRead},
      {SqlDialect::MySQL, u"SELECT /*+ BKA(t1) */ x FROM t1 /* nota */ -- fin", kPass, kPass},
      {SqlDialect::MySQL, u"SELECT 'C:\\\\ruta', 1 --x", kPass, kPass},
      {SqlDialect::MySQL, u"SELECT SLEEP(1)", kPass, kPass},
      {SqlDialect::Access, u"SELECT x FROM t WHERE d = #2026-11-01#", kPass, kPass},
      {SqlDialect::Access, u"SELECT Left$([Order Details].x, 2) & \"a\" FROM [Order Details] WHERE y = #1 PM#", kPass,
       kPass},
      // Comments, a trailing ";" and blanks everywhere.
      {SqlDialect::Any, u"  SELECT 1 ; ; -- fin\n /* y */ ", kPass, kPass},
      {SqlDialect::Any, u"SELECT 1 -- it's fine\r\nFROM t", kPass, kPass},
      {SqlDialect::Any, u"((SELECT 1) UNION (SELECT 2))", kPass, kPass},
      {SqlDialect::Any, u"VALUES (1, 'a')", kPass, kPass},
      {SqlDialect::Any, u"SELECT 1 AS a\u00f1o, 2 AS \u00abz\u00bb FROM t", kPass, kPass},
      {SqlDialect::Any, u"SELECT '\U0001F600' AS cara", kPass, kPass},
  });
}

TEST(OdbcStatementCheckTest, RefusalsByDialectSayWhy) {
  struct Case {
    SqlDialect dialect;
    const char16_t* sql;
    const char16_t* description;
  } cases[] = {
      {SqlDialect::PostgreSQL, u"SELECT $$ x",
       u"La sentencia SQL no se puede leer: queda abierto un texto, un nombre entre comillas o un comentario."},
      {SqlDialect::PostgreSQL, u"SELECT 1 \\ 2",
       u"La sentencia SQL no se puede leer: no se admite la barra invertida fuera de un texto (posición 10)."},
      {SqlDialect::Any, u"SELECT 1\x01",
       u"La sentencia SQL no se puede leer: no se admite el carácter U+0001 (posición 9)."},
      {SqlDialect::PostgreSQL, u"SELECT pg_catalog.lo_export(1, '/tmp/x')",
       u"No se puede actualizar. Base de datos u objeto de sólo lectura: la consulta llama a lo_export, que "
       u"escribe o sale de la base de datos."},
      {SqlDialect::SqlServer, u"SELECT 1\nGO\nDELETE FROM t",
       u"Se espera una sola sentencia SQL; sobra: GO\nDELETE FROM t"},
      {SqlDialect::MySQL, u"SHOW TABLES",
       u"Solo se abren consultas: la sentencia debe empezar por SELECT o WITH y empieza por 'SHOW'."},
      {SqlDialect::SqlServer, u"SELECT 1 -- a\rb",
       u"La sentencia SQL no se puede leer: un comentario de línea contiene U+000D, que no todos los servidores "
       u"leen como fin de línea (posición 14)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.dialect)) + ": " + toUtf8(c.sql));
    const Failure f = failureOf([&] { odbc::detail::checkReadOnlyQuery(c.sql, c.dialect); });
    EXPECT_EQ(toUtf8(f.description), toUtf8(c.description));
    EXPECT_EQ(f.source, u"ODBC");
  }
}

TEST(OdbcStatementCheckTest, DriversAndEnginesNameTheirDialect) {
  struct Case {
    const char16_t* name;
    SqlDialect dialect;
  } drivers[] = {
      {u"PostgreSQL Unicode", SqlDialect::PostgreSQL},
      {u"PostgreSQL ANSI", SqlDialect::PostgreSQL},
      {u"/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so", SqlDialect::PostgreSQL},
      {u"FreeTDS", SqlDialect::SqlServer},
      {u"ODBC Driver 18 for SQL Server", SqlDialect::SqlServer},
      {u"SQLite3", SqlDialect::SQLite},
      {u"SQLite", SqlDialect::SQLite},
      {u"MDBTools", SqlDialect::Access},
      {u"Microsoft Access Driver (*.mdb, *.accdb)", SqlDialect::Access},
      {u"MySQL ODBC 8.0 Unicode Driver", SqlDialect::MySQL},
      {u"MariaDB", SqlDialect::MySQL},
      {u"Controlador Inexistente", SqlDialect::Any},
      {u"", SqlDialect::Any},
  };
  for (const auto& c : drivers) {
    SCOPED_TRACE(toUtf8(c.name));
    EXPECT_EQ(odbc::detail::dialectOfDriver(c.name), c.dialect);
  }
  const Case engines[] = {
      {u"PostgreSQL", SqlDialect::PostgreSQL}, {u"Microsoft SQL Server", SqlDialect::SqlServer},
      {u"SQLite", SqlDialect::SQLite},         {u"MySQL", SqlDialect::MySQL},
      {u"MariaDB", SqlDialect::MySQL},         {u"MDBTOOLS", SqlDialect::Access},
      {u"ACCESS", SqlDialect::Access},         {u"Oracle", SqlDialect::Any},
  };
  for (const auto& c : engines) {
    SCOPED_TRACE(toUtf8(c.name));
    EXPECT_EQ(odbc::detail::dialectOfDbms(c.name), c.dialect);
  }
}

// A long statement is read in time proportional to its size, whatever it is made of.
TEST(OdbcStatementCheckTest, AMegabyteStatementIsReadQuickly) {
  auto repeated = [](const char16_t* piece, size_t times) {
    String s;
    for (size_t k = 0; k < times; ++k) s += piece;
    return s;
  };
  const size_t n = 1 << 20;
  struct Case {
    const char* name;
    String sql;
    int32_t number;
  } cases[] = {
      {"columns", u"SELECT " + repeated(u"a, 'b', \"c\", 1.5, ", n / 20) + u"1", kPass},
      {"one word", u"SELECT " + String(n, u'a'), kPass},
      {"comment openers", u"SELECT 1 " + repeated(u"/*", n / 2), kRead},
      {"dollar tags", u"SELECT " + repeated(u"$a", n / 2), kPass},
      {"dollar text", u"SELECT $x$" + String(n, u'$') + u"$x$", kPass},
      {"open dollar text", u"SELECT $x$" + String(n, u'$'), kRead},
      {"dates", u"SELECT " + repeated(u"#1 ", n / 3), kPass},
      {"continued texts", u"SELECT " + repeated(u"'a'\n-- c\n", n / 10), kPass},
      {"quotes", u"SELECT " + String(n + 1, u'\''), kRead},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(checked(c.sql, SqlDialect::Any), c.number);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  }
}

}  // namespace
}  // namespace brelmix::test
