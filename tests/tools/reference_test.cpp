// The member reference in docs/reference/, generated from the documentation beside the
// registrations and checked in: a change of the documentation shows as a diff of the pages.
// After an intended change, regenerate the pages:
//   BRELMIX_UPDATE_GOLDEN=1 ./build/tests/brelmix_tools_tests --gtest_filter='ReferenceTest.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "brelmix/Automation.hpp"
#include "tests/tools/LineDiff.hpp"
#include "tests/tools/RunBrelmix.hpp"

namespace brelmix::test {
namespace {

namespace fs = std::filesystem;

// Any non-empty value other than "0" asks for the files to be rewritten.
bool updateRequested() {
  const char* v = std::getenv("BRELMIX_UPDATE_GOLDEN");
  return v && *v && std::string(v) != "0";
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each generated page is compared with its file. A difference rewrites the file when an update is
// asked for, and otherwise fails with a line diff. The names of all generated pages are collected
// in this first loop, so the second loop can tell which files in the directory belong to no page.
TEST(ReferenceTest, PagesMatchTheCheckedInReference) {
  const fs::path dir = BRELMIX_REFERENCE_DIR;
  const auto pages = automation::referencePages();
  std::set<std::string> generated;
  for (const auto& page : pages) {
    generated.insert(page.file);
    const fs::path path = dir / page.file;
    const std::string checkedIn = readWholeFile(path.string());
    if (checkedIn == page.text) continue;
    if (updateRequested()) {
      fs::create_directories(dir);
      std::ofstream(path, std::ios::binary | std::ios::trunc) << page.text;
      std::cout << "rewrote " << path.string() << "\n";
      continue;
    }
    ADD_FAILURE() << path.string() << " is not the generated page (- the file's lines, + the generated):\n"
                  << lineDiff(checkedIn, page.text)
                  << "If the change is intended, regenerate the reference with\n"
                     "  BRELMIX_UPDATE_GOLDEN=1 ./build/tests/brelmix_tools_tests --gtest_filter='ReferenceTest.*'\n";
  }
  // A page of a class that no longer exists is removed with it.
  for (const auto& entry : fs::directory_iterator(dir)) {
    // A file that no generated page claims is deleted during an update and reported otherwise.
    const std::string name = entry.path().filename().string();
    if (generated.count(name)) continue;
    if (updateRequested())
      fs::remove(entry.path());
    else
      ADD_FAILURE() << entry.path().string() << " is not a page of the reference";
  }
}

// The index comes first and the codes page second; class pages follow. The index must link each
// class page as "](file)", and no class page may contain the undocumented marker.
TEST(ReferenceTest, PagesLinkEveryClassAndExplainTheCodes) {
  const auto pages = automation::referencePages();
  ASSERT_GT(pages.size(), 2u);
  EXPECT_EQ(pages[0].file, "README.md");
  EXPECT_EQ(pages[1].file, "codes.md");
  for (size_t i = 2; i < pages.size(); ++i) {
    SCOPED_TRACE(pages[i].file);
    EXPECT_TRUE(contains(pages[0].text, "](" + pages[i].file + ")"));
    EXPECT_FALSE(contains(pages[i].text, "*Not documented.*"));
  }
  EXPECT_FALSE(contains(pages[0].text, "Sonda"));  // the tests' own class is not the library's
  EXPECT_TRUE(contains(pages[1].text, "## Motor\n"));
  // The dereference requires clFunc.md to be among the pages.
  const auto& clFunc = *std::find_if(pages.begin(), pages.end(), [](const auto& p) { return p.file == "clFunc.md"; });
  EXPECT_TRUE(contains(clFunc.text, "| [Fmto](#fmto) | "));
  EXPECT_TRUE(contains(clFunc.text, "\n## Fmto\n\n```vb\nFunction Fmto("));
  EXPECT_TRUE(contains(clFunc.text, "Codes: [TipoValor](codes.md#tipovalor)."));
}

// --help Class.Member prints exactly memberHelp's text, and an unknown member exits with 2.
// --members puts each summary on the line after its signature, indented six spaces. A class asked
// for by its name or by its identifier starts with the same heading.
TEST(ReferenceTest, HostPrintsAMembersHelpAndSummaries) {
  Outcome help = runBrelmix({"--help", "clFunc.Fmto"});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  EXPECT_EQ(help.out, toUtf8(automation::memberHelp(u"clFunc", u"Fmto")));
  EXPECT_TRUE(contains(help.out, "\nExample\n"));

  Outcome unknown = runBrelmix({"--help", "clFunc.Nada"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(contains(unknown.err, "no class or member named clFunc.Nada")) << unknown.err;

  Outcome members = runBrelmix({"--members", "clFunc"});
  EXPECT_EQ(members.exitCode, 0);
  const std::string summary = toUtf8(automation::memberDoc(u"clFunc", u"Fmto")->summary);
  EXPECT_TRUE(contains(members.out, ") As String\n      " + summary + "\n")) << members.out.substr(0, 400);

  // A class by its name or its identifier lists its members with their summaries.
  for (const char* name : {"clNumLet", "Brelmix.clNumLet"}) {
    Outcome classHelp = runBrelmix({"--help", name});
    EXPECT_EQ(classHelp.exitCode, 0) << name;
    EXPECT_EQ(classHelp.out.rfind("clNumLet (Brelmix.clNumLet)\n", 0), 0u) << name;
  }
}

}  // namespace
}  // namespace brelmix::test
