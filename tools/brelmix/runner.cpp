#include "runner.hpp"

#include <exception>
#include <new>
#include <optional>

#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"
#include "parser.hpp"

namespace brelmix::cli {

namespace {

std::string where(const Source& s, int line) {
  if (s.origin.empty()) {
    std::string w = "statement " + std::to_string(s.index);
    return line > 1 ? w + ":" + std::to_string(line) : w;
  }
  return s.origin + ":" + std::to_string(line);
}

// "syntax error: expected ')'", or "Variable no definida: totl" as it stands.
std::string describe(const SyntaxError& e) {
  if (dynamic_cast<const UndefinedVariable*>(&e)) return e.what();
  return std::string("syntax error: ") + e.what();
}

}  // namespace

std::string describeCurrentFailure() {
  try {
    throw;
  } catch (const Error& e) {
    std::string line = "error " + std::to_string(e.number()) + ": " + toUtf8(e.description());
    if (!e.detail().empty()) line += " (" + toUtf8(e.detail()) + ")";
    return line;
  } catch (const std::bad_alloc&) {
    // Running out of memory is the runtime's failure 7 wherever it happens.
    return "error " + std::to_string(errOutOfMemory) + ": " + toUtf8(classicDescription(errOutOfMemory));
  } catch (const std::exception& e) {
    return std::string("internal failure: ") + e.what();
  }
}

int runSources(Session& session, const std::vector<Source>& sources, std::ostream& err) {
  // Every source is read and checked before any runs; the statements are then read again
  // one at a time as they run, so a long script is never held whole. A syntax error
  // anywhere in a source comes before a name Option Explicit refuses in it.
  for (const Source& s : sources) {
    try {
      const String text = lang::ScriptText(s.text);
      StatementReader reader(text);
      const Session::CheckMark mark = session.checkMark();
      std::exception_ptr refused;
      while (std::optional<Statement> st = reader.next()) {
        if (refused) continue;
        try {
          session.check(*st);
        } catch (const UndefinedVariable&) {
          refused = std::current_exception();
          session.rollBack(mark);
        }
      }
      if (refused) std::rethrow_exception(refused);
    } catch (const SyntaxError& e) {
      err << "brelmix: " << where(s, e.at().line) << ":" << e.at().column << ": " << describe(e) << "\n";
      return 2;
    } catch (const std::bad_alloc&) {
      err << "brelmix: " << where(s, 1) << ": " << describeCurrentFailure() << "\n";
      return 1;
    }
  }
  for (const Source& s : sources) {
    try {
      const String text = lang::ScriptText(s.text);
      StatementReader reader(text);
      while (std::optional<Statement> st = reader.next()) session.execute(*st);
    } catch (...) {
      err << "brelmix: " << where(s, session.position().line) << ": " << describeCurrentFailure() << "\n";
      return 1;
    }
  }
  return 0;
}

int runInteractive(Session& session, std::istream& in, std::ostream& err) {
  std::string text, line;
  while (true) {
    err << (text.empty() ? "brelmix> " : "...> ") << std::flush;
    const bool more = static_cast<bool>(std::getline(in, line));
    if (!more && text.empty()) break;
    if (more) {
      text += line + "\n";
      // A line ending in " _" continues on the next one, and so does an open block.
      size_t last = line.find_last_not_of(" \t\r");
      if (last != std::string::npos && line[last] == '_' && (last == 0 || line[last - 1] == ' ')) continue;
      if (!isComplete(lang::ScriptText(text))) continue;
    }
    std::vector<Statement> statements;
    try {
      statements = parse(lang::ScriptText(text));
      session.check(statements);
    } catch (const SyntaxError& e) {
      err << "brelmix: " << e.at().line << ":" << e.at().column << ": " << describe(e) << "\n";
      text.clear();
      if (!more) break;
      continue;
    } catch (const std::bad_alloc&) {
      err << "brelmix: " << describeCurrentFailure() << "\n";
      text.clear();
      if (!more) break;
      continue;
    }
    text.clear();
    for (const Statement& st : statements) {
      try {
        session.execute(st);
      } catch (...) {
        err << "brelmix: " << describeCurrentFailure() << "\n";
        break;
      }
    }
    if (!more) break;
  }
  err << "\n";
  return 0;
}

}  // namespace brelmix::cli
