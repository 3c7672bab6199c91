// Builds a database from a SQL file and reads it back, by C++ and by name.
#include <brelmix/brelmix.hpp>
#include <brelmix/sqlite/Recordsets.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  // Expects exactly one argument, the folder that receives the SQL file and the database;
  // otherwise it exits with 2.
  if (argc != 2) return 2;
  const std::string folder = argv[1];
  std::ofstream(folder + "/lineas.sql") << "CREATE TABLE Lineas (Nombre TEXT); INSERT INTO Lineas VALUES ('Llantas');";
  brelmix::sqlite::createDatabase(brelmix::fromUtf8(folder + "/lineas.sql"), brelmix::fromUtf8(folder + "/lineas.db"));
  auto rs = brelmix::sqlite::open(u"SELECT Nombre FROM Lineas", brelmix::fromUtf8(folder + "/lineas.db"));
  // Registered before the by-name creation below, which opens the same file through a
  // Provider=SQLite connection text.
  brelmix::sqlite::install();
  auto byName = brelmix::CreateObject(u"ADODB.Recordset");
  brelmix::Value args[] = {brelmix::Value(u"SELECT COUNT(*) FROM Lineas"),
                           brelmix::Value(brelmix::fromUtf8("Provider=SQLite;Data Source=" + folder + "/lineas.db"))};
  byName->Invoke(u"Open", brelmix::CallKind::Method, args);
  // The field is asked for as nombre, though the column was created as Nombre.
  std::cout << brelmix::toUtf8(brelmix::CStr(rs->field(u"nombre"))) << "|"
            << brelmix::toUtf8(brelmix::CStr(byName->Invoke(u"RecordCount", brelmix::CallKind::PropertyGet, {})))
            << "\n";
  return 0;
}
