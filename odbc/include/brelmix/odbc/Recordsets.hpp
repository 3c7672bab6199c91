#pragma once
// Recordsets from database servers and desktop database files through ODBC (unixODBC):
// brelmix::odbc.
//
//   brelmix::sqlite::install();   // SQLite files, as before
//   brelmix::odbc::install();     // ODBC texts too; any other text still goes to SQLite
//   auto rs = brelmix::odbc::open(u"SELECT Nombre FROM Sucursales",
//                                 u"Driver={PostgreSQL Unicode};Server=127.0.0.1;Database=ventas;UID=u;PWD=p");
//
// Connection texts this module opens (driverConnection shows what reaches the driver):
//   - ODBC form, with a "DSN", "FILEDSN" or "Driver" key: passed to the driver manager as
//     written;
//   - "Provider=MSDASQL;..." (the OLE DB provider for ODBC): the other pairs, as written;
//   - the server engine's texts ("Provider=SQLOLEDB;..."): the FreeTDS driver with the
//     same server, port, database and credentials;
//   - the desktop engine's texts ("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=....mdb"):
//     the MDB Tools driver on that file (a path through the file-system path mapping).
// Any other text (a SQLite path, "Provider=SQLite;...", another provider) is not opened
// here: the provider installed goes on with the provider it replaced.
//
// A recordset only reads: the text must hold exactly one statement (blanks, ";" and
// comments may follow it), a query (SELECT, or WITH ... SELECT) without a word that
// writes; anything else is refused before it reaches the driver. The connection is made
// read-only where the driver allows it, its transaction is never committed, and it is
// closed once every row has been read. The login waits at most "Connect Timeout" seconds
// (a key of the text; 15 by default). A password is never repeated in a failure.
//
// Column values: integers are Long when they fit, else Double; decimals and money are
// Currency when the value fits it exactly, else Double; floating numbers Double; dates,
// times and timestamps Date; bit Boolean; texts String (read from the driver as UTF-16);
// NULL is Null; binary a String holding one character per byte (codes 0 to 255); a column
// of another type is read as the driver writes it as text.
//
// Failures (brelmix::Error, source "ODBC"), numbered as the SQLite recordsets' are:
//   kDatabaseFailure    the connection fails (the driver's message), no database or
//                       driver is named, the desktop database file is missing;
//   kStatementFailure   the statement is refused by the server (its message), is missing,
//                       is not a query, or is followed by another;
//   kWriteRefused       the statement would change the database.
#include <cstdint>
#include <memory>
#include <optional>

#include "brelmix/RecordsetProvider.hpp"
#include "brelmix/SnapshotRecordset.hpp"
#include "brelmix/String.hpp"

namespace brelmix::odbc {

inline constexpr int32_t kDatabaseFailure = kProviderDatabaseFailure;
inline constexpr int32_t kStatementFailure = kProviderStatementFailure;
inline constexpr int32_t kWriteRefused = kProviderWriteRefused;

// The login time-out in seconds when the text names none.
inline constexpr int32_t kDefaultConnectTimeout = 15;

// The ODBC connection text a connection text stands for, or nullopt when this module does
// not open it. A server-engine or desktop-engine text that cannot be mapped (no server, no
// file, pairs that cannot be read) is kDatabaseFailure.
std::optional<String> driverConnection(StringView connection);

// Every row of one statement.
RecordsetRows readRows(StringView statement, StringView connection);

// An open recordset over those rows.
std::shared_ptr<SnapshotRecordset> open(StringView statement, StringView connection);

// Makes "ADODB.Recordset" open the texts above on the calling thread; the others go to
// the provider installed before (SQLite, say). uninstall puts that provider back.
void install();
void uninstall();
// The same for every thread that installs no provider of its own: the ODBC texts here,
// the others to the shared provider set before (sqlite::installShared, say).
void installShared();

}  // namespace brelmix::odbc
