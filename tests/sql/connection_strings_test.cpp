// Connection strings for SQL Server and Jet files with the file parts they name, and the
// external-database clause, as rules; and what the clFunc members keep.
#include <gtest/gtest.h>

#include "brelmix/Error.hpp"
#include "runtime/text_rules.hpp"
#include "sql/connection_strings.hpp"
#include "tests/sql/OleDbConnection.hpp"
#include "tests/sql/SqlFixture.hpp"

namespace brelmix::test {
namespace {

// Server-engine settings with fixed names. claveArchivo is set so that the expected server forms
// show it is ignored.
sql::ConnectionSettings server(int32_t autenticacion, const char16_t* red, const char16_t* estilo, bool encriptar) {
  return {.servidor = u"SRV01",
          .baseDatos = u"Contab",
          .usuario = u"sa",
          .clave = u"clave",
          .claveArchivo = u"x",
          .motor = sql::Engine::Server,
          .autenticacion = autenticacion,
          .libreriaRed = red,
          .estiloLogin = estilo,
          .encriptar = encriptar};
}

// Each case picks one form. Authentication 1 gives integrated security with Encrypt when asked.
// Otherwise " local " (trimmed, any case) gives (local) without Encrypt, "std" or "STD" gives the
// standard login, and an empty style gives the older server/uid keywords without Encrypt. Network
// Library is written only for a name longer than two characters, so "TC" is dropped.
TEST(ConnectionRules, SqlServerByAuthenticationAndLoginStyle) {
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
      {1, u"TC", u"", true,
       u"Provider=SQLOLEDB;Integrated Security=SSPI;Initial Catalog=Contab;Data Source=SRV01;Encrypt=yes"},
      {1, u"", u"", false, u"Provider=SQLOLEDB;Integrated Security=SSPI;Initial Catalog=Contab;Data Source=SRV01"},
      {0, u"", u" local ", true,
       u"Provider=SQLOLEDB;Data Source=(local);Initial Catalog=Contab;User ID=sa;Password=clave"},
      {0, u"DBMSSOCN", u"std", true,
       u"Provider=SQLOLEDB;Network Library=DBMSSOCN;Data Source=SRV01;Initial Catalog=Contab;User ID=sa;Password=clave;"
       u"Encrypt=yes"},
      {2, u"", u"STD", false, u"Provider=SQLOLEDB;Data Source=SRV01;Initial Catalog=Contab;User ID=sa;Password=clave"},
      {0, u"", u"", true, u"Provider=SQLOLEDB;server=SRV01;database=Contab;uid=sa;pwd=clave"},
  };
  for (const auto& c : cases) {
    // The file parts start filled, to show that the server forms never touch them.
    detail::FileParts partes{u"ruta", u"nombre"};
    EXPECT_EQ(sql::ConnectionString(server(c.autenticacion, c.red, c.estilo, c.encriptar), partes), c.esperado)
        << c.autenticacion << " " << toUtf8(c.estilo);
    EXPECT_EQ(partes.fileRuta, u"ruta");  // only the Jet form names a file
    EXPECT_EQ(partes.fileNombre, u"nombre");
  }
  detail::FileParts partes;
  // Empty values are written bare. Quoting only starts when a value needs it.
  EXPECT_EQ(sql::ConnectionString({.motor = sql::Engine::Server, .estiloLogin = u"STD"}, partes),
            u"Provider=SQLOLEDB;Data Source=;Initial Catalog=;User ID=;Password=");
}

// Folders are trimmed and given a trailing backslash. A name not already ending in .mdb (in any
// case) gets it appended. A value with blanks at either end is quoted, a blank but non-empty file
// password is still written, and empty folder and name give "\" and ".mdb".
TEST(ConnectionRules, JetFileNamesItsFolderAndFile) {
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
       u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\" C:\\Datos\\ a.mdbx.mdb\";Persist Security Info=False;"
       u"Jet OLEDB:Database Password=\" \""},
      {u"", u"", u"pw", u"\\", u".mdb",
       u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\\.mdb;Persist Security Info=False;"
       u"Jet OLEDB:Database Password=pw"},
  };
  for (const auto& c : cases) {
    // The codes 1, 0 and 3 all give the Jet form, whatever the server-only fields say.
    for (int32_t motor : {1, 0, 3}) {
      detail::FileParts partes;
      EXPECT_EQ(sql::ConnectionString({.servidor = c.carpeta,
                                       .baseDatos = c.base,
                                       .usuario = u"u",
                                       .clave = u"p",
                                       .claveArchivo = c.claveArchivo,
                                       .motor = sql::CodeOf<sql::Engine>(motor),
                                       .autenticacion = 1,
                                       .libreriaRed = u"DBMSSOCN",
                                       .estiloLogin = u"STD",
                                       .encriptar = true},
                                      partes),
                c.esperado);
      // The file parts hold the unquoted folder and name that the Data Source joins.
      EXPECT_EQ(partes.fileRuta, c.ruta);
      EXPECT_EQ(partes.fileNombre, c.nombre);
    }
  }
}

