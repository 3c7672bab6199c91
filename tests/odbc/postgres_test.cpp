// A real PostgreSQL server (the odbc_postgres fixture: a throw-away cluster on loopback
// with the sample sales data of examples/data/ventas.sql): the monthly report's statements
// with the server engine's date literals give the figures of the SQLite run, column types
// become the library's values, and the server's own refusals reach the caller.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "brelmix/Automation.hpp"
#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/RecordsetProvider.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "odbc/src/target.hpp"
#ifdef BRELMIX_WITH_SQLITE
#include "brelmix/sqlite/Recordsets.hpp"
#endif
#include "tests/odbc/OdbcFixture.hpp"
#include "tests/support/Platform.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {
namespace {

class PostgresTest : public PlatformTest {
 protected:
  void SetUp() override {
    std::optional<String> text = postgresConnection();
    if (!text) GTEST_SKIP() << "no PostgreSQL server (tests/odbc/pg_cluster.sh found no PostgreSQL)";
    server = *text;
  }

  RecordsetRows rows(const String& sql) { return odbc::readRows(sql, server); }
  // The same with the library's statement check left out: what the server and the session
  // do on their own.
  RecordsetRows unchecked(const String& sql) {
    return odbc::detail::readTarget(sql, *odbc::detail::targetOf(server), [](StringView, odbc::detail::SqlDialect) {});
  }

  String server;
  TempDrive drive;
};

// Amounts compare to the cent: the SQLite run sums binary fractions, the server decimals.
Value rounded(const Value& v) {
  if (v.get<double>() || v.get<Currency>())
    return Value(Currency::fromRaw((Currency::fromDouble(CDbl(v)).raw() + 50) / 100 * 100));
  return v;
}

std::vector<std::vector<Value>> roundedRecords(const RecordsetRows& r) {
  std::vector<std::vector<Value>> out;
  for (const auto& record : r.records) {
    auto& o = out.emplace_back();
    for (const Value& v : record) o.push_back(rounded(v));
  }
  return out;
}

#ifdef BRELMIX_WITH_SQLITE
class PostgresReportTest : public PostgresTest {
 protected:
  static constexpr const char16_t* kSqlite = u"C:\\ventas.db";

