#pragma once
// clFunc: the general functions. One object holds the date context, the query texts, the
// split amount and the other working fields its members share; the members are
// implemented by subsystem under src/.
#include <cstdint>
#include <memory>

#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct clFuncState;
}

class BRELMIX_API clFunc : public Object {
 public:
  // Fails with 91 (object not set) when no host settings object exists on this thread.
  clFunc();
  ~clFunc() override;
  clFunc(const clFunc&) = delete;
  clFunc& operator=(const clFunc&) = delete;

  // --- Value coercion ---------------------------------------------------------------
  String NullToDeft(const String& valor);
  String SToNull(const String& valor);
  String SetDftValue(const String& valor);
  String NulltoCero(const String& valor);
  String ValueToCero(const String& valor);
  String BoolToString(bool valor);
  int32_t BoolToLong(bool valor);
  int16_t BoolToInt(bool valor);
  bool IntToBoolean(int32_t valor);
  bool ValueToBoolean(const String& valor);
  bool SiNoToBool(const String& valor);
  double ValueToDouble(const String& valor, const String& separador);
  int32_t ValueToLong(const String& valor);
  bool ValorLogicoValido(const String& valor, const String& campo, bool mostrarMensaje);

  // --- Number formats and decimal separators ----------------------------------------
  String SimboloDecSistema();
  bool NumberFormatOk(const String& separador);
  String ReemplazaSepDec(const String& valor, const String& nuevo);
  double ConvertToNumber(const String& valor, const String& separador);
  bool ValorEsNumerico(const String& valor);
  String NumeroSinDecimales(const String& valor);
  void NumeroSeparaDec(const String& valor);
  int32_t NumeroSinLetras(const String& valor);
  Currency TruncarDec(Currency valor, int16_t nDec);
  double TruncarDecDbl(double valor, int16_t nDec);

  String FunSeparador() const;
  void FunSeparador(const String& valor);
  String FunValor() const;
  String FunDecimales() const;

  // --- Rounding rules ---------------------------------------------------------------
  // Peso amounts to multiples of 1,000, 100 and 50, worked on the exact digits of the
  // Currency. mitadArriba decides whether an exact half goes up; the SML forms go up only
  // above the half and otherwise just drop the decimals. A negative amount rounds as its
  // magnitude and keeps its sign. A failure (a result beyond the Currency range) is told
  // in the member's own box and the amount comes back unchanged.
  Currency RMiles(Currency valor, bool mitadArriba);
  Currency RMilesSML(Currency valor);
  Currency RCientos(Currency valor, bool mitadArriba);
  Currency RCientosSML(Currency valor);
  Currency RCincuenta(Currency valor);
  // valor rounded to nDec decimals, halves to even, as a number of its own kind (a numeric
  // text gives a Double). No handler: a text that is not a number (13) or a negative nDec
  // (5) reaches the caller.
  Value RoundValues(const Value& valor, int32_t nDec);

  // --- Text helpers -----------------------------------------------------------------
  // Padding and cutting for fixed-width records, each with its own trimming rule. The
  // left padders add at most 30 fill characters. Without a handler: an empty fill text or
  // a negative width is failure 5 for the caller.
  String LlenarIzquierda(const String& s, int16_t n, const String& c);
  String LlenarDerecha(const String& s, int16_t n, const String& c);
  String LlenarEspacios(const String& s, int16_t n);
  String CerosIzquierda(const String& s, int16_t n, bool salvoCero);
  String RecortarSTR(const String& s, int16_t n);
  // Flat digit strings of export files, padded with zeros on the left, built from (and
  // left in) FunValor and FunDecimales. Blank parts reuse the last split amount. Failures
  // give "" (NumeroFmtPlano) or valor (NumeroLongPlano) silently.
  String NumeroFmtPlano(const String& entero = u"", const String& decimales = u"", int16_t nEnteros = 0,
                        int16_t nDecimales = 0);
  String NumeroLongPlano(const String& valor, int16_t nEnteros);
  String RecortarCharSalto(const String& s);
  String QuitarCaracter(const String& s, const String& c);
  String StrSinComillas(const String& s);
  // A numeric zero code is refused (with a validation message when mostrar is true).
  bool ValidaCodigoCero(const String& codigo, bool mostrar);
  bool ValorEsCero(const String& valor);
  String BarraInvert(const String& ruta);
  // A whole number from inferior to superior, both included; the generator is reseeded
  // from the timer on every call.
  int32_t GetNumRandom(int32_t superior, int32_t inferior);

