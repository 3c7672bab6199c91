// brelmix: the command-line host of the library. See `brelmix --help`.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <iostream>
#include <iterator>
#include <sstream>

#ifdef BRELMIX_WITH_SQLITE
#include "brelmix/sqlite/Recordsets.hpp"
#endif
#ifdef BRELMIX_WITH_ODBC
#include "brelmix/odbc/Recordsets.hpp"
#endif
#include "functions.hpp"
#include "host.hpp"
#include "listing.hpp"
#include "options.hpp"
#include "runner.hpp"
#include "windows.hpp"

using namespace brelmix::cli;

namespace {

// The bytes of a stream (the runner reads them as UTF-8 or Windows-1252).
std::string readAll(std::istream& in) {
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The bytes of a script file; nullopt with the system's reason in `reason` when it cannot
// be read (missing, a folder, no permission).
std::optional<std::string> readFile(const std::string& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    reason = std::strerror(EISDIR);
    ::close(fd);
    return std::nullopt;
  }
  if (S_ISREG(st.st_mode)) text.reserve(static_cast<size_t>(st.st_size));  // read into one block
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

int usage(const std::string& message) {
  std::cerr << "brelmix: " << message << "\nTry 'brelmix --help'.\n";
  return 2;
}

}  // namespace

namespace {

int run(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
  // Whatever escapes the run (memory running out while a script is read, say) is reported
  // as the library's failures are, never as an abort.
  try {
    return run(argc, argv);
  } catch (...) {
    std::cerr << "brelmix: " << describeCurrentFailure() << "\n";
    return 1;
  }
}

namespace {

int run(int argc, char** argv) {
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
    std::string reason;
    auto text = readFile(*options.file, reason);
    if (!text) return usage("cannot read " + *options.file + ": " + reason);
    sources.push_back({*options.file, 0, std::move(*text)});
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
    if (!windows) installDocumentWriter(argc, argv);
    installSeams(options, windows ? windows->messageBox() : nullptr);
  } catch (const UsageError& e) {
    return usage(e.what());
  }
#ifdef BRELMIX_WITH_SQLITE
  brelmix::sqlite::install();  // Set rs = CreateObject("ADODB.Recordset"): rs.Open opens SQLite databases
#endif
#ifdef BRELMIX_WITH_ODBC
  brelmix::odbc::install();  // ... and ODBC data sources; other texts still go to SQLite
#endif
  brelmix::cli::setCommandText(brelmix::fromUtf8(options.command));
  Session session(std::cout);
  if (windows) session.afterEachStatement([&windows] { windows->settle(); });
  try {
    startHost(session, options);
  } catch (...) {
    std::cerr << "brelmix: start-up: " << describeCurrentFailure() << "\n";
    return 1;
  }
  const int status =
      interactive ? runInteractive(session, std::cin, std::cerr) : runSources(session, sources, std::cerr);
  if (windows) windows->finish();
  return status;
}

}  // namespace
