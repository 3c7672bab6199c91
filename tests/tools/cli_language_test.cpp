// The host's language: operators with their precedence and the runtime's coercion, the
// block statements, declarations and Option Explicit, the runtime functions, and the
// failures that name what failed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"
#include "runner.hpp"
#include "tests/tools/HostSession.hpp"

namespace brelmix::test {
namespace {

// Fixture that adds three views of a script's result on top of HostSessionTest's run(): the
// printed value, the value with its type name, and the line the host writes for a failure.
class CliLanguageTest : public HostSessionTest {
 protected:
  // The value of one expression, as the host prints it, and its type name.
  std::string value(const std::string& expression) { return run(expression); }
  // Assigns the expression to v and then prints v, a bar and TypeName(v), so value and type come
  // from one evaluation; "1 + 2 * 3" gives "7|Integer\n".
  std::string typed(const std::string& expression) { return run("v = " + expression + "\nv & \"|\" & TypeName(v)"); }
  // The host's line for a failing script, as runSources writes it.
  std::string line(const std::string& text) {
    // Failures go to this local stream, while anything the script prints still goes to the
    // fixture's out, which line() does not clear, so a test can check afterwards whether anything
    // ran.
    std::ostringstream err;
    cli::runSources(session, {cli::Source{"", 1, text}}, err);
    return err.str();
  }
};

// One table row: script text and what the host prints for it; the loops add the trailing newline
// the host writes after each value, except where printed is run()'s whole output.
struct Case {
  const char* text;
  const char* printed;
};

// Each row also fixes the result type; "2 ^ 3 ^ 2" is (2 ^ 3) ^ 2 = 64, where right-to-left
// grouping would give 2 ^ 9 = 512.
TEST_F(CliLanguageTest, OperatorsBindAsTheLanguageBindsThem) {
  const Case cases[] = {
      {"1 + 2 * 3", "7|Integer"},
      {"(1 + 2) * 3", "9|Integer"},
      {"2 ^ 3 ^ 2", "64|Double"},  // left to right
      {"-2 ^ 2", "-4|Double"},     // ^ before the sign
      {"2 ^ -1", "0.5|Double"},
      {"1 - - 1", "2|Integer"},
      {"10 - 4 - 3", "3|Integer"},
      {"10 / 4", "2.5|Double"},
      {"7 \\ 2", "3|Integer"},
      {"7.5 \\ 2", "4|Long"},  // 7.5 rounds to 8, halves to even
      {"7 Mod 3", "1|Integer"},
      {"-7 Mod 3", "-1|Integer"},
      {"10 Mod 4 * 2", "2|Integer"},  // * before Mod
      {"9 \\ 2 * 2", "2|Integer"},    // * before integer division
      {"1 + 2 & 3", "33|String"},     // + before &
      {"3 > 2 And 2 > 1", "True|Boolean"},
      {"Not 1 > 2", "True|Boolean"},                // comparison before Not
      {"True Or False And False", "True|Boolean"},  // And before Or
      {"True Xor True Or True", "False|Boolean"},   // Or before Xor
      {"1 < 2 = True", "True|Boolean"},
      {"5 And 3", "1|Integer"},
      {"5 Or 3", "7|Integer"},
      {"5 Xor 3", "6|Integer"},
      {"Not 0", "-1|Integer"},
      {"Not True", "False|Boolean"},
      {"&HFF + &O10", "263|Integer"},
      {"&HFFFF", "-1|Integer"},
  };
  for (const auto& c : cases) {
    // Puts the case's text in any failure message, so a failing row can be told apart inside the
    // loop.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(typed(c.text), std::string(c.printed) + "\n");
  }
}

// Mixed operands convert before the operator applies: "12" + 3 reads the string as a number and
// gives a Double 15, while & joins text and gives "123".
TEST_F(CliLanguageTest, OperatorsCoerceAsTheRuntimeCoerces) {
  const Case cases[] = {
      {"\"12\" + 3", "15|Double"},
      {"\"12\" & 3", "123|String"},
      {"\"a\" + \"b\"", "ab|String"},
      {"32767 + 1", "32768|Long"},  // a whole result widens
      {"2147483647 + 1", "2147483648|Double"},
      {"200 * 200", "40000|Long"},
      {"CCur(1.5) + 1", "2.5|Currency"},
      {"CCur(0.1) * 3", "0.3|Currency"},
      {"CCur(1.5) * 1.5", "2.25|Double"},
      {"#2024-01-31# + 1", "01/02/2024|Date"},
      {"1 + #2024-01-31#", "01/02/2024|Date"},
      {"#2024-01-31# - 1", "30/01/2024|Date"},
      {"#2024-03-01# - #2024-02-01#", "29|Double"},
      {"#2024-03-15 06:00# + 0.5", "15/03/2024 18:00:00|Date"},
      {"True + True", "-2|Integer"},
      {"Empty + 5", "5|Integer"},
      {"Null + 1", "|Null"},
      {"10 = \"10\"", "True|Boolean"},
      {"\"abc\" < \"abd\"", "True|Boolean"},
      {"\"B\" < \"a\"", "True|Boolean"},  // by the characters' codes
      {"Empty = 0", "True|Boolean"},
      {"Empty = \"\"", "True|Boolean"},
      {"#2024-03-15# > \"14/03/2024\"", "True|Boolean"},
      {"Null = Null", "|Null"},
      {"Null And False", "False|Boolean"},
      {"Null Or True", "True|Boolean"},
      {"Null And True", "|Null"},
      {"Nothing Is Nothing", "True|Boolean"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(typed(c.text), std::string(c.printed) + "\n");
  }
  // After this call the expectation reads "12,5" as twelve and a half and prints the sum with a
  // comma, 13,5.
  useCommaLocale();
  EXPECT_EQ(typed("\"12,5\" + 1"), "13,5|Double\n");
}

// failure() returns 0 when the text runs, so a case that wrongly succeeds shows as 0 against the
// expected number; note 0 / 0 expects errOverflow while 1 / 0 expects errDivisionByZero.
TEST_F(CliLanguageTest, OperatorsRaiseTheirNumbers) {
  struct Failure {
    const char* text;
    int32_t number;
  } cases[] = {
      {"x = 1 / 0", errDivisionByZero},
      {"x = 0 / 0", errOverflow},
      {"x = 5 \\ 0", errDivisionByZero},
      {"x = 5 Mod 0", errDivisionByZero},
      {"x = 1E308 * 10", errOverflow},
      {"x = CCur(922337203685477) * 10", errOverflow},
      {"x = CCur(922337203685477) + 1", errOverflow},
      {"x = #9999-12-31# + 1", errOverflow},
      {"x = 0 ^ -1", errInvalidCall},
      {"x = (-8) ^ 0.5", errInvalidCall},
      {"x = \"abc\" + 1", errTypeMismatch},
      {"x = -\"a\"", errTypeMismatch},
      {"x = \"a\" < 1", errTypeMismatch},
      {"x = 3000000000 \\ 1", errOverflow},
      {"Set d = CreateObject(\"Scripting.Dictionary\")\nx = d + 1", errTypeMismatch},
      {"x = 5 Is Nothing", errObjectRequired},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(failure(c.text), c.number);
  }
}

// Output is run()'s whole printing, so the expected text keeps every newline; the single-line If
// rows check that statements after a colon belong to the Then or Else branch they follow.
TEST_F(CliLanguageTest, BlocksRunAsWritten) {
  const Case cases[] = {
      {"For Each n In Array(1, 5, 12)\n"
       "  If n < 5 Then\n    \"small \" & n\n  ElseIf n < 10 Then\n    \"middle \" & n\n  Else\n    \"big \" & n\n  "
       "End If\n"
       "Next",
       "small 1\nmiddle 5\nbig 12\n"},
      {"x = 3: If x > 2 Then \"yes\": \"again\" Else \"no\"", "yes\nagain\n"},
      {"x = 1: If x > 2 Then \"yes\" Else \"no\": \"also\"", "no\nalso\n"},
      {"If False Then \"a\"\n\"after\"", "after\n"},
      {"If True Then If False Then \"a\" Else \"b\"", "b\n"},
      {"If Null Then\n\"a\"\nElse\n\"b\"\nEndIf", "b\n"},
      {"i = 0\nDo While i < 3\n  i = i + 1\nLoop\ni", "3\n"},
      {"i = 0\nDo Until i >= 3\n  i = i + 1\nLoop\ni", "3\n"},
      {"i = 10\nDo\n  i = i + 1\nLoop While i < 3\ni", "11\n"},
      {"i = 10\nDo\n  i = i + 1\nLoop Until True\ni", "11\n"},
      {"i = 0\nWhile i < 4\n  i = i + 2\nWend\ni", "4\n"},
      {"i = 0\nDo\n  i = i + 1\n  If i = 5 Then Exit Do\nLoop\ni", "5\n"},
      {"For i = 1 To 10\n  If i = 3 Then Exit For\nNext\ni", "3\n"},
      // Exit For leaves the innermost For, with the Do around it going on.
      {"s = \"\"\nk = 0\nDo While k < 2\n  k = k + 1\n  For i = 1 To 5\n    If i > k Then Exit For\n    s = s & i\n  "
       "Next\nLoop\ns",
       "112\n"},
      {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"uno\", 1\nd.Add \"dos\", 2\n"
       "For Each k In d\n  k & \"=\" & d.Item(k)\nNext\nFor Each v In d.Items\n  v\nNext\nUBound(d.Keys)",
       "uno=1\ndos=2\n1\n2\n1\n"},
      {"For Each w In Split(\"a,b,,c\", \",\")\n  \"[\" & w & \"]\"\nNext", "[a]\n[b]\n[]\n[c]\n"},
      {"For Each w In Array()\n  \"never\"\nNext\n\"done\"", "done\n"},
      {"x = 1 + _\n    2 ' a comment\nRem another\nx", "3\n"},
  };
  // run() checks every statement before executing any, so a row that fails to parse or check
  // prints nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text), c.printed);
  }
  // For Each over a plain number, over an object variable set to Nothing, and over a host object
  // each fail with their own number.
  EXPECT_EQ(failure("For Each x In 5\nNext"), errObjectRequired);
  EXPECT_EQ(failure("Set y = Nothing\nFor Each x In y\nNext"), errObjectNotSet);
  EXPECT_EQ(failure("For Each x In clFunc\nNext"), errNoSuchMember);
  // With the turn limit lowered to 100, the endless Do ... Loop is expected to fail with
  // errInvalidCall, so the test ends quickly instead of hanging.
  session.limitLoopTurns(100);
  EXPECT_EQ(failure("Do\nLoop"), errInvalidCall);
}

// Assignments convert to the declared type: n = 2.5 stores 2, the half going to the even
// neighbour, and "1234.56785" as Currency keeps four decimals, 1234.5678.
TEST_F(CliLanguageTest, DeclaredVariablesKeepTheirType) {
  const Case cases[] = {
      {"Dim a, b As Integer, c As String, d As Currency, e As Date, f As Boolean, g As Object\n"
       "TypeName(a) & \" \" & TypeName(b) & \" \" & TypeName(c) & \" \" & TypeName(d) & \" \" & TypeName(e) & \" \" & "
       "TypeName(f) & \" \" & TypeName(g)",
       "Empty Integer String Currency Date Boolean Nothing\n"},
      {"Dim n As Integer\nn = 2.5\nn & \" \" & TypeName(n)", "2 Integer\n"},
      {"Dim s As String\ns = 12.5\ns & \" \" & TypeName(s)", "12.5 String\n"},
      {"Dim m As Currency\nm = \"1234.56785\"\nm", "1234.5678\n"},
      {"Dim f As Date\nf = \"29/02/2024\"\nf + 1", "01/03/2024\n"},
      {"Dim ok As Boolean\nok = \"Verdadero\"\nok", "True\n"},
      {"Dim v(2)\nv(0) = \"a\"\nv(2) = 3\nUBound(v) & \" \" & v(0) & v(1) & v(2) & \" \" & TypeName(v)",
       "2 a3 Variant()\n"},
      {"For i = 1 To 3\nNext\nDim i As Integer\nFor i = 1 To 2\nNext\nTypeName(i)", "Integer\n"},
      {"Dim o As Object\nSet o = CreateObject(\"Scripting.Dictionary\")\nTypeName(o)", "Dictionary\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run(c.text), c.printed);
  }
  // Conversions that cannot fit or parse raise instead of changing the variable's type: 40000 is
  // past the Integer range and 256 past the Byte range.
  struct Failure {
    const char* text;
    int32_t number;
  } failures[] = {
      {"Dim n As Integer\nn = 40000", errOverflow},
      {"Dim b As Byte\nb = 256", errOverflow},
      {"Dim l As Long\nl = \"abc\"", errTypeMismatch},
      {"Dim s As String\ns = Null", errInvalidUseOfNull},
      {"Dim o As Object\no = 5", errObjectNotSet},
      {"Dim o As Object\nSet o = CreateObject(\"Scripting.Dictionary\")\nDim n As Integer\nSet n = o", errTypeMismatch},
      {"Dim v(2)\nv(3) = 1", errSubscript},
      {"Dim v(2)\nx = v(-1)", errSubscript},
      {"Dim v(-2)", errSubscript},
      {"x = 5\nx(1) = 2", errTypeMismatch},
  };
  // Same loop as the success table, but each row must raise exactly its error number.
  for (const auto& c : failures) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(failure(c.text), c.number);
  }
}

// The check runs over the whole script before any statement, so the misspelt totl on the last line
// stops even the "runs" line.
TEST_F(CliLanguageTest, OptionExplicitNamesTheUndeclaredVariableBeforeAnythingRuns) {
  const char* script = "Option Explicit\nDim total As Currency\n\"runs\"\ntotal = 1500\nclNumLet.NumeroALetras totl\n";
  // 5:24 is the fifth line and the column where totl begins: "clNumLet." is 9 characters,
  // "NumeroALetras" 13 more, then a space, so totl starts at 24.
  EXPECT_EQ(line(script), "brelmix: statement 1:5:24: Variable no definida: totl\n");
  EXPECT_EQ(out.str(), "");  // nothing ran
  // Declared names, functions, classes and the host's own objects are allowed.
  EXPECT_EQ(run("Option Explicit\nDim s\ns = Format(Now, \"yyyy\") & Len(\"ab\")\nSet s = "
                "CreateObject(\"Scripting.Dictionary\")\n"
                "For Each s In Array(1)\nNext\nclFunc.FunSeparador = \".\"\nDebug.Print \"x\", 1\n"),
            "x\t1\n");
  // Here printed holds the name the error should report; "x = Left(texto, 1)" reports x, the
  // assigned name, and not texto.
  const Case rejected[] = {
      {"y = 1", "y"},
      {"For k = 1 To 2\nNext", "k"},
      {"If z Then \"a\"", "z"},
      {"x = Left(texto, 1)", "x"},
      {"Dim a\na = Lef(\"x\", 1)", "Lef"},
  };
  for (const auto& c : rejected) {
    SCOPED_TRACE(c.text);
    // Only UndefinedVariable is caught; another exception type escapes the try and fails the test
    // with that exception.
    try {
      run(c.text);
      ADD_FAILURE() << "ran without error";
    } catch (const cli::UndefinedVariable& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Variable no definida: ") + c.printed);
    }
  }
}

// Each row gives the parser's message and the line number the error is placed on, which is often
// the last line read rather than the line that opened the block.
TEST_F(CliLanguageTest, BlockSyntaxErrorsSayWhatIsMissing) {
  struct Bad {
    const char* text;
    const char* message;
    int line;
  } cases[] = {
      {"If x Then\n  y = 1", "If without End If", 2},
      {"If x Then\ny = 1\nElse\nElse\nEnd If", "expected End If after Else", 4},
      {"Loop", "Loop without Do", 1},
      {"Wend", "Wend without While", 1},
      {"Else", "Else without If", 1},
      {"End If", "End If without If", 1},
      {"Do\nx = 1", "Do without Loop", 2},
      {"Do While x\nLoop Until y", "a Do loop has one condition, at Do or at Loop", 2},
      {"Exit For", "Exit For outside a For loop", 1},
      {"For i = 1 To 2\nExit Do\nNext", "Exit Do outside a Do loop", 2},
      {"For i = 1 To 2\nLoop", "Loop without Do", 2},
      {"If x Then\nNext\nEnd If", "Next without For", 2},
      {"Dim 5", "Dim needs a variable name", 1},
      {"Dim x As New clFunc", "As New is not supported: use Set name = CreateObject(...)", 1},
      {"Option Base 1", "only Option Explicit is supported", 1},
      {"x = 1 +", "expected a value", 1},
      {"x = (1 + 2", "expected ')'", 1},
      {"x = Mod 2", "expected a value, found Mod", 1},
      // A continuation that ends the text joins no further line: the place stays on it.
      {"M. _", "expected a member name after '.'", 1},
      {"x = 1 + _\n  2 *  _", "expected a value", 2},
  };
  // Only cli::parse runs here, so these are errors of reading the text, before any check or
  // execution.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      cli::parse(fromUtf8(c.text));
      ADD_FAILURE() << "read without error";
    } catch (const cli::SyntaxError& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.at().line, c.line);
    }
  }
  // Blocks nest up to the bound, and past it the reading stops with its own error.
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "If True Then\n";
  try {
    cli::parse(fromUtf8(deep));
    ADD_FAILURE() << "read without error";
  } catch (const cli::SyntaxError& e) {
    EXPECT_STREQ(e.what(), "blocks nested more than 256 levels deep");
  }
}