  // --- Field validators -------------------------------------------------------------
  // A wrong value is told in a warning box ("Mensaje de Validación" and the like) naming
  // the field upper-cased, and the result is false.
  bool ValorEnRango(const String& valor, const String& campo, double minimo, double maximo, bool mostrar);
  bool ValorLngtudOk(const String& valor, const String& campo, int32_t longitud);
  bool ValueLongOk(const String& valor, const String& campo);
  bool ValorDiferenteCero(const String& valor, const String& campo);
  String NumberValueOk(const String& valor);
  bool RangoNumeroOk(double desde, double hasta, const String& nombreDesde, const String& nombreHasta,
                     bool mostrar);
  // indice is the list box's index, passed by reference and only read.
  bool ItemSelecionado(const int16_t& indice, const String& lista, bool mostrar);
  bool DebeValidarse(const String& valor, const String& valorOmitido);
  // 1 for a well-formed address (not -1), 0 otherwise, -1 after an unexpected failure:
  // test the result for being other than 0.
  int16_t ValidarEmail(const String& correo);
  // ValorDatoOk and ValidarCampo check a field before a record is saved. The first rule
  // the value breaks gives the message (shown only when mostrar is true) and the result
  // false; its prompt is kept in FunMsgeError, which becomes "" when the value passes.
  // An unexpected failure is reported with the labels "Valor Dato Ok" / "Validar Campo"
  // (flags 17) and gives false.
  //
  // ValorDatoOk: a value given and well formed for its kind, the value kinds of Fmto:
  //   blank -> "El campo o variable 'CAMPO' No puede contener un valor NULO o de longitud
  //            cero!" / "Escriba un valor correcto en este campo";
  //   kind 4, not a locale number -> "El valor que introdujo no es válido para este
  //            campo." / "El campo o variable 'CAMPO' requiere un valor de tipo NUMERICO!";
  //   kinds 1, 2, 6, not a date in the regional order -> the same, "... de tipo FECHA!";
  //   any other kind: any text. Title "Mensaje de Validación".
  bool ValorDatoOk(const String& valor, const String& campo, int32_t tipoValor, bool mostrar);
  // ValidarCampo: ValorDatoOk's rules; then, when longitud > 0, at least longitud
  // characters (ValorLngtudOk's message); then, for kind 4 and minimo <= maximo, a number
  // within minimo..maximo (ValorEnRango's range message, title "Valor fuera del rango
  // permitido"). A minimo above maximo sets no range.
  bool ValidarCampo(const String& valor, const String& campo, int32_t tipoValor, int32_t longitud, double minimo,
                    double maximo, bool mostrar);
  // The prompt of the last value ValorDatoOk or ValidarCampo found wrong; "" after one
  // passed and on a new clFunc.
  String FunMsgeError() const;
  // (end of field validators)

  // --- Tax identifier (NIT) check digit -----------------------------------------------
  // The check digit 0-9 of an identifier given without it, -1 when none can be computed.
  int16_t DigitoNit(const String& nit);
  // True when dv is the computed digit or none can be computed; otherwise false, unless
  // mostrar is true and the user answers Yes to accept the typed digit.
  bool DvNitCorrecto(const String& nit, int16_t dv, bool mostrar);
  // The two-letter code of a one-letter identity document type ("N" -> "NI", ...).
  String TipoIdEquiv(const String& tipo);
  // (end of tax identifier)

  // --- Dates and periods ------------------------------------------------------------
  // The date context: working year and month, range, previous month, period, SQL
  // selectors and the payroll scratch fields.
  int16_t FecAnno() const;
  void FecAnno(int16_t valor);
  int16_t FecMes() const;
  void FecMes(int16_t valor);
  Date FecInicial() const;
  void FecInicial(Date valor);
  Date FecFinal() const;
  void FecFinal(Date valor);
  int16_t FecMesAnterior() const;
  int16_t FecMesAntConta() const;
  int16_t FecAnnoAnterior() const;
  bool FecRangoOk() const;
  int32_t FecFmtFecha() const;
  void FecFmtFecha(int32_t valor);
  int32_t FecFmtSql() const;
  void FecFmtSql(int32_t valor);
  int32_t FecMotorDb() const;
  void FecMotorDb(int32_t valor);
  String FecQryString() const;
  void FecQryString(const String& valor);
  int32_t PerTipo() const;
  void PerTipo(int32_t valor);
  int32_t PerNumero() const;
  void PerNumero(int32_t valor);
  String PerNombre() const;
  void PerNombre(const String& valor);
  int16_t PerMesInicial() const;
  void PerMesInicial(int16_t valor);
  int16_t PerMesFinal() const;
  void PerMesFinal(int16_t valor);
  int16_t PerAnnoFinal() const;
  void PerAnnoFinal(int16_t valor);
  int32_t LabTotalMeses() const;
  void LabTotalMeses(int32_t valor);
  int32_t LabRsduoIni() const;
  void LabRsduoIni(int32_t valor);
  int32_t LabRsduoFin() const;
  void LabRsduoFin(int32_t valor);
  Date LabFecIni() const;
  void LabFecIni(Date valor);
  Date LabFecFin() const;
  void LabFecFin(Date valor);
  Date LabRangoIni() const;
  Date LabRangoFin() const;
  void FecSetFormato();

