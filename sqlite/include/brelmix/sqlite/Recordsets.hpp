#pragma once
// Recordsets over SQLite database files: brelmix::sqlite.
//
//   brelmix::sqlite::install();   // "ADODB.Recordset" opens SQLite databases on this thread
//   auto rs = brelmix::sqlite::open(u"SELECT Sucursal, Valor FROM Ventas", u"C:\\DATOS\\ventas.db");
//
// Connection texts name the database file in one of two forms:
//   - the path alone: "C:\DATOS\ventas.db", "/srv/datos/ventas.db", "ventas.db";
//   - OLE DB style, "Key=value" pairs separated by ";": "Provider=SQLite;Data Source=C:\DATOS\ventas.db".
//     Keys match in any case, blanks around keys and values are dropped, a value may be
//     quoted with " or ' (to hold a ";"). "Data Source" names the file; "Provider", when
//     given, must name SQLite ("SQLite", or a name beginning with it such as "SQLite3");
//     other keys are accepted and not used.
// Paths go through the library's file-system path mapping (FileSystem.hpp): Windows paths
// with drive letters, native absolute paths, and paths relative to the working folder.
//
// The database is opened read-only and never created: a recordset writes nothing. The
// text must hold exactly one statement (blanks, ";" and comments may follow it), and the
// statement must only read. All its rows are read at opening.
//
// Failures (brelmix::Error, source "SQLite"):
//   kDatabaseFailure    the database cannot be opened or read (missing file, not a SQLite
//                       database, no file named in the connection text);
//   kStatementFailure   the statement is refused by SQLite (its own message), is missing,
//                       or is followed by another;
//   kWriteRefused       the statement would change the database;
//   3706                the connection text names another provider.
#include <cstdint>
#include <memory>

#include "brelmix/RecordsetProvider.hpp"
#include "brelmix/SnapshotRecordset.hpp"
#include "brelmix/String.hpp"

namespace brelmix::sqlite {

// The numbers the data-access layer gives these failures (RecordsetProvider.hpp).
inline constexpr int32_t kDatabaseFailure = kProviderDatabaseFailure;
inline constexpr int32_t kStatementFailure = kProviderStatementFailure;
inline constexpr int32_t kWriteRefused = kProviderWriteRefused;

// The database path a connection text names, as written there (not yet mapped).
String databasePath(StringView connection);

// Every row of one statement. Column values: INTEGER is a Long when it fits, else a Double;
// REAL a Double; TEXT a String; NULL is Null; a BLOB a String holding one character per
// byte (codes 0 to 255).
RecordsetRows readRows(StringView statement, StringView connection);

// An open recordset over those rows, also reachable by name as "ADODB.Recordset" is.
std::shared_ptr<SnapshotRecordset> open(StringView statement, StringView connection);

// Makes "ADODB.Recordset" open SQLite databases on the calling thread (the recordset
// provider of RecordsetProvider.hpp); uninstall restores the default, which opens none.
void install();
void uninstall();
// Makes it the default of every thread that installs no provider of its own (threads
// created later included): one provider, safe to use from many threads at once.
void installShared();

// Creates a database file from a file of SQL statements (UTF-8): the statements run in
// order on a new database, which takes the given name only once all of them succeeded. An
// existing database is failure 58 unless replace is true; a missing SQL file is 53; a
// statement that fails is kStatementFailure with SQLite's message, and nothing is left.
void createDatabase(StringView sqlFile, StringView databaseFile, bool replace = false);

}  // namespace brelmix::sqlite
