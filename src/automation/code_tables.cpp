// The codes several members take (binding/member_doc.hpp, readCodeTables), made from the
// tables of the code families beside their rules: here only each table's name and title.
#include "automation/code_tables.hpp"

#include <string>

#include "binding/boolean_codes.hpp"
#include "charts/chart_types.hpp"
#include "dates/period_codes.hpp"
#include "frame/box_flags.hpp"
#include "sql/codes.hpp"

namespace brelmix::automation {

namespace {

// "## name", the title, then "= code: meaning" for each enumerator and for the codes none
// names.
template <class Names>
void addTable(std::string& out, std::string_view name, std::string_view title, const Names& names) {
  // Each table starts on a new line with its heading and title. For a names list holding code 2
  // meaning "x" and an empty other, the output is "\n## name\ntitle\n= 2: x\n".
  out.append("\n## ").append(name).append("\n").append(title).append("\n");
  // Codes are written through rt::CodeText, in the order the names list iterates.
  for (const auto& n : names) out.append("= ").append(rt::CodeText(n.code)).append(": ").append(n.meaning).append("\n");
  // An empty other adds no line, so the table ends at its last enumerator.
  if (!names.other.empty()) out.append("= other: ").append(names.other).append("\n");
}

// The tables appear in the order of these calls. Each title is written as given, so its backticks
// and quotes reach the documentation unchanged.
std::string tablesText() {
  std::string out;
  addTable(out, "Motor",
           "Database engine codes (`FecMotorDb`, the host setting `MotorBaseDatos`, the engine arguments of the SQL "
           "members).",
           sql::kEngineNames);
  addTable(out, "EstiloFechaSql",
           "Server date-literal styles (`FecFmtSql`, the host setting `FormatoFechaSql`), used when the engine is 2.",
           sql::kServerDateStyleNames);
  addTable(out, "TipoValor",
           "Value kinds of the SQL literal builder `Fmto` and of the members that use it (`QryAddWhere`, "
           "`ValorDatoOk`, `ValidarCampo`).",
           sql::kValueTypeNames);
  addTable(out, "Periodo", "Period type codes (`PerTipo` and the period arguments of the date members).",
           dates::kPeriodTypeNames);
  addTable(out, "Botones", "Message-box flags: add one value of each group (buttons + icon + default button).",
           detail::kBoxFlagNames);
  addTable(out, "Respuesta", "The button a message box was answered with.", detail::kBoxAnswerNames);
  addTable(out, "TipoGrafico",
           "Chart types of `GraTipoGrafico` (a text: a code as digits, a kind's name with an optional \" 2D\" or "
           "\" 3D\", or its initial; any case, accents ignored). A blank text keeps the chart's kind; any other text "
           "is failure 5 when the chart is drawn.",
           charts::kChartTypeNames);
  addTable(out, "Booleano", "How a Boolean argument is read: only the classic true counts.", kBooleanCodeNames);
  addTable(out, "Avisos",
           "The boxes of the failure regimes and validation messages (\"flags n\" in the reference; the flags of "
           "table Botones added up).",
           detail::kBoxNames);
  return out;
}

}  // namespace

// The text is built once, on the first call, as a function-local static whose initialization C++
// makes thread-safe. The returned view points into that string and stays valid for the rest of the
// program.
std::string_view sharedCodeTablesText() {
  static const std::string text = tablesText();
  return text;
}

}  // namespace brelmix::automation
