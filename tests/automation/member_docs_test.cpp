// The documentation written beside the registrations: every member of every library class
// has one, and the texts are read as they are written (or refused naming the line).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "automation/registry.hpp"
#include "binding/members.hpp"
#include "brelmix/Automation.hpp"
#include "tests/automation/Probe.hpp"

namespace brelmix::test {
namespace {

using automation::ClassInfo;
using automation::MemberDoc;

// Finds the first documented parameter with this name and reports whether it has a meaning. An
// absent name gives false.
bool documents(const MemberDoc& doc, const String& parameter) {
  for (const auto& p : doc.params)
    if (p.name == parameter) return !p.meaning.empty();
  return false;
}

// What a member's documentation lacks ("" when nothing).
std::string gapsOf(const automation::MemberInfo& m, const MemberDoc* doc) {
  if (!doc) return "no documentation";
  std::string gaps;
  // Joins each gap with ", ", for example "summary, example".
  auto lack = [&gaps](const std::string& what) { gaps += (gaps.empty() ? "" : ", ") + what; };
  if (doc->summary.empty()) lack("summary");
  if (doc->failure.empty()) lack("failure regime");
  if (doc->example.empty()) lack("example");
  // The method, get, let and set forms are each checked. A form with no parameters adds nothing
  // here.
  for (const automation::Callable* c : {&m.method, &m.get, &m.let, &m.set}) {
    // The value a property assignment takes is the property itself.
    const size_t named = (c == &m.let || c == &m.set) && !c->params.empty() ? c->params.size() - 1 : c->params.size();
    for (size_t i = 0; i < named; ++i)
      if (!documents(*doc, c->params[i].name)) lack("parameter " + toUtf8(c->params[i].name));
  }
  for (const auto& p : doc->params)
    if (!p.table.empty() && !automation::codeTable(p.table)) lack("code table " + toUtf8(p.table));
  if (doc->summary.find(u'\n') != String::npos) lack("a one-line summary");
  return gaps;
}

TEST(MemberDocsTest, EveryMemberOfEveryLibraryClassIsDocumented) {
  automation::ClassTable table;  // the library's classes alone, without the tests' own
  automation::registerLibraryClasses(table);
  std::string missing;
  size_t members = 0;
  for (const auto& c : table.classes())
    for (const automation::MemberInfo& m : c->members) {
      ++members;
      auto found = c->docs.find(m.key);
      const std::string gaps = gapsOf(m, found == c->docs.end() ? nullptr : &found->second);
      if (!gaps.empty()) missing += "  " + toUtf8(c->name) + "." + toUtf8(m.name) + ": " + gaps + "\n";
    }
  // This floor keeps the check from passing when few or no classes are registered.
  EXPECT_GT(members, 300u);
  EXPECT_EQ(missing, "") << "members whose documentation is missing or incomplete:\n" << missing;
}

// Builds a ClassInfo of its own for three Probe members, apart from the shared table, so each call
// gives a fresh table to document.
std::unique_ptr<ClassInfo> probeTable() {
  auto info = automation::newClassInfo<Probe>(u"Pruebas.Sonda");
  automation::Members<Probe> m(*info);
  m.method(u"Unir", &Probe::Unir, u"a", automation::opt(u"separador", u"-"), automation::opt(u"veces", int16_t{2}));
  m.method(u"Texto", &Probe::Texto, u"v");
  m.property(u"Nombre", &Probe::Nombre, &Probe::Nombre);
  return info;
}

TEST(MemberDocsTest, ReadsEveryFieldOfAText) {
  auto info = probeTable();
  // "fails*:" gives the default failure text for every member, and a member's own "fails:"
  // replaces it. An indented line continues the field above it, joined with one space, and "=
  // code: meaning" lines belong to the parameter or result above them.
  automation::addMemberDocs(*info, R"(
fails*: Lets failures reach the caller.
## unir
Joins a text with itself.
Repeats it, putting the separator
  between the copies.
- veces: How many copies; 0 or 1 give
  the text once.
  = 0: once
  = 2: twice (the default)
- a: The text.
  = table Motor
returns: The joined text.
  = "": for an empty text
writes: Nothing.
example: x = Sonda.Unir("ab", "-", 3)
  x = Sonda.Unir("ab")
## Nombre
A name kept by the object.
fails: None.
example: Sonda.Nombre = "x"
)");
  // Documentation is keyed by the member's name in upper case, whatever case the "##" heading
  // used.
  const MemberDoc& unir = info->docs.at(u"UNIR");
  EXPECT_EQ(unir.summary, u"Joins a text with itself.");
  EXPECT_EQ(unir.details, u"Repeats it, putting the separator between the copies.");
  ASSERT_EQ(unir.params.size(), 2u);
  EXPECT_EQ(unir.params[0].name, u"a");  // in the member's order, as registered
  EXPECT_EQ(unir.params[0].table, u"Motor");
  EXPECT_EQ(unir.params[1].name, u"veces");
  EXPECT_EQ(unir.params[1].meaning, u"How many copies; 0 or 1 give the text once.");
  ASSERT_EQ(unir.params[1].codes.size(), 2u);
  EXPECT_EQ(unir.params[1].codes[1].code, u"2");
  EXPECT_EQ(unir.params[1].codes[1].meaning, u"twice (the default)");
  EXPECT_EQ(unir.returns, u"The joined text.");
  ASSERT_EQ(unir.returnCodes.size(), 1u);
  EXPECT_EQ(unir.returnCodes[0].code, u"\"\"");
  EXPECT_EQ(unir.writes, u"Nothing.");
  EXPECT_EQ(unir.failure, u"Lets failures reach the caller.");  // the text's default
  EXPECT_EQ(unir.example, u"x = Sonda.Unir(\"ab\", \"-\", 3)\nx = Sonda.Unir(\"ab\")");
  // Nombre's own "fails:" field replaces the default failure text.
  EXPECT_EQ(info->docs.at(u"NOMBRE").failure, u"None.");
  // Texto has no section in the text, so it gets no entry.
  EXPECT_EQ(info->docs.count(u"TEXTO"), 0u);
}

// Each mistake must be refused with a std::logic_error that names its line. The expected message
// is matched as a substring, so "a code needs" covers the rest of that message.
TEST(MemberDocsTest, MistakesInATextNameTheirLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"## Nada\nx.\n", "line 1: no member of that name in Sonda"},
      {"## Texto\nx.\n## TEXTO\ny.\n", "line 3: documented twice"},
      {"## Texto\nx.\n- w: no such.\n", "line 3: no parameter of that name"},
      {"## Texto\nx.\n- v: a.\n- V: b.\n", "line 4: parameter documented twice"},
      {"Loose words.\n## Texto\n", "line 1: text before the first member"},
      {"## Texto\nx.\n  = 1: one\n", "line 3: a code outside a parameter or the result"},
      {"## Texto\nx.\n- v: a.\n  = 1 one\n", "line 4: a code needs"},
      {"## Texto\nx.\nreturns: a.\nstray words\n", "line 4: text out of place"},
      {"## Texto\nx.\nreturns: a.\nreturns: b.\n", "line 4: field given twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh table per case keeps one case's accepted sections from affecting the next.
    auto info = probeTable();
    try {
      automation::addMemberDocs(*info, c.text);
      // Reached only if addMemberDocs returned without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(MemberDocsTest, HelpTextShowsSignaturesParametersAndSharedCodes) {
  // Class and member names match in any case, so lower-case names still find clFunc.Fmto.
  const String help = automation::memberHelp(u"clfunc", u"fmto");  // any case
  const std::string text = toUtf8(help);
  // rfind from position 0 returning 0 means the help text starts with the class, the member and
  // its signature.
  EXPECT_EQ(text.rfind("clFunc.Fmto\n  Function Fmto(", 0), 0u) << text;
  for (const char* part : {"\nParameters\n", "\nFailure\n", "\nExample\n", "(TipoValor)", "     text: trimmed"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // An unknown member or class gives an empty text rather than a failure.
  EXPECT_EQ(automation::memberHelp(u"clFunc", u"Nada"), u"");
  EXPECT_EQ(automation::memberHelp(u"clNada", u"Fmto"), u"");
  ASSERT_NE(automation::memberDoc(u"Brelmix.clFunc", u"FMTO"), nullptr);
  EXPECT_EQ(automation::memberDoc(u"clFunc", u"Nada"), nullptr);
}

TEST(MemberDocsTest, CodeTablesAreReadAndRefuseStrayText) {
  // A table starts with "## name", continuation lines join its title with single spaces, and each
  // "= code: meaning" line is one row.
  const auto tables = automation::readCodeTables("## Uno\nA table\n  of codes.\n= 1: one\n= -1: minus one\n");
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].title, u"A table of codes.");
  ASSERT_EQ(tables[0].rows.size(), 2u);
  EXPECT_EQ(tables[0].rows[1].code, u"-1");
  // Text after the rows, or before any "##" heading, is refused.
  EXPECT_THROW(automation::readCodeTables("## Uno\n= 1: one\nstray\n"), std::logic_error);
  EXPECT_THROW(automation::readCodeTables("stray\n"), std::logic_error);
  // codeTable finds a table by name in any case.
  ASSERT_NE(automation::codeTable(u"motor"), nullptr);
  EXPECT_FALSE(automation::codeTable(u"Motor")->rows.empty());
}

}  // namespace
}  // namespace brelmix::test
