// Which connection texts go through ODBC, and what reaches the driver manager.
#include <gtest/gtest.h>

#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "tests/odbc/OdbcFixture.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {
namespace {

TEST(OdbcConnectionTextTest, MapsTheEnginesTextsAndPassesOdbcTextsAsWritten) {
  struct Case {
    const char16_t* connection;
    const char16_t* driver;
  } cases[] = {
      // ODBC form: as written, braces and all.
      {u"DSN=Ventas;UID=ana;PWD=x", u"DSN=Ventas;UID=ana;PWD=x"},
      {u" Driver={PostgreSQL Unicode};Server=db;PWD={a;b}}c} ", u"Driver={PostgreSQL Unicode};Server=db;PWD={a;b}}c}"},
      {u"FILEDSN=/etc/ventas.dsn", u"FILEDSN=/etc/ventas.dsn"},
      // The OLE DB provider for ODBC: its ODBC pairs.
      {u"Provider=MSDASQL.1;DSN=Ventas;UID=ana", u"DSN=Ventas;UID=ana"},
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
