// The documentation of the members registered in dates_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "dates/dates_registration.hpp"

namespace brelmix {

// Returns a view over a raw string literal, which has static storage duration, so the view stays
// valid for the program's whole run and the call allocates nothing. Every call yields the same
// characters. The view's size stops before the literal's terminating null, so a caller that needs
// a C string must copy it rather than pass the view's data pointer on its own. The function has no
// parameters or state of its own.
std::string_view dateDocs() {
  // The doc delimiter lets the text hold quotes, parentheses and backslashes unescaped; the text
  // ends only at the first close-paren, doc, quote sequence, so an entry must never contain that
  // sequence. The view begins with the newline that follows the opening delimiter. Leading spaces
  // are kept verbatim, so the two-space indent on the = lines under a parameter reaches the reader
  // of the text. Each member entry runs from its ## heading to the next one, in the order
  // parameter lines, returns, writes, fails, example. The fails* line stands before the first
  // heading, outside any entry.
  return R"doc(
fails*: None: the property reads or writes its field.
## FecAnno
The working year of the date context (0 on a new clFunc).
Written by `FecFechas`, `FecSetMesAnterior`, `FecSperiodos`, `FecMesesPeriodos`, `FecPeriodosOk`.
example: clFunc.FecAnno = 2024
## FecMes
The working month, 0 to 13: 0 is the opening-balances period, 1 to 12 the calendar months, 13 the year-end closing period (31 December only).
example: clFunc.FecMes = 3
## FecInicial
The start of the working date range (the current date on a new clFunc).
Written by `FecFechas`, `FecSetMesAnterior`, `FecIntervaloOk`, `FecFmtJet`; `LabRangoIni` reads the same field.
example: clFunc.FecInicial = #2024-03-01#
## FecFinal
The end of the working date range (the current date on a new clFunc).
example: clFunc.FecFinal = #2024-03-31#
## FecMesAnterior
The month before the working month, set by `FecFechas` and `FecSetMesAnterior` (read-only; 0 at start).
example: m = clFunc.FecMesAnterior
## FecMesAntConta
The previous accounting month: like `FecMesAnterior`, but 12 or 13 at year boundaries (the closing period counts), set by `FecFechas` (read-only).
example: m = clFunc.FecMesAntConta
## FecAnnoAnterior
The year of the previous month, set by `FecFechas` and `FecSetMesAnterior` (read-only).
example: a = clFunc.FecAnnoAnterior
## FecRangoOk
The result of the last `FecRangoFechaOk` check (read-only; False at start).
example: If clFunc.FecRangoOk Then MsgBox "Rango correcto"
## FecFmtFecha
The system's short-date order: 1 when the system writes dates month first, 0 otherwise. Recomputed by `FecSetFormato` before each Jet date literal.
example: clFunc.FecSetFormato: o = clFunc.FecFmtFecha
## FecFmtSql
The SQL date-literal style code used by `Fmto` and `FecQryFormat` for the server engine. Taken from the host settings' `FormatoFechaSql` when the clFunc is created; later changes of the settings do not reach it.
- valor: The style code.
  = table EstiloFechaSql
example: clFunc.FecFmtSql = 3
## FecMotorDb
The database engine code. Taken from the host settings' `MotorBaseDatos` when the clFunc is created.
- valor: The engine code.
  = table Motor
example: clFunc.FecMotorDb = 2
## FecQryString
The last Jet date criterion built by `FecFmtJet` ("" at start).
example: clFunc.FecFmtJet "1/3/2024", "31/3/2024", True, True: c = clFunc.FecQryString
## PerTipo
The period type code; 0 at start.
- valor: The period type.
  = table Periodo
example: clFunc.PerTipo = 3
## PerNumero
The number of the period within the year, set by `FecIdPeriodo` and `FecNombrePdo`.
example: n = clFunc.PerNumero
## PerNombre
The last month or period name produced (`FecMesName`, `FecNombrePdo`); also the period word of `FecRangoPeriodoOk`.
example: clFunc.FecMesName 3, False: clFunc.PerNombre   ' MARZO
## PerMesInicial
The first period (or month) of a range, set by `FecSperiodos`, `FecMesesPeriodos`, `FecPeriodosOk`.
example: m = clFunc.PerMesInicial
## PerMesFinal
The last period (or month) of a range.
example: m = clFunc.PerMesFinal
## PerAnnoFinal
The year of the last period of a range.
example: a = clFunc.PerAnnoFinal
## LabTotalMeses
A scratch value kept for the host (no member reads it; 0 at start).
example: clFunc.LabTotalMeses = 12
## LabRsduoIni
A scratch value kept for the host (no member reads it; 0 at start).
example: clFunc.LabRsduoIni = 5
## LabRsduoFin
A scratch value kept for the host (no member reads it; 0 at start).
example: clFunc.LabRsduoFin = 5
## LabFecIni
The start of the earlier part of a payroll month, set by `GetRangoPerRestante`. The date 1 January 1950 means "no range".
example: clFunc.GetRangoPerRestante "20240302", "Q", #2024-03-20#, True: d = clFunc.LabFecIni
## LabFecFin
The end of the earlier part of a payroll month, set by `GetRangoPerRestante`. The date 1 January 1950 means "no range".
example: d = clFunc.LabFecFin
## LabRangoIni
The same as `FecInicial` (read-only).
example: d = clFunc.LabRangoIni
## LabRangoFin
The same as `FecFinal` (read-only).
example: d = clFunc.LabRangoFin
## FecSetFormato
Records the system's short-date order in `FecFmtFecha`: 1 when 30 December 1999 is written "12..." (month first), else 0.
writes: `FecFmtFecha`.
fails: Traps nothing; it cannot fail.
example: clFunc.FecSetFormato
## FecSumaDias
Adds days to a date (a negative count goes back); the time of day is kept.
- fecha: The date.
- dias: The days to add.
returns: The new date; the zero date (30/12/1899) when the result is outside the dates supported.
fails: Silent: a failure gives the zero date.
example: d = clFunc.FecSumaDias(#2024-03-10#, 15)
## FecSumaMeses
Adds months to a date; a day missing in the target month becomes its last day (31 January + 1 month = 29 February 2024).
- fecha: The date.
- meses: The months to add (negative goes back).
returns: The new date; the zero date on a failure.
fails: Silent: a failure gives the zero date.
example: d = clFunc.FecSumaMeses(#2024-01-31#, 1)
## FecSumaPeriodo
Advances a date by one payroll period on the 30-day commercial month.
15 days: days 1-15 move 15 days on (capped at the month's end), days 16-31 map to 1-15 of the next month (10 March gives 25 March; 16 March gives 1 April; 31 March gives 15 April). 30 days: the same day next month, or its last day.
- dias: The period: 15 or 30.
  = 15: a fortnight
  = 30: a month
- fecha: The date.
returns: The date one period later.
fails: Silent: a failure gives fecha.
example: d = clFunc.FecSumaPeriodo(#2024-03-16#, 15)   ' 1 April 2024
## FecCalcFinal
The last day of a term of some months starting on a date: add the months, then subtract one day (15 January + 3 gives 14 April).
- fecha: The first day of the term.
- meses: The length of the term in months.
returns: The term's last day.
fails: Silent: on a failure, fecha + meses months without the day subtracted.
example: d = clFunc.FecCalcFinal(#2024-01-15#, 3)
## FecCalculaFecHora
Adds a number of hours or days to a date.
- fecha: The date and time.
- cantidad: The amount to add.
- enHoras: Whether cantidad counts hours.
  = True: hours
  = False: days
returns: The new date.
fails: Silent: a failure gives fecha.
example: d = clFunc.FecCalculaFecHora(Now, 8, True)
## FecDiffDias
The number of days from one date to another (negative when the second is earlier).
- fecha1: The first date.
- fecha2: The second date.
- incluirDia: Whether both ends count (adds 1): 1 to 31 March gives 31 with True, 30 with False.
returns: The days between the two dates' day parts.
fails: Shows its own box ("Error en Calcula Días: " and the description, flags 16, title "No." and the number) and returns 0.
example: n = clFunc.FecDiffDias(#2024-03-01#, #2024-03-31#, True)
## FecDiffAnnos
Whole years between two dates: the days divided by 365, rounded to even (547 days give 1, 548 give 2); less than 365 days give 0.
- fecha1: The first date.
- fecha2: The second date.
returns: The years, 0 for a negative difference.
fails: Silent: a failure gives 0.
example: edad = clFunc.FecDiffAnnos(fechaNacimiento, Date)
## FecCalculaDifHoras
The number of hour boundaries crossed between two times (10:59 to 11:00 is 1), or that count in days.
- fecha1: The first date and time.
- fecha2: The second date and time.
- enDias: Whether to give days: the hours divided by 24, rounded to even (36 hours give 2, 60 give 2).
returns: Hours, or days.
fails: Shows its own box ("Error en Calcula Horas: ", flags 16) and returns 0 or the hours already computed.
example: h = clFunc.FecCalculaDifHoras(entrada, salida, False)
## FecCalculaDifHorasFracc
Hours and minutes between two times as one number H.MM (90 minutes give 1.30, 45 give 0.45; -90 give -0.90).
The decimals are minutes, not fractions of an hour.
- fecha1: The first date and time.
- fecha2: The second date and time.
returns: Hours + minutes / 100.
fails: Shows its own box ("Error en Calcula Horas/Fracción: ", flags 16) and returns 0.
example: t = clFunc.FecCalculaDifHorasFracc(entrada, salida)
## FecCalcVence
A due date as text, from a date and a term in days.
With diasCalendario False the term is the day of the next month (capped at 30) on 30-day months: 10 January with 15 gives "15/2/2024"; December gives "n/01/" of the next year. A due date that does not exist (30 February) gives "".
- fecha: The starting date.
- plazo: The term in days, as text; blank or not numeric counts as 0.
- fechaDefecto: The date returned (as system date text) when the term is 0 or less.
- diasCalendario: How the term counts.
  = True: fecha + plazo calendar days
  = False: day plazo of the next month
returns: The due date as text.
fails: Reports with `MsgErrorModulo` (label "Fec Calc.Vence", flags 17) and returns the text built so far.
example: v = clFunc.FecCalcVence(#2024-01-10#, "15", Date, False)
## FecPrimerDia
The first day of a month.
- fecha: The date whose month is used when mes or anno is -1.
- mes: The month; -1 means "use fecha's month". 13 (the closing period) gives 31 December.
  = -1: use fecha's month and year
  = 13: 31 December of anno
- anno: The year; -1 means "use fecha's year".
returns: The first day (1 August 2024 for 15 August 2024, -1, -1).
fails: Reports with `MsgErrorModulo` (label "Primer Dia mes", flags 17) and returns fecha.
example: d = clFunc.FecPrimerDia(0, 3, 2024)
## FecUltimoDia
The last day of a month (leap years counted; month 13 gives 31 December).
- fecha: The date whose month is used when mes or anno is -1.
- mes: The month; -1 means "use fecha's month"; above 12 counts as 12.
  = -1: use fecha's month and year
- anno: The year; -1 means "use fecha's year".
returns: The last day (0, 2, 2024 gives 29 February 2024).
fails: Reports with `MsgErrorModulo` (label "Ult Dia mes", flags 17) and returns fecha; a month below 1 is such a failure.
example: d = clFunc.FecUltimoDia(0, 2, 2024)
## GetMesAnterior
The month before a date's month (12 for January).
- fecha: The date.
returns: The month 1 to 12.
fails: None.
example: m = clFunc.GetMesAnterior(#2024-01-15#)   ' 12
## GetAnnoAnterior
The year of the month before a date's month (the year before for January).
- fecha: The date.
returns: The year.
fails: None.
example: a = clFunc.GetAnnoAnterior(#2024-01-15#)   ' 2023
## FechaSemana
The first date of a month that falls in a given week of the year (weeks start on Monday; week 1 holds 1 January).
- anno: The year.
- mes: The month where the search starts (at day 1).
- semana: The week of the year wanted.
returns: That date; 1 January of the next year when the week is beyond the year.
fails: Reports with `MsgErrorModulo` (label "fecha semana", flags 17) and returns the date reached.
example: d = clFunc.FechaSemana(2024, 1, 2)   ' 8 January 2024
## FecSemanaFc
Moves a date forward by whole weeks, from one week number to a later one.
- fecha: The date.
- semanaActual: The week fecha is in.
- semanaDestino: The week wanted; not after semanaActual leaves fecha.
returns: fecha + (semanaDestino - semanaActual) weeks, or fecha.
fails: Reports with `MsgErrorModulo` (label "fec semana FC", flags 17) and returns fecha.
example: d = clFunc.FecSemanaFc(Date, 10, 12)
## FechaAnnoInicial
Checks that a date is not before 1 January of a year.
- fecha: The date.
- anno: The earliest year.
- campo: The field's name, at the start of the message "... no puede ser menor que el 1 de Enero del : anno".
- mostrar: Whether the message (flags 48, title "Mensaje de validación") is shown.
returns: True when fecha's year is anno or later.
fails: None.
example: ok = clFunc.FechaAnnoInicial(txtFecha, 2024, "Fecha", True)
## FecAnnoActual
Checks that a year is the application's current period year.
- anno: The year given.
- annoActual: The application's current year.
- mostrar: Whether to show "El año 'anno' ,debe ser igual al período actual 'annoActual' de la aplicación!" (flags 48).
returns: True when both are equal.
fails: None.
example: ok = clFunc.FecAnnoActual(2023, 2024, True)
## FecHorasMinutos
Adds an "h:mm" duration to a date.
- fecha: The date and time.
- hora: The duration "h:mm" (or hours alone); blank adds nothing.
returns: fecha plus the hours and minutes.
fails: Silent: a failure gives fecha.
example: d = clFunc.FecHorasMinutos(#2024-03-01 08:00#, "1:30")
## TimeToDouble
Turns "h:mm" into decimal hours (7:30 gives 7.5; 7:05 gives 7.08).
- hora: The time "h:mm"; "0" gives 0.
- separador: The system's decimal symbol (as `SimboloDecSistema` gives it).
returns: The hours, or -1 for a text that is not a time ("", "7", ":30", minutes 60 or more).
  = -1: not a time
fails: None.
example: h = clFunc.TimeToDouble("7:30", clFunc.SimboloDecSistema())
## GetStringTiempo
A number of days in words of years, months and days, on 30-day months and 360-day years.
45 gives "1 mes 15 días"; 365 gives "1 año 5 días"; 30 and 31 give "1 mes"; 0 or less "n días".
- dias: The days.
returns: The text.
fails: Shows its own box ("Error en función strg tiempo: ", flags 16) and returns "".
example: t = clFunc.GetStringTiempo(400)   ' 1 año 1 mes 10 días
## FecPausa
Waits a number of seconds, letting the host's windows handle their events meanwhile.
- segundos: The seconds to wait (fractions allowed).
fails: Never fails.
example: clFunc.FecPausa 0.5
## FecMesName
The Spanish name of an accounting month, full or abbreviated to three letters.
0 is "SAA" (opening balances), 1 "Enero" ... 12 "Diciembre", any other number (13, the closing period, included) "CIE".
- mes: The month 0 to 13.
- abreviado: Whether to give the first three letters ("Sep" for 9).
returns: The name.
writes: `PerNombre`.
fails: None.
example: clFunc.FecMesName(9, False)   ' Septiembre
## FecIdPeriodo
The number of the period that contains a month, for a period type (November is BIM 6, TRI 4, SEM 2).
Months outside 1 to 12 keep their own number for types 2 to 4.
- mes: The month; -1 keeps `FecMes`.
- tipo: The period type; 0 keeps `PerTipo`.
  = table Periodo
returns: The period number.
writes: `FecMes`, `PerTipo` (when given) and `PerNumero`.
fails: None.
example: n = clFunc.FecIdPeriodo(11, 3)   ' 4
## FecNombrePdo
The name of a period: a month name (monthly), "BIM n", "TRI n", "SEM n", the year number (yearly), or "Periodo:n" for another type.
- numero: The period number; -1 keeps `PerNumero`.
- tipo: The period type; 0 keeps `PerTipo`.
  = table Periodo
- abreviado: Whether a month name is abbreviated.
returns: The name ("TRI 2" for 2, 3).
writes: `PerTipo`, `PerNumero` (when given); `PerNombre` for monthly periods.
fails: None.
example: clFunc.FecNombrePdo(2, 3, False)   ' TRI 2
## FecSperiodos
Describes a range of periods, or two periods to compare, in words for report titles.
Range: "Enero de 2024", "Entre: Enero y Marzo de 2024". Comparison: "TRI 2 y TRI 4 de 2024", or "TRI 2/2023 y TRI 4/2024" across years.
- perInicial: The first period; -1 keeps `PerMesInicial`.
- perFinal: The last period; -1 keeps `PerMesFinal`.
- anno: The year; -1 keeps `FecAnno`.
- annoFinal: The year of the last period; -1 keeps `PerAnnoFinal`.
- tipo: The period type; 0 keeps `PerTipo`.
  = table Periodo
- comparativo: Whether the two periods are compared rather than a range.
returns: The text.
writes: The arguments given into their fields; the text into `FunQuery`.
fails: None.
example: clFunc.FecSperiodos(1, 3, 2024, 2024, 1, False)
## FecFmtMes
A month number as two digits ("05"); two or more digits stay as they are.
- mes: The month.
returns: The text.
fails: None.
example: clFunc.FecFmtMes(5)   ' 05
## FecToText
Formats a date text with a format mask (month names from the regional settings).
- fecha: The date as text.
- formato: The mask, e.g. "dd/mmm/yyyy" or "yyyymm".
returns: The formatted date; fecha unchanged when it is blank or not a date.
fails: Reports with `MsgErrorModulo` (label "Fec to text", flags 17) and returns "".
example: clFunc.FecToText("15/03/2024", "yyyymm")   ' 202403
## GetNumPeriodos
The number of payroll sub-periods in a month for a payroll kind.
- tipo: The payroll kind (trimmed).
  = M: monthly: 1
  = Q: fortnightly: 2
  = S: weekly: 4
  = D: ten-day: 3
  = other: 1
returns: 1, 2, 3 or 4.
fails: None.
example: n = clFunc.GetNumPeriodos("Q")   ' 2
## GetNomPeriodo
The identifier "yyyymm" + two-digit sub-period of the payroll period that contains a date.
Fortnights: days 1-15 are 01, 16 on 02. Weeks: 1-7, 8-15, 16-22, 23 on. Ten days: 1-10, 11-20, 21 on.
- fecha: The date.
- tipo: The payroll kind, any case.
  = M: yyyymm01
  = Q: yyyymm01 or 02
  = S: yyyymm01 to 04
  = D: yyyymm01 to 03
  = other: yyyymm alone
returns: The identifier (16 March 2024, "Q" gives "20240302").
fails: Reports with `MsgErrorModulo` (label "Get Nombre periodo", flags 17) and returns the "yyyymm" part built, or "".
example: p = clFunc.GetNomPeriodo(#2024-03-16#, "Q")
## GetNomNextPer
The identifier of the next payroll period (the first of the next month after the month's last).
- periodo: The identifier "yyyymmss" (or "yyyymm").
- tipo: The payroll kind (exact case: "Q", "S", "D"; others step by months).
returns: The next identifier ("20241202", "Q" gives "20250101"); "" for fewer than 6 characters.
fails: Reports with `MsgErrorModulo` (label "Get Nom next per", flags 17) and returns "".
example: p = clFunc.GetNomNextPer("20240501", "Q")   ' 20240502
## GetNomPerAnterior
The identifier of the previous payroll period within the same month; there is no step back across months.
- periodo: The identifier "yyyymmss".
- tipo: The payroll kind ("Q", "S", "D").
returns: The previous identifier, or "" for the month's first sub-period, other kinds and short texts.
fails: Reports with `MsgErrorModulo` (label "Get periodo Ant", flags 17) and returns "".
example: p = clFunc.GetNomPerAnterior("20240302", "Q")   ' 20240301
## GetNomRango
The first or last day of a payroll period.
A six-character identifier (or kinds D, Q, S without the sub-period) gives the whole month; fewer than 6 characters give the current date.
- periodo: The identifier "yyyymmss" or "yyyymm".
- tipo: The payroll kind (any case).
- extremo: Which end.
  = 0: the first day
  = other: the last day
returns: The date ("20240202", "Q", 1 gives 29 February 2024).
fails: Reports with `MsgErrorModulo` (label "Get Rango", flags 17) and returns the zero date or the date computed so far.
example: d = clFunc.GetNomRango("20240202", "Q", 0)   ' 16 February 2024
## PerFindeMes
Whether a payroll sub-period is the last of its month ("02" for fortnights, "04" for weeks, "03" for ten days; any other kind always).
- periodo: The identifier "yyyymmss"; fewer than 6 characters give False.
- tipo: The payroll kind (trimmed).
returns: True for the month's last sub-period.
fails: Reports with `MsgErrorModulo` (label "Per Fin de mes", flags 17) and returns False.
example: clFunc.PerFindeMes("20240502", "Q")   ' True
## PerCalcFinMes
Whether month-end calculations apply to a payroll period: never for kind "M", else as `PerFindeMes`.
- calcular: Whether the host calculates at month end at all; False gives False.
- periodo: The identifier "yyyymmss".
- tipo: The payroll kind.
returns: True when the month-end calculation applies.
fails: None.
example: If clFunc.PerCalcFinMes(True, per, "Q") Then MsgBox "Fin de mes: " & per
## FechaOk
Checks a date typed in a field: a date when required, not after 2050, and within optional bounds.
Messages (title "Mensaje de Validación", or "Fecha fuera del rango permitido" for the bounds): "... requiere un valor de tipo FECHA!", "... está fuera de rango!", "... requiere un valor ENTRE min Y max" / "MAYOR O IGUAL QUE" / "MENOR O IGUAL QUE" with the bounds as dd/mmm/yyyy. A value that is not a date passes when not required.
- fecha: The date text.
- campo: The field's display name.
- minimo: The earliest date as text; "??" means no lower bound.
- maximo: The latest date as text; "??" means no upper bound.
- requerido: Whether a date must be given.
- mostrar: Whether the message is shown.
returns: True when the date passes.
fails: An unexpected failure is reported with `MsgErrorModulo` (label "FECHA OK", flags 274) under the retry/skip protocol; Abort returns False.
example: ok = clFunc.FechaOk(txtFecha, "Fecha", "01/01/2024", "??", True, True)
## FecAnnoFechaOk
Checks that a date's year is at most 2050; otherwise the message "La fecha ' dd/mmm/yyyy ' está fuera de rango!" / "El Año es incorrecto!".
- fecha: The date.
returns: True for a year up to 2050.
fails: None.
example: ok = clFunc.FecAnnoFechaOk(#2051-01-01#)   ' False
## FecAnnoContabOk
Checks the date of an accounting document against the working date (always shows the message, title "La Fecha está fuera del rango").
Strict (mismoAnno True): the same year. Lenient: from 1 January two years back, up to 31 December of the working year, or 31 January of the next when the working date is in December.
- fecha: The document's date.
- fechaTrabajo: The working date.
- mismoAnno: Whether the same year is required.
returns: True when the date is allowed.
fails: Shows its own box ("Fec Anno Contab Ok: " and the description, flags 16) and returns False.
example: ok = clFunc.FecAnnoContabOk(#2025-01-31#, #2024-12-10#, False)   ' True
## FecIntervaloOk
Stores a date range and checks that its end is not before its start (equal is allowed).
Messages: "FINAL no puede ser MENOR QUE INICIAL" with the names, or (a name is "??") "La Fecha Final del rango NO puede ser MENOR QUE que la Fecha Inicial" (title "Rango de Fecha Incorrecto").
- fechaInicial: The start as text; "??" or a text that is not a date keeps `FecInicial`.
- fechaFinal: The end as text; "??" or not a date keeps `FecFinal`.
- nombreInicial: The start's display name; "??" means not given.
- nombreFinal: The end's display name; "??" means not given.
- mostrar: Whether the message is shown.
returns: True when `FecFinal` is not before `FecInicial`.
writes: `FecInicial`, `FecFinal` (date part).
fails: Reports with `MsgErrorModulo` (label "Intervalo Fechas", flags 17) and returns False.
example: ok = clFunc.FecIntervaloOk("01/03/2024", "31/03/2024", "Desde", "Hasta", True)
## FecRangoFechaOk
Checks the working range `FecInicial`..`FecFinal`: in order, and in one year when asked (always shows the message).
- mismoAnno: Whether both dates must be in the same year.
writes: `FecRangoOk`: True when the range passes.
fails: None.
example: clFunc.FecRangoFechaOk True: If clFunc.FecRangoOk Then MsgBox "Rango correcto"
## FecRangoMesOk
Checks that the working range is in order and within one month of one year (always shows the message).
returns: True for a range inside one month.
fails: None.
example: ok = clFunc.FecRangoMesOk()
## FecRangoAnnoOk
Checks that two years to compare differ ("Los 2 años para comparar deben ser diferentes!").
- anno1: The first year.
- anno2: The second year.
- mostrar: Whether the message is shown.
returns: True when the years differ.
fails: Runtime failures are passed over; the result is False unless the check completed.
example: ok = clFunc.FecRangoAnnoOk(2023, 2024, True)
## FecPeriodoOk
Checks a period number and/or a year text typed in a filter.
A period below 0 is wrong (0, the opening period, is allowed); a year needs 4 characters and a value other than 0.
- periodo: The period (or month) number.
- anno: The year as text.
- modo: What to check.
  = 1: the period only
  = 2: the year only
  = other: both
- mostrar: Whether the message is shown.
returns: True when valid.
fails: Reports with `MsgErrorModulo` (label "Valida Períodos", flags 17) and returns False.
example: ok = clFunc.FecPeriodoOk(3, "2024", 3, True)
## FecPeriodosOk
Stores a range (or a pair) of periods and checks it (always shows the message).
A range must be in order ("Rango de períodos incorrecto!"); two periods to compare must differ.
- perInicial: The first period; -1 keeps `PerMesInicial`.
- perFinal: The last period; -1 keeps `PerMesFinal`.
- anno: The year; -1 keeps `FecAnno`.
- annoFinal: The year of the last period; -1 keeps `PerAnnoFinal`.
- tipo: The period type; 0 keeps `PerTipo`.
  = table Periodo
- comparar: Whether two periods are compared rather than a range.
returns: True when valid.
writes: The arguments given into their fields.
fails: None.
example: ok = clFunc.FecPeriodosOk(1, 3, 2024, 2024, 1, False)
## FecRangoPeriodoOk
Checks a range of periods chosen from lists: both chosen, in order within one year, and different when asked.
Messages use the period word of the type: "Debe seleccionar de la lista el TRIMESTRE Inicial ...", "El TRIMESTRE INICIAL no puede ser Mayor que ...". Different years skip the order check.
- perInicial: The first period; below 0 means none chosen.
- perFinal: The last period; below 0 means none chosen.
- annoInicial: The first period's year.
- annoFinal: The last period's year.
- tipo: The period type (2 BIMESTRE, 3 TRIMESTRE, 4 SEMESTRE, any other MES).
  = table Periodo
- distintos: Whether the two periods must differ.
- mostrar: Whether the message is shown.
returns: True when valid.
writes: `PerNombre`: "" on success, the period word after a failure.
fails: Reports with `MsgErrorModulo` (label "Validar Rango de Periodos", flags 17) and returns False.
example: ok = clFunc.FecRangoPeriodoOk(1, 2, 2024, 2024, 3, True, True)
## FecFormatoOk
Checks that the system's short-date format is day, month and year with 2, 2 and 4 digits, in that order, as the library's date texts need.
When it is not, the box "Fecha Incorrecta o no permitida" explains how to change the regional settings.
- mostrar: Whether the message is shown.
returns: True when the format suits.
fails: None beyond the message.
example: If Not clFunc.FecFormatoOk(True) Then MsgBox "Configure el formato de fecha dd/mm/aaaa"
## FecDocumentoOk
Checks a document's date against the application's current date (box "Validación de Fechas" when wrong).
- fecha: The document's date.
- fechaActual: The application's current date.
- modo: The rule.
  = D: the same day
  = M: the same month and year
  = S: the same week ("ww", weeks from Sunday) of the same year
  = A: the same year
  = R: within the working range `FecInicial`..`FecFinal`
  = other: a failure (reported)
- mostrar: Whether the message is shown.
returns: True when the date passes.
fails: An unknown modo or a failure is reported with `MsgErrorModulo` (label "Valida Fecha Doc", flags 17) and gives False.
example: ok = clFunc.FecDocumentoOk(fechaDoc, Date, "M", True)
## GetDiasPeriodo
The payable days of a payroll period for an employee who joins or leaves inside it, on 30-day months (the 31st is not paid; February counts 30).
A whole fortnight is 15, a week 7 or 8 (sub-periods 01, 03 / 02, 04), ten days 10, a month 30. For 20240302 (16-31 March): leaving 20 March gives 5; joining 20 March gives 11.
- periodo: The payroll period identifier "yyyymmss".
- tipo: The payroll kind: M, Q, S or D.
- fechaIngreso: The joining date as text; "??" means not given (the joining day is paid).
- fechaRetiro: The leaving date as text; "??" means not given (the leaving day is paid).
returns: The payable days, never below 0.
fails: Reports with `MsgErrorModulo` (label "Get dias periodo", flags 17) and returns 0.
example: n = clFunc.GetDiasPeriodo("20240302", "Q", "??", "20/03/2024")   ' 5
## GetDiasRestantes
The days of the earlier sub-periods of a month still owed from a date (15 before a second fortnight; 7, 15, 22 before weeks 2-4; 10, 20 before ten-day periods 2-3).
- periodo: The payroll period identifier.
- tipo: The payroll kind: Q, S or D (any other gives 0).
- fecha: The date from which the days are owed as text; "??" means not given (all the days).
- porSubperiodo: Whether weekly and ten-day kinds count up to the given sub-period (otherwise up to the last: 22 or 20).
returns: The days (20240302, "Q", 10 March gives 6).
fails: Reports with `MsgErrorModulo` (label "get dias rest", flags 17) and returns 0.
example: n = clFunc.GetDiasRestantes("20240302", "Q", "10/03/2024", False)
## GetRangoPerRestante
The same days as `GetDiasRestantes`, as a date range in `LabFecIni`..`LabFecFin`.
1 January 1950 in both means "no range": a kind without earlier days, a short identifier, or a date after the range.
- periodo: The payroll period identifier; with porSubperiodo it needs 8 characters.
- tipo: The payroll kind: Q, S or D.
- fecha: The start date as text; "??" means not given (from day 1).
- porSubperiodo: Whether weekly and ten-day kinds end at the given sub-period.
writes: `LabFecIni` and `LabFecFin`.
fails: Reports with `MsgErrorModulo` (label "get rango rest", flags 17); the fields keep what was set.
example: clFunc.GetRangoPerRestante "20240302", "Q", "10/03/2024", False
## CalcFechaPago
The next payment date of a periodic payment, keeping the day of month except at month ends.
Bimonthly payments fall in even months, quarterly in March, June, September and December, half-yearly in June and December. A last payment at a month's end (30th or later, or 28th/29th of February) gives the end of the target month.
- fechaUltimoPago: The date of the last payment.
- periodicidad: The periodicity (trimmed, any case).
  = MENSUAL: monthly
  = BIMENSUAL: every two months
  = TRIMESTRAL: quarterly
  = SEMESTRAL: half-yearly
  = ANUAL: yearly
  = other: monthly
returns: The next payment date (31 January 2024, "MENSUAL" gives 29 February 2024).
fails: Silent: a failure gives fechaUltimoPago or the date computed so far.
example: d = clFunc.CalcFechaPago(#2024-01-31#, "MENSUAL")
## GetDiasLaborales
Working days from one date to another, both included, on the commercial calendar: months of 30 days, the 31st not worked, February's last day counting as its 30th (a whole year is 360).
- fechaInicial: The first day, as text.
- fechaFinal: The last day, as text.
returns: The days; 0 when the final date comes first.
fails: A text that is not a date is reported with `MsgErrorModulo` (label "Calc dias laborales", flags 17): 0.
example: n = clFunc.GetDiasLaborales("01/02/2024", "29/02/2024")   ' 30
## FecMesNombre
The abbreviated name of the working month `FecMes` ("Mar"); reading it sets `PerNombre`.
fails: None.
example: clFunc.FecMes = 3: n = clFunc.FecMesNombre
## FecMesAntName
The abbreviated name of `FecMesAnterior`; reading it sets `PerNombre`.
fails: None.
example: n = clFunc.FecMesAntName
## FecMesAntContaName
The abbreviated name of `FecMesAntConta` ("CIE" for the closing period 13); reading it sets `PerNombre`.
fails: None.
example: n = clFunc.FecMesAntContaName
## FecFmtoMes
The full name of the working month `FecMes` ("Marzo"); reading it sets `PerNombre`.
fails: None.
example: n = clFunc.FecFmtoMes
## FecFmtoMesAnt
The full name of `FecMesAnterior`; reading it sets `PerNombre`.
fails: None.
example: n = clFunc.FecFmtoMesAnt
## FecFmtoMesAntConta
The full name of `FecMesAntConta`; reading it sets `PerNombre`.
fails: None.
example: n = clFunc.FecFmtoMesAntConta
## FecMesAntSigla
The abbreviation of the previous month for column titles: "SAN" (opening balance) when `FecMes` is 1, else the abbreviated `FecMesAnterior`.
"SAN" leaves `PerNombre` unchanged.
fails: None.
example: t = clFunc.FecMesAntSigla
## FecMesAntContaSigla
The abbreviation of the previous accounting month: "SAN" when `FecMes` is 1, "DIC" (capitals) when `FecMesAntConta` is 12, else the abbreviated `FecMesAntConta`.
fails: None.
example: t = clFunc.FecMesAntContaSigla
## FecFechas
Sets the working date range and month of the date context, and derives the previous months.
With both mes and anno the range becomes that whole month (13: 31 December alone); otherwise month and year come from `FecInicial`. For January the previous accounting month is 13 of the year before; for the closing period 13 both previous months are 12.
- fechaInicial: The range's start as text; "??" keeps `FecInicial`.
- fechaFinal: The range's end as text; "??" keeps `FecFinal`.
- mes: The month 0 to 13; -1 keeps `FecMes`.
  = -1: not given
  = 13: the closing period (31 December)
- anno: The year; -1 keeps `FecAnno`.
- validar: Whether to check the range with `FecRangoFechaOk` (may show its message).
- mismoAnno: With validar, whether the range must lie in one year.
writes: `FecInicial`, `FecFinal`, `FecMes`, `FecAnno`, `FecFmtFecha`, `FecRangoOk` (validar), `FecMesAnterior`, `FecMesAntConta`, `FecAnnoAnterior`.
fails: A failure after the dates and month are stored is reported with `MsgErrorModulo` (label "Set Fechas", flags 17); the fields keep what was set.
example: clFunc.FecFechas "??", "??", 2, 2024, False, False
## FecSetMesAnterior
Sets the working month and year and derives the previous month, plain or by the accounting calendar.
Accounting: January's previous month is 13 (closing) of the year before, and December with `FecInicial` on the 31st stays 12. Plain: January's previous month is 12. `FecMesAntConta` is not touched.
- mes: The month; -1 keeps `FecMes`.
- anno: The year; -1 keeps `FecAnno`.
- fecha: A date for `FecInicial` (date part) as text; "??" keeps it.
- contable: Whether the accounting calendar applies.
writes: `FecMes`, `FecAnno`, `FecInicial`, `FecMesAnterior`, `FecAnnoAnterior`.
fails: No handler: a month or year beyond 16 bits is failure 6 (overflow) for the caller.
example: clFunc.FecSetMesAnterior 1, 2024, "??", True
## FecMesesPeriodos
Turns a range of periods into a range of months (quarters 2 to 4 give months 4 to 12), optionally making the first month the working range.
- perInicial: The first period.
- perFinal: The last period.
- anno: The year; -1 keeps `FecAnno`.
- tipo: The period type.
  = table Periodo
- fijarFechas: Whether to call `FecFechas("??", "??", first month, year, True, True)`.
writes: `FecAnno`, `PerMesInicial`, `PerMesFinal` (month numbers), and the working range with fijarFechas.
fails: Shows its own box ("Meses / Periodos: " and the description, flags 16) and clears the failure.
example: clFunc.FecMesesPeriodos 2, 4, 2024, 3, False
## SetFechaInicial
The first date of the next range after a cut-off date, on 30-day months, unless a later date is proposed.
A cut-off on the 30th or 31st (28th or 29th of February) gives the first of the next month; an earlier day gives the next day.
- fechaCorte: The cut-off date.
- fechaPropuesta: A proposed date as text, used when on or after the cut-off; "??" means not given.
returns: The date (28 February 2023 gives 1 March 2023).
fails: Reports with `MsgErrorModulo` (label "Set fecha inicial", flags 17) and returns fechaCorte.
example: d = clFunc.SetFechaInicial(#2024-03-30#, "??")   ' 1 April 2024
## ClearVarFecha
Blanks a host's masked-edit date control: saves its `Mask`, clears `Mask` and `Text`, puts the mask back.
- control: The control; any object with text properties `Mask` and `Text`.
fails: Reports with `MsgErrorModulo` (label "Limpia Var Fecha", flags 17); the control keeps what was done.
example: clFunc.ClearVarFecha txtFecha
)doc";
}

}  // namespace brelmix
