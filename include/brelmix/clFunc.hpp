#pragma once
// clFunc: the general functions. One object holds the date context, the query texts, the
// split amount and the other working fields its members share; the members are
// implemented by subsystem under src/. What each member does, its codes and its failure
// regime are in docs/reference/clFunc.md (also `brelmix --help clFunc.Member`).
//
// Example:
//
//   brelmix::platform::setRegional(brelmix::RegionalSettings::commaLocale());
//   brelmix::clToolIni ini;   // a clFunc needs the thread's host settings
//   brelmix::clFunc f;        // engine and SQL date style from them
//   f.DigitoNit(u"800123456");                      // 5
//   f.NumeroSeparaDec(u"1234,50");                  // f.FunValor() u"1234", f.FunDecimales() u"50"
//   f.RMiles(brelmix::Currency(1500), true);        // Currency 2000
//   f.QryAddWhere(u"Nombre", u"ANA*", 5, 7, u"AND");
//   f.qrySelect(u"*", u"Ventas", f.FunWhere());     // u"SELECT * FROM Ventas WHERE Nombre LIKE 'ANA%'"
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

  // --- Value coercion ----------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/coercion_docs.cpp.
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

  // --- Number formats and decimal separators -----------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/number_formats_docs.cpp.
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

  // --- Rounding rules ----------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/rounding_docs.cpp.
  Currency RMiles(Currency valor, bool mitadArriba);
  Currency RMilesSML(Currency valor);
  Currency RCientos(Currency valor, bool mitadArriba);
  Currency RCientosSML(Currency valor);
  Currency RCincuenta(Currency valor);
  Value RoundValues(const Value& valor, int32_t nDec);

  // --- Text helpers ------------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/text_helpers_docs.cpp.
  String LlenarIzquierda(const String& s, int16_t n, const String& c);
  String LlenarDerecha(const String& s, int16_t n, const String& c);
  String LlenarEspacios(const String& s, int16_t n);
  String CerosIzquierda(const String& s, int16_t n, bool salvoCero);
  String RecortarSTR(const String& s, int16_t n);
  String NumeroFmtPlano(const String& entero = u"", const String& decimales = u"", int16_t nEnteros = 0,
                        int16_t nDecimales = 0);
  String NumeroLongPlano(const String& valor, int16_t nEnteros);
  String RecortarCharSalto(const String& s);
  String QuitarCaracter(const String& s, const String& c);
  String StrSinComillas(const String& s);
  bool ValidaCodigoCero(const String& codigo, bool mostrar);
  bool ValorEsCero(const String& valor);
  String BarraInvert(const String& ruta);
  int32_t GetNumRandom(int32_t superior, int32_t inferior);

  // --- Field validators --------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/validation/validation_docs.cpp.
  bool ValorEnRango(const String& valor, const String& campo, double minimo, double maximo, bool mostrar);
  bool ValorLngtudOk(const String& valor, const String& campo, int32_t longitud);
  bool ValueLongOk(const String& valor, const String& campo);
  bool ValorDiferenteCero(const String& valor, const String& campo);
  String NumberValueOk(const String& valor);
  bool RangoNumeroOk(double desde, double hasta, const String& nombreDesde, const String& nombreHasta, bool mostrar);
  bool ItemSelecionado(const int16_t& indice, const String& lista, bool mostrar);
  bool DebeValidarse(const String& valor, const String& valorOmitido);
  int16_t ValidarEmail(const String& correo);
  bool ValorDatoOk(const String& valor, const String& campo, int32_t tipoValor, bool mostrar);
  bool ValidarCampo(const String& valor, const String& campo, int32_t tipoValor, int32_t longitud, double minimo,
                    double maximo, bool mostrar);
  String FunMsgeError() const;

  // --- Tax identifier (NIT) check digit ----------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/validation/validation_docs.cpp.
  int16_t DigitoNit(const String& nit);
  bool DvNitCorrecto(const String& nit, int16_t dv, bool mostrar);
  String TipoIdEquiv(const String& tipo);

  // --- Dates and periods -------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/dates/dates_docs.cpp.
  // The date context.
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

  // Payroll periods.
  int32_t GetNumPeriodos(const String& tipo);
  String GetNomPeriodo(Date fecha, const String& tipo);
  String GetNomNextPer(const String& periodo, const String& tipo);
  String GetNomPerAnterior(const String& periodo, const String& tipo);
  Date GetNomRango(const String& periodo, const String& tipo, int16_t extremo);
  bool PerFindeMes(const String& periodo, const String& tipo);
  bool PerCalcFinMes(bool calcular, const String& periodo, const String& tipo);

  // --- Date and period validation ----------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/dates/dates_docs.cpp.
  bool FechaOk(const String& fecha, const String& campo, const String& minimo, const String& maximo, bool requerido,
               bool mostrar);
  bool FecAnnoFechaOk(Date fecha);
  bool FecAnnoContabOk(Date fecha, Date fechaTrabajo, bool mismoAnno);
  bool FecIntervaloOk(const String& fechaInicial, const String& fechaFinal, const String& nombreInicial,
                      const String& nombreFinal, bool mostrar);
  void FecRangoFechaOk(bool mismoAnno);
  bool FecRangoMesOk();
  bool FecRangoAnnoOk(int16_t anno1, int16_t anno2, bool mostrar);
  bool FecPeriodoOk(int16_t periodo, const String& anno, int32_t modo, bool mostrar);
  bool FecPeriodosOk(int16_t perInicial, int16_t perFinal, int16_t anno, int16_t annoFinal, int32_t tipo,
                     bool comparar);
  bool FecRangoPeriodoOk(int16_t perInicial, int16_t perFinal, int16_t annoInicial, int16_t annoFinal, int32_t tipo,
                         bool distintos, bool mostrar);
  bool FecFormatoOk(bool mostrar);
  bool FecDocumentoOk(Date fecha, Date fechaActual, const String& modo, bool mostrar);

  // --- Payroll day counts and payment dates ------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/dates/dates_docs.cpp.
  int32_t GetDiasPeriodo(const String& periodo, const String& tipo, const String& fechaIngreso,
                         const String& fechaRetiro);
  int32_t GetDiasRestantes(const String& periodo, const String& tipo, const String& fecha, bool porSubperiodo);
  void GetRangoPerRestante(const String& periodo, const String& tipo, const String& fecha, bool porSubperiodo);
  Date CalcFechaPago(Date fechaUltimoPago, const String& periodicidad);
  int32_t GetDiasLaborales(const String& fechaInicial, const String& fechaFinal);

  // --- Date context setters and month names ------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/dates/dates_docs.cpp.
  String FecMesNombre() const;
  String FecMesAntName() const;
  String FecMesAntContaName() const;
  String FecFmtoMes() const;
  String FecFmtoMesAnt() const;
  String FecFmtoMesAntConta() const;
  String FecMesAntSigla() const;
  String FecMesAntContaSigla() const;
  void FecFechas(const String& fechaInicial, const String& fechaFinal, int16_t mes, int16_t anno, bool validar,
                 bool mismoAnno);
  void FecSetMesAnterior(int32_t mes, int32_t anno, const String& fecha, bool contable);
  void FecMesesPeriodos(int16_t perInicial, int16_t perFinal, int16_t anno, int32_t tipo, bool fijarFechas);
  Date SetFechaInicial(Date fechaCorte, const String& fechaPropuesta);
  void ClearVarFecha(const std::shared_ptr<Object>& control);

  // --- Query building ----------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/sql/sql_docs.cpp.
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

  // Statements.
  String qrySelect(const String& campos, const String& tabla, const String& criterio = u"", const String& orden = u"",
                   const String& grupo = u"", const String& criterioGrupo = u"");
  String qryInsertar(const String& tabla, const String& campos, const String& valores, const String& origen,
                     const String& prefijo = u"");
  String qryActualizar(const String& tabla, const String& asignaciones, const String& criterio = u"");
  String qryEliminar(const String& tabla, const String& criterio = u"");
  Value qryInsertInto(const String& tablaDestino, const String& camposDestino, const String& baseDatos,
                      const String& propietario, const String& clave, const String& carpeta, const String& tablaOrigen,
                      const String& camposOrigen, const String& criterio, const String& orden, const String& grupo,
                      const String& criterioGrupo, int32_t motor);
  String qrySubCadena(const String& expresion, int16_t inicio, int16_t longitud, int32_t motor);
  String qryCampoIIF(const String& expresion, const String& prueba, const String& siVerdadero, const String& siFalso,
                     int32_t motor);
  String qryApostrofe(const String& texto);

  // Criteria.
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

  // Engine date literals.
  String Fmto(const String& texto, int32_t tipoValor);
  String FecFmtJet(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia);
  String FecQryFormat(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia);
  String qryJetFechaFmt(Date fecha);
  String qryFormatFecha(const String& expresion, const String& parte, int32_t motor);
  String qryDateYMD(const String& campo, Date fecha);
  void qryAddDateYMD(const String& campo, const String& fecha, bool reiniciar);
  String CrSRangoFecha(Date primera, Date ultima, bool rango);
  String qryCalcFecha(const String& primera, const String& segunda, int32_t motor);
  String qryCalcHora(const String& primera, const String& segunda, int32_t motor);
  String qryMes(const String& mes);

  // Connection strings.
  String CnnxString(const String& servidor, const String& baseDatos, const String& usuario, const String& clave,
                    const String& claveArchivo, int32_t motor, int32_t autenticacion, const String& libreriaRed,
                    const String& estiloLogin, bool encriptar);
  String qryDBJetExterna(int32_t motor, const String& baseDatos, const String& clave = u"");

  // The folder and file parts (documented from src/files/files_docs.cpp).
  String FileRuta() const;
  void FileRuta(const String& valor);
  String FileNombre() const;
  void FileNombre(const String& valor);

  // --- Interest and loans ------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/calc/calc_docs.cpp.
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

  // --- Prices, taxes and withholding -------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/calc/calc_docs.cpp.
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
  bool BaseRetencionOk(Currency base, const String& tipoRetencion, bool ofrecerContinuar);
  Currency GetBaseSalIngegral(Currency salario, double porcentaje);

  // --- Transport, fuel and document rules --------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/calc/calc_docs.cpp.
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
  bool DocQuery(const String& tipoDoc);
  bool SeparaNombres(const String& nombres);
  String FunPrimerNombre() const;
  String FunSegundoNombre() const;
  int32_t GetNumAutoriza(Date fecha, const String& tipoDoc, const String& rol, const String& empresa,
                         const String& sucursal, const String& usuario, const String& documento, int16_t factor = -1);

  // --- Amounts as letters ------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/scramble/scramble_docs.cpp.
  String EncryptarValor(Currency valor);

  // --- Clipboard and grid helpers ----------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/windows/windows_docs.cpp.
  void CopiarTexto(int16_t codigoTecla, int16_t shift, const String& texto);
  String PegarTexto(int16_t codigoTecla, int16_t shift);
  String GetCaptionGrid(std::shared_ptr<Object> grid, int16_t separador);
  int32_t AnchoColumna(int32_t total, double porcentaje);

  // --- File helpers ------------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/files/files_docs.cpp.
  bool ExisteArchivo(const String& nombre, const String& mensaje, bool carpeta, bool mostrar);
  String ParteDeRuta(const String& ruta, const String& parte);
  String DirSO();
  bool ListaDeArchivos(const std::shared_ptr<Object>& lista, const String& carpeta, const String& patron = u"");
  String ArchivoMasReciente(const String& carpeta, const String& patron = u"");
  bool ArchivoFotoOk(const String& carpeta, const String& archivo, const String& carpetaAlterna);
  bool APIcopiar(const String& origen, const String& destino, int32_t fallaSiExiste);
  bool CopiarFichero(const String& origen, const String& destino, bool usarSistema, int32_t fallaSiExiste);
  bool CopiarDataBase(const String& origen, const String& destino, bool reemplazarSinPreguntar, bool usarSistema);
  bool EjecutarShell(const String& archivo);

  // --- Archive backups ---------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/files/files_docs.cpp.
  bool BakUpArj(const String& carpetaArj, const String& archivos, const String& carpetaDestino,
                const String& nombreArchivo, bool unVolumen);
  bool BakUpArjLista(const std::shared_ptr<Object>& lista, const String& carpetaArj, const String& carpetaDestino,
                     const String& nombreArchivo, const String& prefijo, bool unVolumen);
  bool RestoreBakupArj(const String& carpetaArj, const String& archivo, const String& destino);
  bool BakUpMdb(const String& carpetaOrigen, const String& carpetaDestino);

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
