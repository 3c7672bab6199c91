// The query-building members of clFunc, reached by name: statements, criteria, engine
// date literals and connection strings.
#include "sql/sql_registration.hpp"
#include "brelmix/clfunc/Sql.hpp"

#include "binding/members.hpp"

namespace brelmix {

using clfunc::Sql;

using automation::opt;

void registerSqlMembers(automation::Members<clFunc>& m) {
  // Query texts.
  m.property(u"FunWhere", &Sql::FunWhere, &Sql::FunWhere);
  m.readOnly(u"FunUpdate", &Sql::FunUpdate);
  m.readOnly(u"FunDelete", &Sql::FunDelete);
  m.readOnly(u"FunInsert", &Sql::FunInsert);
  m.readOnly(u"FunQryTable", &Sql::FunQryTable);
  m.readOnly(u"FunQryNumero", &Sql::FunQryNumero);
  m.readOnly(u"FunQryTipo", &Sql::FunQryTipo);

  // Statements.
  m.method(u"qrySelect", &Sql::qrySelect, u"campos", u"tabla", opt(u"criterio", u""), opt(u"orden", u""),
           opt(u"grupo", u""), opt(u"criterioGrupo", u""));
  m.method(u"qryInsertar", &Sql::qryInsertar, u"tabla", u"campos", u"valores", u"origen", opt(u"prefijo", u""));
  m.method(u"qryActualizar", &Sql::qryActualizar, u"tabla", u"asignaciones", opt(u"criterio", u""));
  m.method(u"qryEliminar", &Sql::qryEliminar, u"tabla", opt(u"criterio", u""));
  m.method(u"qryInsertInto", &Sql::qryInsertInto, u"tablaDestino", u"camposDestino", u"baseDatos", u"propietario",
           u"clave", u"carpeta", u"tablaOrigen", u"camposOrigen", u"criterio", u"orden", u"grupo", u"criterioGrupo",
           u"motor");
  m.method(u"qrySubCadena", &Sql::qrySubCadena, u"expresion", u"inicio", u"longitud", u"motor");
  m.method(u"qryCampoIIF", &Sql::qryCampoIIF, u"expresion", u"prueba", u"siVerdadero", u"siFalso", u"motor");
  m.method(u"qryApostrofe", &Sql::qryApostrofe, u"texto");

  // Criteria.
  m.method(u"QryAddWhere", &Sql::QryAddWhere, u"campo", u"valor", u"tipoValor", u"comparacion", u"conector",
           opt(u"valor2", u"??"), opt(u"omitirVacio", false), opt(u"reiniciar", false));
  m.method(u"QryJoinWhere", &Sql::QryJoinWhere, u"condicion", u"conector");
  m.method(u"ConfigWhere", &Sql::ConfigWhere, u"condicion", u"accion");
  m.method(u"qryLIKE", &Sql::qryLIKE, u"campo", u"patron", u"comodinJet");
  m.method(u"qryCritLike", &Sql::qryCritLike, u"campo", u"valor", u"comillas");
  m.method(u"CrFmulaLike", &Sql::CrFmulaLike, u"tabla", u"campo", u"valor", u"comillas");
  m.method(u"QryTieneComodin", &Sql::QryTieneComodin, u"texto");
  m.method(u"QrySetComodin", &Sql::QrySetComodin, u"texto");
  m.method(u"qryCritRango", &Sql::qryCritRango, u"campo", u"desde", u"hasta", u"sinUso", u"permitirComodin");
  m.method(u"CrFormulaRango", &Sql::CrFormulaRango, u"tabla", u"campo", u"desde", u"hasta", u"permitirComodin");

  // Engine date literals.
  m.method(u"Fmto", &Sql::Fmto, u"texto", u"tipoValor");
  m.method(u"FecFmtJet", &Sql::FecFmtJet, u"fechaInicial", u"fechaFinal", u"rango", u"finDelDia");
  m.method(u"FecQryFormat", &Sql::FecQryFormat, u"fechaInicial", u"fechaFinal", u"rango", u"finDelDia");
  m.method(u"qryJetFechaFmt", &Sql::qryJetFechaFmt, u"fecha");
  m.method(u"qryFormatFecha", &Sql::qryFormatFecha, u"expresion", u"parte", u"motor");
  m.method(u"qryDateYMD", &Sql::qryDateYMD, u"campo", u"fecha");
  m.method(u"qryAddDateYMD", &Sql::qryAddDateYMD, u"campo", u"fecha", u"reiniciar");
  m.method(u"CrSRangoFecha", &Sql::CrSRangoFecha, u"primera", u"ultima", u"rango");
  m.method(u"qryCalcFecha", &Sql::qryCalcFecha, u"primera", u"segunda", u"motor");
  m.method(u"qryCalcHora", &Sql::qryCalcHora, u"primera", u"segunda", u"motor");
  m.method(u"qryMes", &Sql::qryMes, u"mes");

  // Connection strings.
  m.method(u"CnnxString", &Sql::CnnxString, u"servidor", u"baseDatos", u"usuario", u"clave", u"claveArchivo", u"motor",
           u"autenticacion", u"libreriaRed", u"estiloLogin", u"encriptar");
  m.method(u"qryDBJetExterna", &Sql::qryDBJetExterna, u"motor", u"baseDatos", opt(u"clave", u""));

  // The file helpers' folder and file parts.
  m.document(queryDocs());
}

}  // namespace brelmix
