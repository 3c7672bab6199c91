#include "connection.hpp"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "brelmix/odbc/Recordsets.hpp"
#include "failures.hpp"

namespace brelmix::odbc::detail {

namespace {

bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Runs a statement of the library's own (not the caller's) and ignores its outcome.
void runQuietly(SQLHDBC dbc, const char16_t* sql) {
  SQLHSTMT stmt = SQL_NULL_HSTMT;
  if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt))) return;
  String text(sql);
  SQLExecDirectW(stmt, wide(text), SQL_NTS);
  SQLFreeHandle(SQL_HANDLE_STMT, stmt);
}

// The first column of the first row of a statement of the library's own, empty when
// there is none.
String firstValue(SQLHDBC dbc, const char16_t* sql) {
  SQLHSTMT stmt = SQL_NULL_HSTMT;
  if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt))) return {};
  String text(sql), value;
  if (ok(SQLExecDirectW(stmt, wide(text), SQL_NTS)) && ok(SQLFetch(stmt))) {
    SQLWCHAR buffer[128] = {};
    SQLLEN indicator = 0;
    if (ok(SQLGetData(stmt, 1, SQL_C_WCHAR, buffer, sizeof buffer, &indicator)) && indicator != SQL_NULL_DATA)
      value = reinterpret_cast<const char16_t*>(buffer);
  }
  SQLFreeHandle(SQL_HANDLE_STMT, stmt);
  return value;
}

// A login that runs on a thread of its own, so that a driver which does not keep the login
// time-out (FreeTDS waits for ever on a server that takes the connection and never
// answers) cannot hold the caller past it. A login given up on keeps running on its
// thread and releases its handles itself when the driver returns.
struct Login {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;
  SQLRETURN rc = SQL_ERROR;
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  String text;

  void run() {
    const SQLRETURN result =
        SQLDriverConnectW(dbc, nullptr, wide(text), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    std::lock_guard lock(mutex);
    rc = result;
    done = true;
    if (abandoned) {
      if (ok(result)) SQLDisconnect(dbc);
      SQLFreeHandle(SQL_HANDLE_DBC, dbc);
      SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
    finished.notify_all();
  }
};

// The driver has the time-out and one second more to give up by itself.
constexpr auto kGrace = std::chrono::seconds(1);

}  // namespace

void Connection::connectWithin(const Target& target) {
  auto login = std::make_shared<Login>();
  login->env = env_;
  login->dbc = dbc_;
  login->text = target.connection;
  std::thread thread([login] { login->run(); });
  std::unique_lock lock(login->mutex);
  if (!login->finished.wait_for(lock, std::chrono::seconds(target.connectTimeout) + kGrace,
                                [&] { return login->done; })) {
    login->abandoned = true;  // the handles are the login's now
    env_ = SQL_NULL_HENV;
    dbc_ = SQL_NULL_HDBC;
    lock.unlock();
    thread.detach();
    odbc::detail::fail(kDatabaseFailure, u"No se pudo conectar con la base de datos: el servidor no respondió en " +
                                             fromUtf8(std::to_string(target.connectTimeout)) + u" segundos.");
  }
  lock.unlock();
  thread.join();
  if (!ok(login->rc))
    fail(kDatabaseFailure, SQL_HANDLE_DBC, dbc_, u"No se pudo conectar con la base de datos: ",
         u"el controlador ODBC no dio el motivo.");
}

Connection::Connection(const Target& target) : secrets_(target.secrets) {
  try {
    connect(target);
  } catch (...) {
    release();
    throw;
  }
}

void Connection::connect(const Target& target) {
  if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_)))
    odbc::detail::fail(kDatabaseFailure, u"No se pudo iniciar el administrador de controladores ODBC.");
  SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_)))
    fail(kDatabaseFailure, SQL_HANDLE_ENV, env_, u"", u"No se pudo crear la conexión ODBC.");
  SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT,
                    reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(target.connectTimeout)), 0);
  // Drivers that know it refuse to write on a read-only connection; the others ignore it.
  SQLSetConnectAttr(dbc_, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

  connectWithin(target);
  connected_ = true;
  SQLWCHAR name[128] = {};
  SQLSMALLINT length = 0;
  if (ok(SQLGetInfoW(dbc_, SQL_DBMS_NAME, name, sizeof name, &length))) dbms_ = reinterpret_cast<const char16_t*>(name);
  readTextsAsStored();
  makeReadOnly();
}

// A PostgreSQL database in SQL_ASCII keeps whatever bytes were written to it (UTF-8 from
// some programs, Windows-1252 from others), and the server refuses to send them as UTF-8
// when they are not: the session takes them as they are, and each value is read as UTF-8
// when it is, else as Windows-1252 (statement_rows.cpp).
void Connection::readTextsAsStored() {
  if (dbms_ != u"PostgreSQL" || firstValue(dbc_, u"SHOW server_encoding") != u"SQL_ASCII") return;
  runQuietly(dbc_, u"SET client_encoding = 'SQL_ASCII'");
  bytesAsText_ = firstValue(dbc_, u"SHOW client_encoding") == u"SQL_ASCII";
}

// Where the engine has a read-only session, the session is made one; and the work is done
// in a transaction that is never committed, so nothing a statement did can stay.
// (On PostgreSQL the login itself made the session read-only, through psqlODBC's options;
// this covers a driver of another name that did not take them.)
void Connection::makeReadOnly() {
  if (dbms_ == u"PostgreSQL")
    runQuietly(dbc_, u"SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
  else if (dbms_ == u"SQLite")
    runQuietly(dbc_, u"PRAGMA query_only = 1");
  SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
}

Connection::~Connection() { release(); }

void Connection::release() {
  if (connected_) {
    SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
    SQLDisconnect(dbc_);
  }
  if (dbc_ != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
  if (env_ != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env_);
  connected_ = false;
  dbc_ = SQL_NULL_HDBC;
  env_ = SQL_NULL_HENV;
}

String Connection::diagnostics(SQLSMALLINT type, SQLHANDLE handle) const {
  String text;
  for (SQLSMALLINT record = 1; record <= 8; ++record) {
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[2048] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetDiagRecW(type, handle, record, state, &native, message, 2048, &length);
    if (!ok(rc)) break;
    String line(reinterpret_cast<const char16_t*>(message));
    while (!line.empty() && (line.back() == u'\n' || line.back() == u'\r' || line.back() == u' ')) line.pop_back();
    if (line.empty() || text.find(line) != String::npos) continue;
    if (!text.empty()) text += u' ';
    text += line;
  }
  return withoutSecrets(std::move(text), secrets_);
}

void Connection::fail(int32_t number, SQLSMALLINT type, SQLHANDLE handle, const String& prefix,
                      const String& fallback) const {
  String text = diagnostics(type, handle);
  odbc::detail::fail(number, prefix + (text.empty() ? fallback : text));
}

}  // namespace brelmix::odbc::detail