  // Date arithmetic.
  Date FecSumaDias(Date fecha, int16_t dias);
  Date FecSumaMeses(Date fecha, int32_t meses);
  Date FecSumaPeriodo(Date fecha, int16_t dias);
  Date FecCalcFinal(Date fecha, int32_t meses);
  Date FecCalculaFecHora(Date fecha, int16_t cantidad, bool enHoras);
  int32_t FecDiffDias(Date fecha1, Date fecha2, bool incluirDia);
  int32_t FecDiffAnnos(Date fecha1, Date fecha2);
  int32_t FecCalculaDifHoras(Date fecha1, Date fecha2, bool enDias);
  double FecCalculaDifHorasFracc(Date fecha1, Date fecha2);
  String FecCalcVence(Date fecha, const String& plazo, Date fechaDefecto, bool diasCalendario);
  Date FecPrimerDia(Date fecha, int16_t mes, int16_t anno);
  Date FecUltimoDia(Date fecha, int16_t mes, int16_t anno);
  int32_t GetMesAnterior(Date fecha);
  int32_t GetAnnoAnterior(Date fecha);
  Date FechaSemana(int16_t anno, int16_t mes, int16_t semana);
  Date FecSemanaFc(Date fecha, int32_t semanaActual, int32_t semanaDestino);
  bool FechaAnnoInicial(Date fecha, int16_t anno, const String& campo, bool mostrar);
  bool FecAnnoActual(int32_t anno, int32_t annoActual, bool mostrar);
  Date FecHorasMinutos(Date fecha, const String& hora);
  double TimeToDouble(const String& hora, const String& separador);
  String GetStringTiempo(int32_t dias);
  void FecPausa(double segundos);

  // Accounting periods and their names.
  String FecMesName(int32_t mes, bool abreviado);
  int32_t FecIdPeriodo(int16_t mes, int32_t tipo);
  String FecNombrePdo(int16_t numero, int32_t tipo, bool abreviado);
  String FecSperiodos(int16_t perInicial, int16_t perFinal, int16_t anno, int16_t annoFinal, int32_t tipo,
                      bool comparativo);
  String FecFmtMes(int16_t mes);
  String FecToText(const String& fecha, const String& formato);

  // Payroll periods: identifiers "yyyymm" + sub-period.
  int32_t GetNumPeriodos(const String& tipo);
  String GetNomPeriodo(Date fecha, const String& tipo);
  String GetNomNextPer(const String& periodo, const String& tipo);
  String GetNomPerAnterior(const String& periodo, const String& tipo);
  Date GetNomRango(const String& periodo, const String& tipo, int16_t extremo);
  bool PerFindeMes(const String& periodo, const String& tipo);
  bool PerCalcFinMes(bool calcular, const String& periodo, const String& tipo);

