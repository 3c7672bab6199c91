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
#include <string_view>
#include <vector>

#include "binding/class_info.hpp"
#include "brelmix/MemberDoc.hpp"

namespace brelmix::automation {

// Adds the documentation a text gives to the members of a class. A member the class does
// not have, a member documented twice, a parameter it does not have or a line out of place
// is a mistake in the text (std::logic_error naming the line).
void addMemberDocs(ClassInfo& info, std::string_view text);

// The shared code tables a text defines: "## Name", a title line, then "= code: meaning".
std::vector<CodeTable> readCodeTables(std::string_view text);

}  // namespace brelmix::automation
