/*
 * Prints the registered classes from automation::registeredClasses in four forms. The creatable
 * identifiers are listed for --classes, and every class with its signatures for --list. One class
 * with member summaries is printed for --members, and CLASS.MEMBER documentation for --help, which
 * falls back to the class listing.
 */
#include "listing.hpp"

#include "brelmix/Automation.hpp"
#include "names.hpp"

namespace brelmix::cli {

namespace {

// With summaries, each member's one line of documentation under its signatures.
void printClass(std::ostream& out, const automation::ClassDescription& c, bool summaries = false) {
  out << toUtf8(c.name) << " (" << toUtf8(c.progId) << ")\n";
  for (const auto& m : c.members) {
    for (const auto& f : m.forms) out << "  " << toUtf8(f.signature) << "\n";
    // Summaries are looked up only when asked for; a member without documentation prints just its
    // signatures.
    const automation::MemberDoc* doc = summaries ? automation::memberDoc(c.progId, m.name) : nullptr;
    if (doc) out << "      " << toUtf8(doc->summary) << "\n";
  }
}

}  // namespace

void listClasses(std::ostream& out) {
  for (const auto& c : automation::registeredClasses())
    if (c.creatable) out << toUtf8(c.progId) << "\n";
}

void listMembers(std::ostream& out) {
  bool first = true;
  for (const auto& c : automation::registeredClasses()) {
    // The blank line separates classes and never precedes the first one.
    if (!first) out << "\n";
    first = false;
    printClass(out, c);
  }
}

bool listMembers(std::ostream& out, const std::string& className) {
  String wanted = fromUtf8(className);
  for (const auto& c : automation::registeredClasses())
    if (sameName(c.name, wanted) || sameName(c.progId, wanted)) {
      printClass(out, c, true);
      return true;
    }
  return false;
}

bool printMemberHelp(std::ostream& out, const std::string& name) {
  // CLASS.MEMBER, else a class by name or identifier ("ADODB.Recordset").
  const size_t point = name.rfind('.');
  const String text = point == std::string::npos
                          ? String()
                          : automation::memberHelp(fromUtf8(name.substr(0, point)), fromUtf8(name.substr(point + 1)));
  // With no dot, or when memberHelp yields nothing, the whole text is tried as a class name, so
  // "ADODB.Recordset" still lists that class.
  if (text.empty()) return listMembers(out, name);
  out << toUtf8(text);
  return true;
}

}  // namespace brelmix::cli
