// brelmix_describe: reads the documentation of every registered member, checks it, and
// writes the surfaces made from the member tables. The build runs it, so a mistake in any
// documentation text stops the build with the reader's message:
//
//   brelmix_describe [--reference DIR] [--idl FILE] [--man-template FILE --man FILE]
//
// --reference writes the pages of the member reference (docs/reference/ is their checked
// copy), --idl the type library's IDL, --man the host's man page from its template, with
// the list of functions taken from the evaluator's table.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation/idl.hpp"
#include "automation/registry.hpp"
#include "binding/member_doc.hpp"
#include "brelmix/Automation.hpp"
#include "functions.hpp"
#include "parser.hpp"

namespace {

namespace fs = std::filesystem;
using namespace brelmix;

// The line of the man page's template that the list of functions replaces.
constexpr std::string_view kFunctionsMarker = ".\\\" The functions are listed here when the page is built.";

// Why an example is not a program of the host's language ("" when it is one): read, not run.
std::string exampleMistake(const String& example) {
  try {
    cli::parse(example);
    return "";
  } catch (const cli::SyntaxError& e) {
    const int line = e.at().line;
    size_t start = 0;
    for (int i = 1; i < line && start != String::npos; ++i) {
      start = example.find(u'\n', start);
      if (start != String::npos) ++start;
    }
    const String text = start == String::npos ? String() : example.substr(start, example.find(u'\n', start) - start);
    return "line " + std::to_string(line) + ", column " + std::to_string(e.at().column) + ": " + e.what() + ": " +
           toUtf8(text);
  }
}

// The documentation of the library's classes as the checks find it, one line per mistake.
std::vector<std::string> mistakes(const automation::ClassTable& table) {
  std::vector<std::string> out;
  for (const auto& c : table.classes())
    for (std::string& m : automation::documentationMistakes(
             *c, [](const String& name) { return automation::codeTable(name) != nullptr; }, exampleMistake))
      out.push_back(std::move(m));
  return out;
}

void write(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The evaluator's functions as the man macros list them: "Format, ..., CreateObject and MsgBox."
std::string functionList() {
  const std::vector<String> names = cli::builtinNames();
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string name = toUtf8(names[i]);
    if (i + 1 == names.size())
      out += ".BR " + name + " .\n";
    else if (i + 2 == names.size())
      out += ".B " + name + "\nand\n";
    else
      out += ".BR " + name + " ,\n";
  }
  return out;
}

std::string manPage(const std::string& page) {
  const size_t at = page.find(std::string(kFunctionsMarker) + "\n");
  if (at == std::string::npos)
    throw std::runtime_error("the man page's template has no line \"" + std::string(kFunctionsMarker) + "\"");
  return page.substr(0, at) + functionList() + page.substr(at + kFunctionsMarker.size() + 1);
}

int run(int argc, char** argv) {
  fs::path reference, idl, manTemplate, man;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 == argc) throw std::runtime_error("option " + option + " needs a value");
    const fs::path value = argv[++i];
    if (option == "--reference")
      reference = value;
    else if (option == "--idl")
      idl = value;
    else if (option == "--man-template")
      manTemplate = value;
    else if (option == "--man")
      man = value;
    else
      throw std::runtime_error("unknown option " + option);
  }
  if (manTemplate.empty() != man.empty()) throw std::runtime_error("--man-template and --man go together");

  // Entering the classes reads every documentation text: a mistake there is the reader's
  // logic_error, naming the line.
  automation::ClassTable table;
  automation::registerLibraryClasses(table);
  const std::vector<std::string> found = mistakes(table);
  for (const std::string& m : found) std::cerr << "brelmix_describe: " << m << "\n";
  if (!found.empty()) return 1;

  if (!reference.empty()) {
    fs::remove_all(reference);
    for (const automation::ReferencePage& page : automation::referencePages()) write(reference / page.file, page.text);
  }
  if (!idl.empty()) write(idl, automation::typeLibraryIdl(table));
  if (!man.empty()) write(man, manPage(readFile(manTemplate)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "brelmix_describe: " << e.what() << "\n";
    return 1;
  }
}