TEST_F(CliLanguageTest, TheInteractivePromptWaitsForTheEndOfABlock) {
  // isComplete is false while a block opened in the text is still open, so the prompt asks for
  // another line.
  EXPECT_FALSE(cli::isComplete(u"For i = 1 To 2\n"));
  EXPECT_FALSE(cli::isComplete(u"If x Then\n"));
  EXPECT_FALSE(cli::isComplete(u"Do While x\n  If y Then\n  End If\n"));
  EXPECT_TRUE(cli::isComplete(u"If x Then y = 1\n"));
  EXPECT_TRUE(cli::isComplete(u"For i = 1 To 2\nNext\n"));
  // Malformed input counts as complete so the error can be shown at once instead of waiting for
  // more lines.
  EXPECT_TRUE(cli::isComplete(u"x = (\n"));  // a syntax error is reported at once

  // The loop prints on two turns; the bad "x = (" line is reported and skipped, "after" still
  // runs, and the If left open at the end of input yields "If without End If".
  std::istringstream in("For i = 1 To 2\n  \"turn \" & i\nNext\nx = (\n\"after\"\nIf True Then\n\"open at the end\"\n");
  std::ostringstream err;
  // runInteractive is expected to return 0 even though a syntax error and an unclosed block were
  // reported.
  EXPECT_EQ(cli::runInteractive(session, in, err), 0);
  EXPECT_EQ(out.str(), "turn 1\nturn 2\nafter\n");
  // The prompts show the flow: "brelmix> " for the For line, "...> " for each of its two
  // continuation lines, then "brelmix> " again once Next closes the block.
  EXPECT_NE(err.str().find("brelmix> ...> ...> brelmix> "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("If without End If"), std::string::npos) << err.str();
}

// The rows expect Spanish day and month names and a clock that reads 15/03/2024 10:30:00; Weekday
// of that Friday is 6 counting from Sunday and 5 with 2 as the first-day argument.
TEST_F(CliLanguageTest, FunctionsFollowTheRuntimesRules) {
  const Case cases[] = {
      {"Format(1234.5, \"#,##0.00\")", "1,234.50"},
      {"Format(0.256, \"0.0%\")", "25.6%"},
      {"Format(-3, \"0;(0)\")", "(3)"},
      {"Format(1234.5)", "1234.5"},
      {"Format(\"abc\", \"0.00\")", "abc"},
      {"Format(\"12.5\", \"0.00\")", "12.50"},
      {"Format(1234.5, \"Standard\")", "1,234.50"},
      {"Format(3, \"Fixed\")", "3.00"},
      {"Format(True, \"Yes/No\")", "Yes"},
      {"Format(#2024-03-15#, \"dd/mm/yyyy\")", "15/03/2024"},
      {"Format(#2024-03-15#, \"dddd d \"\"de\"\" mmmm\")", "viernes 15 de marzo"},
      {"Format(#2024-03-15#, \"Long Date\")", "viernes, 15 de marzo de 2024"},
      {"Format(\"15/03/2024\", \"yyyy-mm-dd\")", "2024-03-15"},
      {"Format(Now, \"hh:nn\")", "10:30"},
      {"Format(Null)", ""},
      {"FormatNumber(1234.567)", "1,234.57"},
      {"FormatNumber(1234.567, 0)", "1,235"},
      {"FormatNumber(-5, 1, -1, -1)", "(5.0)"},
      {"FormatNumber(0.5, 1, 0)", ".5"},
      {"FormatNumber(1234.5, 2, -1, 0, 0)", "1234.50"},
      {"FormatCurrency(1234.5)", "$ 1,234.50"},
      {"FormatPercent(0.125)", "12.50%"},
      {"FormatDateTime(#2024-03-15 14:30:00#)", "15/03/2024 14:30:00"},
      {"FormatDateTime(#2024-03-15 14:30:00#, 1)", "viernes, 15 de marzo de 2024"},
      {"FormatDateTime(#2024-03-15 14:30:00#, 2)", "15/03/2024"},
      {"FormatDateTime(#2024-03-15 14:30:00#, 3)", "14:30:00"},
      {"FormatDateTime(#2024-03-15 14:30:00#, 4)", "14:30"},
      {"Now", "15/03/2024 10:30:00"},
      {"Date", "15/03/2024"},
      {"Time", "10:30:00"},
      {"Year(#2024-03-15#) & Month(#2024-03-15#) & Day(#2024-03-15#)", "2024315"},
      {"Weekday(#2024-03-15#) & Weekday(#2024-03-15#, 2)", "65"},
      {"Hour(#14:05:09#) & Minute(#14:05:09#) & Second(#14:05:09#)", "1459"},
      {"MonthName(3)", "marzo"},
      {"DateSerial(2024, 2, 30)", "01/03/2024"},
      {"DateSerial(2024, 13, 1)", "01/01/2025"},
      {"DateAdd(\"m\", 1, #2024-01-31#)", "29/02/2024"},
      {"DateAdd(\"yyyy\", 1, #2024-02-29#)", "28/02/2025"},
      {"DateAdd(\"d\", -1, #2024-03-01#)", "29/02/2024"},
      {"DateAdd(\"h\", 3, #2024-03-15 22:00#)", "16/03/2024 01:00:00"},
      {"DateDiff(\"d\", #2024-01-01#, #2024-03-01#)", "60"},
      {"DateDiff(\"m\", #2024-01-31#, #2024-02-01#)", "1"},
      {"DateDiff(\"yyyy\", #2023-12-31#, #2024-01-01#)", "1"},
      {"DateDiff(\"ww\", #2024-03-15#, #2024-03-17#)", "1"},  // a Sunday crossed
      {"DateDiff(\"n\", #10:00#, #09:30#)", "-30"},
      {"Len(\"año\") & Len(12345)", "35"},
      {"Left(\"abcdef\", 2) & \"|\" & Right(\"abcdef\", 2) & \"|\" & Mid(\"abcdef\", 2, 3) & \"|\" & Mid(\"abcdef\", "
       "4)",
       "ab|ef|bcd|def"},
      {"InStr(\"abcabc\", \"c\") & InStr(4, \"abcabc\", \"c\") & InStr(1, \"ABC\", \"b\", 1) & InStr(\"abc\", \"z\")",
       "3620"},
      {"InStrRev(\"abcabc\", \"b\")", "5"},
      {"Replace(\"a-b-c\", \"-\", \"+\") & \"|\" & Replace(\"a-b-c\", \"-\", \"\", 1, 1)", "a+b+c|ab-c"},
      {"\"[\" & Trim(\"  x  \") & \"|\" & LTrim(\"  x \") & \"|\" & RTrim(\" x  \") & \"]\"", "[x|x | x]"},
      {"UCase(\"ñandú\") & LCase(\"ABC\")", "ÑANDÚabc"},
      {"\"[\" & Space(3) & \"]\" & String(3, \"xy\") & String(2, 65)", "[   ]xxxAA"},
      {"Chr(65) & Chr(233) & Chr(128) & Asc(\"A\") & \" \" & Asc(\"é\") & \" \" & Asc(\"€\")", "Aé€65 233 128"},
      {"StrReverse(\"abc\") & StrComp(\"a\", \"B\") & StrComp(\"a\", \"A\", 1)", "cba10"},
      {"Join(Split(\"1 2 3\"), \"+\")", "1+2+3"},
      {"Val(\"12abc\") + Val(\" 3.75 \")", "15.75"},
      {"\"[\" & Str(5) & \"|\" & Str(-1.5) & \"]\"", "[ 5|-1.5]"},
      {"CInt(2.5) & CInt(3.5) & CLng(\"1,234\")", "241234"},
      {"CCur(\"1.23456\")", "1.2346"},
      {"CDate(\"15/03/2024\") + 1", "16/03/2024"},
      {"CBool(\"True\") & CBool(0)", "TrueFalse"},
      {"CDbl(\"1.5\") * 2", "3"},
      {"IsNull(Null) & IsEmpty(nada) & IsNumeric(\"12.5\") & IsNumeric(\"abc\")", "TrueTrueTrueFalse"},
      {"IsDate(\"31/02/2024\") & IsDate(\"29/02/2024\") & IsDate(#2024-01-01#)", "FalseTrueTrue"},
      {"Abs(-3) & \" \" & Int(-2.5) & \" \" & Fix(-2.5) & \" \" & Sgn(-4)", "3 -3 -2 -1"},
      {"Round(2.5) & \" \" & Round(3.5) & \" \" & Round(2.675, 2) & \" \" & Round(CCur(1.2345), 3)", "2 4 2.68 1.234"},
      {"IIf(1 > 2, \"a\", \"b\") & IIf(Null, \"a\", \"b\")", "bb"},
      {"TypeName(1) & TypeName(\"a\") & TypeName(Array(1)) & TypeName(CreateObject(\"Scripting.Dictionary\"))",
       "IntegerStringVariant()Dictionary"},
      {"VarType(\"a\") & \" \" & VarType(Null) & \" \" & VarType(Array()) & \" \" & VarType(CCur(1))", "8 1 8204 6"},
      {"Left(Null, 1)", "Null"},
      {"Len(Null)", "Null"},
      {"IsArray(Array()) & IsObject(clFunc) & UBound(Array(1, 2)) & LBound(Array(1))", "TrueTrue10"},
  };
  // value() runs the expression alone, so these rows hold exactly what the host prints for its
  // result.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(value(c.text), std::string(c.printed) + "\n");
  }
  // With the comma locale the Format family switches separators, while Str keeps a period and Val
  // stops at the comma, reading "1,5" as 1.
  useCommaLocale();
  const Case comma[] = {
      {"Format(1234.5, \"#,##0.00\")", "1.234,50"},
      {"FormatCurrency(-1234.5)", "-$ 1.234,50"},
      {"FormatNumber(0.5)", "0,50"},
      {"\"[\" & Str(1.5) & \"]\"", "[ 1.5]"},
      {"Val(\"1,5\")", "1"},
  };
  for (const auto& c : comma) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(value(c.text), std::string(c.printed) + "\n");
  }
}