  // --- Date and period validation ---------------------------------------------------
  // Each check returns true for a valid value; a wrong one is told in a warning box
  // (flags 48) whose title and wording each check fixes, dates written "dd/mmm/yyyy". The
  // checks with mostrar show it only when mostrar is true. Date texts that are "??" (or
  // not dates) are not given; a period, month or year of -1 and a type of 0 leave the
  // stored field as it is.
  //
  // FechaOk: a required date (requerido) must be a date of a year up to 2050; a date
  // given must lie within minimo..maximo (each limit used when it is a date). Unexpected
  // failures: retry/skip report "FECHA OK" (flags 274); abandoning gives false.
  bool FechaOk(const String& fecha, const String& campo, const String& minimo, const String& maximo,
               bool requerido, bool mostrar);
  // The year of fecha is at most 2050.
  bool FecAnnoFechaOk(Date fecha);
  // An accounting document's date against the working date: the same year (mismoAnno),
  // or from 1 January two years back up to 31 December of the working year (31 January of
  // the next when the working date is in December). Failures: own box
  // "Fec Anno Contab Ok: ", false.
  bool FecAnnoContabOk(Date fecha, Date fechaTrabajo, bool mismoAnno);
  // Stores the date texts that are dates in FecInicial/FecFinal (date part), then checks
  // that the final date is not before the initial one. Failures: "Intervalo Fechas".
  bool FecIntervaloOk(const String& fechaInicial, const String& fechaFinal, const String& nombreInicial,
                      const String& nombreFinal, bool mostrar);
  // FecRangoOk = the working range is in order (and within one year when mismoAnno).
  void FecRangoFechaOk(bool mismoAnno);
  // The working range in order and within one month of one year.
  bool FecRangoMesOk();
  // Two years to compare must differ.
  bool FecRangoAnnoOk(int16_t anno1, int16_t anno2, bool mostrar);
  // A period (modo 1), a year text of 4 characters and non-zero value (modo 2), or both
  // (any other modo). Failures: "Valida Períodos".
  bool FecPeriodoOk(int16_t periodo, const String& anno, int32_t modo, bool mostrar);
  // Stores the periods, years and type, then: two periods to compare (comparar) must
  // differ; a range must be in order.
  bool FecPeriodosOk(int16_t perInicial, int16_t perFinal, int16_t anno, int16_t annoFinal, int32_t tipo,
                     bool comparar);
  // A range of periods chosen from lists, in order within one year (and different when
  // distintos); PerNombre keeps the period word after a failure. Failures: "Validar Rango
  // de Periodos".
  bool FecRangoPeriodoOk(int16_t perInicial, int16_t perFinal, int16_t annoInicial, int16_t annoFinal,
                         int32_t tipo, bool distintos, bool mostrar);
  // Whether the system's short-date format suits the library's day-first date texts:
  // day, month and year in that order with 2, 2 and 4 digits. When it does not, and
  // mostrar is true, the box "Fecha Incorrecta o no permitida" says how to change it.
  bool FecFormatoOk(bool mostrar);
  // A document's date against the application's current date, by modo: "D" the same
  // day, "M" the same month and year, "S" the same week ("ww", weeks from Sunday) of the
  // same year, "A" the same year, "R" within the working range FecInicial..FecFinal.
  // A wrong date is told (when mostrar is true) in the box "Validación de Fechas". Any
  // other modo is a failure reported as "Valida Fecha Doc" (flags 17): false.
  bool FecDocumentoOk(Date fecha, Date fechaActual, const String& modo, bool mostrar);
  // (end of date and period validation)

  // --- Payroll day counts and payment dates ------------------------------------------
  // Days on the commercial calendar of 30-day months (February included, the 31st not
  // paid). Date texts that are "??" or not dates are not given.
  //
  // The payable days of a payroll period for someone joining or leaving inside it.
  // Failures: "Get dias periodo" (flags 17), 0.
  int32_t GetDiasPeriodo(const String& periodo, const String& tipo, const String& fechaIngreso,
                         const String& fechaRetiro);
  // The days of the month's earlier sub-periods still owed from fecha. Failures: "get
  // dias rest", 0.
  int32_t GetDiasRestantes(const String& periodo, const String& tipo, const String& fecha, bool porSubperiodo);
  // The same days as the range LabFecIni..LabFecFin; 1 January 1950 in both means none
  // (also for a first sub-period, which has no earlier days). Failures: "get rango rest",
  // the fields as far as they were set.
  void GetRangoPerRestante(const String& periodo, const String& tipo, const String& fecha, bool porSubperiodo);
  // The next date of a periodic payment ("MENSUAL", "BIMENSUAL", "TRIMESTRAL",
  // "SEMESTRAL", "ANUAL"; any other text monthly), keeping the day of month except at
  // month ends. Failures give fechaUltimoPago silently.
  Date CalcFechaPago(Date fechaUltimoPago, const String& periodicidad);
  // Working days from fechaInicial to fechaFinal, both included, on the commercial
  // calendar: each month counts 30 days, a 31st is not worked, and the last day of
  // February counts as its 30th (a whole February is 30 days, a whole year 360). 0 when
  // the final date comes first. A text that is not a date is a failure reported as
  // "Calc dias laborales" (flags 17): 0.
  int32_t GetDiasLaborales(const String& fechaInicial, const String& fechaFinal);
  // (end of payroll day counts)

