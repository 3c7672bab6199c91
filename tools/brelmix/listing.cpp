#include "listing.hpp"

#include "brelmix/Automation.hpp"
#include "names.hpp"

namespace brelmix::cli {

namespace {

void printClass(std::ostream& out, const automation::ClassDescription& c) {
  out << toUtf8(c.name) << " (" << toUtf8(c.progId) << ")\n";
  for (const auto& m : c.members)
    for (const auto& f : m.forms) out << "  " << toUtf8(f.signature) << "\n";
}

}  // namespace

void listClasses(std::ostream& out) {
  for (const auto& c : automation::registeredClasses())
    if (c.creatable) out << toUtf8(c.progId) << "\n";
}

void listMembers(std::ostream& out) {
  bool first = true;
  for (const auto& c : automation::registeredClasses()) {
    if (!first) out << "\n";
    first = false;
    printClass(out, c);
  }
}

bool listMembers(std::ostream& out, const std::string& className) {
  String wanted = fromUtf8(className);
  for (const auto& c : automation::registeredClasses())
    if (sameName(c.name, wanted) || sameName(c.progId, wanted)) {
      printClass(out, c);
      return true;
    }
  return false;
}

}  // namespace brelmix::cli
