#pragma once
// Runs statement texts through a session and reports failures on the terminal. Exit codes:
// 0 success, 1 a failure of the library reached the host, 2 a statement that cannot be read.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "session.hpp"

namespace brelmix::cli {

struct Source {
  std::string origin;  // "tour.bas", "<stdin>", or "" for a statement given as argument
  int index = 0;       // the argument's number for a statement given as argument
  std::string text;    // UTF-8
};

// Reads every source before running any (a statement that cannot be read runs nothing),
// then runs them in order and stops at the first failure.
int runSources(Session& session, const std::vector<Source>& sources, std::ostream& err);

// Reads statements line by line with a prompt; failures are reported and the session goes on.
int runInteractive(Session& session, std::istream& in, std::ostream& err);

// "error 13: No coinciden los tipos" for the failure being handled.
std::string describeCurrentFailure();

}  // namespace brelmix::cli
