// The host's limits, measured as they are stated: blocks and expressions nest at most 256
// levels deep (a run of operators side by side is length, not depth, and is read and run
// however long), an unreadable character is named with its place, and a script saved as
// UTF-16 is read or named as such.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "brelmix/Language.hpp"
#include "runner.hpp"
#include "tests/tools/HostSession.hpp"

namespace brelmix::test {
namespace {

using CliLimitsTest = HostSessionTest;

std::string repeated(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

// A form nested `levels` deep, and what running it (then printing x) prints.
struct Nested {
  const char* what;
  std::function<std::string(int)> text;
  std::function<std::string(int)> printed;
};

const Nested blocks[] = {
    {"If", [](int n) { return repeated("If True Then\n", n) + "x = 1\n" + repeated("End If\n", n) + "x"; },
     [](int) { return std::string("1\n"); }},
    {"ElseIf and Else",
     [](int n) {
       return repeated("If False Then\nElseIf False Then\nElse\n", n) + "x = 2\n" + repeated("End If\n", n) + "x";
     },
     [](int) { return std::string("2\n"); }},
    {"one-line If", [](int n) { return repeated("If True Then ", n) + "x = 3\nx"; },
     [](int) { return std::string("3\n"); }},
    {"For", [](int n) { return repeated("For i = 1 To 1\n", n) + "x = x + 1\n" + repeated("Next\n", n) + "x"; },
     [](int) { return std::string("1\n"); }},
    {"Do", [](int n) { return repeated("Do\n", n) + "x = x + 1\n" + repeated("Exit Do\nLoop\n", n) + "x"; },
     [](int) { return std::string("1\n"); }},
    {"While", [](int n) { return repeated("While x < 1\n", n) + "x = x + 1\n" + repeated("Wend\n", n) + "x"; },
     [](int) { return std::string("1\n"); }},
};

const Nested expressions[] = {
    {"parentheses", [](int n) { return "x = " + std::string(n, '(') + "1" + std::string(n, ')') + "\nx"; },
     [](int) { return std::string("1\n"); }},
    {"calls", [](int n) { return "x = " + repeated("Abs(", n) + "1" + std::string(n, ')') + "\nx"; },
     [](int) { return std::string("1\n"); }},
    {"calls without parentheses",
     [](int n) { return "Debug.Print " + repeated("Abs(", n - 1) + "7" + std::string(n - 1, ')'); },
     [](int) { return std::string("7\n"); }},
    {"Not", [](int n) { return "x = " + repeated("Not ", n) + "0\nx"; },
     [](int n) { return std::string(n % 2 ? "-1\n" : "0\n"); }},
    {"signs", [](int n) { return "x = " + repeated("- ", n) + "1\nx"; },
     [](int n) { return std::string(n % 2 ? "-1\n" : "1\n"); }},
    {"operators inside parentheses",
     [](int n) { return "x = " + repeated("(1 + ", n) + "1" + std::string(n, ')') + "\nx"; },
     [](int n) { return std::to_string(n + 1) + "\n"; }},
    {"texts joined inside calls",
     [](int n) { return "x = " + repeated("Trim(\"a\" & ", n) + "\"b\"" + std::string(n, ')') + "\nLen(x)"; },
     [](int n) { return std::to_string(n + 1) + "\n"; }},
};

// 256 levels are read and run; 257 are refused with the bound's message.
TEST_F(CliLimitsTest, BlocksNestUpTo256Levels) {
  for (const Nested& form : blocks) {
    SCOPED_TRACE(form.what);
    EXPECT_EQ(run("x = 0\n" + form.text(256)), form.printed(256));
    try {
      cli::parse(fromUtf8(form.text(257)));
      ADD_FAILURE() << "257 levels read";
    } catch (const cli::SyntaxError& e) {
      EXPECT_STREQ(e.what(), "blocks nested more than 256 levels deep");
    }
  }
}

TEST_F(CliLimitsTest, ExpressionsNestUpTo256Levels) {
  for (const Nested& form : expressions) {
    SCOPED_TRACE(form.what);
    EXPECT_EQ(run(form.text(256)), form.printed(256));
    EXPECT_EQ(run(form.text(255)), form.printed(255));
    try {
      cli::parse(fromUtf8(form.text(257)));
      ADD_FAILURE() << "257 levels read";
    } catch (const cli::SyntaxError& e) {
      EXPECT_STREQ(e.what(), "expression nested more than 256 levels deep");
    }
  }
  // A member link is a level over the object it is read from.
  EXPECT_NO_THROW(cli::parse(fromUtf8("x = clFunc" + repeated(".a", 256))));
  EXPECT_THROW(cli::parse(fromUtf8("x = clFunc" + repeated(".a", 257))), cli::SyntaxError);
  // Levels of different kinds add up: 128 parentheses around 129 calls are 257.
  EXPECT_EQ(run("x = " + std::string(128, '(') + repeated("Abs(", 128) + "1" + std::string(256, ')') + "\nx"), "1\n");
  EXPECT_THROW(
      cli::parse(fromUtf8("x = " + std::string(128, '(') + repeated("Abs(", 129) + "1" + std::string(257, ')'))),
      cli::SyntaxError);
}

// Operators side by side are one level however many there are: each run is read and
// evaluated in a loop, not by recursion.
TEST_F(CliLimitsTest, RunsOfOperatorsAreLengthNotDepth) {
  struct Case {
    std::string text;
    std::string printed;
  } cases[] = {
      {"1" + repeated(" + 1", 9999), "10000"},
      {"CLng(1)" + repeated(" + 1", 199999), "200000"},
      {"10000" + repeated(" - 1", 9999), "1"},
      {"2" + repeated(" * 1", 9999), "2"},
      {"CLng(1)" + repeated(" + 2 * 3", 9999), "59995"},
      {"True" + repeated(" And True", 9999), "True"},
      {"False" + repeated(" Or False", 9999) + " Or True", "True"},
      {"Len(\"a\"" + repeated(" & \"a\"", 9999) + ")", "10000"},
      {"1 < 2" + repeated(" = True", 9999), "True"},
      {"(" + repeated("1 + ", 9999) + "1) * 2", "20000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 24));
    EXPECT_EQ(run("x = " + c.text + "\nx"), c.printed + "\n");
  }
}

// An unreadable character is named by its code (and shown when it prints) at its place;
// the message is never cut short.
TEST_F(CliLimitsTest, AnUnreadableCharacterIsNamedWithItsPlace) {
  struct Case {
    std::u16string text;
    const char* message;
    int line, column;
  } cases[] = {
      {std::u16string(u"x = 1\ny = 2\nz = ") + u'\0' + u" + 1", "unexpected character U+0000", 3, 5},
      {u"x = 1 \u0007", "unexpected character U+0007", 1, 7},
      {u"  x = \u00A7", "unexpected character '\u00A7' (U+00A7)", 1, 7},
      {u"x = 2 ? 3", "unexpected character '?' (U+003F)", 1, 7},
      {u"x = 1 \u00BF", "unexpected character '\u00BF' (U+00BF)", 1, 7},
      {u"x = \u007F", "unexpected character U+007F", 1, 5},
      {u"x = \u0085", "unexpected character U+0085", 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      cli::parse(c.text);
      ADD_FAILURE() << "read without error";
    } catch (const cli::SyntaxError& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.at().line, c.line);
      EXPECT_EQ(e.at().column, c.column);
    }
  }
  // The host's whole line, the character's place included.
  std::ostringstream err;
  EXPECT_EQ(cli::runSources(session, {cli::Source{"informe.bas", 0, std::string("x = 1\ny = 2\nz = \0 + 1", 19)}}, err),
            2);
  EXPECT_EQ(err.str(), "brelmix: informe.bas:3:5: syntax error: unexpected character U+0000\n");
}

// UTF-16 with its byte-order mark is read; without it, the script is named as UTF-16.
TEST_F(CliLimitsTest, AScriptInUtf16IsReadOrNamed) {
  const std::string little(
      "\xFF\xFE"
      "x\0 \0=\0 \0\"\0\xF1\0\"\0\n\0x\0",
      20);
  const std::string big(
      "\xFE\xFF"
      "\0x\0 \0=\0 \0\"\0\xF1\0\"\0\n\0x",
      20);
  for (const std::string& bytes : {little, big}) {
    EXPECT_EQ(lang::ScriptText(bytes), u"x = \"\u00F1\"\nx");
    std::ostringstream err;
    out.str("");
    EXPECT_EQ(cli::runSources(session, {cli::Source{"u.bas", 0, bytes}}, err), 0) << err.str();
    EXPECT_EQ(out.str(), "\u00F1\n");
  }
  EXPECT_EQ(lang::ScriptText(std::string("\xFF\xFE"
                                         "a\0b",
                                         5)),
            u"a\uFFFD");
  for (const std::string& bytes : {little.substr(2), big.substr(2)}) {
    std::ostringstream err;
    EXPECT_EQ(cli::runSources(session, {cli::Source{"u.bas", 0, bytes}}, err), 2);
    EXPECT_EQ(err.str(),
              "brelmix: u.bas:1:1: syntax error: the script is UTF-16 text without a byte order mark: save it "
              "as UTF-8\n");
  }
}

// Memory running out is the runtime's failure 7, with its text, wherever it happens.
TEST_F(CliLimitsTest, RunningOutOfMemoryIsFailure7) {
  try {
    throw std::bad_alloc();
  } catch (...) {
    EXPECT_EQ(cli::describeCurrentFailure(), "error 7: Memoria insuficiente");
  }
}

}  // namespace
}  // namespace brelmix::test