  // The report's statements for November 2026 against November 2025, written by clFunc
  // for the server engine in the date style given.
  std::vector<String> statements(int32_t dateStyle) {
    toolIni->Inicializar(
        {{Value(u"MotorBaseDatos"), Value(int32_t{2})}, {Value(u"FormatoFechaSql"), Value(dateStyle)}});
    clFunc f;
    f.FecFechas(u"", u"", 11, 2026, true, true);
    f.QryAddWhere(u"v.Fecha", u"01/11/2026", 2, 8, u"AND", u"30/11/2026", false, true);
    f.QryAddWhere(u"v.Valor", u"0", 4, 3, u"AND");
    const String esteMes = f.FecQryFormat(u"01/11/2026", u"30/11/2026", true, true);
    std::vector<String> out;
    out.push_back(
        f.qrySelect(u"s.Nombre AS Sucursal, l.Nombre AS Linea, COUNT(*) AS Ventas, SUM(v.Valor) AS Total",
                    u"Ventas v JOIN Sucursales s ON s.Codigo = v.Sucursal JOIN Lineas l ON l.Codigo = v.Linea",
                    f.FunWhere(), u"s.Nombre, l.Nombre", u"s.Nombre, l.Nombre"));
    out.push_back(f.qrySelect(u"COUNT(*) AS Ventas, SUM(v.Valor) AS Total", u"Ventas v", f.FunWhere()));
    f.QryAddWhere(u"Anno", u"2026", 4, 1, u"AND", u"??", false, true);
    out.push_back(f.qrySelect(u"*", u"ResumenMensual", f.FunWhere(), u"Sucursal"));
    const String mesAnterior = f.FecQryFormat(u"01/11/2025", u"30/11/2025", true, true);
    f.QryAddWhere(u"v.Fecha", u"(v.Fecha" + esteMes + u" OR v.Fecha" + mesAnterior + u")", 0, 0, u"AND", u"??", false,
                  true);
    out.push_back(f.qrySelect(u"s.Nombre AS Sucursal, SUM(CASE WHEN v.Fecha" + esteMes +
                                  u" THEN v.Valor ELSE 0 END) AS Actual, SUM(CASE WHEN v.Fecha" + mesAnterior +
                                  u" THEN v.Valor ELSE 0 END) AS Anterior",
                              u"Ventas v JOIN Sucursales s ON s.Codigo = v.Sucursal", f.FunWhere(), u"s.Nombre",
                              u"s.Nombre"));
    return out;
  }
};

TEST_F(PostgresReportTest, TheMonthlyReportGivesTheFiguresOfTheSqliteRun) {
  sqlite::createDatabase(fromUtf8(BRELMIX_EXAMPLES_DIR "/data/ventas.sql"), kSqlite);
  sqlite::install();
  odbc::install();
  struct Restore {
    ~Restore() { platform::setRecordsetProvider(nullptr); }
  } restore;

  const std::vector<String> onSqlite = statements(1);
  ASSERT_NE(onSqlite[3].find(u"BETWEEN '20261101' AND '20261130 23:59:00'"), String::npos) << toUtf8(onSqlite[3]);
  // The default style ('yyyymmdd') and the ODBC escapes ({ d '2026-11-01'}), which the
  // driver turns into the server's own literals.
  for (int32_t style : {1, 3}) {
    SCOPED_TRACE("FecFmtSql " + std::to_string(style));
    const std::vector<String> onServer = statements(style);
    if (style == 3) {
      ASSERT_NE(onServer[3].find(u"{ ts '2026-11-30 23:59:00'}"), String::npos) << toUtf8(onServer[3]);
    }
    for (size_t i = 0; i < onServer.size(); ++i) {
      SCOPED_TRACE(toUtf8(onServer[i]));
      const RecordsetRows expected = platform::recordsetProvider().read(onSqlite[i], kSqlite);
      const RecordsetRows got = platform::recordsetProvider().read(onServer[i], server);
      ASSERT_FALSE(expected.records.empty());
      EXPECT_EQ(roundedRecords(got), roundedRecords(expected));
    }
  }

  // The month's total through "ADODB.Recordset", as the report's script reads it.
  auto total = CreateObject(u"ADODB.Recordset");
  Value open[] = {Value(statements(1)[1]), Value(server)};
  total->Invoke(u"Open", CallKind::Method, open);
  Value ventas[] = {Value(u"Ventas")}, suma[] = {Value(u"Total")};
  auto field = [&](std::span<Value> name) {
    return (*total->Invoke(u"Fields", CallKind::Method, name).get<std::shared_ptr<Object>>())
        ->Invoke(u"Value", CallKind::PropertyGet, {});
  };
  EXPECT_EQ(field(ventas), Value(int32_t{120}));
  EXPECT_EQ(field(suma), Value(Currency::fromRaw(752375335000)));  // 75,237,533.50, exact
}

// The report itself, run by the brelmix host on the SQLite file and on the server: what it
// prints is the same, line for line.
TEST_F(PostgresReportTest, TheHostPrintsTheSameReportFromTheServer) {
  const std::filesystem::path folder = drive.path("informe");
  std::filesystem::create_directories(folder);
  sqlite::createDatabase(fromUtf8(BRELMIX_EXAMPLES_DIR "/data/ventas.sql"), fromUtf8((folder / "ventas.db").string()));
  std::ifstream in(BRELMIX_EXAMPLES_DIR "/informe-mensual.bas");
  std::stringstream script;
  script << in.rdbuf();
  const std::string original = script.str();
  const std::string line = "base = \"ventas.db\"";
  ASSERT_NE(original.find(line), std::string::npos);
  std::string onServer = original;
  std::string quoted;
  for (char c : toUtf8(server)) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  onServer.replace(onServer.find(line), line.size(), "base = \"" + quoted + "\"");
  std::ofstream(folder / "sqlite.bas") << original;
  std::ofstream(folder / "server.bas") << onServer;

  auto run = [&](const char* file) {
    const std::string command = "cd '" + folder.string() +
                                "' && '" BRELMIX_CLI_PATH
                                "' --no-windows --answer-default --locale comma --param MotorBaseDatos=2 -f " +
                                file + " 2>&1";
    std::string output;
    FILE* p = ::popen(command.c_str(), "r");
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) output.append(buffer, n);
    const int status = ::pclose(p);
#if BRELMIX_CLI_WRITES_PDF
    EXPECT_EQ(status, 0) << output;
#else
    // A host built without Qt has no PDF writer: the report prints whole, then saving the
    // document fails with the library's 5, named after the script's line.
    const std::string failure = "brelmix: " + std::string(file) + ":";
    const size_t at = output.rfind(failure);
    EXPECT_NE(status, 0) << output;
    EXPECT_NE(at, std::string::npos) << output;
    EXPECT_NE(output.find("error 5: No hay un escritor de documentos PDF instalado", at), std::string::npos) << output;
    if (at != std::string::npos) output.erase(at);
#endif
    return output;
  };
  const std::string expected = run("sqlite.bas");
  EXPECT_NE(expected.find("En noviembre de 2026 se registraron 120 ventas por $ 75.237.533,50.\n"), std::string::npos)
      << expected;
#if BRELMIX_CLI_WRITES_PDF
  EXPECT_NE(expected.find("Informe en PDF: informe-mensual.pdf, 3 páginas.\n"), std::string::npos) << expected;
#endif
  EXPECT_EQ(run("server.bas"), expected);
}
#endif

