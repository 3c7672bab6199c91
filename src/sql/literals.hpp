#pragma once
// The quoting rules for values typed by a user: text between apostrophes in a statement
// or a report formula, and values of OLE DB connection strings. Every builder that puts
// such a value in its text goes through these, so none can end its literal early.
#include "brelmix/String.hpp"

namespace brelmix::sql {

// The value with every run of apostrophes made even: a run of odd length gains one
// apostrophe ("O'Brien" -> "O''Brien"), a run of even length stays ("O''Brien" as
// qryApostrofe leaves it). Between apostrophes an even run always reads as that many
// halves of escaped apostrophes, so the value cannot close its literal; a value escaped
// beforehand comes out unchanged.
String EvenApostrophes(StringView valor);

// "'" + EvenApostrophes(valor) + "'".
String QuotedText(StringView valor);

// A value as it may stand after "Keyword=" in an OLE DB connection string. A value the
// providers would misread bare is quoted: one that holds ";", "'" or '"', begins with "="
// (after "Keyword=" the doubled "=" would read as an "=" inside the keyword), or begins or
// ends with a blank or a control character (which the providers drop). It is enclosed in
// double quotes, or in apostrophes when it holds a double quote but no apostrophe; when it
// holds both, it is enclosed in double quotes with each double quote inside doubled. Any
// other value (the empty one included) is returned as passed. So no value can add, remove
// or rename a property, and each reads back exactly as given.
String ConnectionValue(StringView valor);

// A value inside the bracketed connect part of a Jet IN clause (" IN '' [;PWD=...]"):
// quoted as ConnectionValue does. Jet has no escape for "]" inside the brackets, so a
// value holding "]" (which would end the bracket and let the rest reach the statement) is
// refused with failure 5.
String JetConnectValue(StringView valor);

}  // namespace brelmix::sql
