// Which connection texts go through ODBC, and what reaches the driver manager.
#include <gtest/gtest.h>

#include <vector>

#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "odbc/src/target.hpp"
#include "tests/odbc/OdbcFixture.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {
namespace {

// What the library adds for psqlODBC and for a driver it cannot tell (a data source's).
const String kQuiet =
    u";CommLog=0;Debug=0;UseServerSidePrepare=1;Pqopt={options='-c default_transaction_read_only=on'}";

TEST(OdbcConnectionTextTest, MapsTheEnginesTextsAndPassesOdbcTextsAsWritten) {
  struct Case {
    const char16_t* connection;
    String driver;
  } cases[] = {
      // ODBC form: the pairs as written, braces and all, and the driver's options.
      {u"DSN=Ventas;UID=ana;PWD=x", u"DSN=Ventas;UID=ana;PWD=x" + kQuiet},
      {u" Driver={PostgreSQL Unicode};Server=db;PWD={a;b}}c} ",
       u"Driver={PostgreSQL Unicode};Server=db;PWD={a;b}}c}" + kQuiet},
      {u"Driver={PostgreSQL Unicode};Server=db;Port=5432;Database=ventas;UID=ana;PWD=p;SSLMode=require;"
       u"ReadOnly=1;Connect Timeout=5;CommandTimeout=60",
       u"Driver={PostgreSQL Unicode};Server=db;Port=5432;Database=ventas;UID=ana;PWD=p;SSLMode=require;ReadOnly=1" +
           kQuiet},
      // The SQLite driver would create a missing file; FreeTDS takes its own keys.
      {u"Driver={SQLite3};Database=/datos/ventas.db;Timeout=5",
       u"Driver={SQLite3};Database=/datos/ventas.db;NoCreat=1"},
      {u"Driver={FreeTDS};Server=s;Port=1433;TDS_Version=7.4;ClientCharset=UTF-8;Encryption=require;"
       u"ApplicationIntent=ReadOnly;Trusted_Connection=No;Network Library=DBMSSOCN",
       u"Driver={FreeTDS};Server=s;Port=1433;TDS_Version=7.4;ClientCharset=UTF-8;Encryption=require;"
       u"ApplicationIntent=ReadOnly;Trusted_Connection=No"},
      // The OLE DB provider for ODBC: its ODBC pairs.
      {u"Provider=MSDASQL.1;DSN=Ventas;UID=ana", u"DSN=Ventas;UID=ana" + kQuiet},
      {u"Provider=MSDASQL;Data Source=Ventas;User ID=ana;Password=p;Persist Security Info=False",
       u"Data Source=Ventas;User ID=ana;Password=p" + kQuiet},
      // The server engine (CnnxString's three login styles and integrated security).
      {u"Provider=SQLOLEDB;server=SRV01;database=Contab;uid=sa;pwd=clave",
       u"Driver={FreeTDS};Server=SRV01;Port=1433;Database=Contab;UID=sa;PWD=clave;ApplicationIntent=ReadOnly"},
      {u"Provider=SQLOLEDB;Data Source=(local);Initial Catalog=Contab;User ID=sa;Password=p",
       u"Driver={FreeTDS};Server=localhost;Port=1433;Database=Contab;UID=sa;PWD=p;ApplicationIntent=ReadOnly"},
      {u"Provider=SQLOLEDB;Data Source=SRV01,1500;Initial Catalog=Contab;User ID=sa;Password=p;Encrypt=yes",
       u"Driver={FreeTDS};Server=SRV01;Port=1500;Database=Contab;UID=sa;PWD=p;Encryption=require;"
       u"ApplicationIntent=ReadOnly"},
      {u"Provider=SQLOLEDB;Network Library=DBMSSOCN;Integrated Security=SSPI;Initial Catalog=Contab;"
       u"Data Source=SRV01\\CONTA;Encrypt=yes",
       u"Driver={FreeTDS};Server=SRV01\\CONTA;Database=Contab;Trusted_Connection=Yes;Encryption=require;"
       u"ApplicationIntent=ReadOnly"},
      {u"Provider=SQLOLEDB.1;Data Source=tcp:10.0.0.5;Initial Catalog=Mi Base;User ID=ana;Password=\"a;b}=c\"",
       u"Driver={FreeTDS};Server=10.0.0.5;Port=1433;Database=Mi Base;UID=ana;PWD={a;b}}=c};ApplicationIntent=ReadOnly"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.connection));
    EXPECT_EQ(odbc::driverConnection(c.connection), std::optional<String>(c.driver));
  }
}