TEST_F(PostgresTest, ColumnTypesBecomeTheLibrarysValues) {
  const RecordsetRows r = rows(
      u"SELECT 7 AS entero, 5000000000::bigint AS grande, -42::bigint AS chico, 1234.5678::numeric(12,4) AS exacto,"
      u" 1.23456::numeric AS fino, 12345678901234567.5::numeric AS enorme, 0.1::float8 AS doble, 0.5::real AS real4,"
      u" DATE '2026-11-05' AS dia, TIMESTAMP '2026-11-05 14:30:15.75' AS momento, TIME '06:00:00' AS hora,"
      u" 'Medellín 😀 ñ' AS texto, '\\x00ff41'::bytea AS datos, NULL::integer AS nada,"
      u" '3a2f...'::text || '' AS otro, '{\"a\": 1}'::json AS documento");
  ASSERT_EQ(r.records.size(), 1u);
  const std::vector<Value>& v = r.records[0];
  EXPECT_EQ(r.names[0], u"entero");
  EXPECT_EQ(v[0], Value(int32_t{7}));
  EXPECT_EQ(v[1], Value(5000000000.0));
  EXPECT_EQ(v[2], Value(int32_t{-42}));
  EXPECT_EQ(v[3], Value(Currency::fromRaw(12345678)));
  EXPECT_EQ(v[4], Value(1.23456));              // more decimals than Currency keeps
  EXPECT_EQ(v[5], Value(12345678901234567.5));  // beyond Currency
  EXPECT_EQ(v[6], Value(0.1));
  EXPECT_EQ(v[7], Value(0.5));
  EXPECT_EQ(v[8], Value(Date::fromParts(2026, 11, 5)));
  EXPECT_EQ(v[9], Value(Date::fromParts(2026, 11, 5, 14, 30, 15)));
  EXPECT_EQ(v[10], Value(Date::fromTime(6, 0, 0)));
  EXPECT_EQ(v[11], Value(u"Medellín 😀 ñ"));
  EXPECT_EQ(v[12], Value(String(u"\u0000\u00FFA", 3)));
  EXPECT_EQ(v[13], Value(Null));
  EXPECT_EQ(v[14], Value(u"3a2f..."));
  EXPECT_EQ(v[15], Value(u"{\"a\": 1}"));
}

TEST_F(PostgresTest, TheServersRefusalReachesTheCaller) {
  const Failure f = failureOf([&] { rows(u"SELECT * FROM NoExiste"); });
  EXPECT_EQ(f.number, odbc::kStatementFailure);
  EXPECT_NE(f.description.find(u"noexiste"), String::npos) << toUtf8(f.description);
  EXPECT_EQ(f.source, u"ODBC");
}

TEST_F(PostgresTest, TheSessionIsReadOnlyAndNothingItDidStays) {
  // Locking rows is refused by the statement check; with the check left out, the server,
  // asked to open the text as a query that only reads, refuses it too.
  EXPECT_EQ(failureOf([&] { rows(u"SELECT * FROM Sucursales FOR SHARE"); }).number, odbc::kWriteRefused);
  const Failure f = failureOf([&] { unchecked(u"SELECT * FROM Sucursales FOR SHARE"); });
  EXPECT_EQ(f.number, odbc::kStatementFailure);
  EXPECT_NE(f.description.find(u"El servidor no admite el texto como una sola consulta que solo lee: "), String::npos)
      << toUtf8(f.description);
  EXPECT_NE(f.description.find(u"FOR SHARE"), String::npos) << toUtf8(f.description);
  // The session is read-only from the login on, and so is its transaction.
  const RecordsetRows settings = rows(
      u"SELECT current_setting('default_transaction_read_only') AS sesion, "
      u"current_setting('transaction_read_only') AS transaccion");
  EXPECT_EQ(settings.records.at(0), (std::vector<Value>{Value(u"on"), Value(u"on")}));
  // A function that writes where the read-only session lets it (a large object) is refused
  // by the check; with the check left out it runs, and its work is rolled back with the
  // transaction, which is never committed.
  EXPECT_EQ(failureOf([&] { rows(u"SELECT lo_create(0) > 0 AS hecho"); }).number, odbc::kWriteRefused);
  EXPECT_EQ(unchecked(u"SELECT lo_create(0) > 0 AS hecho").records.size(), 1u);
  EXPECT_EQ(rows(u"SELECT COUNT(*) FROM pg_largeobject_metadata").records.at(0).at(0), Value(int32_t{0}));
}

TEST_F(PostgresTest, AWrongPasswordFailsWithoutShowingIt) {
  // The user's name is the password here, so the server's message would show it.
  String text = server;
  text.replace(text.find(u"UID=brelmix"), 11, u"UID=Tr4mpa.Clave");
  text = text.substr(0, text.find(u"PWD=")) + u"PWD=Tr4mpa.Clave";
  const Failure f = failureOf([&] { odbc::readRows(u"SELECT 1", text); });
  EXPECT_EQ(f.number, odbc::kDatabaseFailure);
  EXPECT_EQ(f.description.find(u"Tr4mpa.Clave"), String::npos) << toUtf8(f.description);
  EXPECT_NE(f.description.find(u"****"), String::npos) << toUtf8(f.description);
}

}  // namespace
}  // namespace brelmix::test