  // --- Date context setters and month names ------------------------------------------
  // Month names of the context (FecMesName, which leaves its result in PerNombre):
  // abbreviated and full, of FecMes, FecMesAnterior and FecMesAntConta. The Sigla forms
  // give "SAN" in January and (accounting) "DIC" after the closing period, without
  // touching PerNombre.
  String FecMesNombre() const;
  String FecMesAntName() const;
  String FecMesAntContaName() const;
  String FecFmtoMes() const;
  String FecFmtoMesAnt() const;
  String FecFmtoMesAntConta() const;
  String FecMesAntSigla() const;
  String FecMesAntContaSigla() const;
  // The working range (the date texts that are dates, date part), month and year: with
  // both mes and anno the whole month (13: 31 December alone), else month and year of
  // FecInicial; then the date order, the range check when validar, and the previous
  // months. Failures from the month on: "Set Fechas" (flags 17).
  void FecFechas(const String& fechaInicial, const String& fechaFinal, int16_t mes, int16_t anno, bool validar,
                 bool mismoAnno);
  // FecMesAnterior/FecAnnoAnterior of the given month, plain or by the accounting
  // calendar (contable). No handler: a month or year beyond 16 bits is failure 6.
  void FecSetMesAnterior(int32_t mes, int32_t anno, const String& fecha, bool contable);
  // PerMesInicial..PerMesFinal from a range of periods of type tipo; fijarFechas then sets
  // the working range to the first of those months. Failures: own box "Meses / Periodos: ".
  void FecMesesPeriodos(int16_t perInicial, int16_t perFinal, int16_t anno, int32_t tipo, bool fijarFechas);
  // The first date after a cut-off (fechaPropuesta when it is a date on or after it).
  // Failures: "Set fecha inicial", fechaCorte.
  Date SetFechaInicial(Date fechaCorte, const String& fechaPropuesta);
  // Blanks a masked-edit date control (any object with Mask and Text). Failures: "Limpia
  // Var Fecha".
  void ClearVarFecha(const std::shared_ptr<Object>& control);
  // (end of date context setters)
  // (end of dates and periods)

  // --- Query building ---------------------------------------------------------------
  String FunQuery() const;
  void FunQuery(const String& valor);
  String FunWhere() const;
  void FunWhere(const String& valor);
  String FunUpdate() const;
  String FunDelete() const;
  String FunInsert() const;
  String FunQryTable() const;
  String FunQryNumero() const;
  String FunQryTipo() const;

  // Statements. Engine codes: 1 Jet, 2 SQL Server. The Jet file of qryInsertInto and
  // qryDBJetExterna is quoted like a typed text; with a password, the password and file are
  // quoted as connection values, and a "]" in them (which Jet cannot escape) is failure 5.
  String qrySelect(const String& campos, const String& tabla, const String& criterio = u"",
                   const String& orden = u"", const String& grupo = u"", const String& criterioGrupo = u"");
  String qryInsertar(const String& tabla, const String& campos, const String& valores, const String& origen,
                     const String& prefijo = u"");
  String qryActualizar(const String& tabla, const String& asignaciones, const String& criterio = u"");
  String qryEliminar(const String& tabla, const String& criterio = u"");
  Value qryInsertInto(const String& tablaDestino, const String& camposDestino, const String& baseDatos,
                      const String& propietario, const String& clave, const String& carpeta,
                      const String& tablaOrigen, const String& camposOrigen, const String& criterio,
                      const String& orden, const String& grupo, const String& criterioGrupo, int32_t motor);
  String qrySubCadena(const String& expresion, int16_t inicio, int16_t longitud, int32_t motor);
  String qryCampoIIF(const String& expresion, const String& prueba, const String& siVerdadero,
                     const String& siFalso, int32_t motor);
  String qryApostrofe(const String& texto);

