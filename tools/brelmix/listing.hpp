#pragma once
// Listings of the registered classes and of their members with signatures.
#include <ostream>
#include <string>

namespace brelmix::cli {

void listClasses(std::ostream& out);
void listMembers(std::ostream& out);
// false when no class has that name (or programmatic identifier), in any case.
bool listMembers(std::ostream& out, const std::string& className);
// The documentation of CLASS.MEMBER, or the members of CLASS; false when there is none.
bool printMemberHelp(std::ostream& out, const std::string& name);

}  // namespace brelmix::cli