// Only the keys the library maps reach the driver: an option that runs SQL at login, writes
// a log, loads native code or changes the session is refused by name, with any key the
// library does not know, before anything is connected.
TEST(OdbcConnectionTextTest, KeysOutsideTheAllowListAreRefusedByName) {
  TempDrive drive;
  struct Case {
    const char16_t* connection;
    const char16_t* named;  // what the failure names
  } cases[] = {
      {u"Driver={PostgreSQL Unicode};Server=db;UID=a;PWD=Secreto1;ConnSettings={DELETE FROM t WHERE id = 10}",
       u"'ConnSettings'"},
      {u"Driver={PostgreSQL Unicode};Server=db;UID=a;PWD=Secreto1;CommLog=1", u"'CommLog'"},
      {u"Driver={PostgreSQL Unicode};Server=db;UID=a;PWD=Secreto1;Debug=1", u"'Debug'"},
      {u"Driver={PostgreSQL Unicode};Server=db;Pqopt={options='-c default_transaction_read_only=off'}", u"'Pqopt'"},
      {u"DSN=Ventas;InitStatement=DELETE FROM t", u"'InitStatement'"},
      {u"Driver={SQLite3};Database=/tmp/x.db;LoadExt=/tmp/evil.so", u"'LoadExt'"},
      {u"Driver={SQLite3};Database=/tmp/x.db;NoCreat=0", u"'NoCreat'"},
      {u"Driver={FreeTDS};Server=s;DumpFile=/tmp/tds.log", u"'DumpFile'"},
      {u"Provider=MSDASQL;DSN=Ventas;ConnSettings={SET default_transaction_read_only=off}", u"'ConnSettings'"},
      {u"DSN=Ventas;Database", u"'Database'"},
      // A driver named by a library's path would load that library.
      {u"Driver=/tmp/evil.so;Database=x", u"'/tmp/evil.so'"},
      {u"Driver={..\\lib\\psqlodbcw.so.0};Database=x", u"psqlodbcw.so.0"},
      {u"Driver=libsqlite3odbc.so;Database=x", u"'libsqlite3odbc.so'"},
      // A file of keys the caller chooses is not read.
      {u"FILEDSN=/etc/ventas.dsn", u"(FILEDSN)"},
      // A key given twice could reach the library and the driver as different values.
      {u"Driver={SQLite3};Database=/tmp/x.db;driver={PostgreSQL Unicode}", u"'driver' más de una vez"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.connection));
    const Failure f = failureOf([&] { odbc::driverConnection(c.connection); });
    EXPECT_EQ(f.number, odbc::kDatabaseFailure);
    EXPECT_NE(f.description.find(c.named), String::npos) << toUtf8(f.description);
    EXPECT_EQ(f.description.find(u"Secreto1"), String::npos) << toUtf8(f.description);
    // And the same text through a recordset fails the same way, before any driver.
    EXPECT_EQ(failureOf([&] { odbc::readRows(u"SELECT 1", c.connection); }).description, f.description);
  }
}

TEST(OdbcConnectionTextTest, TheTimeOutsAreReadByTheLibraryAndKeptFromTheDriver) {
  struct Case {
    const char16_t* connection;
    int32_t login, query;
  } cases[] = {
      {u"DSN=Ventas", odbc::kDefaultConnectTimeout, odbc::kDefaultCommandTimeout},
      {u"DSN=Ventas;Connect Timeout=4;CommandTimeout=2", 4, 2},
      {u"DSN=Ventas;Connection Timeout=7;Command Timeout=0", 7, 0},
      {u"DSN=Ventas;Timeout=9;CommandTimeout=86400", 9, 86400},
      {u"Provider=SQLOLEDB;Data Source=s;Connect Timeout=3;CommandTimeout=45", 3, 45},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.connection));
    const std::optional<odbc::detail::Target> target = odbc::detail::targetOf(c.connection);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->connectTimeout, c.login);
    EXPECT_EQ(target->commandTimeout, c.query);
    EXPECT_EQ(target->connection.find(u"imeout"), String::npos) << toUtf8(target->connection);
  }
  for (const char16_t* text : {u"DSN=Ventas;CommandTimeout=86401", u"DSN=Ventas;CommandTimeout=-1",
                               u"DSN=Ventas;CommandTimeout=dos", u"DSN=Ventas;CommandTimeout="}) {
    SCOPED_TRACE(toUtf8(text));
    const Failure f = failureOf([&] { odbc::driverConnection(text); });
    EXPECT_EQ(f.number, odbc::kDatabaseFailure);
    EXPECT_NE(f.description.find(u"(CommandTimeout)"), String::npos) << toUtf8(f.description);
  }
}

