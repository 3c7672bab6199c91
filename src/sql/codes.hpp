#pragma once
// The numeric codes the query members take, as the rules read them. A member turns its
// integer into one of these at its edge with CodeOf; a code no enumerator names keeps its
// value and takes the rule's default branch, exactly as the integer did.
//
//   sql::Comparator c = sql::CodeOf<sql::Comparator>(comparacion);  // 4 -> GreaterOrEqual
#include <cstdint>

namespace brelmix::sql {

template <class Code>
constexpr Code CodeOf(int32_t code) {
  return static_cast<Code>(code);
}

// The database engines (FecMotorDb, MotorBaseDatos, the members' motor argument). Each has
// its dialect (dialect.hpp); any other code names none and is read as Jet, with the three
// exceptions its dialect lists.
enum class Engine : int32_t { Jet = 1, Server = 2 };

// How a typed value becomes a literal (Fmto's tipoValor); any other code writes the
// trimmed text as it is.
enum class ValueType : int32_t { Date = 1, DateAndTime = 2, Number = 4, Text = 5, DateOfRecord = 6 };

// The comparison of QryAddWhere; 1 and any other code compare with "=".
enum class Comparator : int32_t {
  Condition = 0,  // the value is a ready-made condition
  Equal = 1,
  NotEqual = 2,
  Greater = 3,
  GreaterOrEqual = 4,
  Less = 5,
  LessOrEqual = 6,
  Like = 7,
  Between = 8,
  In = 9,
  NotIn = 10,
};

// The server's date-literal styles (FecFmtSql, FormatoFechaSql); any other code writes
// 'yyyymmdd'.
enum class ServerDateStyle : int32_t { YearMonthDay = 1, YearDayMonth = 2, OdbcEscape = 3, Convert101 = 4 };

// The Jet criteria's date style (QryWhereFecha's fmtFecha): 1 the regional short date,
// any other "mm-dd-yyyy".
enum class JetDateStyle : int32_t { MonthFirst = 0, Regional = 1 };

}  // namespace brelmix::sql
