/*
 * Declares clFunc's query-building part, which builds statement texts, criteria kept as FunWhere,
 * engine-specific expressions and date literals, and connection strings. It owns a QueryTexts and
 * lends it to other parts through queryTexts(). It borrows a WorkingText, a DateContext and a
 * FileParts owned elsewhere. Only a derived composition can build it, and it cannot be copied.
 */
#pragma once
// clFunc's query building: statements, criteria (FunWhere), engine date literals
// from the date context, and connection strings.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>
#include <memory>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct QueryTexts;
struct WorkingText;
struct DateContext;
struct FileParts;
}  // namespace detail

namespace clfunc {

class BRELMIX_API Sql {
 public:
  // --- Query building ----------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/sql/sql_docs.cpp.
  String FunWhere() const;
  // FunWhere is the only text here with a public setter. FunUpdate through FunQryTipo can be read
  // but have no public setter.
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
  // Unlike the other statement builders, this returns a Value rather than a String, and it takes
  // the engine as an explicit motor argument.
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

 protected:
  // Each reference is kept as a raw pointer, so the WorkingText, DateContext and FileParts passed
  // in must outlive this part. DateContext and FileParts are the types that Dates and Files own
  // and expose through dateContext() and fileParts(); when the composition passes those, Dates and
  // Files must be built first.
  Sql(detail::WorkingText& text, detail::DateContext& context, detail::FileParts& fileParts);
  // Defined out of line because QueryTexts is incomplete in this header, and std::unique_ptr needs
  // the complete type where it is destroyed.
  ~Sql();
  Sql(const Sql&) = delete;
  Sql& operator=(const Sql&) = delete;

  // For the composition, which gives these fields to the parts that read or write them.
  detail::QueryTexts& queryTexts() const { return *queries_; }

 private:
  // Owned here and lent through queryTexts(). Calculations takes a QueryTexts of this same type by
  // reference.
  std::unique_ptr<detail::QueryTexts> queries_;
  detail::WorkingText* text_;
  // Borrowed. The header ties the engine date literals to this context.
  detail::DateContext* context_;
  // Borrowed. The connection strings set the FileRuta and FileNombre parts through it, and Files
  // reads them back.
  detail::FileParts* fileParts_;
};

}  // namespace clfunc

}  // namespace brelmix
