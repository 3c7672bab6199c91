// The brelmix host's statement reader and evaluator, run in this program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "answers.hpp"
#include "brelmix/Automation.hpp"
#include "lexer.hpp"
#include "options.hpp"
#include "parser.hpp"
#include "runner.hpp"
#include "session.hpp"
#include "tests/automation/Probe.hpp"
#include "tests/support/Platform.hpp"
#include "tests/tools/HostSession.hpp"

namespace brelmix::test {
namespace {

using cli::Expr;
using cli::Statement;

// The value of a statement that is a single literal.
Value literalOf(const char* text) {
  // Reads the text as a whole script. A bare expression statement keeps its expression in target,
  // and a literal keeps its value in target.value.
  std::vector<Statement> s = cli::parse(fromUtf8(text));
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].target.kind, Expr::Kind::Literal);
  return s[0].target.value;
}

// Whole numbers are Integer up to 32767 and Long from 32768. "-32768" is a Long because the minus
// is applied to the Long 32768, while "-5" stays Integer. 3000000000 is past Long and becomes
// Double, as does any literal with a point or an exponent. A doubled quote inside a string is one
// quote. Keywords are matched whatever their letter case. Dates are read as year-month-day, as
// month/day/year, or as a time alone.
TEST(CliReaderTest, LiteralsAreTypedAsTheLanguageTypesThem) {
  struct Case {
    const char* text;
    Value expected;
  } cases[] = {
      {"123", Value(int16_t{123})},
      {"32767", Value(int16_t{32767})},
      {"32768", Value(int32_t{32768})},
      {"-32768", Value(int32_t{-32768})},
      {"-5", Value(int16_t{-5})},
      {"3000000000", Value(3000000000.0)},
      {"-1.5", Value(-1.5)},
      {".5", Value(0.5)},
      {"1E3", Value(1000.0)},
      {"\"text\"", Value(u"text")},
      {"\"say \"\"hi\"\"\"", Value(u"say \"hi\"")},
      {"\"\"", Value(u"")},
      {"\"año\"", Value(u"año")},
      {"True", Value(true)},
      {"false", Value(false)},
      {"NULL", Value(Null)},
      {"Empty", Value()},
      {"Nothing", Value(std::shared_ptr<Object>())},
      {"#2024-03-15#", Value(Date::fromParts(2024, 3, 15))},
      {"#2024-03-15 14:30:00#", Value(Date::fromParts(2024, 3, 15, 14, 30, 0))},
      {"#3/15/2024#", Value(Date::fromParts(2024, 3, 15))},
      {"#2:30 PM#", Value(Date::fromTime(14, 30, 0))},
      {"#0100-01-01#", Value(Date::fromParts(100, 1, 1))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Value v = literalOf(c.text);
    // The kind is checked on its own, so each case proves the type and not only the value.
    EXPECT_EQ(v.kind(), c.expected.kind());
    EXPECT_EQ(v, c.expected);
  }
}

TEST(CliReaderTest, StatementForms) {
  // s.at(0) throws on an empty result instead of reading past the vector after the size
  // expectation has failed.
  auto one = [](const char* text) {
    std::vector<Statement> s = cli::parse(fromUtf8(text));
    EXPECT_EQ(s.size(), 1u) << text;
    return std::move(s.at(0));
  };
  // A call with parentheses nests as Call → Member ReemplazaSepDec → clFunc. The two arguments sit
  // on the Call node.
  Statement call = one("clFunc.ReemplazaSepDec(\"1.234,56\", \",\")");
  EXPECT_EQ(call.kind, Statement::Kind::Evaluate);
  ASSERT_EQ(call.target.kind, Expr::Kind::Call);
  EXPECT_EQ(call.target.target->name, u"ReemplazaSepDec");
  EXPECT_EQ(call.target.target->target->name, u"clFunc");
  EXPECT_EQ(call.target.arguments.size(), 2u);

  Statement read = one("clFunc.FunSeparador");
  EXPECT_EQ(read.target.kind, Expr::Kind::Member);

  Statement write = one("clFunc.FunSeparador = \",\"");
  EXPECT_EQ(write.kind, Statement::Kind::Let);
  EXPECT_EQ(write.value.value, Value(u","));

  // An assignment to an indexed member keeps the Call as its target, with the assigned value
  // apart.
  Statement indexed = one("d.Item(\"k\") = 5");
  EXPECT_EQ(indexed.kind, Statement::Kind::Let);
  EXPECT_EQ(indexed.target.kind, Expr::Kind::Call);

  Statement set = one("Set f = CreateObject(\"Brelmix.clFunc\")");
  EXPECT_EQ(set.kind, Statement::Kind::Set);
  EXPECT_EQ(set.target.name, u"f");

  // Without parentheses, the arguments follow a space, and -2 is read as one argument.
  Statement bare = one("d.Add \"k\", -2");
  ASSERT_EQ(bare.target.kind, Expr::Kind::Call);
  EXPECT_EQ(bare.target.arguments.size(), 2u);

  // A chain of & is held as one Concat node with three operands, not as nested pairs.
  Statement joined = one("\"a\" & x & 1");
  EXPECT_EQ(joined.target.kind, Expr::Kind::Concat);
  EXPECT_EQ(joined.target.arguments.size(), 3u);

  EXPECT_EQ(one("Call clFunc.SimboloDecSistema").kind, Statement::Kind::Call);

  // Line ends and ":" separate statements; comments and continued lines are read through.
  EXPECT_EQ(cli::parse(u"a = 1 : b = 2\n' comment\nRem another\n\nclFunc.ValueToDouble(\"1\", _\n  \".\")\n").size(),
            3u);
}

// Positions are 1-based. "clFunc.(" fails at the '(' in column 8. An unclosed string fails at its
// opening quote. Impossible or unclosed dates fail at their '#'. "x =" fails just past the end, in
// column 4. A For without Next fails at the end of the text. "Step" in column 11 stands where To
// is needed. "Next j" names the wrong counter. In the last case, Next in column 23 has no
// separator before it.
TEST(CliReaderTest, UnreadableStatementsAreSyntaxErrors) {
  struct Case {
    const char* text;
    int line;
    int column;
  } cases[] = {
      {"clFunc.(", 1, 8},
      {"x = \"open", 1, 5},
      {"#2024-02-30#", 1, 1},
      {"#2024-03-15", 1, 1},
      {"#25:00#", 1, 1},
      {"x =", 1, 4},
      {"f(1,,2)", 1, 5},
      {"a = 1\nclFunc.X)", 2, 9},
      {"x = 12abc", 1, 7},
      {"x = 1 $", 1, 7},
      {"Set = 1", 1, 5},
      {"For i = 1 To 3\nx = i", 2, 6},
      {"Next", 1, 1},
      {"For 1 = 1 To 2\nNext", 1, 5},
      {"For i = 1 Step 2\nNext", 1, 11},
      {"For i = 1 To 2\nNext j", 2, 6},
      {"For i = 1 To 2: x = i Next", 1, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      cli::parse(fromUtf8(c.text));
      ADD_FAILURE() << "read without error";
    } catch (const cli::SyntaxError& e) {
      EXPECT_EQ(e.at().line, c.line);
      EXPECT_EQ(e.at().column, c.column);
    }
  }
}

// Statements are read and run by recursion: nesting deeper than the bound is a syntax error
// at the first token past it, never a run out of stack.
TEST(CliReaderTest, NestingPastTheBoundIsASyntaxError) {
  // With 257 parentheses, column 262 (4 + 257 + 1) is the digit 1. With a chain, each ".a" takes
  // two columns after the 10 of "x = clFunc", so column 524 = 12 + 2·256 is the 'a' of link 257.
  // With calls, each "f(1, " takes five columns, so column 1287 = 4 + 5·256 + 3 is the '1' of call
  // 257. Deeper texts fail at the same column, so reading stops there.
  auto parenthesized = [](int depth) { return "x = " + std::string(depth, '(') + "1" + std::string(depth, ')'); };
  auto chain = [](int links) {
    std::string s = "x = clFunc";
    for (int i = 0; i < links; ++i) s += ".a";
    return s;
  };
  auto calls = [](int depth) {
    std::string s = "x = ";
    for (int i = 0; i < depth; ++i) s += "f(1, ";
    return s + "2" + std::string(depth, ')');
  };
  for (const std::string& text : {parenthesized(256), chain(256), calls(256)}) {
    SCOPED_TRACE(text.substr(0, 20));
    EXPECT_NO_THROW(cli::parse(fromUtf8(text)));
  }
  struct Case {
    std::string text;
    int column;
  } cases[] = {
      {parenthesized(257), 262}, {parenthesized(12000), 262}, {chain(257), 524},
      {chain(20000), 524},       {calls(257), 1287},          {calls(5000), 1287},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20) + " (" + std::to_string(c.text.size()) + " characters)");
    try {
      cli::parse(fromUtf8(c.text));
      ADD_FAILURE() << "read without error";
    } catch (const cli::SyntaxError& e) {
      EXPECT_EQ(e.at().line, 1);
      EXPECT_EQ(e.at().column, c.column);
      EXPECT_STREQ(e.what(), "expression nested more than 256 levels deep");
    }
  }
}