// A value holding ";" or quotes is quoted by the providers' rules, so it cannot add
// properties (here: a second data source, integrated security, another provider).
TEST(ConnectionRules, TypedValuesStayOneProperty) {
  detail::FileParts partes;
  // The ";" in the password would start a new property, so the whole value is double-quoted.
  EXPECT_EQ(sql::ConnectionString({.servidor = u"SRV01",
                                   .baseDatos = u"Contab",
                                   .usuario = u"sa",
                                   .clave = u"x;Integrated Security=SSPI",
                                   .motor = sql::Engine::Server,
                                   .estiloLogin = u"STD"},
                                  partes),
            u"Provider=SQLOLEDB;Data Source=SRV01;Initial Catalog=Contab;User ID=sa;"
            u"Password=\"x;Integrated Security=SSPI\"");
  // A value with ";" or an apostrophe takes double quotes, and one with only a double quote takes
  // apostrophes. One with both takes double quotes with the inner double quote doubled: a'b"c
  // becomes "a'b""c".
  EXPECT_EQ(sql::ConnectionString({.servidor = u"SRV01;Data Source=OTRO",
                                   .baseDatos = u"Con'tab",
                                   .usuario = u"s\"a",
                                   .clave = u"a'b\"c",
                                   .motor = sql::Engine::Server},
                                  partes),
            u"Provider=SQLOLEDB;server=\"SRV01;Data Source=OTRO\";database=\"Con'tab\";uid='s\"a';pwd=\"a'b\"\"c\"");
  // The network library is quoted by the same rule, so it cannot name a second provider.
  EXPECT_EQ(sql::ConnectionString({.servidor = u"SRV",
                                   .baseDatos = u"Contab",
                                   .motor = sql::Engine::Server,
                                   .autenticacion = 1,
                                   .libreriaRed = u"DBMSSOCN;Provider=Otro"},
                                  partes),
            u"Provider=SQLOLEDB;Network Library=\"DBMSSOCN;Provider=Otro\";Integrated Security=SSPI;"
            u"Initial Catalog=Contab;Data Source=SRV");
  // The Jet path and file password follow the same rules.
  EXPECT_EQ(sql::ConnectionString({.servidor = u"C:\\D'Angelo",
                                   .baseDatos = u"Base",
                                   .claveArchivo = u"p;Mode=Share Exclusive",
                                   .motor = sql::Engine::Jet},
                                  partes),
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"C:\\D'Angelo\\Base.mdb\";Persist Security Info=False;"
            u"Jet OLEDB:Database Password=\"p;Mode=Share Exclusive\"");
  EXPECT_EQ(partes.fileRuta, u"C:\\D'Angelo\\");  // the file parts keep the plain names
  EXPECT_EQ(partes.fileNombre, u"Base.mdb");
}

// The properties each form is meant to carry, with the values as given.
Properties intended(const sql::ConnectionSettings& s, const detail::FileParts& archivo) {
  if (s.motor != sql::Engine::Server) {
    Properties p = {{u"Provider", u"Microsoft.Jet.OLEDB.4.0"},
                    {u"Data Source", archivo.fileRuta + archivo.fileNombre},
                    {u"Persist Security Info", u"False"}};
    // Only an empty file password is left out; a blank one is still a property.
    if (!s.claveArchivo.empty()) p.emplace_back(u"Jet OLEDB:Database Password", s.claveArchivo);
    return p;
  }
  Properties p = {{u"Provider", u"SQLOLEDB"}};
  // More than two characters, matching the "TC" case above.
  if (s.libreriaRed.size() > 2) p.emplace_back(u"Network Library", s.libreriaRed);
  // Authentication 1 wins over any login style.
  if (s.autenticacion == 1) {
    p.insert(p.end(),
             {{u"Integrated Security", u"SSPI"}, {u"Initial Catalog", s.baseDatos}, {u"Data Source", s.servidor}});
    if (s.encriptar) p.emplace_back(u"Encrypt", u"yes");
  } else if (s.estiloLogin == u"LOCAL") {
    p.insert(p.end(), {{u"Data Source", u"(local)"},
                       {u"Initial Catalog", s.baseDatos},
                       {u"User ID", s.usuario},
                       {u"Password", s.clave}});
  } else if (s.estiloLogin == u"STD") {
    p.insert(p.end(), {{u"Data Source", s.servidor},
                       {u"Initial Catalog", s.baseDatos},
                       {u"User ID", s.usuario},
                       {u"Password", s.clave}});
    if (s.encriptar) p.emplace_back(u"Encrypt", u"yes");
  } else {
    // The older keywords never carry Encrypt.
    p.insert(p.end(), {{u"server", s.servidor}, {u"database", s.baseDatos}, {u"uid", s.usuario}, {u"pwd", s.clave}});
  }
  return p;
}

