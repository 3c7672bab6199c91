#pragma once
// One ODBC connection for one recordset opening: an environment and a connection handle,
// connected read-only where the driver allows it, rolled back and closed when it goes.
#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <vector>

#include "brelmix/String.hpp"
#include "target.hpp"

namespace brelmix::odbc::detail {

class Connection {
 public:
  // Connects within the target's login time-out; a failure is kDatabaseFailure with the
  // driver's message (its passwords hidden).
  explicit Connection(const Target& target);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  SQLHDBC handle() const { return dbc_; }
  // The engine reached (SQL_DBMS_NAME): "PostgreSQL", "SQLite", "Microsoft SQL Server", ...
  const String& dbms() const { return dbms_; }
  // Whether the server keeps texts as bytes in no declared encoding (PostgreSQL's
  // SQL_ASCII): their columns are then read as the bytes stored.
  bool bytesAsText() const { return bytesAsText_; }

  // The diagnostics of a handle as one text, the passwords hidden.
  String diagnostics(SQLSMALLINT type, SQLHANDLE handle) const;
  // Raises number with the handle's diagnostics (after prefix), or with fallback when the
  // driver gave none.
  [[noreturn]] void fail(int32_t number, SQLSMALLINT type, SQLHANDLE handle, const String& prefix,
                         const String& fallback) const;

 private:
  void connect(const Target& target);
  void connectWithin(const Target& target);
  void makeReadOnly();
  void readTextsAsStored();
  void release();

  SQLHENV env_ = SQL_NULL_HENV;
  SQLHDBC dbc_ = SQL_NULL_HDBC;
  bool connected_ = false;
  bool bytesAsText_ = false;
  String dbms_;
  std::vector<String> secrets_;
};

// SQLWCHAR and char16_t are both UTF-16 code units under unixODBC.
inline SQLWCHAR* wide(String& s) { return reinterpret_cast<SQLWCHAR*>(s.data()); }

}  // namespace brelmix::odbc::detail
