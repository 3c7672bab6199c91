// The late-bound surface of the library as the host lists it (`brelmix --list`), compared
// byte for byte with the checked-in listing, so that every change of a class, a member or a
// signature shows as a diff in review. After an intended change, refresh the file:
//   BRELMIX_UPDATE_GOLDEN=1 ./build/tests/brelmix_tools_tests --gtest_filter='GoldenListingTest.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/tools/LineDiff.hpp"
#include "tests/tools/RunBrelmix.hpp"

namespace brelmix::test {
namespace {

bool updateRequested() {
  const char* v = std::getenv("BRELMIX_UPDATE_GOLDEN");
  return v && *v && std::string(v) != "0";
}

TEST(GoldenListingTest, ListMatchesTheCheckedInListing) {
  const std::string golden = BRELMIX_LIST_GOLDEN;
  Outcome r = runBrelmix({"--list"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.err, "");
  const std::string expected = readWholeFile(golden);
  if (r.out == expected) return;
  if (updateRequested()) {
    std::ofstream(golden, std::ios::binary | std::ios::trunc) << r.out;
    ASSERT_EQ(readWholeFile(golden), r.out) << "could not rewrite " << golden;
    std::cout << "rewrote " << golden << "\n";
    return;
  }
  ADD_FAILURE() << "`" << brelmixProgram() << " --list` differs from " << golden
                << " (- the listing's lines, + the program's; numbers of the listing's lines except on +):\n"
                << lineDiff(expected, r.out)
                << "If the change is intended, refresh the listing with\n"
                   "  BRELMIX_UPDATE_GOLDEN=1 ./build/tests/brelmix_tools_tests --gtest_filter='GoldenListingTest.*'\n"
                   "and review the diff of the file.";
}

TEST(GoldenListingTest, DiffShowsChangedLinesWithTheirNumbersAndContext) {
  struct Case {
    const char* expected;
    const char* actual;
    const char* diff;
  } cases[] = {
      {"a\nb\nc\n", "a\nB\nc\n", " 1: a\n-2: b\n+2: B\n 3: c\n"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n", "1\n2\n3\n4\n5\n6\n7\n8\n9\n", " 7: 7\n 8: 8\n+9: 9\n"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n", "0\n1\n2\n3\n4\n5\n6\n7\n", "+1: 0\n 1: 1\n 2: 2\n...\n 6: 6\n 7: 7\n-8: 8\n"},
      {"a\n", "a", "-1: a\n+1: a  (no line break at the end)\n"},
      {"", "x\n", "+1: x\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.actual);
    EXPECT_EQ(lineDiff(c.expected, c.actual), c.diff);
  }
}

}  // namespace
}  // namespace brelmix::test
