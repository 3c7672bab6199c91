// The query-building members of clFunc, reached by name: statements, criteria, engine
// date literals and connection strings.
#include "sql/sql_registration.hpp"

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

using automation::opt;

void registerQueryMembers(automation::Members<clFunc>& m) {
  // Query texts.
  m.property(u"FunWhere", &clFunc::FunWhere, &clFunc::FunWhere);
  m.readOnly(u"FunUpdate", &clFunc::FunUpdate);
  m.readOnly(u"FunDelete", &clFunc::FunDelete);
  m.readOnly(u"FunInsert", &clFunc::FunInsert);
  m.readOnly(u"FunQryTable", &clFunc::FunQryTable);
  m.readOnly(u"FunQryNumero", &clFunc::FunQryNumero);
  m.readOnly(u"FunQryTipo", &clFunc::FunQryTipo);

  // Statements.
  m.method(u"qrySelect", &clFunc::qrySelect, u"campos", u"tabla", opt(u"criterio", u""), opt(u"orden", u""),
           opt(u"grupo", u""), opt(u"criterioGrupo", u""));
  m.method(u"qryInsertar", &clFunc::qryInsertar, u"tabla", u"campos", u"valores", u"origen", opt(u"prefijo", u""));
  m.method(u"qryActualizar", &clFunc::qryActualizar, u"tabla", u"asignaciones", opt(u"criterio", u""));
  m.method(u"qryEliminar", &clFunc::qryEliminar, u"tabla", opt(u"criterio", u""));
  m.method(u"qryInsertInto", &clFunc::qryInsertInto, u"tablaDestino", u"camposDestino", u"baseDatos", u"propietario",
           u"clave", u"carpeta", u"tablaOrigen", u"camposOrigen", u"criterio", u"orden", u"grupo", u"criterioGrupo",
           u"motor");
  m.method(u"qrySubCadena", &clFunc::qrySubCadena, u"expresion", u"inicio", u"longitud", u"motor");
  m.method(u"qryCampoIIF", &clFunc::qryCampoIIF, u"expresion", u"prueba", u"siVerdadero", u"siFalso", u"motor");
  m.method(u"qryApostrofe", &clFunc::qryApostrofe, u"texto");

  // Criteria.
  m.method(u"QryAddWhere", &clFunc::QryAddWhere, u"campo", u"valor", u"tipoValor", u"comparacion", u"conector",
           opt(u"valor2", u"??"), opt(u"omitirVacio", false), opt(u"reiniciar", false));
  m.method(u"QryJoinWhere", &clFunc::QryJoinWhere, u"condicion", u"conector");
  m.method(u"ConfigWhere", &clFunc::ConfigWhere, u"condicion", u"accion");
  m.method(u"qryLIKE", &clFunc::qryLIKE, u"campo", u"patron", u"comodinJet");
  m.method(u"qryCritLike", &clFunc::qryCritLike, u"campo", u"valor", u"comillas");
  m.method(u"CrFmulaLike", &clFunc::CrFmulaLike, u"tabla", u"campo", u"valor", u"comillas");
  m.method(u"QryTieneComodin", &clFunc::QryTieneComodin, u"texto");
  m.method(u"QrySetComodin", &clFunc::QrySetComodin, u"texto");
  m.method(u"qryCritRango", &clFunc::qryCritRango, u"campo", u"desde", u"hasta", u"sinUso", u"permitirComodin");
  m.method(u"CrFormulaRango", &clFunc::CrFormulaRango, u"tabla", u"campo", u"desde", u"hasta", u"permitirComodin");

  // Engine date literals.
  m.method(u"Fmto", &clFunc::Fmto, u"texto", u"tipoValor");
  m.method(u"FecFmtJet", &clFunc::FecFmtJet, u"fechaInicial", u"fechaFinal", u"rango", u"finDelDia");
  m.method(u"FecQryFormat", &clFunc::FecQryFormat, u"fechaInicial", u"fechaFinal", u"rango", u"finDelDia");
  m.method(u"qryJetFechaFmt", &clFunc::qryJetFechaFmt, u"fecha");
  m.method(u"qryFormatFecha", &clFunc::qryFormatFecha, u"expresion", u"parte", u"motor");
  m.method(u"qryDateYMD", &clFunc::qryDateYMD, u"campo", u"fecha");
  m.method(u"qryAddDateYMD", &clFunc::qryAddDateYMD, u"campo", u"fecha", u"reiniciar");
  m.method(u"CrSRangoFecha", &clFunc::CrSRangoFecha, u"primera", u"ultima", u"rango");
  m.method(u"qryCalcFecha", &clFunc::qryCalcFecha, u"primera", u"segunda", u"motor");
  m.method(u"qryCalcHora", &clFunc::qryCalcHora, u"primera", u"segunda", u"motor");
  m.method(u"qryMes", &clFunc::qryMes, u"mes");

  // Connection strings.
  m.method(u"CnnxString", &clFunc::CnnxString, u"servidor", u"baseDatos", u"usuario", u"clave", u"claveArchivo",
           u"motor", u"autenticacion", u"libreriaRed", u"estiloLogin", u"encriptar");
  m.method(u"qryDBJetExterna", &clFunc::qryDBJetExterna, u"motor", u"baseDatos", opt(u"clave", u""));

  // The file helpers' folder and file parts.
  m.document(queryDocs());
}

}  // namespace brelmix