using CliSessionTest = HostSessionTest;

// The fixture's session lives through the whole test, so the separator set by the first run is
// read by the later ones. Class names match whatever their letter case. CreateObject makes a new
// instance that still has "." and not the bound object's ";". Set g = f shares one object, so
// writing through g shows through f.
TEST_F(CliSessionTest, EachClassNameIsOneObjectForTheWholeRun) {
  EXPECT_EQ(run("clFunc.FunSeparador = \";\"\nclFunc.FunSeparador"), ";\n");
  EXPECT_EQ(run("CLFUNC.funseparador"), ";\n");
  EXPECT_EQ(run("Set f = CreateObject(\"Brelmix.clFunc\")\nf.FunSeparador\nclFunc.FunSeparador"), ".\n;\n");
  EXPECT_EQ(run("Set g = f\ng.FunSeparador = \"x\"\nf.FunSeparador"), "x\n");
}

TEST_F(CliSessionTest, DeeplyNestedCallsRunWithinTheBound) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "clFunc.NullToDeft(";
  text += "\" \"" + std::string(200, ')');
  EXPECT_EQ(run(text.c_str()), "??\n");
}

// Empty prints as an empty line, and dates print as day/month/year. & treats Null as empty text
// beside any other operand, but Null & Null stays Null. After useCommaLocale, both printed doubles
// and ValueToDouble's result use the comma.
TEST_F(CliSessionTest, PrintsTheTextFormOfValues) {
  EXPECT_EQ(run("True\nFalse\nNull\nEmpty\nNothing\nclFunc\n#2024-03-15#\n#2024-03-15 14:30:00#"),
            "True\nFalse\nNull\n\nNothing\nclFunc\n15/03/2024\n15/03/2024 14:30:00\n");
  EXPECT_EQ(run("1.5\n\"a\" & Null & 2\nNull & Null\nTypeName(CCur(1))"), "1.5\na2\nNull\nCurrency\n");
  useCommaLocale();
  EXPECT_EQ(run("1.5\nclFunc.ValueToDouble(\"2.5\", \".\")"), "1,5\n2,5\n");
}