// Whatever a user types in any place of any form, the string read back by the providers'
// rules holds exactly the intended properties, each with exactly its value.
TEST(ConnectionRules, NoValueAddsRemovesOrRenamesAProperty) {
  // One setting for each form: integrated, local, standard, older keywords and Jet.
  const sql::ConnectionSettings formas[] = {
      {.motor = sql::Engine::Server, .autenticacion = 1, .encriptar = true},
      {.motor = sql::Engine::Server, .estiloLogin = u"LOCAL"},
      {.motor = sql::Engine::Server, .estiloLogin = u"STD", .encriptar = true},
      {.motor = sql::Engine::Server},
      {.motor = sql::Engine::Jet},
  };
  // Member pointers let one loop put each hostile value into each of the six typed fields.
  String sql::ConnectionSettings::*lugares[] = {
      &sql::ConnectionSettings::servidor,     &sql::ConnectionSettings::baseDatos,
      &sql::ConnectionSettings::usuario,      &sql::ConnectionSettings::clave,
      &sql::ConnectionSettings::claveArchivo, &sql::ConnectionSettings::libreriaRed};
  // Five forms × six fields × 32 values: 960 strings, each parsed back.
  for (const sql::ConnectionSettings& forma : formas) {
    for (auto lugar : lugares) {
      for (const String& v : hostileConnectionValues()) {
        // Every field is reset to a plain value, so each string differs from a normal one in one
        // field only.
        sql::ConnectionSettings s = forma;
        s.servidor = u"SRV01";
        s.baseDatos = u"Contab";
        s.usuario = u"sa";
        s.clave = u"clave";
        s.claveArchivo = u"pw";
        s.libreriaRed = u"DBMSSOCN";
        // Fields a form does not use are filled as well, to check that they leak nothing into it.
        s.*lugar = v;
        detail::FileParts archivo;
        const String texto = sql::ConnectionString(s, archivo);
        // parseOleDb gives nullopt for a string that breaks the rules, so a malformed string also
        // fails here.
        EXPECT_EQ(parseOleDb(texto), intended(s, archivo)) << toUtf8(texto);
      }
    }
  }
}

// The bracketed connect part of the Jet clause follows the same rules.
TEST(ConnectionRules, JetConnectPartsKeepTheirValues) {
  for (const String& v : hostileConnectionValues()) {
    // Each value is tried as the file with a plain password, and as the password with a plain
    // file.
    for (const auto& [archivo, clave] : {std::pair<String, String>{v, u"pw"}, {u"C:\\Otra.mdb", v}}) {
      if (rt::IsBlank(clave)) continue;  // no password: the plain quoted form
      const String clausula = sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), archivo, clave);
      // The text between " IN '' [" and the last "]" begins with ";", which the parser skips as an
      // empty pair, then PWD and DATABASE.
      const String abre = u" IN '' [";
      ASSERT_TRUE(clausula.starts_with(abre) && clausula.ends_with(u"]")) << toUtf8(clausula);
      const String partes = clausula.substr(abre.size(), clausula.size() - abre.size() - 1);
      EXPECT_EQ(parseOleDb(partes), (Properties{{u"PWD", clave}, {u"DATABASE", archivo}})) << toUtf8(clausula);
    }
  }
}