  // Criteria. Value kinds as for Fmto; comparison codes 0 (ready condition) to 10 (NOT IN).
  // The two flags after the optional second value may be omitted too (then not set), as
  // every argument after an optional one can be.
  void QryAddWhere(const String& campo, const String& valor, int32_t tipoValor, int32_t comparacion,
                   const String& conector, const String& valor2 = u"??", bool omitirVacio = false,
                   bool reiniciar = false);
  void QryJoinWhere(const String& condicion, const String& conector);
  String ConfigWhere(const String& condicion, const String& accion);
  String qryLIKE(const String& campo, const String& patron, bool comodinJet);
  String qryCritLike(const String& campo, const String& valor, bool comillas);
  String CrFmulaLike(const String& tabla, const String& campo, const String& valor, bool comillas);
  bool QryTieneComodin(const String& texto);
  String QrySetComodin(const String& texto);
  String qryCritRango(const String& campo, const String& desde, const String& hasta, const String& sinUso,
                      bool permitirComodin);
  String CrFormulaRango(const String& tabla, const String& campo, const String& desde, const String& hasta,
                        bool permitirComodin);

  // Engine date literals. Value kinds of Fmto: 4 number, 5 text, 1/2/6 date, other as is.
  // Typed texts put between apostrophes here and in the criteria builders come out with
  // every run of apostrophes even, so they cannot end their literal; a text escaped by
  // qryApostrofe first comes out unchanged.
  String Fmto(const String& texto, int32_t tipoValor);
  String FecFmtJet(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia);
  // The server companion of FecFmtJet: the same arguments, the date or " BETWEEN " range
  // written in the SQL Server style that FecFmtSql selects.
  String FecQryFormat(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia);
  String qryJetFechaFmt(Date fecha);
  String qryFormatFecha(const String& expresion, const String& parte, int32_t motor);
  String qryDateYMD(const String& campo, Date fecha);
  void qryAddDateYMD(const String& campo, const String& fecha, bool reiniciar);
  String CrSRangoFecha(Date primera, Date ultima, bool rango);
  String qryCalcFecha(const String& primera, const String& segunda, int32_t motor);
  String qryCalcHora(const String& primera, const String& segunda, int32_t motor);
  String qryMes(const String& mes);

  // Connection strings. A value holding ";" or a quote is quoted by the OLE DB rules.
  String CnnxString(const String& servidor, const String& baseDatos, const String& usuario,
                    const String& clave, const String& claveArchivo, int32_t motor, int32_t autenticacion,
                    const String& libreriaRed, const String& estiloLogin, bool encriptar);
  String qryDBJetExterna(int32_t motor, const String& baseDatos, const String& clave = u"");

  // The folder and file parts of the file helpers (ParteDeRuta); CnnxString sets them too.
  String FileRuta() const;
  void FileRuta(const String& valor);
  String FileNombre() const;
  void FileNombre(const String& valor);
  // (end of query building)

  // --- Interest and loans -------------------------------------------------------------
  // Rates are fractions (0.24 is 24 %); decimals -1 leaves a result unrounded, any other
  // count rounds halves to even. Periods per year: 12 monthly, 6, 4, 2, 1 yearly. Mode 1
  // is a rate paid in advance, any other in arrears. The five conversions let a zero
  // number of periods (11) or a power of a negative base (5) reach the caller;
  // TasaIntEfectiva, CalcIntereses and CuotaPrestamo fall back on their plain value.
  double TasaIntPeriodica(double tasa, int16_t periodos, int32_t decimales);
  double TasaIntNominal(double tasa, int16_t periodos, int32_t decimales);
  double TasaIntEfeAnual(double tasa, int16_t periodos, int16_t modo, bool nominal, int32_t decimales);
  double TasaIntPerAnticipada(double tasa, int16_t periodos, bool nominal, int32_t decimales);
  double TasaIntPerVencida(double tasa, int16_t periodos, bool nominal, int32_t decimales);
  double TasaIntEfectiva(const String& periodo, double base, double puntos, int16_t periodos, int16_t modo,
                         int32_t decimales);
  Currency CalcIntereses(Currency saldo, double tasa, bool anual, int16_t decimales);
  Currency CuotaPrestamo(double tasa, Currency monto, int32_t cuotas, Currency residuo, int32_t momento,
                         int32_t decimales);
  // (end of interest and loans)

