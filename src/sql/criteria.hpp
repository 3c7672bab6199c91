#pragma once
// WHERE criteria: conditions grown call by call in a criteria text, single conditions from
// typed values, wildcards and ranges, and the same conditions in report-formula syntax
// (fields written {table.field}, ranges with TO, the wildcard "*"). Texts are inserted as
// passed unless a rule says otherwise; "blank" means empty after trimming.
#include <cstdint>
#include <functional>

#include "brelmix/String.hpp"
#include "sql/codes.hpp"

namespace brelmix::sql {

// How a typed value becomes a literal in a comparison (in clFunc: Fmto with the value's
// kind).
using Literal = std::function<String(const String& valor)>;

// The condition of a comparison code: 0 the value itself (a ready-made condition); 2 to 6
// campo + "<>", ">", ">=", "<", "<=" + literal; 7 a LIKE on the literal with "*" turned into
// "%"; 8 campo + " BETWEEN " + literal + " AND " + literal of valor2, or + valor as passed
// when valor2 is "??"; 9 and 10 campo + " IN (" / " NOT IN (" + valor + ")" (the caller
// quotes the list); 1 and any other code campo + "=" + literal.
String Comparison(const String& campo, const String& valor, Comparator comparacion, const String& valor2,
                  const Literal& literal);

struct WhereEntry {
  String campo{};
  String valor{};
  Comparator comparacion = Comparator::Equal;
  String conector{};
  String valor2 = u"??";
  bool omitirVacio = false;  // a blank value adds nothing
  bool reiniciar = false;    // the criteria text starts again
};

// Appends e's comparison to the criteria, after " " + conector + " " when the criteria are
// not blank. The restart runs first; then a value that is "??", or blank with omitirVacio,
// adds nothing. A failure of the literal leaves what was appended before it.
void AddWhere(String& criterios, const WhereEntry& e, const Literal& literal);

// Appends a ready-made condition. A condition that starts (trimmed, upper-cased) with
// "AND " or "OR " brings its own connector: it is appended after one blank, or, on blank
// criteria, becomes the criteria trimmed and without its first three characters. Any other
// is appended after " " + conector + " " (no connector on blank criteria).
void JoinWhere(String& criterios, const String& condicion, const String& conector);

// The condition trimmed, with its leading keyword edited by the action: "-WHERE" and
// "-AND" drop a leading "WHERE " or "AND ", "+WHERE" puts "WHERE " in front and "+AND"
// " AND " unless there already, "-WA" drops either (keywords compared upper-cased). Any
// other action only trims; a blank condition comes back as passed.
String LeadingKeyword(const String& condicion, const String& accion);

// campo + " LIKE " + patron, with every "%" turned into "*" for the Jet wildcards
// (comodinJet) or every "*" into "%" otherwise.
String Like(const String& campo, const String& patron, bool comodinJet);

// The value (quoted as a text literal with comillas) as a pattern when it holds "*", "%",
// "#" or "?" (campo + " LIKE " + value with "*" turned into "%"), else campo + "=" + value.
String LikeOrEqual(const String& campo, const String& valor, bool comillas);

// LikeOrEqual for the report formula's field {tabla.campo}, its wildcards turned into "*".
String FormulaLikeOrEqual(const String& tabla, const String& campo, const String& valor, bool comillas);

// Whether the text holds "*", "%" or "?".
bool HasWildcard(const String& texto);

// The text with every "*" turned into "%" when it holds a wildcard; unchanged otherwise.
String PercentWildcards(const String& texto);

// The range of two typed bounds, each quoted as a text literal: with both, campo +
// " BETWEEN " + desde + " AND " + hasta; with one, a LIKE when wildcards are allowed and it
// holds "*", else an equality; with neither, "".
String Range(const String& campo, const String& desde, const String& hasta, bool permitirComodin);

// Range for the report formula: {tabla.campo} + " IN " + desde + " TO " + hasta, a single
// bound as a pattern with the wildcard "*".
String FormulaRange(const String& tabla, const String& campo, const String& desde, const String& hasta,
                    bool permitirComodin);

}  // namespace brelmix::sql
