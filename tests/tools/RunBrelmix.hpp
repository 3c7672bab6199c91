#pragma once
// Runs the built `brelmix` program and collects what it printed and its exit code. The
// program is the one built with these tests, or the one the environment variable
// BRELMIX_CLI names (another build of the host, e.g. the static one).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brelmix::test {

struct Outcome {
  int exitCode;
  std::string out;
  std::string err;
};

inline std::string brelmixProgram() {
  const char* given = std::getenv("BRELMIX_CLI");
  return given && *given ? given : BRELMIX_CLI_PATH;
}

inline std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the program with its standard input read from `input`, away from any display (its
// windows, if any, are left to the options) and stopped after a minute: a run that does
// not end is a failure, not a stalled suite. With `addressSpaceKilobytes`, the program's
// address space is held to that (the shell's ulimit -v).
inline Outcome runBrelmix(const std::vector<std::string>& args, const std::string& input = "",
                          size_t addressSpaceKilobytes = 0) {
  // Tests may run in parallel processes: the files carry the process number.
  const std::string base = ::testing::TempDir() + "brelmix_cli_" + std::to_string(getpid());
  const std::string in = base + ".in", out = base + ".out", err = base + ".err";
  std::ofstream(in, std::ios::binary) << input;
  std::string command = addressSpaceKilobytes ? "ulimit -v " + std::to_string(addressSpaceKilobytes) + " && " : "";
  command += "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 " + shellQuoted(brelmixProgram());
  for (const auto& a : args) command += " " + shellQuoted(a);
  command += " < " + shellQuoted(in) + " > " + shellQuoted(out) + " 2> " + shellQuoted(err);
  int status = std::system(command.c_str());
  // A program killed by a signal (a crash) is not an exit code.
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWholeFile(out), readWholeFile(err)};
  for (const auto& file : {in, out, err}) std::remove(file.c_str());
  return outcome;
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace brelmix::test
