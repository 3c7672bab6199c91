#pragma once
// Reading the documentation of members, written beside their registration as one text per
// subsystem (UTF-8):
//
//   ## FecFechas                     a member (each member once)
//   Sets the working year and month.  the summary: the first line
//   More about it, the odd cases.     details: further lines up to the first field
//   - anno: The year; -1 keeps it.    a parameter, by its registered name
//     = -1: not given                 a code of the parameter just named
//     = table Motor                   or a shared code table (code_tables.cpp)
//   returns: ...                      what it returns
//     = 0: closed                     a code it returns
//   writes: ...                       state, by-reference arguments, files
//   fails: ...                        its failure regime
//   example: clFunc.FecFechas 2024, 3 one short example
//
// A line that starts with two blanks (and no "=") continues the field above it; in an
// example it starts a new line. Before the first member, `fails*: ...` gives the failure
// regime of the members of the text that name none.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "binding/class_info.hpp"
#include "brelmix/MemberDoc.hpp"

namespace brelmix::automation {

// Adds the documentation a text gives to the members of a class. A member the class does
// not have, a member documented twice, a parameter it does not have or a line out of place
// is a mistake in the text (std::logic_error naming the line).
void addMemberDocs(ClassInfo& info, std::string_view text);

// What the reader cannot see line by line, for a class whose texts were all read: a member
// or a parameter without documentation (the value a property assignment takes is the
// property itself), a shared code table that `isCodeTable` does not know, and an example
// that `exampleMistake` cannot read (it gives "" for a good one). One line per mistake,
// "Class.Member: what", in the order of the members; none for a class without mistakes.
std::vector<std::string> documentationMistakes(const ClassInfo& info,
                                               const std::function<bool(const String& table)>& isCodeTable,
                                               const std::function<std::string(const String& example)>& exampleMistake);

// The shared code tables a text defines: "## Name", a title line, then "= code: meaning".
std::vector<CodeTable> readCodeTables(std::string_view text);

}  // namespace brelmix::automation
