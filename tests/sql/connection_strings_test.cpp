// Connection strings for SQL Server and Jet files, the file parts they leave, and the
// external-database clause; values holding ";" or quotes stay one property.
#include <gtest/gtest.h>

#include "brelmix/Error.hpp"
#include "sql/SqlFixture.hpp"

namespace brelmix::test {
namespace {

using ConnectionStringsTest = SqlTest;

TEST_F(ConnectionStringsTest, SqlServerByAuthenticationAndLoginStyle) {
  struct Case {
    int32_t autenticacion;
    const char16_t* red;
    const char16_t* estilo;
    bool encriptar;
    const char16_t* esperado;
  } cases[] = {
      {1, u"DBMSSOCN", u"STD", true,
       u"Provider=SQLOLEDB;Network Library=DBMSSOCN;Integrated Security=SSPI;Initial Catalog=Contab;Data Source=SRV01;"
       u"Encrypt=yes"},
      {1, u"TC", u"", true, u"Provider=SQLOLEDB;Integrated Security=SSPI;Initial Catalog=Contab;Data Source=SRV01;Encrypt=yes"},
      {1, u"", u"", false, u"Provider=SQLOLEDB;Integrated Security=SSPI;Initial Catalog=Contab;Data Source=SRV01"},
      {0, u"", u" local ", true, u"Provider=SQLOLEDB;Data Source=(local);Initial Catalog=Contab;User ID=sa;Password=clave"},
      {0, u"DBMSSOCN", u"std", true,
       u"Provider=SQLOLEDB;Network Library=DBMSSOCN;Data Source=SRV01;Initial Catalog=Contab;User ID=sa;Password=clave;"
       u"Encrypt=yes"},
      {2, u"", u"STD", false, u"Provider=SQLOLEDB;Data Source=SRV01;Initial Catalog=Contab;User ID=sa;Password=clave"},
      {0, u"", u"", true, u"Provider=SQLOLEDB;server=SRV01;database=Contab;uid=sa;pwd=clave"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fn.CnnxString(u"SRV01", u"Contab", u"sa", u"clave", u"x", 2, c.autenticacion, c.red, c.estilo,
                            c.encriptar),
              c.esperado)
        << c.autenticacion << " " << toUtf8(c.estilo);
    EXPECT_EQ(fn.FunQuery(), c.esperado);
  }
  EXPECT_EQ(fn.CnnxString(u"", u"", u"", u"", u"", 2, 0, u"", u"STD", false),
            u"Provider=SQLOLEDB;Data Source=;Initial Catalog=;User ID=;Password=");
  EXPECT_EQ(fn.FileRuta(), u"");  // only the Jet form sets the file parts
  EXPECT_EQ(fn.FileNombre(), u"");
}

TEST_F(ConnectionStringsTest, JetFileSetsTheFileParts) {
  struct Case {
    const char16_t* carpeta;
    const char16_t* base;
    const char16_t* claveArchivo;
    const char16_t* ruta;
    const char16_t* nombre;
    const char16_t* esperado;
  } cases[] = {
      {u"C:\\Datos", u"Base", u"", u"C:\\Datos\\", u"Base.mdb",
       u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\Base.mdb;Persist Security Info=False"},
      {u" C:\\Datos ", u"base.MDB", u"", u"C:\\Datos\\", u"base.MDB",
       u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\base.MDB;Persist Security Info=False"},
      {u" C:\\Datos\\ ", u"a.mdbx", u" ", u" C:\\Datos\\ ", u"a.mdbx.mdb",
       u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source= C:\\Datos\\ a.mdbx.mdb;Persist Security Info=False;"
       u"Jet OLEDB:Database Password= "},
      {u"", u"", u"pw", u"\\", u".mdb",
       u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\\.mdb;Persist Security Info=False;Jet OLEDB:Database Password=pw"},
  };
  for (const auto& c : cases) {
    for (int32_t motor : {1, 0, 3}) {
      EXPECT_EQ(fn.CnnxString(c.carpeta, c.base, u"u", u"p", c.claveArchivo, motor, 1, u"DBMSSOCN", u"STD", true),
                c.esperado);
      EXPECT_EQ(fn.FileRuta(), c.ruta);
      EXPECT_EQ(fn.FileNombre(), c.nombre);
    }
  }
}

// A value holding ";" or quotes is quoted by the providers' rules, so it cannot add
// properties (here: a second data source, integrated security, another provider).
TEST_F(ConnectionStringsTest, TypedValuesStayOneProperty) {
  EXPECT_EQ(fn.CnnxString(u"SRV01", u"Contab", u"sa", u"x;Integrated Security=SSPI", u"", 2, 0, u"", u"STD", false),
            u"Provider=SQLOLEDB;Data Source=SRV01;Initial Catalog=Contab;User ID=sa;"
            u"Password=\"x;Integrated Security=SSPI\"");
  EXPECT_EQ(fn.CnnxString(u"SRV01;Data Source=OTRO", u"Con'tab", u"s\"a", u"a'b\"c", u"", 2, 0, u"", u"", false),
            u"Provider=SQLOLEDB;server=\"SRV01;Data Source=OTRO\";database=\"Con'tab\";uid='s\"a';pwd=\"a'b\"\"c\"");
  EXPECT_EQ(fn.CnnxString(u"SRV", u"Contab", u"", u"", u"", 2, 1, u"DBMSSOCN;Provider=Otro", u"", false),
            u"Provider=SQLOLEDB;Network Library=\"DBMSSOCN;Provider=Otro\";Integrated Security=SSPI;"
            u"Initial Catalog=Contab;Data Source=SRV");
  EXPECT_EQ(fn.CnnxString(u"C:\\D'Angelo", u"Base", u"", u"", u"p;Mode=Share Exclusive", 1, 0, u"", u"", false),
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"C:\\D'Angelo\\Base.mdb\";Persist Security Info=False;"
            u"Jet OLEDB:Database Password=\"p;Mode=Share Exclusive\"");
  EXPECT_EQ(fn.FileRuta(), u"C:\\D'Angelo\\");  // the file parts keep the plain names
  EXPECT_EQ(fn.FileNombre(), u"Base.mdb");
}

TEST_F(ConnectionStringsTest, JetExternalClause) {
  EXPECT_EQ(fn.qryDBJetExterna(2, u"C:\\Otra.mdb"), u"");
  EXPECT_EQ(fn.qryDBJetExterna(0, u"C:\\Otra.mdb", u"pw"), u"");
  EXPECT_EQ(fn.qryDBJetExterna(1, u"C:\\Otra.mdb"), u" IN 'C:\\Otra.mdb'");
  EXPECT_EQ(fn.qryDBJetExterna(1, u"C:\\Otra.mdb", u"  "), u" IN 'C:\\Otra.mdb'");
  EXPECT_EQ(fn.qryDBJetExterna(1, u"C:\\Otra.mdb", u"pw"), u" IN '' [;PWD=pw;DATABASE=C:\\Otra.mdb]");
  EXPECT_EQ(fn.qryDBJetExterna(1, u"C:\\O'Neil.mdb"), u" IN 'C:\\O''Neil.mdb'");
  EXPECT_EQ(fn.qryDBJetExterna(1, u"C:\\x.mdb' SELECT 1 --"), u" IN 'C:\\x.mdb'' SELECT 1 --'");
  EXPECT_EQ(fn.qryDBJetExterna(1, u"C:\\O'Neil.mdb", u"p;w"), u" IN '' [;PWD=\"p;w\";DATABASE=\"C:\\O'Neil.mdb\"]");
  EXPECT_THROW(fn.qryDBJetExterna(1, u"C:\\x.mdb] SELECT 1", u"pw"), Error);
}

TEST_F(ConnectionStringsTest, FilePartsAreOrdinaryProperties) {
  fn.FileRuta(u"D:\\x\\");
  fn.FileNombre(u"y.txt");
  EXPECT_EQ(fn.FileRuta(), u"D:\\x\\");
  EXPECT_EQ(fn.FileNombre(), u"y.txt");
}

}  // namespace
}  // namespace brelmix::test
