#pragma once
// The SQL each engine speaks where the engines differ, one small class per engine behind
// one interface, as the rules ask for it. A third engine is one more class in a file of its
// own and one more line in DialectOf.
//
//   const sql::Dialect& d = sql::DialectOf(sql::CodeOf<sql::Engine>(2));
//   d.DaysBetween(u"FecIni", u"FecFin");   // "DATEDIFF(Day,FecIni,FecFin)"
#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "files/file_parts.hpp"
#include "sql/codes.hpp"
#include "sql/connection_strings.hpp"
#include "sql/statements.hpp"

namespace brelmix::sql {

// The names a date-part call takes for the month, the year and the day.
struct DatePartNames {
  StringView month;
  StringView year;
  StringView day;
};

// Where INSERT ... SELECT between databases writes, and the clause naming its source.
struct CopyTarget {
  String table;
  String inClause;
};

class Dialect {
 public:
  virtual ~Dialect() = default;

  virtual DatePartNames PartNames() const = 0;
  // The call that names a part of a date: DATENAME(part,expr) or FORMAT(expr,'part').
  virtual String DatePartCall(const String& expresion, const String& parte) const = 0;
  virtual String DaysBetween(const String& primera, const String& segunda) const = 0;
  virtual String HoursBetween(const String& primera, const String& segunda) const = 0;
  // The substring call with its arguments already written ("expr,start,length)"); "" for
  // an engine without one.
  virtual String Substring(const String& argumentos) const = 0;
  virtual String Conditional(const String& expresion, const String& prueba, const String& siVerdadero,
                             const String& siFalso) const = 0;
  virtual CopyTarget CopyInto(const CopyRows& p) const = 0;
  // The OLE DB connection string; Jet's records the file's folder and name in archivo.
  virtual String ConnectionString(const ConnectionSettings& s, detail::FileParts& archivo) const = 0;
  // The IN clause that names another database file; "" for an engine that reaches none so.
  virtual String ExternalDatabase(const String& archivo, const String& clave) const = 0;
  // A date typed in a criterion (texto as typed, d what it names) as the engine's literal.
  virtual String DateLiteral(const String& texto, Date d, bool conHora, ServerDateStyle estilo) const = 0;
};

const Dialect& DialectOf(Engine engine);

// The classes behind DialectOf, one file each.
const Dialect& JetDialect();
const Dialect& ServerDialect();
const Dialect& UnnamedEngineDialect();

}  // namespace brelmix::sql