// Calls used as statements, with or without parentheses, print nothing, and neither do
// assignments. The second run shows the state that NumeroSeparaDec("7.25") left in clFunc:
// FunValor 7 and FunDecimales 25.
TEST_F(CliSessionTest, SubsAndAssignmentsPrintNothing) {
  EXPECT_EQ(run("clFunc.NumeroSeparaDec \"12,5\"\nclFunc.NumeroSeparaDec(\"7.25\")\nn = 3\nclFunc.FunQuery = \"x\""),
            "");
  EXPECT_EQ(run("clFunc.FunValor & \"|\" & clFunc.FunDecimales\nn\nCall clFunc.SimboloDecSistema()"), "7|25\n3\n");
}

// Duplicar writes back into the variable passed to it: n goes from the Integer 21 to the Long 42.
// A literal, or the result of a call, is passed as a copy, so the second NumeroSinLetras still
// prints 7.
TEST_F(CliSessionTest, VariablesReceiveByReferenceResults) {
  EXPECT_EQ(run("Set s = CreateObject(\"Pruebas.Sonda\")\nn = 21\ns.Duplicar n\nn\nTypeName(n)"), "42\nLong\n");
  EXPECT_EQ(run("t = \"ab\"\ns.Anexar t, \"cd\"\nt"), "abcd\n");
  // A value that is not a variable is passed as a copy.
  EXPECT_EQ(run("s.Duplicar 4"), "");
  EXPECT_EQ(run("s.Duplicar(clFunc.NumeroSinLetras(\"7\"))\nclFunc.NumeroSinLetras(\"7\")"), "7\n");
}

