// What the build checks in the member documentation before it writes the surfaces made
// from it (brelmix_describe), and the man page's list of functions made from the
// evaluator's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "binding/member_doc.hpp"
#include "binding/members.hpp"
#include "functions.hpp"
#include "tests/automation/Probe.hpp"
#include "tests/tools/RunBrelmix.hpp"

namespace brelmix::test {
namespace {

// Registers Probe as Pruebas.Sonda with Unir(a, optional separador default "-", optional veces
// default Integer 2) and a read/write Nombre, then attaches the given Markdown. Each case gets its
// own fresh class.
std::unique_ptr<automation::ClassInfo> probeWithDocs(const char* docs) {
  auto info = automation::newClassInfo<Probe>(u"Pruebas.Sonda");
  automation::Members<Probe> m(*info);
  m.method(u"Unir", &Probe::Unir, u"a", automation::opt(u"separador", u"-"), automation::opt(u"veces", int16_t{2}));
  m.property(u"Nombre", &Probe::Nombre, &Probe::Nombre);
  m.document(docs);
  return info;
}

// A complete section for Nombre: heading, summary and example line.
constexpr const char* kNombre = "## Nombre\nA name.\nexample: Sonda.Nombre = \"x\"\n";

struct ChecksCase {
  const char* name;
  std::string docs;
  std::vector<std::string> mistakes;
};

class DocumentationChecksTest : public ::testing::TestWithParam<ChecksCase> {};

// The first callback tells which shared code tables exist, here only Motor. The second reads an
// example and returns why it fails, with empty text meaning accepted; here any example containing
// "..." is "elided". A parameter left out gives one mistake per parameter, and "= table X" under a
// parameter must name a known table.
TEST_P(DocumentationChecksTest, FindsWhatTheReaderCannotSeeLineByLine) {
  auto info = probeWithDocs(GetParam().docs.c_str());
  const auto found = automation::documentationMistakes(
      *info, [](const String& table) { return table == u"Motor"; },
      [](const String& example) { return example.find(u"...") == String::npos ? "" : "elided"; });
  EXPECT_EQ(found, GetParam().mistakes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DocumentationChecksTest,
    ::testing::Values(
        ChecksCase{"complete",
                   std::string("## Unir\nJoins.\n- a: x\n- separador: y\n- veces: z\n  = table Motor\n") + kNombre,
                   {}},
        ChecksCase{"member_undocumented",
                   "## Unir\nJoins.\n- a: x\n- separador: y\n- veces: z\n",
                   {"Sonda.Nombre: not documented"}},
        ChecksCase{"parameter_undocumented",
                   std::string("## Unir\nJoins.\n- a: x\n") + kNombre,
                   {"Sonda.Unir: parameter separador not documented", "Sonda.Unir: parameter veces not documented"}},
        ChecksCase{"unknown_table",
                   std::string("## Unir\nJoins.\n- a: x\n  = table Nada\n- separador: y\n- veces: z\n") + kNombre,
                   {"Sonda.Unir: parameter a: no shared code table Nada"}},
        ChecksCase{
            "example_not_read",
            std::string("## Unir\nJoins.\n- a: x\n- separador: y\n- veces: z\nexample: If x Then ...\n") + kNombre,
            {"Sonda.Unir: example: elided"}}),
    [](const ::testing::TestParamInfo<ChecksCase>& info) { return std::string(info.param.name); });

// The section of the built man page between the two lines around the functions' list.
std::vector<String> manPageFunctions(const std::string& page) {
  // Scanning starts 12 characters after the first marker, the length of "date texts:\n". A ".B
  // name" or ".BR name ..." line yields the word after its first space, up to the next space.
  // Lines that read "and" are skipped. If either marker is missing, the list is empty and the
  // comparison fails.
  const size_t start = page.find("date texts:\n"), end = page.find("Scripts are read", start);
  std::vector<String> names;
  if (start == std::string::npos || end == std::string::npos) return names;
  size_t at = start + 12;
  while (at < end) {
    const size_t eol = page.find('\n', at);
    const std::string line = page.substr(at, eol - at);
    if (line.starts_with(".B ") || line.starts_with(".BR ")) {
      const size_t from = line.find(' ') + 1;
      names.push_back(fromUtf8(line.substr(from, line.find(' ', from) - from)));
    } else if (line != "and") {
      names.push_back(u"?" + fromUtf8(line));  // anything else in the list shows in the comparison
    }
    at = eol + 1;
  }
  return names;
}

TEST(ManPageTest, ListsEveryFunctionOfTheEvaluatorAndNothingElse) {
  // The page is made beside the host: <build>/tools/brelmix/brelmix -> <build>/man/brelmix.1.
  const std::filesystem::path page =
      std::filesystem::path(BRELMIX_CLI_PATH).parent_path().parent_path().parent_path() / "man" / "brelmix.1";
  // The page exists only in builds with documentation turned on, and is skipped otherwise.
  if (!std::filesystem::exists(page)) GTEST_SKIP() << page << " is not built (BRELMIX_BUILD_DOCS)";
  const std::vector<String> listed = manPageFunctions(readWholeFile(page.string()));
  // The names must match the evaluator's table in order. Command is also looked for by itself, so
  // two empty lists cannot pass.
  EXPECT_EQ(listed, cli::builtinNames());
  EXPECT_NE(std::find(listed.begin(), listed.end(), u"Command"), listed.end());
}

}  // namespace
}  // namespace brelmix::test