  // --- Prices, taxes and withholding ----------------------------------------------------
  // Percentages in percent (16 is 16 %); a month counts 30 days; salary types "SB" and
  // "SM" are monthly. CalcBaseNeto, CalcValorOnBase, CalcBaseUnitario and ValorAntesIVA
  // report a failure and return the value reached; SetTarifaBase shows its own box.
  Currency CalculaPrecioUtilidad(double utilidad, Currency costo1, Currency costo2, const String& tipoCosto);
  Currency ValorPorciento(Currency valor, double porcentaje, int16_t decimales);
  Currency CalcValSobretasa(Currency valor, double cantidad, double tarifa, int16_t decimales);
  double CalPorceUtil(Currency costo, Currency precio, bool enPorcentaje);
  double CalUtilidadVentas(Currency costo, Currency precio, bool enPorcentaje);
  double PorcentUtilidad(Currency costo, Currency precio, bool enPorcentaje);
  Currency CalcVU(Currency valor, double cantidad);
  Currency CalcBaseNeto(Currency mensual, int32_t dias, const String& tipoSalario, int32_t decimales);
  Currency CalcValorOnBase(Currency base, double porcentaje, int32_t dias, int32_t decimales);
  Currency CalcBaseUnitario(Currency valor, int32_t dias, const String& tipoSalario);
  Currency ValorAntesIVA(Currency total, double impuesto, const String& tipoImpuesto, int16_t decimales);
  double SetTarifaBase(Currency base, Currency impuesto);
  Currency GetBaseRetencion(Currency valor, double exento, Currency tope, bool sinTope);
  // Asks the user when the base is missing (0 or less); true only for a base or a Yes.
  bool BaseRetencionOk(Currency base, const String& tipoRetencion, bool ofrecerContinuar);
  Currency GetBaseSalIngegral(Currency salario, double porcentaje);
  // (end of prices, taxes and withholding)

  // --- Transport, fuel and document rules -------------------------------------------------
  // Checks that fail show a warning box and return false; with ofrecerContinuar the box
  // asks instead and only Yes returns true.
  bool FletesOk(bool requerido, Currency flete, const String& destino, bool ofrecerContinuar);
  double PesoFlete(double pesoTotal, Currency cantidadTotal, Currency cantidadLinea);
  bool ValidaPesoTon(double peso, const String& unidad);
  bool PlacaVehOk(const String& placa);
  bool PlacaRemqOk(const String& placa, bool ofrecerContinuar);
  bool RequierePedido(const String& codigo, bool ofrecerContinuar);
  double GalonesSurtidor(double inicial, double final, double capacidad);
  double VolRectangulo(double largo, double ancho, double alto);
  double VolCilindro(double diametro, double alto);
  bool ValidaRegimen(const String& regimen, const String& tipoPersona);
  String GetTipoDocNoInvent();
  String GetTipoDocFco();
  String GetTipoDocDfo();
  String GetTipoDocFcr();
  String GetTipoDocDfc();
  int16_t NivelCuentaPuc(const String& cuenta);
  // Leaves the table of a document code and its number and type fields in FunQryTable,
  // FunQryNumero and FunQryTipo (see calc/documents.cpp for the table of codes); an
  // unknown code leaves "¿?" in the three and returns false.
  bool DocQuery(const String& tipoDoc);
  // Splits a person's given names for FunPrimerNombre and FunSegundoNombre (see
  // calc/person_names.hpp); a failure shows "Error en función SEPARA NOMBRES: " and
  // clears both.
  bool SeparaNombres(const String& nombres);
  String FunPrimerNombre() const;
  String FunSegundoNombre() const;
  // The authorization number of an operation on a document (see calc/authorization.hpp).
  // factor -1 draws a digit from 3 to 9 with GetNumRandom.
  int32_t GetNumAutoriza(Date fecha, const String& tipoDoc, const String& rol, const String& empresa,
                         const String& sucursal, const String& usuario, const String& documento,
                         int16_t factor = -1);
  // (end of transport, fuel and document rules)

  // --- Amounts as letters -------------------------------------------------------------
  // The whole digits of the amount, one capital letter each, left in FunQuery too. A
  // negative amount is reported ("Encryp Valor") and gives the amount's text.
  String EncryptarValor(Currency valor);
  // (end of amounts as letters)

  // --- Clipboard and grid helpers -----------------------------------------------------
  // From a key-down event (virtual key code, shift bits 1 Shift, 2 Ctrl, 4 Alt): F11 or
  // Ctrl+C puts the text on the clipboard; F12 or Ctrl+V returns the clipboard's text
  // (else "").
  void CopiarTexto(int16_t codigoTecla, int16_t shift, const String& texto);
  String PegarTexto(int16_t codigoTecla, int16_t shift);
  // The captions of grid.Columns joined by the character of code `separador`. Failures
  // reach the caller.
  String GetCaptionGrid(std::shared_ptr<Object> grid, int16_t separador);
  // total * porcentaje / 100, halves to even. Failures reach the caller.
  int32_t AnchoColumna(int32_t total, double porcentaje);
  // (end of clipboard and grid helpers)

