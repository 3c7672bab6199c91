// Memory running out in a script is the runtime's failure 7 ("Memoria insuficiente"),
// reported at its statement as the library's failures are: never a crash or an internal
// failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "runner.hpp"
#include "session.hpp"
#include "tests/support/MemoryLimit.hpp"
#include "tests/support/Platform.hpp"
#include "tests/tools/RunBrelmix.hpp"

namespace brelmix::test {
namespace {

constexpr size_t kMegabyte = size_t{1} << 20;

class CliMemoryTest : public PlatformTest {};

// The host's own run, in a child process held to 300 MB more than it uses: each script
// fails with 7 at the statement that ran out, after the statements before it ran.
TEST_F(CliMemoryTest, AScriptThatRunsOutOfMemoryFailsWith7AtItsStatement) {
  if (!memoryLimitWorks()) GTEST_SKIP() << "a sanitizer build cannot run under a memory limit";
  struct Case {
    const char* what;
    std::string script;
    int line;
  } cases[] = {
      // A text as long as a Long can count (4 GB).
      {"one text too large", "\"antes\"\nx = Space(2147483647) : y = x", 2},
      // A text of 200 MB that fits once, copied into another variable.
      {"a text copied", "\"antes\"\nx = Space(100000000)\ny = x", 3},
      // A text doubled until there is no room.
      {"a text doubled", "\"antes\"\nx = Space(1000000)\nDo\nx = x & x\nLoop", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string expected = "brelmix: statement 1:" + std::to_string(c.line) + ": error 7: Memoria insuficiente\n";
    const int code = withinMemory(300 * kMegabyte, [&] {
      std::ostringstream out, err;
      cli::Session session(out);
      const int status = cli::runSources(session, {cli::Source{"", 1, c.script}}, err);
      if (status == 1 && out.str() == "antes\n" && err.str() == expected) return 0;
      std::fprintf(stderr, "exit %d, printed [%s], reported [%s]\n", status, out.str().c_str(), err.str().c_str());
      return 1;
    });
    EXPECT_EQ(code, 0);
  }
}

// The program itself, under the shell's limit on its address space (3 GB: room to start,
// not for a 4 GB text).
TEST(CliMemoryProgramTest, TheProgramReports7UnderAMemoryLimit) {
  if (!memoryLimitWorks()) GTEST_SKIP() << "a sanitizer build cannot run under a memory limit";
  Outcome r = runBrelmix({"\"antes\"", "x = Space(2147483647) : y = x"}, "", 3 * 1024 * 1024);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "antes\n");
  EXPECT_EQ(r.err, "brelmix: statement 2: error 7: Memoria insuficiente\n");
}

}  // namespace
}  // namespace brelmix::test
