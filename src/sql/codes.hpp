#pragma once
// The numeric codes the query members take, as the rules read them, each family with its
// table of names and meanings (runtime/code_names.hpp). A member turns its integer into one
// of these at its edge with CodeOf; a code no enumerator names keeps its value and takes the
// rule's default branch, exactly as the integer did.
//
//   sql::Comparator c = sql::CodeOf<sql::Comparator>(comparacion);  // 4 -> GreaterOrEqual
#include <cstdint>

#include "frame/value_types.hpp"
#include "runtime/code_names.hpp"

namespace brelmix::sql {

using rt::CodeOf;

// The database engines (FecMotorDb, MotorBaseDatos, the members' motor argument). Each has
// its dialect (dialect.hpp); any other code names none and is read as Jet, with the three
// exceptions its dialect lists.
enum class Engine : int32_t { Jet = 1, Server = 2 };

inline constexpr auto kEngineNames = rt::CodeNamesOf<Engine>(
    {
        {Engine::Jet, "Jet",
         "Microsoft Jet (desktop databases): dates as #mm-dd-yyyy#, FORMAT(...), DATEDIFF('h',...)"},
        {Engine::Server, "Server",
         "SQL Server: quoted dates in the style of FecFmtSql, DATENAME(...), DATEDIFF(Day,...)"},
    },
    "treated as Jet");

// How a typed value becomes a literal (Fmto's tipoValor, frame/value_types.hpp); any
// other code writes the trimmed text as it is.
using detail::kValueTypeNames;
using detail::ValueType;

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

// QryAddWhere's table of comparisons; 1 also stands for the codes none names.
inline constexpr auto kComparatorNames = rt::CodeNamesOf<Comparator>({
    {Comparator::Condition, "Condition", "the value itself is the condition"},
    {Comparator::Equal, "Equal", "campo = value (also any code not listed)"},
    {Comparator::NotEqual, "NotEqual", "campo <> value"},
    {Comparator::Greater, "Greater", "campo > value"},
    {Comparator::GreaterOrEqual, "GreaterOrEqual", "campo >= value"},
    {Comparator::Less, "Less", "campo < value"},
    {Comparator::LessOrEqual, "LessOrEqual", "campo <= value"},
    {Comparator::Like, "Like", "campo LIKE value, with \"*\" turned into \"%\""},
    {Comparator::Between, "Between", "campo BETWEEN value AND valor2 (valor2 \"??\": BETWEEN the value as typed)"},
    {Comparator::In, "In", "campo IN (value), the list as passed"},
    {Comparator::NotIn, "NotIn", "campo NOT IN (value)"},
});

// The server's date-literal styles (FecFmtSql, FormatoFechaSql); 1 and any other code
// write 'yyyymmdd'.
enum class ServerDateStyle : int32_t { YearDayMonth = 2, OdbcEscape = 3, Convert101 = 4 };

inline constexpr auto kServerDateStyleNames = rt::CodeNamesOf<ServerDateStyle>(
    {
        {ServerDateStyle::YearDayMonth, "YearDayMonth", "'yyyyddmm' and 'yyyyddmm hh:mm:ss'"},
        {ServerDateStyle::OdbcEscape, "OdbcEscape", "ODBC escapes { d 'yyyy-mm-dd'} and { ts 'yyyy-mm-dd hh:mm:ss'}"},
        {ServerDateStyle::Convert101, "Convert101",
         "CONVERT(SMALLDATETIME,'m/dd/yyyy',101), with ' hh:mm:ss' when there is a time"},
    },
    "'yyyymmdd' and 'yyyymmdd hh:mm:ss'");

// The Jet criteria's date style (QryWhereFecha's fmtFecha): 1 the regional short date,
// any other "mm-dd-yyyy".
enum class JetDateStyle : int32_t { MonthFirst = 0, Regional = 1 };

inline constexpr auto kJetDateStyleNames = rt::CodeNamesOf<JetDateStyle>(
    {
        {JetDateStyle::MonthFirst, "MonthFirst", "\"mm-dd-yyyy\""},
        {JetDateStyle::Regional, "Regional", "the regional short date"},
    },
    "\"mm-dd-yyyy\"");

// The parts of a date qryFormatFecha names, by their letter (exact case); any other text
// is passed through as the part's name.
enum class DatePartCode : char16_t { None = 0, Month = u'M', Year = u'A', Day = u'D' };

inline constexpr auto kDatePartCodeNames = rt::CodeNamesOf<DatePartCode>({
    {DatePartCode::Month, "Month", "month name"},
    {DatePartCode::Year, "Year", "year"},
    {DatePartCode::Day, "Day", "day"},
});

// How a server connection string logs in (ConnectionSettings::autenticacion).
enum class Authentication : int32_t { Windows = 1 };

inline constexpr auto kAuthenticationNames = rt::CodeNamesOf<Authentication>(
    {
        {Authentication::Windows, "Windows", "Windows login (Integrated Security=SSPI)"},
    },
    "user and password");

}  // namespace brelmix::sql