// Out-of-range and wrongly typed arguments raise numbers that depend on the argument: DateAdd with
// a bad interval is errInvalidCall, one that pushes the date too far is errOverflow.
TEST_F(CliLanguageTest, FunctionsRejectBadArguments) {
  struct Failure {
    const char* text;
    int32_t number;
  } cases[] = {
      {"x = Left(\"abc\", -1)", errInvalidCall},
      {"x = Mid(\"abc\", 0)", errInvalidCall},
      {"x = Chr(256)", errInvalidCall},
      {"x = Asc(\"\")", errInvalidCall},
      {"x = Space(-1)", errInvalidCall},
      {"x = String(2, \"\")", errInvalidCall},
      {"x = DateAdd(\"x\", 1, Now)", errInvalidCall},
      {"x = DateAdd(\"yyyy\", 9000, Now)", errOverflow},
      {"x = FormatDateTime(Now, 5)", errInvalidCall},
      {"x = FormatNumber(1, 99)", errInvalidCall},
      {"x = Round(1.5, -1)", errInvalidCall},
      {"x = MonthName(13)", errInvalidCall},
      {"x = CInt(40000)", errOverflow},
      {"x = CDate(\"abc\")", errTypeMismatch},
      {"x = Str(\"a\")", errTypeMismatch},
      {"x = UBound(5)", errTypeMismatch},
      {"x = Sqr(-1)", errInvalidCall},
      {"x = Left(\"abc\")", errWrongArgumentCount},
      {"x = Now(1)", errWrongArgumentCount},
  };
  // A row that runs without error returns 0 from failure() and fails against its expected number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(failure(c.text), c.number);
  }
}

