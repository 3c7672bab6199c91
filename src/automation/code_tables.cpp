// The codes several members take, written once (binding/member_doc.hpp, readCodeTables).
#include "automation/code_tables.hpp"

namespace brelmix::automation {

namespace {

constexpr std::string_view kTables = R"(
## Motor
Database engine codes (`FecMotorDb`, the host setting `MotorBaseDatos`, the engine arguments of the SQL members).
= 1: Microsoft Jet (desktop databases): dates as #mm-dd-yyyy#, FORMAT(...), DATEDIFF('h',...)
= 2: SQL Server: quoted dates in the style of FecFmtSql, DATENAME(...), DATEDIFF(Day,...)
= other: treated as Jet

## EstiloFechaSql
Server date-literal styles (`FecFmtSql`, the host setting `FormatoFechaSql`), used when the engine is 2.
= 2: 'yyyyddmm' and 'yyyyddmm hh:mm:ss'
= 3: ODBC escapes { d 'yyyy-mm-dd'} and { ts 'yyyy-mm-dd hh:mm:ss'}
= 4: CONVERT(SMALLDATETIME,'m/dd/yyyy',101), with ' hh:mm:ss' when there is a time
= other: 'yyyymmdd' and 'yyyymmdd hh:mm:ss'

## TipoValor
Value kinds of the SQL literal builder `Fmto` and of the members that use it (`QryAddWhere`, `ValorDatoOk`, `ValidarCampo`).
= 1: date (also 2 and 6): a literal of the engine; "NULL" stays as written; an empty or invalid date gives Null
= 2: date
= 4: number: the first "," becomes "."
= 5: text: trimmed and put between apostrophes (a run of apostrophes inside is made even, so it cannot end the literal)
= 6: date
= other: the trimmed text as it is

## Periodo
Period type codes (`PerTipo` and the period arguments of the date members).
= 1: monthly (12 periods)
= 2: two-monthly (6)
= 3: quarterly (4)
= 4: half-yearly (2)
= 5: yearly (1)
= 0: not given: PerTipo stays as it is (setters)

## Botones
Message-box flags: add one value of each group (buttons + icon + default button).
= 0: OK only
= 1: OK and Cancel
= 2: Abort, Retry and Ignore
= 3: Yes, No and Cancel
= 4: Yes and No
= 5: Retry and Cancel
= 16: critical icon
= 32: question icon
= 48: exclamation icon
= 64: information icon
= 256: the second button is the default
= 512: the third button is the default

## Respuesta
The button a message box was answered with.
= 1: OK
= 2: Cancel
= 3: Abort
= 4: Retry
= 5: Ignore
= 6: Yes
= 7: No

## TipoGrafico
Chart types of `GraTipoGrafico` (a text: a code as digits, a kind's name with an optional " 2D" or " 3D", or its initial; any case, accents ignored). A blank text keeps the chart's kind; any other text is failure 5 when the chart is drawn.
= 0: bars 3D ("BARRAS 3D", "B 3D")
= 1: bars ("BARRAS", "B")
= 2: lines 3D ("LINEAS 3D")
= 3: lines ("LINEAS", "L")
= 4: areas 3D ("AREAS 3D")
= 5: areas ("AREAS", "A")
= 6: steps 3D ("PASO 3D")
= 7: steps ("PASO", "P")
= 8: combined 3D ("COMBINADO 3D")
= 9: combined ("COMBINADO", "C")
= 14: pie ("T", "TORTA", "PIE")
= 15: ring, a pie with a hole ("O", "ANILLO")

## Booleano
How a Boolean argument is read: only the classic true counts.
= -1: True (set)
= 0: False (not set)
= 1: not set: only -1 is true

## Avisos
The boxes of the failure regimes and validation messages ("flags n" in the reference; the flags of table Botones added up).
= 16: own box of a member: stop icon, OK; the member then returns its default
= 17: `MsgErrorModulo` report: stop icon, OK/Cancel; the failure is cleared and the member returns its default
= 21: `MsgErrorModulo` report: stop icon, Retry/Cancel; Retry runs the failed step again, Cancel returns
= 274: `MsgErrorModulo` report: stop icon, Abort/Retry/Ignore, second button default; Retry runs the failed step again, Ignore goes on with the next step, Abort returns the default
= 48: validation message: warning icon, OK; the check returns False
= 291: question: question icon, Yes/No/Cancel, second button default; only Yes goes on
= 307: question: warning icon, Yes/No/Cancel, second button default; only Yes goes on
)";

}  // namespace

std::string_view sharedCodeTablesText() { return kTables; }

}  // namespace brelmix::automation
