// The command-line host's statement reader: any text (UTF-8 or Windows-1252 bytes) reads
// into statements, or stops with a syntax error at a place inside the text; never a crash,
// a hang or a run out of stack, however deep the blocks and expressions nest. What it
// reads is checked as Option Explicit checks it, and the prompt's test of a whole text
// agrees with the reader.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "brelmix/Language.hpp"
#include "parser.hpp"
#include "session.hpp"

using namespace brelmix;

namespace {

// Every expression keeps within the reader's bound on nesting, and holds nothing deeper
// than itself.
void checkDepth(const cli::Expr& e) {
  if (e.depth < 0 || e.depth > 256) std::abort();
  if (e.target) {
    if (e.target->depth > e.depth) std::abort();
    checkDepth(*e.target);
  }
  for (const cli::Expr& a : e.arguments) {
    if (a.depth > e.depth) std::abort();
    checkDepth(a);
  }
}

void checkStatements(const std::vector<cli::Statement>& body) {
  for (const cli::Statement& s : body) {
    checkDepth(s.target);
    checkDepth(s.value);
    checkDepth(s.limit);
    checkDepth(s.step);
    for (const cli::Branch& b : s.branches) {
      checkDepth(b.condition);
      checkStatements(b.body);
    }
    checkStatements(s.body);
  }
}

int lines(const String& text) {
  int n = 1;
  for (char16_t c : text) n += c == u'\n';
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text = lang::ScriptText(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<cli::Statement> statements;
  try {
    statements = cli::parse(text);
  } catch (const cli::SyntaxError& e) {
    // The place of a syntax error is inside the text (or just past its end).
    if (e.at().line < 1 || e.at().line > lines(text) || e.at().column < 1) std::abort();
    if (!cli::isComplete(text) && std::string_view(e.what()).find("without") == std::string_view::npos) std::abort();
    return 0;
  }
  if (!cli::isComplete(text)) std::abort();
  checkStatements(statements);
  std::ostringstream out;
  cli::Session session(out);
  try {
    session.check(statements);
  } catch (const cli::UndefinedVariable&) {}
  return 0;
}