TEST(ConnectionRules, JetExternalClause) {
  // Codes 2 and 0 give no clause, with or without a password.
  EXPECT_EQ(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(2), u"C:\\Otra.mdb", u""), u"");
  EXPECT_EQ(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(0), u"C:\\Otra.mdb", u"pw"), u"");
  EXPECT_EQ(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), u"C:\\Otra.mdb", u""), u" IN 'C:\\Otra.mdb'");
  // A blank password counts as none and gives the plain quoted form.
  EXPECT_EQ(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), u"C:\\Otra.mdb", u"  "), u" IN 'C:\\Otra.mdb'");
  EXPECT_EQ(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), u"C:\\Otra.mdb", u"pw"),
            u" IN '' [;PWD=pw;DATABASE=C:\\Otra.mdb]");
  // Inside the SQL literal an apostrophe is doubled, so the text after it stays part of the path.
  EXPECT_EQ(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), u"C:\\O'Neil.mdb", u""), u" IN 'C:\\O''Neil.mdb'");
  EXPECT_EQ(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), u"C:\\x.mdb' SELECT 1 --", u""),
            u" IN 'C:\\x.mdb'' SELECT 1 --'");
  // In the bracketed form the values follow the connection-string quoting instead.
  EXPECT_EQ(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), u"C:\\O'Neil.mdb", u"p;w"),
            u" IN '' [;PWD=\"p;w\";DATABASE=\"C:\\O'Neil.mdb\"]");
  // A "]" would close the bracket early, and the call throws Error.
  EXPECT_THROW(sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), u"C:\\x.mdb] SELECT 1", u"pw"), Error);
}

using ConnectionStringsTest = SqlTest;

// The connection string is left in the working text; the Jet form also sets the file
// parts, which stay ordinary properties.
TEST_F(ConnectionStringsTest, ConnectionStringsLeaveTheirTexts) {
  // The arguments are server, database, user, password, file password, engine code,
  // authentication, network library, login style and encryption. The server form leaves the file
  // parts of this fresh clFunc empty.
  const String servidor = fn.CnnxString(u"SRV01", u"Contab", u"sa", u"clave", u"", 2, 0, u"", u"STD", false);
  EXPECT_EQ(servidor, u"Provider=SQLOLEDB;Data Source=SRV01;Initial Catalog=Contab;User ID=sa;Password=clave");
  EXPECT_EQ(fn.FunQuery(), servidor);
  EXPECT_EQ(fn.FileRuta(), u"");
  EXPECT_EQ(fn.FileNombre(), u"");
  // Engine code 1 gives the Jet form and also sets the file parts.
  const String jet = fn.CnnxString(u"C:\\Datos", u"Base", u"", u"", u"", 1, 0, u"", u"", false);
  EXPECT_EQ(jet, u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\Base.mdb;Persist Security Info=False");
  EXPECT_EQ(fn.FunQuery(), jet);
  EXPECT_EQ(fn.FileRuta(), u"C:\\Datos\\");
  EXPECT_EQ(fn.FileNombre(), u"Base.mdb");
  // The file parts can be set directly, and keep what they are given.
  fn.FileRuta(u"D:\\x\\");
  fn.FileNombre(u"y.txt");
  EXPECT_EQ(fn.FileRuta(), u"D:\\x\\");
  EXPECT_EQ(fn.FileNombre(), u"y.txt");
}

// A value that begins with "=" is quoted: written bare after "Keyword=", the two "=" would
// read as one inside the keyword.
TEST_F(ConnectionStringsTest, ALeadingEqualsSignIsQuoted) {
  EXPECT_EQ(fn.CnnxString(u"SRV01", u"Contab", u"sa", u"=x=y", u"", 2, 0, u"", u"STD", false),
            u"Provider=SQLOLEDB;Data Source=SRV01;Initial Catalog=Contab;User ID=sa;Password=\"=x=y\"");
  // The DATABASE part of the Jet clause quotes a lone "=" the same way.
  EXPECT_EQ(fn.qryDBJetExterna(1, u"=", u"pw"), u" IN '' [;PWD=pw;DATABASE=\"=\"]");
}

// The clause has no handler: a refused value reaches the caller.
TEST_F(ConnectionStringsTest, JetExternalClauseWithoutPassword) {
  // The password defaults to empty, which gives the plain form.
  EXPECT_EQ(fn.qryDBJetExterna(1, u"C:\\Otra.mdb"), u" IN 'C:\\Otra.mdb'");
  EXPECT_THROW(fn.qryDBJetExterna(1, u"C:\\x.mdb] SELECT 1", u"pw"), Error);
  // The thrown Error shows no box, unlike clEncry's refusals.
  EXPECT_TRUE(box->shown.empty());
}

}  // namespace
}  // namespace brelmix::test
