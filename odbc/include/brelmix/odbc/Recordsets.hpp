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
//   - ODBC form, with a "DSN" or "Driver" key, and "Provider=MSDASQL;..." (the OLE DB
//     provider for ODBC, its other pairs): only the pairs of an allow-list reach the
//     driver, as written: the driver or data source, Server (Servername, Address, Addr,
//     Host), Port, Database (DBQ, Initial Catalog, Data Source), UID (User, User ID,
//     Username), PWD (Password, Jet OLEDB:Database Password), Trusted_Connection,
//     Integrated Security, Encrypt, Encryption, SSLMode, ApplicationIntent, ReadOnly,
//     ClientCharset, Charset and TDS_Version. The time-outs are the library's and do not
//     reach the driver; Provider, Network Library and Persist Security Info are not used.
//     Any other key (ConnSettings, CommLog, Debug, Pqopt, LoadExt, an unknown one), a key
//     given twice, a key without value, a null character and FILEDSN (a file of keys the
//     caller names; a DSN of the system's odbc.ini is the administrator's) are refused with
//     kDatabaseFailure, naming the key. The library then adds its own options: for
//     psqlODBC, and for a driver it cannot tell (a DSN's), "CommLog=0;Debug=0" (no driver
//     log), "UseServerSidePrepare=1" and a session read-only from the login on
//     ("Pqopt={options='-c default_transaction_read_only=on'}"); for the SQLite driver
//     "NoCreat=1" (a missing file is not created);
//   - the server engine's texts ("Provider=SQLOLEDB;..."): the FreeTDS driver with the
//     same server, port, database and credentials;
//   - the desktop engine's texts ("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=....mdb"):
//     the MDB Tools driver on that file (a path through the file-system path mapping).
// Any other text (a SQLite path, "Provider=SQLite;...", another provider) is not opened
// here: the provider installed goes on with the provider it replaced.
//
// A recordset only reads: the text must hold exactly one statement (blanks, ";" and
// comments may follow it), a query (SELECT, or WITH ... SELECT) without a word that
// writes; anything else is refused before it reaches the driver, by the rules of the
// driver named and again by those of the engine reached. On PostgreSQL the server itself
// is then asked to open the text, given as a value it does not run, as one cursor that
// only reads: it refuses several statements, a statement that is not a query and a query
// that writes. The connection is made read-only where the driver allows it (PostgreSQL:
// from the login on; SQLite: query_only), its transaction is never committed, and it is
// closed once every row has been read. What a function may do outside the session (a
// connection of its own, a file of the server's) is bounded by the rights of the role the
// text logs in with: connect with a role that may only read. The login waits at most
// "Connect Timeout" seconds (also "Connection Timeout", "Timeout"; 15 by default); a query
// runs at most "CommandTimeout" seconds (30 by default, 0 for no limit), then it is
// cancelled with kStatementFailure. A password is never repeated in a failure: where a
// message shows it as a password's value, and anywhere when it has four characters or
// more.
//
// Column values: integers are Long when they fit, else Double; decimals and money are
// Currency when the value fits it exactly, else Double; floating numbers Double; dates,
// times and timestamps Date; bit Boolean; texts String (read from the driver as UTF-16;
// from a PostgreSQL database in SQL_ASCII, each value as UTF-8 when it is, else as
// Windows-1252);
// NULL is Null; binary a String holding one character per byte (codes 0 to 255); a column
// of another type is read as the driver writes it as text.
//
// Failures (brelmix::Error, source "ODBC"), numbered as the SQLite recordsets' are:
//   kDatabaseFailure    the connection fails (the driver's message), no database or
//                       driver is named, the desktop database file is missing, the text
//                       holds a key outside the allow-list;
//   kStatementFailure   the statement is refused by the server (its message), is missing,
//                       is not a query, is followed by another, or runs past its time;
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
// The time a query may run, in seconds, when the text names none ("CommandTimeout").
inline constexpr int32_t kDefaultCommandTimeout = 30;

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
