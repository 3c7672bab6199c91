// A million rows from PostgreSQL: brelmix::odbc::readRows (every row read into the
// snapshot a recordset holds, values converted) against a bare ODBC loop over the same
// statement on a connection of its own (SQLFetch and SQLGetData into typed variables,
// nothing kept), in the same run. The server is a throw-away cluster on loopback started
// by tests/odbc/pg_cluster.sh and stopped at the end. Counters: rows per second, and the
// heap the snapshot takes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sql.h>
#include <sqlext.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "brelmix/odbc/Recordsets.hpp"

namespace {

constexpr int kRows = 1000000;
const std::string kStatement =
    "SELECT g AS Id, 'Venta ' || g AS Nombre, (g % 100000) * 1.25 AS Valor, DATE '2025-01-01' + g % 730 AS Fecha "
    "FROM generate_series(1, " +
    std::to_string(kRows) + ") g";

std::string stateDir;
std::string connection;

void stopServer() {
  if (!stateDir.empty()) std::system(("'" BRELMIX_PG_CLUSTER "' stop '" + stateDir + "'").c_str());
}

bool startServer() {
  char pattern[] = "/tmp/brelmix-bench-XXXXXX";
  if (!::mkdtemp(pattern)) return false;
  stateDir = std::string(pattern) + "/state";
  if (std::system(("'" BRELMIX_PG_CLUSTER "' start '" + stateDir + "'").c_str()) != 0) return false;
  std::ifstream in(stateDir + "/connection");
  return static_cast<bool>(std::getline(in, connection));
}

void BM_RecordsetSnapshot(benchmark::State& state) {
  const brelmix::String text = brelmix::fromUtf8(connection);
  const brelmix::String sql = brelmix::fromUtf8(kStatement);
  size_t heap = 0;
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    auto rows = std::make_unique<brelmix::RecordsetRows>(brelmix::odbc::readRows(sql, text));
    heap = mallinfo2().uordblks - before;
    if (rows->records.size() != kRows) state.SkipWithError("wrong number of rows");
    benchmark::DoNotOptimize(rows);
    // Reading is measured; freeing the rows is the recordset's closing, not its reading.
    state.PauseTiming();
    rows.reset();
    state.ResumeTiming();
  }
  state.counters["rows/s"] = benchmark::Counter(double(kRows) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["snapshot MiB"] = double(heap) / (1 << 20);
}

void BM_BareOdbcLoop(benchmark::State& state) {
  for (auto _ : state) {
    SQLHENV env;
    SQLHDBC dbc;
    SQLHSTMT stmt;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    SQLRETURN rc =
        SQLDriverConnect(dbc, nullptr, (SQLCHAR*)connection.c_str(), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
      state.SkipWithError("connect");
      break;
    }
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    SQLExecDirect(stmt, (SQLCHAR*)kStatement.c_str(), SQL_NTS);
    long rows = 0, sum = 0;
    SQLINTEGER id;
    SQLWCHAR name[256];
    char value[64];
    SQL_DATE_STRUCT day;
    SQLLEN ind;
    while (SQLFetch(stmt) == SQL_SUCCESS) {
      SQLGetData(stmt, 1, SQL_C_SLONG, &id, sizeof id, &ind);
      SQLGetData(stmt, 2, SQL_C_WCHAR, name, sizeof name, &ind);
      SQLGetData(stmt, 3, SQL_C_CHAR, value, sizeof value, &ind);
      SQLGetData(stmt, 4, SQL_C_TYPE_DATE, &day, sizeof day, &ind);
      sum += id + name[0] + value[0] + day.day;
      ++rows;
    }
    benchmark::DoNotOptimize(sum);
    if (rows != kRows) state.SkipWithError("wrong number of rows");
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
  }
  state.counters["rows/s"] = benchmark::Counter(double(kRows) * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_BareOdbcLoop)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecordsetSnapshot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!startServer()) {
    std::fprintf(stderr, "bench_odbc_postgres: no PostgreSQL server could be started\n");
    stopServer();
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  stopServer();
  std::system(("rmdir '" + stateDir.substr(0, stateDir.rfind('/')) + "'").c_str());
  return 0;
}
