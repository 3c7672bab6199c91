#pragma once
// SELECT, INSERT, UPDATE and DELETE texts assembled from the pieces a host holds, the
// INSERT ... SELECT that copies rows into another database, and the expressions whose form
// differs between the engines (1 Jet, 2 SQL Server). They only put text together: pieces
// are inserted as passed (not trimmed), and a piece is "given" when it is not blank.
#include <cstdint>

#include "brelmix/String.hpp"
#include "sql/codes.hpp"

namespace brelmix::sql {

// "SELECT " + campos (or "*" when they are blank) + " FROM " + tabla, then " WHERE ",
// " GROUP BY ", " HAVING " and " ORDER BY " with each piece given.
String Select(const String& campos, const String& tabla, const String& criterio, const String& orden,
              const String& grupo, const String& criterioGrupo);

// "INSERT INTO " + tabla + " (" + campos + ") " followed by origen + " (" + valores + ")"
// when origen trimmed is exactly "VALUES"; otherwise origen is the query that supplies the
// rows, preceded by " " + prefijo when the prefix is given and not "??", and by " ".
String Insert(const String& tabla, const String& campos, const String& valores, const String& origen,
              const String& prefijo);

// "UPDATE " + tabla + " SET " + asignaciones, plus " WHERE " + criterio when the criteria
// are not the empty text (blanks count as criteria here).
String Update(const String& tabla, const String& asignaciones, const String& criterio);

// "DELETE FROM " + tabla, plus " WHERE " + criterio when not the empty text.
String Delete(const String& tabla, const String& criterio);

// The pieces of an INSERT ... SELECT between databases.
struct CopyRows {
  String tablaDestino{};
  String camposDestino{};
  String baseDatos{};    // the server database, or the Jet file name
  String propietario{};  // server only: the owner between database and table
  String clave{};        // Jet only: the file's password, blank for none
  String carpeta{};      // Jet only: the folder, written right before the file name
  String tablaOrigen{};
  String camposOrigen{};
  String criterio{};
  String orden{};
  String grupo{};
  String criterioGrupo{};
};

// "INSERT INTO " + target + " (" + target fields + ") " + IN clause + " SELECT " + source
// fields + " FROM " + source table, then the given clauses as Select adds them. The target
// is database[.owner].table on engine 2; on engine 1 the table, with the Jet clause that
// names the file (JetInClause); on any other engine target and clause are empty.
String CopyRowsStatement(const CopyRows& p, Engine motor);

// "SUBSTRING(" on engine 2, "MID(" on engine 1, + expresion + "," + inicio + "," +
// longitud + ")"; "" on any other engine.
String Substring(const String& expresion, int16_t inicio, int16_t longitud, Engine motor);

// " CASE expresion WHEN prueba THEN siVerdadero ELSE siFalso END " on engine 2; on any
// other, "IIF(" + expresion + prueba + "," + siVerdadero + "," + siFalso + ")" (expression
// and test joined, so an empty expression and a whole condition make a valid IIF).
String Conditional(const String& expresion, const String& prueba, const String& siVerdadero, const String& siFalso,
                   Engine motor);

// The text with every apostrophe doubled (a caller's own escape before quoting).
String DoubleApostrophes(const String& texto);

}  // namespace brelmix::sql