  // --- File helpers -----------------------------------------------------------------
  // Paths are Windows paths ("C:\DATOS\clientes.mdb"); existence tests are directory
  // searches, so wildcards match any file, and an ordinary file is neither a folder nor
  // hidden nor a system file. Each member reports its own failures and returns its
  // default.
  //
  // Whether the file (or, with carpeta, the folder or file) exists; a miss is told in a
  // box when mostrar is true, after mensaje when it is not blank.
  bool ExisteArchivo(const String& nombre, const String& mensaje, bool carpeta, bool mostrar);
  // Splits ruta at its last "\" into FileRuta and FileNombre; parte "A" returns the file
  // name, any other the folder.
  String ParteDeRuta(const String& ruta, const String& parte);
  // The Windows folder with its final "\" ("" when it cannot be obtained).
  String DirSO();
  // Fills a host list (any object that answers Clear and AddItem by name) with the names
  // of the folder's ordinary files matching patron (all of them when it is blank).
  bool ListaDeArchivos(const std::shared_ptr<Object>& lista, const String& carpeta, const String& patron = u"");
  // The name of the most recently changed ordinary file matching patron; "" when none.
  String ArchivoMasReciente(const String& carpeta, const String& patron = u"");
  // Whether a photo file may be used: none at all, or a .JPG, .BMP, .ICO or .GIF found
  // in carpeta (or in carpetaAlterna); a refusal is told.
  bool ArchivoFotoOk(const String& carpeta, const String& archivo, const String& carpetaAlterna);
  // The system copy service: a nonzero fallaSiExiste keeps an existing destination. A
  // copy that does not happen is a false result, without a report.
  bool APIcopiar(const String& origen, const String& destino, int32_t fallaSiExiste);
  // The system copy (as APIcopiar) or the runtime's copy, which replaces the destination.
  bool CopiarFichero(const String& origen, const String& destino, bool usarSistema, int32_t fallaSiExiste);
  // Copies a database file, asking before replacing an existing destination unless
  // reemplazarSinPreguntar.
  bool CopiarDataBase(const String& origen, const String& destino, bool reemplazarSinPreguntar, bool usarSistema);
  // Starts the file as a program (a batch file through the batch interpreter) without
  // waiting, after checking that it exists (a miss is told). True when it was started.
  bool EjecutarShell(const String& archivo);
  // (end of file helpers)

  // --- Archive backups --------------------------------------------------------------
  // The ARJ archiver (arj32.exe or arj.exe in carpetaArj) driven through the batch file
  // carpetaArj + "BkArj.Bat", written for one backup or restore and started without
  // waiting: true when it was written and started. A missing archiver is told in a
  // warning. Names that would add commands to the batch file (holding & | < > ^ % or a
  // line break) are refused with a report and nothing is written. FileNombre is left
  // with the archiver's name ("Arj32", "Arj" or "").
  //
  // archivos (one or more file names, wildcards allowed) into the archive nombreArchivo
  // (default "Bk" + ddmmyy + ".arj") in carpetaDestino (default carpetaArj, made when
  // missing), in 1440 KB volumes unless unVolumen.
  bool BakUpArj(const String& carpetaArj, const String& archivos, const String& carpetaDestino,
                const String& nombreArchivo, bool unVolumen);
  // The same for every selected item of a host list (ListCount, Selected, List read by
  // name), each as prefijo + the item's text.
  bool BakUpArjLista(const std::shared_ptr<Object>& lista, const String& carpetaArj, const String& carpetaDestino,
                     const String& nombreArchivo, const String& prefijo, bool unVolumen);
  // Extracts an archive into destino.
  bool RestoreBakupArj(const String& carpetaArj, const String& archivo, const String& destino);
  // Copies the folder's databases (*.mdb but the engine's DBTMP*/DBTML* files) to
  // carpetaDestino (default the Windows folder's "Tarvik\") as name + ".Bak". False,
  // silently, when the source folder is not there.
  bool BakUpMdb(const String& carpetaOrigen, const String& carpetaDestino);
  // (end of archive backups)

 private:
  // The working fields are kept in slices, one per subsystem (the date context, the query
  // texts, the split amount, ...); a subsystem's members reach theirs as
  // slice<detail::DateContext>(), defined with the store in the library's sources. The
  // fields live behind the pointer, so a const member reads them through the same accessor.
  template <class Slice>
  Slice& slice() const;

  std::unique_ptr<detail::clFuncState> state_;
};

}  // namespace brelmix
