// The built `brelmix` program end to end: what it prints, what it reports and its exit codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "functions.hpp"
#include "tests/tools/RunBrelmix.hpp"

namespace brelmix::test {
namespace {

// Each argument is one statement, and each expression's value is printed on its own line. With the
// comma locale, both the system's decimal symbol and the kept separator come out as ",".
TEST(CliProgramTest, RunsStatementsGivenAsArguments) {
  Outcome r = runBrelmix({"--locale", "comma", "clFunc.SimboloDecSistema()", "clFunc.FunSeparador"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, ",\n,\n");
  EXPECT_EQ(r.err, "");
}

// These values sit at the edges of the Currency range and keep all four decimals. TruncarDec to 3
// places cuts 123456789012345.6789 to ...678, dropping the 9 without rounding up.
TEST(CliProgramTest, CurrencyArgumentsKeepEveryDigit) {
  Outcome r = runBrelmix({"--locale", "point", "clFunc.TruncarDec(\"922337203685477.5807\", 4)",
                          "clFunc.TruncarDec(\"123456789012345.6789\", 3)", "CCur(\"-922337203685477.5808\")"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "922337203685477.5807\n123456789012345.678\n-922337203685477.5808\n");
}

TEST(CliProgramTest, RunsTheExampleTour) {
  // The answers ok and yes are pressed in the tour's boxes, one each; the question box checked
  // below shows Sí chosen.
  Outcome r = runBrelmix({"--locale", "point", "--answers", "ok,yes", "-f", BRELMIX_EXAMPLES_DIR "/tour.bas"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Only the script's values go to standard output; the boxes' text goes to the error stream and
  // is checked separately.
  EXPECT_EQ(r.out,
            "Decimal symbol: .\n"
            "Kept separator: .\n"
            "1,234,56\n"
            "Integer part 1234, decimals 50\n"
            "800123456\n"
            "1.5\n"
            "12.34\n"
            "29/02/2024\n"
            "Marzo\n"
            "False\n"
            "True\n"
            "Closing febrero de 2024\n"
            "Engine of a new clFunc: 2\n"
            "Centro: 1,250,000.50\n"
            "Norte: 980,000.00\n"
            "Total: $ 2,230,000.50\n"
            "DOS MILLONES DOSCIENTOS TREINTA MIL  PESOS CON 50/100 M/L. \n");
  // Checked with contains because the error stream holds every box the tour shows, not only this
  // one.
  EXPECT_TRUE(contains(r.err, "[Mensaje de Validación] (warning)\nEl campo o variable 'ACTIVO' de tipo LOGICO"));
  EXPECT_TRUE(
      contains(r.err, "[Cierre] (question)\n¿Continuar con el cierre del periodo?\n  1) Sí *\n  2) No\n-> Sí\n"));
}

TEST(CliProgramTest, ReadsAScriptFromStandardInput) {
  const std::string script = "clFunc.NullToDeft(\"\")\nclFunc.FunSeparador = \",\"\nclFunc.FunSeparador\n";
  // No arguments, "-f -" and a lone "-" must all read the same script from standard input.
  for (const auto& args :
       {std::vector<std::string>{}, std::vector<std::string>{"-f", "-"}, std::vector<std::string>{"-"}}) {
    Outcome r = runBrelmix(args, script);
    EXPECT_EQ(r.exitCode, 0);
    // Three statements print two lines, because the assignment to FunSeparador prints nothing.
    EXPECT_EQ(r.out, "??\n,\n");
  }
}

TEST(CliProgramTest, FailuresStopTheRunWithTheirSpanishText) {
  // The failing second statement ends the run with exit 1, so "después" is never printed. The
  // report names the statement by its place among the arguments.
  Outcome r = runBrelmix({"\"antes\"", "clFunc.ValueToDouble(1)", "\"después\""});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "antes\n");
  EXPECT_EQ(r.err,
            "brelmix: statement 2: error 450: Número de argumentos incorrecto o asignación de propiedad no "
            "válida (clFunc.ValueToDouble takes 2 arguments, 1 given)\n");

  // A class that CreateObject cannot find is failure 429, with the class name added in
  // parentheses.
  r = runBrelmix({"Set x = CreateObject(\"Brelmix.clNoExiste\")"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(
      r.err,
      "brelmix: statement 1: error 429: El componente ActiveX no puede crear el objeto (class Brelmix.clNoExiste)\n");

  r = runBrelmix({"--locale", "point"}, "x = 1\n\nclFunc.TruncarDec(\"uno\", 2)\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "brelmix: <stdin>:3: error 13: No coinciden los tipos (argument 1 (valor) of clFunc.TruncarDec)\n");
}

// Each mistake exits with 2 and prints nothing. Even "antes" does not print before the bad second
// statement, since all input is read before any of it runs.
TEST(CliProgramTest, UsageMistakesRunNothing) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--locale", "french"}, "--locale: 'french' is not point, comma or system"},
      {{"--answers", "quizás"}, "is not a button"},
      {{"\"antes\"", "clFunc.("}, "statement 2:8: syntax error: expected a member name after '.'"},
      {{"-f", "/nonexistent/script.bas"}, "cannot read /nonexistent/script.bas: No such file or directory"},
      {{"-f", "/"}, "cannot read /: Is a directory"},
      {{"--members", "clNada"}, "no class named clNada"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Outcome r = runBrelmix(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // Checked with contains because the message comes after the program's own prefix.
    EXPECT_TRUE(contains(r.err, c.message)) << r.err;
  }
}

// However deep the input, the run ends in values, numbered failures or a syntax error.
TEST(CliProgramTest, DeepInputIsASyntaxErrorNotACrash) {
  const std::string parenthesized = "x = " + std::string(12000, '(') + "1" + std::string(12000, ')');
  // The syntax error ends the run with exit 2 and an empty output: the first statement is never
  // run.
  Outcome r = runBrelmix({"\"antes\"", parenthesized});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "brelmix: statement 2:262: syntax error: expression nested more than 256 levels deep\n");

  // "x = clFunc" is 10 characters and each ".a" adds 2. The 257th link's name therefore starts at
  // column 10 + 2*256 + 2 = 524, where the error below points.
  std::string chain = "x = clFunc";
  for (int i = 0; i < 20000; ++i) chain += ".a";
  r = runBrelmix({}, "\"antes\"\n" + chain + "\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "brelmix: <stdin>:2:524: syntax error: expression nested more than 256 levels deep\n");

  // Within the bound the same forms run.
  r = runBrelmix({"x = " + std::string(200, '(') + "1" + std::string(200, ')'), "x", "clFunc" + chain.substr(10, 400)});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "1\n");
  EXPECT_EQ(r.err,
            "brelmix: statement 3: error 438: El objeto no admite esta propiedad o método (no member clFunc.a)\n");
}

// Scripts saved by the host family's editors are Windows-1252; UTF-8 ones (with or
// without a byte-order mark) read as they are.
TEST(CliProgramTest, ScriptsAreReadAsUtf8ElseWindows1252) {
  // The process id in the name keeps runs started side by side from writing the same files.
  const std::string base = ::testing::TempDir() + "brelmix_encoding_" + std::to_string(getpid());
  const struct {
    const char* name;
    std::string bytes;
  } scripts[] = {
      {"ansi.bas",
       "Dim t As String\nt = \"Compa\xF1\xED"
       "a \x80\"\nt & \" \" & Len(t)\n"},
      {"utf8.bas",
       "Dim t As String\nt = \"Compa\xC3\xB1\xC3\xAD"
       "a \xE2\x82\xAC\"\nt & \" \" & Len(t)\n"},
      {"bom.bas",
       "\xEF\xBB\xBF"
       "Dim t As String\nt = \"Compa\xC3\xB1\xC3\xAD"
       "a \xE2\x82\xAC\"\nt & \" \" & Len(t)\n"},
  };
  // In every encoding the text "Compañía €" has 10 characters. Len(t) is 10 only if each
  // multi-byte UTF-8 sequence or Windows-1252 byte reads as one character.
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.name);
    const std::string path = base + "_" + s.name;
    {
      // Binary mode writes the bytes unchanged. The inner scope closes the file before the program
      // reads it.
      std::ofstream f(path, std::ios::binary);
      f << s.bytes;
    }
    Outcome r = runBrelmix({"-f", path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Compañía € 10\n");
    std::remove(path.c_str());
  }
}

// The everyday forms of a report script: arithmetic in a box's flags, a chosen text, a
// formatted amount, and a mistyped variable caught before anything runs.
TEST(CliProgramTest, RunsTheLanguageOfEverydayScripts) {
  // The flags 4 + 32 are 36: Yes/No buttons with the question icon. The default button is Yes, so
  // --answer-default returns 6. The point locale gives 1,234.50.
  Outcome r = runBrelmix({"--answer-default", "--locale", "point", "MsgBox(\"¿Continuar?\", 4 + 32)",
                          "Format(1234.5, \"#,##0.00\")", "If 2 > 1 Then \"mayor\" Else \"menor\""});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "6\n1,234.50\nmayor\n");
  // With Option Explicit the mistyped totl is refused before anything runs (exit 2, no output).
  // "clNumLet.NumeroALetras " is 23 characters, so totl starts at column 24.
  r = runBrelmix({}, "Option Explicit\nDim total\ntotal = 1500\nclNumLet.NumeroALetras totl\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "brelmix: <stdin>:4:24: Variable no definida: totl\n");
}

TEST(CliProgramTest, ListsClassesAndMembers) {
  Outcome help = runBrelmix({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(contains(help.out, "Usage: brelmix [options] [statement ...]"));
  EXPECT_TRUE(contains(help.out, "reachable as clToolIni"));
  // The help lists every function the evaluator knows, each as a word of its own.
  for (const String& name : cli::builtinNames()) {
    const std::string word = toUtf8(name);
    // The name must have a space before it and a space or line break after it, so a name that is
    // only the start of a longer listed word does not pass.
    EXPECT_TRUE(contains(help.out, " " + word + " ") || contains(help.out, " " + word + "\n")) << word;
  }

  Outcome classes = runBrelmix({"--classes"});
  EXPECT_EQ(classes.exitCode, 0);
  EXPECT_TRUE(contains(classes.out, "Brelmix.clFunc\n"));
  EXPECT_TRUE(contains(classes.out, "Brelmix.clToolIni\n"));
  EXPECT_TRUE(contains(classes.out, "Scripting.Dictionary\n"));
  EXPECT_FALSE(contains(classes.out, "Pruebas."));  // the tests' own class is not in the library

  // The class is asked for in lower case and still found, so the lookup ignores case.
  Outcome members = runBrelmix({"--members", "clfunc"});
  EXPECT_EQ(members.exitCode, 0);
  // rfind from position 0 returning 0 means the output starts with this heading.
  EXPECT_EQ(members.out.rfind("clFunc (Brelmix.clFunc)\n", 0), 0u);
  EXPECT_TRUE(contains(members.out, "\n  Function ReemplazaSepDec(valor As String, nuevo As String) As String\n"));
  EXPECT_TRUE(contains(members.out, "\n  Property Let FunSeparador(valor As String)\n"));
}

// A member's own failure is told in its box and the run goes on.
TEST(CliProgramTest, InicializarReportsNothingAndTheRunGoesOn) {
  // The member reports failure 91 in its own stop box and does not end the run: "ok" still prints
  // and the exit code stays 0.
  Outcome r = runBrelmix({"clToolIni.Inicializar Nothing", "\"ok\""});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "ok\n");
  EXPECT_TRUE(contains(r.err,
                       "[Error No. 91] (stop)\nSe ha producido un error en el módulo Tarvik - Tools \r\n"
                       "[ 91  Variable de objeto o bloque With no establecido ]\r\n"))
      << r.err;
  EXPECT_TRUE(contains(r.err, " Iniciando varibales Publicas Tool.Ini")) << r.err;
}

TEST(CliProgramTest, TheHostStartsWithItsClToolIni) {
  // --param sets MotorBaseDatos to 2 before the statements run, and FecMotorDb then prints it.
  Outcome r = runBrelmix({"--param", "MotorBaseDatos=2", "clToolIni", "clFunc.FecMotorDb"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "clToolIni\n2\n");
}

TEST(CliProgramTest, MessageBoxesAreAnsweredByTheScript) {
  // Only one answer is given. The first box gets No (7), and the second, with no answers left,
  // gets its default Yes (6).
  Outcome r = runBrelmix({"--answers", "no", "MsgBox(\"¿Seguro?\", 4, \"Confirmar\")", "MsgBox(\"¿Y ahora?\", 4)"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "7\n6\n");  // the second box gets the default button
  // The default button is marked with * and the pressed one follows "->".
  EXPECT_TRUE(contains(r.err, "[Confirmar]\n¿Seguro?\n  1) Sí *\n  2) No\n-> No\n"));

  // The default press on this single-button box answers Aceptar, and the call returns False.
  r = runBrelmix({"--answer-default", "clFunc.ValorLogicoValido(\"sii\", \"x\", True)"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "False\n");
  EXPECT_TRUE(contains(r.err, "  1) Aceptar *\n-> Aceptar\n"));
}

// A box shows its icon kind beside its title, so a warning and a stop box differ.
TEST(CliProgramTest, ConsoleBoxesTellTheirIcon) {
  // Flags 48 give the warning icon and 16 the stop icon. Flags 4 carry no icon, so that title has
  // no kind beside it.
  Outcome r = runBrelmix({"--answer-default", "MsgBox(\"a\", 48, \"Aviso\")", "MsgBox(\"b\", 16, \"Error\")",
                          "MsgBox(\"c\", 4, \"Sin icono\")"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(contains(r.err, "[Aviso] (warning)\na\n  1) Aceptar *\n-> Aceptar\n")) << r.err;
  EXPECT_TRUE(contains(r.err, "[Error] (stop)\nb\n")) << r.err;
  EXPECT_TRUE(contains(r.err, "[Sin icono]\nc\n")) << r.err;
}

// Nobody can mend a failure in an unattended run: a default Retry gives up instead of
// repeating the failure for ever (here a bar of 1E12 records overflows on every retry).
TEST(CliProgramTest, UnattendedBoxesNeverRetryByDefault) {
  Outcome r =
      runBrelmix({"--answer-default", "clBarPgs.IniciarBar \"x\", 10, True, False, \"\", -1, 1E12", "\"after\""});
  // Exit code 124 is treated as the run not ending, which a retry loop without end would cause.
  EXPECT_NE(r.exitCode, 124) << "the run did not end";
  EXPECT_TRUE(contains(r.err, "-> Anular\n") || contains(r.err, "-> Cancelar\n")) << r.err;
  EXPECT_FALSE(contains(r.err, "-> Reintentar")) << r.err;

  // Without a terminal the console box gives up the same way.
  r = runBrelmix({"MsgBox(\"¿Otra vez?\", 5, \"Falla\")", "MsgBox(\"¿Otra vez?\", 258, \"Falla\")"});
  // Flags 5 are Retry/Cancel and give Cancel (2). Flags 258 are 2 + 256: Abort/Retry/Ignore with
  // the second button, Retry, as default. Even so Abort (3) is returned.
  EXPECT_EQ(r.out, "2\n3\n");
  // An answer given in the script is still pressed.
  r = runBrelmix({"--answers", "retry", "MsgBox(\"¿Otra vez?\", 5, \"Falla\")"});
  // An answer named in the script wins over giving up, so Retry (4) is pressed.
  EXPECT_EQ(r.out, "4\n");
}

TEST(CliProgramTest, EveryBoxIsRecordedAsAJsonLine) {
  const std::string record = ::testing::TempDir() + "boxes_" + std::to_string(getpid()) + ".jsonl";
  // A file left by an earlier run would add lines and break the count below.
  std::remove(record.c_str());
  Outcome r = runBrelmix({"--record-boxes", record, "--answers", "no",
                          "MsgBox(\"¿Borrar \"\"a\\b\"\"?\", 36, \"Confirmar\")", "clToolIni.Inicializar Nothing"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string lines = readWholeFile(record);
  EXPECT_EQ(lines.rfind("{\"flags\":36,\"icon\":\"question\",\"title\":\"Confirmar\",\"prompt\":\"¿Borrar "
                        "\\\"a\\\\b\\\"?\",\"answer\":7}\n",
                        0),
            0u)
      << lines;
  // The library's own report, its line breaks escaped, on the second line.
  EXPECT_TRUE(contains(
      lines, "\"title\":\"Error No. 91\",\"prompt\":\"Se ha producido un error en el módulo Tarvik - Tools \\r\\n"))
      << lines;
  // One line per box: the MsgBox and the library's error report.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
  std::remove(record.c_str());

  // A record file that cannot be opened is a usage error: exit 2 and nothing run.
  r = runBrelmix({"--record-boxes", "/no/such/folder/boxes.jsonl", "\"x\""});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
}

TEST(CliProgramTest, ScriptsRepeatStatementsInLoops) {
  // The body runs 300 times and each pass overwrites s, so only the last value, 300, is printed.
  Outcome r = runBrelmix({}, "s = \"\"\nFor i = 1 To 300\n  s = i\nNext\ns\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "300\n");
}

}  // namespace
}  // namespace brelmix::test

namespace brelmix::test {
namespace {

// Command returns the switches the run was started with (--command), "" without them.
TEST(CliProgramTest, CommandReturnsTheSwitchesOfTheRun) {
  // Command returns the --command text as given. InStr with compare mode 1 ignores case, so
  // "/DETALLE" is found in "/detalle".
  Outcome r = runBrelmix({"--command", "/detalle /mes=11", "Command", "InStr(1, Command, \"/DETALLE\", 1) > 0"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "/detalle /mes=11\nTrue\n");
  // Without --command, Command is empty.
  r = runBrelmix({"Len(Command)"});
  EXPECT_EQ(r.out, "0\n");
  // --command with no value after it is a usage mistake.
  EXPECT_EQ(runBrelmix({"--command"}).exitCode, 2);
}

}  // namespace
}  // namespace brelmix::test
