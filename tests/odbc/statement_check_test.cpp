// Statements are checked before anything reaches the driver: the connection text names a
// driver that does not exist, so a statement that passes the check fails to connect
// (kDatabaseFailure) and one that does not is refused with its own number.
#include <gtest/gtest.h>

#include "brelmix/odbc/Recordsets.hpp"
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
      {u"SELECT 'INSERT; DELETE' AS t, \"UPDATE\" FROM [DROP] /* ; CREATE */", odbc::kDatabaseFailure},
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

}  // namespace
}  // namespace brelmix::test
