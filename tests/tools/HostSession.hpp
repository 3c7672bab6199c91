#pragma once
// A session of the command-line host whose printing a test reads: run() checks and runs a
// script's text and returns what it printed; failures reach the test.
#include <sstream>
#include <string>
#include <vector>

#include "parser.hpp"
#include "session.hpp"
#include "tests/support/Failure.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {

class HostSessionTest : public PlatformTest {
 protected:
  std::string run(const std::string& text) {
    out.str("");
    std::vector<cli::Statement> statements = cli::parse(fromUtf8(text));
    session.check(statements);
    for (const cli::Statement& s : statements) session.execute(s);
    return out.str();
  }
  // The failure's number, 0 when the text runs.
  int32_t failure(const std::string& text) {
    return failureNumber([&] { run(text); });
  }

  std::ostringstream out;
  cli::Session session{out};
};

}  // namespace brelmix::test