// The host's line gives the runtime number and text, then in parentheses what failed: the class,
// the member, the argument's position and name, or the argument counts.
TEST_F(CliLanguageTest, FailuresNameWhatFailed) {
  const Case cases[] = {
      {"clNoExiste.Algo", "error 429: El componente ActiveX no puede crear el objeto (class Brelmix.clNoExiste)"},
      {"CreateObject(\"Otra.Cosa\")", "error 429: El componente ActiveX no puede crear el objeto (class Otra.Cosa)"},
      {"clFunc.Nada", "error 438: El objeto no admite esta propiedad o método (no member clFunc.Nada)"},
      {"clFunc.FunValor = \"1\"",
       "error 438: El objeto no admite esta propiedad o método (no member clFunc.FunValor to assign)"},
      {"clFunc.BoolToInt()",
       "error 450: Número de argumentos incorrecto o asignación de propiedad no válida "
       "(clFunc.BoolToInt takes 1 argument, 0 given)"},
      {"clFunc.ValueToDouble \"1\", \".\", 3",
       "error 450: Número de argumentos incorrecto o asignación de propiedad no válida "
       "(clFunc.ValueToDouble takes 2 arguments, 3 given)"},
      {"Left(\"abc\")",
       "error 450: Número de argumentos incorrecto o asignación de propiedad no válida (Left takes 2 arguments, 1 "
       "given)"},
      {"clFunc.TruncarDec(\"abc\", 2)", "error 13: No coinciden los tipos (argument 1 (valor) of clFunc.TruncarDec)"},
      {"clFunc.TruncarDecDbl(1.5, 40000)", "error 6: Desbordamiento (argument 2 (nDec) of clFunc.TruncarDecDbl)"},
      {"Left(\"abc\", \"x\")", "error 13: No coinciden los tipos (argument 2 (length) of Left)"},
      {"DateAdd(\"d\", 1, \"ayer\")", "error 13: No coinciden los tipos (argument 3 (date) of DateAdd)"},
      {"NoExiste(1)", "error 35: Sub o Function no definida (no function NoExiste)"},
      {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Nada",
       "error 438: El objeto no admite esta propiedad o método (no member Dictionary.Nada)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Only a part of the line is matched, so a prefix the host writes before "error" does not
    // affect these rows; the whole line is shown on a mismatch.
    const std::string printed = line(c.text);
    EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
  }
}

// Valid UTF-8 is decoded as such; input that is not valid UTF-8 is read byte by byte as
// Windows-1252.
TEST(LanguageScriptTextTest, ScriptsAreUtf8ElseWindows1252) {
  EXPECT_EQ(lang::ScriptText("a = \"a\xC3\xB1o\""), u"a = \"año\"");
  // The leading three-byte UTF-8 byte-order mark is dropped and the rest decoded as UTF-8.
  EXPECT_EQ(lang::ScriptText("\xEF\xBB\xBFx = \"\xE2\x82\xAC\""), u"x = \"€\"");
  // Windows-1252: ñ is F1, € is 80; a lone lead byte or an overlong form is not UTF-8.
  EXPECT_EQ(lang::ScriptText("a = \"a\xF1o \x80\""), u"a = \"año €\"");
  // Each of these byte runs fails as UTF-8, so every byte becomes its own Windows-1252 character:
  // one byte gives one character, three bytes give three.
  EXPECT_EQ(lang::ScriptText("\xC3"), u"Ã");
  EXPECT_EQ(lang::ScriptText("\xC0\xAF"), u"À¯");
  EXPECT_EQ(lang::ScriptText("\xED\xA0\x80"), u"í\u00A0€");
  // Empty input gives empty text.
  EXPECT_EQ(lang::ScriptText(""), u"");
}

}  // namespace
}  // namespace brelmix::test