// A password is hidden where a message repeats it as a password, and elsewhere only when
// it is long enough not to hide the letters of ordinary words.
TEST(OdbcConnectionTextTest, OnlyThePasswordsOwnOccurrencesAreHidden) {
  struct Case {
    std::vector<String> secrets;
    const char16_t* message;
    const char16_t* shown;
  } cases[] = {
      {{u"x"}, u"invalid input syntax for type json", u"invalid input syntax for type json"},
      {{u"x"}, u"bad text: Driver={X};UID=a;PWD=x;Server=s", u"bad text: Driver={X};UID=a;PWD=****;Server=s"},
      {{u"ab"}, u"password = ab failed; pwd=ab", u"password = **** failed; pwd=****"},
      {{u"a;b}c", u"{a;b}}c}"}, u"conn: PWD={a;b}}c};UID=u", u"conn: PWD=****;UID=u"},
      {{u"Tr4mpa.Clave"},
       u"role \"Tr4mpa.Clave\" does not exist (Tr4mpa.Clave)",
       u"role \"****\" does not exist (****)"},
      {{u"clave"}, u"la clave es clave", u"la **** es ****"},
      // A value after "Password=" that is not the password is hidden too: it may be another.
      {{u"Secreto1"}, u"Password=otra;User=u", u"Password=****;User=u"},
      {{u"abc"}, u"abcdef abc", u"abcdef abc"},
      {{}, u"password authentication failed for user \"x\"", u"password authentication failed for user \"x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.message));
    EXPECT_EQ(odbc::detail::withoutSecrets(c.message, c.secrets), String(c.shown));
  }
}

TEST(OdbcConnectionTextTest, TheServerTextsOfCnnxStringMapToFreeTds) {
  TempDrive drive;
  clToolIni ini;
  clFunc f;
  // Authentication 0 in the "STD" style, with a password that needs braces in ODBC.
  const String text = f.CnnxString(u"SRV01", u"Contab", u"sa", u"p{a}s=s", u"", 2, 0, u"", u"STD", true);
  EXPECT_EQ(odbc::driverConnection(text),
            std::optional<String>(u"Driver={FreeTDS};Server=SRV01;Port=1433;Database=Contab;UID=sa;PWD={p{a}}s=s};"
                                  u"Encryption=require;ApplicationIntent=ReadOnly"));
  // Integrated security, and the "(local)" style.
  EXPECT_EQ(odbc::driverConnection(f.CnnxString(u"SRV01", u"Contab", u"", u"", u"", 2, 1, u"", u"", false)),
            std::optional<String>(u"Driver={FreeTDS};Server=SRV01;Port=1433;Database=Contab;Trusted_Connection=Yes;"
                                  u"ApplicationIntent=ReadOnly"));
  EXPECT_EQ(odbc::driverConnection(f.CnnxString(u"SRV01", u"Contab", u"sa", u"p", u"", 2, 0, u"", u"local", false)),
            std::optional<String>(u"Driver={FreeTDS};Server=localhost;Port=1433;Database=Contab;UID=sa;PWD=p;"
                                  u"ApplicationIntent=ReadOnly"));
}

TEST(OdbcConnectionTextTest, TheDesktopTextsMapToMdbToolsOnTheMappedFile) {
  TempDrive drive;
  drive.folder("Datos");
  drive.write("Datos/Base.mdb", "");
  clToolIni ini;
  clFunc f;
  const String text = f.CnnxString(u"C:\\Datos", u"Base", u"", u"", u"clave", 1, 0, u"", u"", false);
  EXPECT_EQ(odbc::driverConnection(text),
            std::optional<String>(u"Driver={MDBTools};Database=" + fromUtf8(drive.path("Datos/Base.mdb"))));
}

TEST(OdbcConnectionTextTest, SqlitePathsAndOtherProvidersAreNotOpenedHere) {
  for (const char16_t* text : {u"ventas.db", u"C:\\DATOS\\ventas.db", u"Provider=SQLite;Data Source=ventas.db",
                               u"Data Source=ventas.db", u"Provider=OraOLEDB.Oracle;Data Source=ORCL", u"  "}) {
    SCOPED_TRACE(toUtf8(text));
    EXPECT_EQ(odbc::driverConnection(text), std::nullopt);
  }
}

TEST(OdbcConnectionTextTest, TextsThatCannotBeMappedFailClearlyWithoutThePassword) {
  TempDrive drive;
  struct Case {
    const char16_t* connection;
    const char16_t* description;
  } cases[] = {
      {u"Provider=SQLOLEDB;database=Contab;uid=sa;pwd=Secreto1",
       u"La cadena de conexión no indica el servidor (Data Source)."},
      {u"Provider=SQLOLEDB;server=SRV01,14x;uid=sa;pwd=Secreto1", u"El puerto del servidor '14x' no es válido."},
      {u"Provider=SQLOLEDB;server=SRV01;pwd=\"Secreto1",
       u"La cadena de conexión no se puede leer: se esperaban pares Clave=valor separados por ';'."},
      {u"Provider=SQLOLEDB;server=SRV01;pwd=Secreto1;Connect Timeout=0",
       u"El tiempo de espera de la conexión (Connect Timeout) debe ser un número entero de segundos entre 1 y 3600; "
       u"se dio '0'."},
      {u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\Falta.mdb;Jet OLEDB:Database Password=Secreto1",
       u"No se encontró la base de datos 'C:\\Datos\\Falta.mdb'."},
      {u"Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False",
       u"La cadena de conexión no indica la base de datos (Data Source)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.connection));
    Failure f = failureOf([&] { odbc::driverConnection(c.connection); });
    EXPECT_EQ(f.number, odbc::kDatabaseFailure);
    EXPECT_EQ(f.description, c.description);
    EXPECT_EQ(f.source, u"ODBC");
  }
}

}  // namespace
}  // namespace brelmix::test
