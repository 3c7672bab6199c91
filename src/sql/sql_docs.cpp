// The documentation of the members registered in sql_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "sql/sql_registration.hpp"

namespace brelmix {

std::string_view queryDocs() {
  return R"doc(
fails*: Cannot fail: the builders only join texts; a missing piece gives incomplete SQL that the database reports when the statement runs.
## FunWhere
The criteria text that `QryAddWhere`, `QryJoinWhere` and `qryAddDateYMD` accumulate; assigning it (e.g. "") starts again.
fails: None.
example: clFunc.FunWhere = ""
## FunUpdate
The last UPDATE statement built by `qryActualizar`.
fails: None.
example: s = clFunc.FunUpdate
## FunDelete
The last DELETE statement built by `qryEliminar`.
fails: None.
example: s = clFunc.FunDelete
## FunInsert
The last INSERT statement built by `qryInsertar`.
fails: None.
example: s = clFunc.FunInsert
## FunQryTable
The document table name set by `DocQuery`.
fails: None.
example: clFunc.DocQuery "FCR": t = clFunc.FunQryTable
## FunQryNumero
The document number field set by `DocQuery`.
fails: None.
example: f = clFunc.FunQryNumero
## FunQryTipo
The document type field set by `DocQuery`.
fails: None.
example: f = clFunc.FunQryTipo
## qrySelect
Builds a SELECT statement from its pieces; a blank piece adds nothing ("SELECT * FROM T" for a blank field list).
The order is SELECT ... FROM ... WHERE ... GROUP BY ... HAVING ... ORDER BY.
- campos: The field list; blank means *.
- tabla: The table (or joined tables).
- criterio: The WHERE condition, without the keyword.
- orden: The ORDER BY list.
- grupo: The GROUP BY list.
- criterioGrupo: The HAVING condition.
returns: The statement.
writes: `FunQuery`.
example: sql = clFunc.qrySelect("Codigo, Nombre", "Clientes", clFunc.FunWhere, "Nombre")
## qryInsertar
Builds an INSERT statement with a VALUES list or from a query.
- tabla: The table.
- campos: The field list.
- valores: The values (used only with origen "VALUES").
- origen: "VALUES" (exact case) for a list of values; otherwise a SELECT that supplies the rows ("INSERT INTO T (A,B)  SELECT ..." with two blanks).
- prefijo: A text put before the query (not with VALUES); "" or "??" means none.
returns: The statement.
writes: `FunInsert`.
example: s = clFunc.qryInsertar("T", "A,B", "1,2", "VALUES")
## qryActualizar
Builds an UPDATE statement.
- tabla: The table.
- asignaciones: The SET list ("A=1, B='x'").
- criterio: The WHERE condition; not trimmed: blanks still add " WHERE ", only "" adds nothing.
returns: The statement.
writes: `FunUpdate`.
example: s = clFunc.qryActualizar("Clientes", "Activo=0", "Codigo=12")
## qryEliminar
Builds a DELETE statement.
- tabla: The table.
- criterio: The WHERE condition; "" adds nothing (blanks are not trimmed).
returns: The statement.
writes: `FunDelete`.
example: s = clFunc.qryEliminar("Clientes", "Codigo=12")
## qryInsertInto
Builds an INSERT ... SELECT statement that copies rows into a table, possibly of another database.
SQL Server names the target database.owner.table; Jet adds " IN 'folder+file'" or, with a password, " IN '' [;PWD=...;DATABASE=...]". The Jet file and password are quoted so that they cannot end their literal; a "]" in them is failure 5.
- tablaDestino: The target table.
- camposDestino: The target fields.
- baseDatos: The target database (server) or database file name (Jet).
- propietario: The owner (SQL Server); blank means none.
- clave: The database password (Jet); blank means none.
- carpeta: The folder of the Jet file, ending in "\" (joined directly to the file name).
- tablaOrigen: The source table.
- camposOrigen: The source fields.
- criterio: The WHERE condition; blank adds nothing.
- orden: The ORDER BY list.
- grupo: The GROUP BY list.
- criterioGrupo: The HAVING condition.
- motor: The engine of the target.
  = table Motor
returns: The statement (as a Variant holding a String); any other engine leaves the target empty.
writes: `FunQuery`.
fails: A "]" in the Jet file or password (with a password) is failure 5 for the caller; nothing else fails.
example: s = clFunc.qryInsertInto("Clientes", "A,B", "Ventas", "dbo", "", "", "Tmp", "A,B", "", "", "", "", 2)
## qrySubCadena
A substring expression for the engine: MID(e,s,l) on Jet, SUBSTRING(e,s,l) on SQL Server.
- expresion: The text expression.
- inicio: The first character (1-based).
- longitud: The number of characters.
- motor: The engine; any other code gives "".
  = table Motor
returns: The expression.
example: e = clFunc.qrySubCadena("Codigo", 1, 3, 1)   ' MID(Codigo,1,3)
## qryCampoIIF
A conditional value for the engine: IIF(expresion+prueba, a, b) on Jet, " CASE expresion WHEN prueba THEN a ELSE b END " on SQL Server.
Pass an empty expression and a whole condition as prueba ("Estado=1") for a searched CASE and a valid IIF.
- expresion: The expression tested.
- prueba: The value or condition tested.
- siVerdadero: The value when it holds.
- siFalso: The value otherwise.
- motor: The engine (2 gives CASE; any other IIF).
  = table Motor
returns: The expression.
example: e = clFunc.qryCampoIIF("", "Estado=1", "'A'", "'I'", 1)
## qryApostrofe
Doubles every apostrophe of a text, for a SQL text literal ("O'Brien" gives "O''Brien").
- texto: The text.
returns: The escaped text.
example: v = "'" & clFunc.qryApostrofe(nombre) & "'"
## QryAddWhere
Appends one condition, built from what the user typed, to the criteria text `FunWhere`.
The value becomes a SQL literal by `Fmto` (table TipoValor): numbers with "." as decimal point, texts between apostrophes, dates in the engine's form (`FecMotorDb`, `FecFmtSql`). A value "??" adds nothing. An invalid date still adds its condition with Null ("Fecha=Null"). Conditions after the first are joined with the connector.
- campo: The field.
- valor: The value typed; "??" means not given (nothing is added).
- tipoValor: The value kind, which sets how the value is written.
  = table TipoValor
- comparacion: The comparison.
  = 0: the value itself is the condition
  = 1: campo = value (also any code not listed)
  = 2: campo <> value
  = 3: campo > value
  = 4: campo >= value
  = 5: campo < value
  = 6: campo <= value
  = 7: campo LIKE value, with "*" turned into "%"
  = 8: campo BETWEEN value AND valor2 (valor2 "??": BETWEEN the value as typed)
  = 9: campo IN (value), the list as passed
  = 10: campo NOT IN (value)
- conector: The word joining it to earlier conditions: AND, OR.
- valor2: The upper value of a BETWEEN (code 8); "??" means not given.
- omitirVacio: Whether a blank value adds nothing.
- reiniciar: Whether `FunWhere` is emptied first.
writes: `FunWhere`.
fails: Reports with `MsgErrorModulo` (label "Qry Add Where", flags 17); `FunWhere` keeps what was appended before.
example: clFunc.QryAddWhere "Codigo", "12", 4, 1, "AND", "??", False, True
  clFunc.QryAddWhere "Nombre", "ANA*", 5, 7, "AND"
  clFunc.FunWhere   ' Codigo=12 AND Nombre LIKE 'ANA%'
## QryJoinWhere
Appends a ready-made condition to the criteria text `FunWhere`.
A condition starting with "AND " or "OR " carries its own connector: on an empty criteria text the word is dropped ("AND x=1" leaves " x=1").
- condicion: The condition.
- conector: The word joining it when it has none: AND, OR.
writes: `FunWhere`.
example: clFunc.QryJoinWhere "Activo=1", "AND"
## ConfigWhere
Adds or removes the leading WHERE or AND keyword of a condition.
- condicion: The condition; a blank one is returned unchanged.
- accion: What to do (exact case).
  = -WHERE: drop a leading "WHERE "
  = -AND: drop a leading "AND "
  = +WHERE: put "WHERE " in front unless there
  = +AND: put " AND " in front unless there
  = -WA: drop a leading "WHERE " or else "AND "
  = other: no change
returns: The trimmed condition with the keyword added or dropped.
fails: Clears any failure silently and returns the condition as passed.
example: clFunc.ConfigWhere("where A=1", "-WHERE")   ' A=1
## qryLIKE
A LIKE condition, with the wildcards of the engine.
- campo: The field.
- patron: The pattern (quoted by the caller).
- comodinJet: Which wildcards.
  = True: "%" becomes "*" (Jet)
  = False: "*" becomes "%" (SQL)
returns: campo LIKE pattern.
example: clFunc.qryLIKE("Nombre", "'AN*'", False)
## qryCritLike
One condition on a typed value: LIKE when it holds a wildcard ("*", "%", "#", "?"), "=" otherwise.
- campo: The field.
- valor: The value.
- comillas: Whether to put the value between apostrophes (every run of apostrophes inside made even, as `Fmto` does).
returns: campo LIKE 'v%' or campo='v'.
example: clFunc.qryCritLike("Campo", "12*", True)
## CrFmulaLike
The same as `qryCritLike` in report-formula syntax: {tabla.campo} and "*" as wildcard.
- tabla: The table.
- campo: The field.
- valor: The value.
- comillas: Whether to put the value between apostrophes (every run of apostrophes inside made even, as `Fmto` does).
returns: {tabla.campo} LIKE v, or {tabla.campo}=v.
example: clFunc.CrFmulaLike("Clientes", "Nombre", "AN%", True)
## QryTieneComodin
Whether a text holds a wildcard: "*", "%" or "?" ("#" does not count here).
- texto: The text.
returns: True when it holds one.
example: clFunc.QryTieneComodin("AN*")   ' True
## QrySetComodin
Turns the "*" of a pattern into "%" when the text holds any wildcard.
- texto: The text.
returns: The text for a SQL LIKE.
example: clFunc.QrySetComodin("AN*")   ' AN%
## qryCritRango
A condition for a range typed in two boxes: BETWEEN for both bounds, "=" (or LIKE) for one, "" for none.
Bounds are always quoted (every run of apostrophes inside made even, as `Fmto` does); only "*" makes a single bound a pattern.
- campo: The field.
- desde: The lower bound; blank means not given.
- hasta: The upper bound; blank means not given.
- sinUso: Not used.
- permitirComodin: Whether a single bound with "*" becomes a LIKE.
returns: The condition.
writes: `FunQuery`.
example: c = clFunc.qryCritRango("Ciudad", "A", "M", "", False)
## CrFormulaRango
The same as `qryCritRango` in report-formula syntax: {tabla.campo} IN 'a' TO 'b'.
- tabla: The table.
- campo: The field.
- desde: The lower bound; blank means not given.
- hasta: The upper bound; blank means not given.
- permitirComodin: Whether a single bound with "*" becomes a LIKE.
returns: The formula condition.
writes: `FunQuery`.
example: c = clFunc.CrFormulaRango("Clientes", "Ciudad", "A", "M", False)
## Fmto
Turns a value typed by the user into a SQL literal: a number, a text or a date of the engine.
Dates use `FecMotorDb` and `FecFmtSql`: SQL Server styles of table EstiloFechaSql; Jet (and others) 'text as typed', or 'dd/mm/yyyy hh:mm:ss' with a time. A date text "NULL" (any case) is returned as typed; an empty or invalid date gives Null. A text is trimmed and put between apostrophes, every run of apostrophes inside made even so that it cannot end the literal early (a text escaped by `qryApostrofe` stays as it is).
- texto: The value as typed.
- tipoValor: The value kind.
  = table TipoValor
returns: The literal ("12,5" kind 4 gives 12.5; " O'Brien " kind 5 gives 'O''Brien').
fails: Reports with `MsgErrorModulo` (label "qry FldsFmt", flags 17) and returns texto unchanged.
example: clFunc.Fmto("05/03/2004", 1)
## FecFmtJet
A Jet date criterion: #date#, or " BETWEEN #d1# AND #d2#" (optionally to 23:59:00 of the last day).
Dates are written mm-dd-yyyy (or the system's month-first form). Date texts that are dates replace the stored range first.
- fechaInicial: The first date as text; "??" (or not a date) keeps `FecInicial`.
- fechaFinal: The last date as text; "??" keeps `FecFinal`.
- rango: Whether to give a BETWEEN range rather than the first date alone.
- finDelDia: Whether the range ends at 23:59:00 of the last day.
returns: The criterion (" BETWEEN #03-05-2004# AND #03-31-2004 23:59:00#").
writes: `FecInicial`, `FecFinal`, `FecFmtFecha`, `FecQryString`.
fails: Reports with `MsgErrorModulo` (label "Jet Fmt Fecha", flags 17) and returns "".
example: c = "Fecha" & clFunc.FecFmtJet("05/03/2004", "31/03/2004", True, True)
## FecQryFormat
The SQL Server companion of `FecFmtJet`: the date or " BETWEEN " range in the style `FecFmtSql` selects (table EstiloFechaSql).
- fechaInicial: The first date as text; "??" keeps `FecInicial`.
- fechaFinal: The last date as text; "??" keeps `FecFinal`.
- rango: Whether to give a BETWEEN range.
- finDelDia: Whether the range ends at 23:59:00 of the last day.
returns: The criterion text.
writes: `FecInicial`, `FecFinal`.
fails: Reports with `MsgErrorModulo` (label "Qry Format Fecha", flags 17) and returns "".
example: c = "Fecha" & clFunc.FecQryFormat("01/03/2024", "31/03/2024", True, False)
## qryJetFechaFmt
A Jet date literal #mm-dd-yyyy# (or the system's month-first form).
- fecha: The date.
returns: The literal.
writes: `FecFmtFecha`.
fails: Reports with `MsgErrorModulo` (label "qry Fmt Fecha", flags 17) and returns "".
example: clFunc.qryJetFechaFmt(#2004-03-05#)   ' #03-05-2004#
## qryFormatFecha
An expression naming a part of a date: DATENAME(Month,e) on SQL Server, FORMAT(e,'mmmm') on Jet.
- expresion: The date expression.
- parte: The part (exact case; any other text is passed through).
  = M: month name
  = A: year
  = D: day
- motor: The engine.
  = table Motor
returns: The expression.
example: clFunc.qryFormatFecha("Fecha", "M", 2)   ' DATENAME(Month,Fecha)
## qryDateYMD
An equality criterion on the year, month and day of a field: "Year(F)=2004 AND Month(F)=3 AND Day(F)=5".
- campo: The field.
- fecha: The date.
returns: The criterion.
example: c = clFunc.qryDateYMD("Fecha", #2004-03-05#)
## qryAddDateYMD
Appends the `qryDateYMD` criterion of a date text to `FunWhere` (joined with " AND ").
- campo: The field.
- fecha: The date as text; blank or not a date adds nothing.
- reiniciar: Whether `FunWhere` is emptied first.
writes: `FunWhere`.
example: clFunc.qryAddDateYMD "Fecha", "05/03/2004", True
## CrSRangoFecha
A report-formula date or date range: " Date (2004,3,5) to Date (2004,3,31)".
- primera: The first date.
- ultima: The last date.
- rango: Whether to add " to Date (...)" of the last date.
returns: The formula text.
writes: `FunQuery`.
example: f = clFunc.CrSRangoFecha(#2004-03-05#, #2004-03-31#, True)
## qryCalcFecha
An expression for the days between two date expressions: DATEDIFF(Day,a,b) on SQL Server, b-a on Jet.
- primera: The earlier date expression.
- segunda: The later date expression.
- motor: The engine.
  = table Motor
returns: The expression.
example: clFunc.qryCalcFecha("FechaIni", "FechaFin", 1)   ' FechaFin-FechaIni
## qryCalcHora
An expression for the hours between two expressions: DATEDIFF(hh,a,b) on SQL Server, DATEDIFF('h',a,b) on Jet.
- primera: The earlier expression.
- segunda: The later expression.
- motor: The engine.
  = table Motor
returns: The expression.
example: clFunc.qryCalcHora("Entrada", "Salida", 2)
## qryMes
A month text as two characters: "7" gives "07"; a text of two or more characters is trimmed (" 7" gives "7").
- mes: The month as text.
returns: The two-character month.
example: clFunc.qryMes("7")   ' 07
## CnnxString
Builds the OLE DB connection string of the host's database: Jet for a database file, the SQL Server provider for a server.
SQL Server: integrated security for authentication 1, else by login style (LOCAL, STD, or the short server=;uid= form). Jet: folder + file (".mdb" added) with an optional database password. Values holding ";" or quotes are quoted by the OLE DB rules.
- servidor: The server (SQL Server) or the folder of the database file (Jet).
- baseDatos: The database (SQL Server) or file name (Jet).
- usuario: The user.
- clave: The user's password.
- claveArchivo: The Jet database password; "" means none (a blank counts).
- motor: The engine.
  = table Motor
- autenticacion: How to log in to the server.
  = 1: Windows login (Integrated Security=SSPI)
  = other: user and password
- libreriaRed: The network library; used when longer than 2 characters.
- estiloLogin: The login style with user and password (trimmed, any case).
  = LOCAL: Data Source=(local)
  = STD: Data Source / Initial Catalog / User ID / Password
  = other: server= / database= / uid= / pwd=
- encriptar: Whether to add ";Encrypt=yes" (integrated and STD only).
returns: The connection string.
writes: `FunQuery`; for Jet also `FileRuta` (folder with "\") and `FileNombre` (file with ".mdb").
example: c = clFunc.CnnxString("C:\Datos", "Base", "", "", "", 1, 0, "", "", False)
## qryDBJetExterna
The Jet clause that points a statement at another database file: " IN 'file'", or with a password " IN '' [;PWD=...;DATABASE=file]".
- motor: The engine; only 1 (Jet) gives a clause, any other "".
  = table Motor
- baseDatos: The database file's full path.
- clave: The database password; blank means none.
returns: The clause.
fails: A "]" in the file or password with a password is failure 5 for the caller.
example: s = "SELECT * FROM T" & clFunc.qryDBJetExterna(1, "C:\Otra.mdb")
)doc";
}

}  // namespace brelmix