// Binds a fresh clToolIni under its class name for this session. The dictionary's MotorBaseDatos
// 2, passed to Inicializar, is then read back through a newly created clFunc's FecMotorDb.
TEST_F(CliSessionTest, DictionariesFeedTheHostsClToolIni) {
  session.bind(u"clToolIni", std::shared_ptr<Object>(std::make_shared<clToolIni>()));
  EXPECT_EQ(run("Set d = CreateObject(\"Scripting.Dictionary\")\n"
                "d.Add \"MotorBaseDatos\", 2\n"
                "d.Item(\"Empresa\") = \"ACME\"\n"
                "d.Count\n"
                "d.Item(\"Empresa\")\n"
                "clToolIni.Inicializar d\n"
                "Set f = CreateObject(\"brelmix.CLFUNC\")\n"
                "f.FecMotorDb"),
            "2\nACME\n2\n");
}

// failure() runs the text and gives the error number it ends with. A bare unknown class name fails
// the same way as CreateObject of it. Set with a non-object value needs an object. A property that
// is only readable rejects assignment with errNoSuchMember.
TEST_F(CliSessionTest, FailuresReachTheHostWithTheirNumbers) {
  struct Case {
    const char* text;
    int32_t number;
  } cases[] = {
      {"clNoExiste.Algo", errCannotCreateObject},
      {"CreateObject(\"Brelmix.clNoExiste\")", errCannotCreateObject},
      {"x = 5\nx.Algo", errObjectRequired},
      {"Set y = Nothing\ny.Algo", errObjectNotSet},
      {"Set z = 5", errObjectRequired},
      {"NoExiste(1)", 35},
      {"clFunc.BoolToInt()", errWrongArgumentCount},
      {"CStr()", errWrongArgumentCount},
      {"clFunc.Nada", errNoSuchMember},
      {"clFunc.FunValor = \"1\"", errNoSuchMember},
      {"clFunc.TruncarDec(\"abc\", 2)", errTypeMismatch},
      {"clFunc.TruncarDecDbl(1.5, 40000)", errOverflow},
      {"clFunc.NullToDeft(Null)", errInvalidUseOfNull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(failure(c.text), c.number);
  }
}

// With the fixture's settings object reset, even a plain property read of clFunc fails with
// errObjectNotSet.
TEST_F(CliSessionTest, ClassesNeedTheHostSettingsObject) {
  toolIni.reset();
  EXPECT_EQ(failure("clFunc.FunSeparador"), errObjectNotSet);
}

// Every source is parsed before any runs. The syntax error in the second source stops the run with
// exit code 2, and the valid "first" never prints. A source with an empty name is reported as
// "statement" with its number, here 2, followed by the column, here 8.
TEST_F(CliSessionTest, RunnerReadsEverythingBeforeRunning) {
  std::ostringstream err;
  std::vector<cli::Source> sources = {{"", 1, "\"first\""}, {"", 2, "clFunc.("}};
  EXPECT_EQ(cli::runSources(session, sources, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "brelmix: statement 2:8: syntax error: expected a member name after '.'\n");
}

TEST_F(CliSessionTest, RunnerStopsAtTheFirstFailure) {
  std::ostringstream err;
  std::vector<cli::Source> sources = {{"tour.bas", 0, "\"first\"\n\nclFunc.TruncarDec(\"x\", 1)\n\"never\""}};
  EXPECT_EQ(cli::runSources(session, sources, err), 1);
  EXPECT_EQ(out.str(), "first\n");
  EXPECT_EQ(err.str(),
            "brelmix: tour.bas:3: error 13: No coinciden los tipos (argument 1 (valor) of clFunc.TruncarDec)\n");
}

// Answers are taken in order. Box 4 (vbYesNo) gets vbNo, which prints 7. Box 260 (vbYesNo +
// vbDefaultButton2) is given vbRetry, which is not one of its buttons, so its default No, 7, is
// pressed. Once the answers run out, the default Yes, 6, is pressed. The terminal shows the title
// in brackets, the message, the numbered buttons with * on the default, and the answer chosen.
TEST_F(CliSessionTest, ScriptedAnswersPressTheButtonsInOrder) {
  std::ostringstream terminal;
  platform::setMessageBox(std::make_shared<cli::ScriptedAnswers>(std::deque<int32_t>{vbNo, vbRetry}, terminal));
  // The second answer is not a button of a Yes/No box: the default is pressed.
  EXPECT_EQ(run("MsgBox(\"¿Seguro?\", 4, \"Confirmar\")\nMsgBox(\"¿Otra vez?\", 260)"), "7\n7\n");
  EXPECT_EQ(run("MsgBox(\"¿Seguro?\", 4, \"Confirmar\")"), "6\n");  // no answers left: default
  // rfind(..., 0) == 0 checks that the transcript starts with this text.
  EXPECT_EQ(terminal.str().rfind("[Confirmar]\n¿Seguro?\n  1) Sí *\n  2) No\n-> No\n", 0), 0u);
  EXPECT_NE(terminal.str().find("not a button of this box"), std::string::npos);
}

// After 1 To 3 the counter is 4, one step past the limit, and has the type Long. Counting 5 To 1
// runs no turn but still leaves 5 in the counter. A step of 0.5 counts in doubles. Setting i to 20
// in the body makes it 21 at Next, which ends the loop after one turn.
TEST_F(CliSessionTest, ForLoopsCountAsTheLanguageCounts) {
  struct Case {
    const char* text;
    const char* printed;
  } cases[] = {
      {"s = \"\"\nFor i = 1 To 3: s = s & i: Next\ns\ni\nTypeName(i)", "123\n4\nLong\n"},
      {"s = \"\"\nFor i = 3 To 1 Step -1\n  s = s & i\nNext i\ns", "321\n"},
      {"s = \"\"\nFor i = 5 To 1: s = s & i: Next\ns & \"|\" & i", "|5\n"},
      {"s = \"\"\nFor x = 0 To 1 Step 0.5: s = s & x & \";\": Next\ns", "0;0.5;1;\n"},
      {"s = \"\"\nFor i = 1 To 2\nFor j = 1 To 2\ns = s & i & j & \" \"\nNext\nNext\ns", "11 12 21 22 \n"},
      // The body may move the counter; limit and step are read once.
      {"n = 3\ns = \"\"\nFor i = 1 To n: s = s & i: n = 9: Next\ns", "123\n"},
      {"s = \"\"\nFor i = 1 To 10: s = s & i: i = 20: Next\ns & \"|\" & i", "1|21\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text), c.printed);
  }
  EXPECT_EQ(failure("For i = \"a\" To 2: Next"), errTypeMismatch);
  // The last turn leaves 2147483647 in the counter. The step at Next would make 2147483648, which
  // does not fit a Long, so the loop fails with errOverflow.
  EXPECT_EQ(failure("For i = 2147483646 To 2147483647: Next"), errOverflow);
}

TEST_F(CliSessionTest, LoopsReportWhereTheyFailAndStopWhenLimited) {
  std::ostringstream err;
  std::vector<cli::Source> sources = {
      {"loop.bas", 0,
       "Set d = CreateObject(\"Scripting.Dictionary\")\nFor i = 1 To 3\n  \"turn \" & i\n  d.Add \"k\", i\nNext"}};
  EXPECT_EQ(cli::runSources(session, sources, err), 1);
  EXPECT_EQ(out.str(), "turn 1\nturn 2\n");
  EXPECT_EQ(err.str().rfind("brelmix: loop.bas:4: error 457: ", 0), 0u) << err.str();

  int settled = 0;
  session.afterEachStatement([&settled] { ++settled; });
  // With the limit at 4, a two-turn loop runs, and then a three-turn loop in the same session
  // fails with errInvalidCall.
  session.limitLoopTurns(4);
  EXPECT_EQ(run("For i = 1 To 2: x = i: Next"), "");
  EXPECT_EQ(settled, 2);  // each statement of the body, once a turn
  EXPECT_EQ(failure("For i = 1 To 3: x = i: Next"), errInvalidCall);
}

// Answer words and numbers map to buttons: yes → vbYes, 2 → vbCancel, Reintentar → vbRetry, sí →
// vbYes. The palette packs r + g·256 + b·65536, so 255,128,0 gives 33023. Arguments that are not
// options are statements, and after "--" even "-1" is one. The count 16 is the number of argv
// entries.
TEST(CliOptionsTest, ReadsTheCommandLine) {
  const char* argv[] = {"brelmix",
                        "--locale",
                        "comma",
                        "--answers",
                        "yes,2,Reintentar,sí",
                        "--param",
                        "MotorBaseDatos=2",
                        "clFunc.FunSeparador",
                        "--window-pictures",
                        "fotos",
                        "--palette",
                        "255,128,0",
                        "--record-boxes",
                        "cajas.jsonl",
                        "--",
                        "-1"};
  cli::Options o = cli::parseOptions(16, argv);
  EXPECT_EQ(o.pictures, "fotos");
  EXPECT_EQ(o.paletteColour, 255 + 128 * 256);
  EXPECT_EQ(o.boxRecord, "cajas.jsonl");
  EXPECT_TRUE(o.windows);
  EXPECT_EQ(o.locale, cli::Options::Locale::Comma);
  ASSERT_TRUE(o.answers);
  EXPECT_EQ(*o.answers, (std::deque<int32_t>{vbYes, vbCancel, vbRetry, vbYes}));
  EXPECT_EQ(o.parameters, (std::vector<std::pair<std::string, std::string>>{{"MotorBaseDatos", "2"}}));
  EXPECT_EQ(o.statements, (std::vector<std::string>{"clFunc.FunSeparador", "-1"}));
}

// Each command line is refused: an unknown option, an unknown or missing locale, an answer that is
// not a known word or button number, a parameter with no name or no '=', a file mixed with
// statements, --members with no class, a palette part over 255, a palette with the wrong number of
// parts or not numeric, and picture options with --no-windows.
TEST(CliOptionsTest, RejectsWhatItCannotUse) {
  const std::vector<std::vector<const char*>> bad = {
      {"brelmix", "--bogus"},
      {"brelmix", "--locale", "french"},
      {"brelmix", "--locale"},
      {"brelmix", "--answers", "yes,maybe"},
      {"brelmix", "--answers", "8"},
      {"brelmix", "--param", "=2"},
      {"brelmix", "--param", "sinvalor"},
      {"brelmix", "-f", "a.bas", "clFunc.FunSeparador"},
      {"brelmix", "--members"},
      {"brelmix", "--palette", "256,0,0"},
      {"brelmix", "--palette", "1,2"},
      {"brelmix", "--palette", "1,2,3,4"},
      {"brelmix", "--palette", "rojo"},
      {"brelmix", "--no-windows", "--window-pictures", "fotos"},
  };
  for (const auto& argv : bad) {
    SCOPED_TRACE(argv[1]);
    EXPECT_THROW(cli::parseOptions(static_cast<int>(argv.size()), argv.data()), cli::UsageError);
  }
}

}  // namespace
}  // namespace brelmix::test
