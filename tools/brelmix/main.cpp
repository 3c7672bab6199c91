// brelmix: the command-line host of the library. See `brelmix --help`.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#ifdef BRELMIX_WITH_SQLITE
#include "brelmix/sqlite/Recordsets.hpp"
#endif
#include "host.hpp"
#include "listing.hpp"
#include "options.hpp"
#include "runner.hpp"
#include "windows.hpp"

using namespace brelmix::cli;

namespace {

std::string readAll(std::istream& in) {
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a UTF-8 byte-order mark
  return text;
}

int usage(const std::string& message) {
  std::cerr << "brelmix: " << message << "\nTry 'brelmix --help'.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = parseOptions(argc, argv);
  } catch (const UsageError& e) {
    return usage(e.what());
  }

  switch (options.action) {
    case Options::Action::Help: std::cout << helpText(); return 0;
    case Options::Action::Version: std::cout << "brelmix " << BRELMIX_VERSION << "\n"; return 0;
    case Options::Action::Classes: listClasses(std::cout); return 0;
    case Options::Action::List: listMembers(std::cout); return 0;
    case Options::Action::Members:
      if (!listMembers(std::cout, options.membersOf)) return usage("no class named " + options.membersOf);
      return 0;
    case Options::Action::MemberHelp:
      if (!printMemberHelp(std::cout, options.helpOn)) return usage("no class or member named " + options.helpOn);
      return 0;
    case Options::Action::Run: break;
  }

  std::vector<Source> sources;
  bool interactive = false;
  if (options.file && *options.file != "-") {
    std::ifstream in(*options.file, std::ios::binary);
    if (!in) return usage("cannot read " + *options.file);
    sources.push_back({*options.file, 0, readAll(in)});
  } else if (!options.statements.empty()) {
    for (size_t i = 0; i < options.statements.size(); ++i)
      sources.push_back({"", static_cast<int>(i + 1), options.statements[i]});
  } else if (!options.file && isatty(STDIN_FILENO)) {
    interactive = true;
  } else {
    sources.push_back({"<stdin>", 0, readAll(std::cin)});
  }

  // The windows outlive the session, whose objects own the windows they opened.
  std::unique_ptr<HostWindows> windows;
  try {
    windows = startWindows(argc, argv, options, std::cerr);
    installSeams(options, windows ? windows->messageBox() : nullptr);
  } catch (const UsageError& e) {
    return usage(e.what());
  }
#ifdef BRELMIX_WITH_SQLITE
  brelmix::sqlite::install();  // Set rs = CreateObject("ADODB.Recordset"): rs.Open opens SQLite databases
#endif
  Session session(std::cout);
  if (windows) session.afterEachStatement([&windows] { windows->settle(); });
  try {
    startHost(session, options);
  } catch (...) {
    std::cerr << "brelmix: start-up: " << describeCurrentFailure() << "\n";
    return 1;
  }
  const int status = interactive ? runInteractive(session, std::cin, std::cerr) : runSources(session, sources, std::cerr);
  if (windows) windows->finish();
  return status;
}
