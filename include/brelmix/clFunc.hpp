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
  // slice<detail::DateContext>(). The fields live behind the pointer, so a const member
  // reads them through the same accessor.
  template <class Slice>
  Slice& slice() const;

  std::unique_ptr<detail::clFuncState> state_;
};

}  // namespace brelmix
