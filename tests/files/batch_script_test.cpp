// The batch interpreter: exactly the lines the backups write, anything else refused; the
// run each parsed batch stands for.
#include <gtest/gtest.h>

#include "brelmix/Error.hpp"
#include "files/batch_script.hpp"
#include "tests/files/FilesFixture.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::test {
namespace {

using files::BatchStep;

class BatchScriptTest : public FilesTest {};

const String kBackup =
    u"C:\r\nCD C:\\arj\\\r\nArj32 a -y -jf -v1440 C:\\arj\\Bk090326.arj C:\\datos\\*.dbf\r\n@echo off\r\n"
    u"echo ******* se creo : C:\\arj\\Bk090326.arj ******\r\n"
    u"echo ----------------------------------------------\r\n";

TEST_F(BatchScriptTest, TheBackupLinesBecomeTheirSteps) {
  files::BatchScript s = files::ParseBatch(kBackup);
  ASSERT_EQ(s.steps.size(), 4u);
  EXPECT_EQ(s.steps[0].kind, BatchStep::Kind::Print);  // echo is on until "@echo off"
  EXPECT_EQ(s.steps[0].prompt, u"C:\\arj");
  EXPECT_EQ(s.steps[0].text, u"Arj32 a -y -jf -v1440 C:\\arj\\Bk090326.arj C:\\datos\\*.dbf");
  EXPECT_EQ(s.steps[1].kind, BatchStep::Kind::Archiver);
  EXPECT_EQ(s.steps[1].folder, u"C:\\arj\\");
  EXPECT_EQ(s.steps[1].words, (std::vector<String>{u"Arj32", u"a", u"-y", u"-jf", u"-v1440", u"C:\\arj\\Bk090326.arj",
                                                   u"C:\\datos\\*.dbf"}));
  EXPECT_EQ(s.steps[2].text, u"******* se creo : C:\\arj\\Bk090326.arj ******");
  EXPECT_EQ(s.steps[3].text, u"----------------------------------------------");
}

TEST_F(BatchScriptTest, OtherLinesAndCommandCharactersAreRefused) {
  const String refused[] = {
      u"del C:\\*.*",
      u"Arj a x C:\\a & del C:\\*.*",
      u"echo hola | more",
      u"Arj a x C:\\a > nul",
      u"Arj a x C:\\a < entrada",
      u"echo %PATH%",
      u"echo ^& hola",
      u"CD",
      u"arjx a b",
      u"C:\\arj\\arj.exe a b",
      u"call otro.bat",
      String(u"echo a\0b", 8),
  };
  for (const String& line : refused) {
    SCOPED_TRACE(toUtf8(line));
    const test::Failure f = test::failureOf([&] { files::ParseBatch(u"C:\r\n" + line + u"\r\n"); });
    EXPECT_EQ(f.number, 5);
    EXPECT_NE(f.description.find(u"Orden no admitida en el archivo de lotes"), String::npos);
  }
  // Blank lines, either case and either line end are fine.
  EXPECT_EQ(files::ParseBatch(u"\n  \r\nc:\rcd D:\\x\r\nARJ L a.arj\n@ECHO OFF\nEcho.\n").steps.size(), 3u);
}

TEST_F(BatchScriptTest, TextForABatchLineIsChecked) {
  EXPECT_EQ(failureNumber([] { files::CheckBatchText(u"C:\\Mis Datos\\*.dbf"); }), 0);
  for (const String& text : {String(u"a&b"), String(u"a|b"), String(u"a<b"), String(u"a>b"), String(u"a^b"),
                             String(u"100%"), String(u"a\r\nb"), String(u"a\nb")}) {
    SCOPED_TRACE(toUtf8(text));
    const test::Failure f = test::failureOf([&] { files::CheckBatchText(text); });
    EXPECT_EQ(f.number, 5);
    EXPECT_EQ(f.description.rfind(u"No se puede escribir en el archivo de lotes: \"", 0), 0u);
  }
}

TEST_F(BatchScriptTest, TheRunMapsPathsAndMatchesFileNamesWithoutCase) {
  drive.folder("arj");
  drive.write("datos/a.dbf", "a");
  drive.write("datos/B.DBF", "b");
  drive.write("datos/c.txt", "c");
  ProgramRun run = files::RunOfBatch(files::ParseBatch(kBackup), "arj");
  ASSERT_EQ(run.steps.size(), 4u);
  EXPECT_FALSE(run.steps[0].isCommand);
  EXPECT_EQ(run.steps[0].text, "C:\\arj>Arj32 a -y -jf -v1440 C:\\arj\\Bk090326.arj C:\\datos\\*.dbf");
  const ProgramCommand& c = run.steps[1].command;
  EXPECT_EQ(c.program, "arj");
  EXPECT_EQ(c.folder, drive.path("arj/"));
  EXPECT_EQ(c.arguments, (std::vector<std::string>{"a", "-y", "-jf", "-v1440", "--", drive.path("arj/Bk090326.arj"),
                                                   drive.path("datos/a.dbf"), drive.path("datos/B.DBF")}));
  EXPECT_EQ(run.steps[2].text, "******* se creo : C:\\arj\\Bk090326.arj ******");

  // Extraction creates the target's folders and reads on through the volumes.
  ProgramRun restore = files::RunOfBatch(
      files::ParseBatch(u"@echo off\r\nCD C:\\arj\\\r\nArj x -vva C:\\arj\\Bk.arj C:\\destino\\\r\n"));
  ASSERT_EQ(restore.steps.size(), 1u);
  EXPECT_EQ(restore.steps[0].command.arguments,
            (std::vector<std::string>{"x", "-jycv", "-vva", "--", drive.path("arj/Bk.arj"), drive.path("destino/")}));
  // A folder that is not there is told before anything starts.
  EXPECT_EQ(failureNumber([] { files::RunOfBatch(files::ParseBatch(u"CD C:\\nada\\\r\nArj l x.arj\r\n")); }), 76);
}

// A word in double quotes keeps its blanks; a quote left open has no reading.
TEST_F(BatchScriptTest, QuotedWordsKeepTheirBlanks) {
  using W = std::vector<String>;
  struct Case {
    const char16_t* line;
    std::optional<W> words;
  } cases[] = {
      {u"Arj a x.arj C:\\datos\\a.txt", W{u"Arj", u"a", u"x.arj", u"C:\\datos\\a.txt"}},
      {u"Arj a \"C:\\mis copias\\x.arj\"  \"C:\\mis datos\\a b.txt\"",
       W{u"Arj", u"a", u"C:\\mis copias\\x.arj", u"C:\\mis datos\\a b.txt"}},
      {u"C:\\\"mis datos\"\\a.txt \"\"", W{u"C:\\mis datos\\a.txt", u""}},  // quotes inside a word
      {u"\t a \t", W{u"a"}},
      {u"Arj a \"C:\\mis datos\\a.txt", std::nullopt},
      {u"\"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.line));
    EXPECT_EQ(files::BatchWords(c.line), c.words);
  }
  EXPECT_EQ(files::BatchName(u"C:\\mis datos\\a.txt"), u"\"C:\\mis datos\\a.txt\"");
  EXPECT_EQ(files::BatchName(u"C:\\datos\\a.txt"), u"C:\\datos\\a.txt");
  // A line with a quote left open is refused whole.
  EXPECT_EQ(failureNumber([] { files::ParseBatch(u"Arj a x.arj \"C:\\mis datos\r\n"); }), 5);
  EXPECT_EQ(files::ParseBatch(u"CD \"C:\\mis arj\\\"\r\nArj l x.arj\r\n").steps.at(1).folder, u"C:\\mis arj\\");
}

// From the first name on, every word is a name, handed to the archiver after its end of
// switches: a word beginning with "-" there is a file, and a name with blanks one word.
TEST_F(BatchScriptTest, WordsAfterTheFirstNameAreNeverSwitches) {
  drive.folder("arj");
  drive.write("mis datos/a b.txt", "a");
  const ProgramRun run = files::RunOfBatch(
      files::ParseBatch(u"@echo off\r\nCD C:\\arj\\\r\n"
                        u"Arj a -y x.arj \"C:\\mis datos\\a b.txt\" -hctouch${IFS}pwned; -y \"-jf\"\r\n"));
  ASSERT_EQ(run.steps.size(), 1u);
  EXPECT_EQ(
      run.steps[0].command.arguments,
      (std::vector<std::string>{"a", "-y", "--", drive.path("arj/x.arj"), drive.path("mis datos/a b.txt"),
                                drive.path("arj/-hctouch${IFS}pwned;"), drive.path("arj/-y"), drive.path("arj/-jf")}));
}

TEST_F(BatchScriptTest, NamesForTheArchiverAreChecked) {
  struct Case {
    const char16_t* text;
    bool list;          // a list of names (CheckArchiverNames) rather than one name
    const char* fault;  // what the refusal says, nullptr for a name that passes
  } cases[] = {
      {u"C:\\mis datos\\a.txt", false, nullptr},
      {u"C:\\datos\\-a.txt", false, nullptr},  // "-" inside a path is a name
      {u"", false, nullptr},
      {u"-hctouch /tmp/x", false, "empieza por \"-\""},
      {u"  -a.txt", false, "empieza por \"-\""},
      {u"C:\\a\"b.txt", false, "no permitido \"\"\""},
      {u"C:\\a&b", false, "no permitido \"&\""},
      {u"C:\\a.txt C:\\b.txt", true, nullptr},
      {u"\"C:\\mis datos\\a.txt\" C:\\b.txt", true, nullptr},
      {u"data.txt -hctouch${IFS}/tmp/x;", true, "empieza por \"-\""},
      {u"C:\\a.txt \"-b.txt\"", true, "empieza por \"-\""},
      {u"\"C:\\mis datos\\a.txt", true, "comillas sin cerrar"},
      {u"C:\\a.txt|more", true, "no permitido \"|\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.text));
    const test::Failure f = test::failureOf([&] {
      if (c.list)
        files::CheckArchiverNames(c.text);
      else
        files::CheckArchiverName(c.text);
    });
    if (!c.fault) {
      EXPECT_EQ(f.number, 0);
      continue;
    }
    EXPECT_EQ(f.number, 5);
    EXPECT_EQ(f.description.rfind(u"No se puede escribir en el archivo de lotes: \"" + String(c.text) + u"\"", 0), 0u);
    EXPECT_NE(f.description.find(fromUtf8(c.fault)), String::npos) << toUtf8(f.description);
  }
}

}  // namespace
}  // namespace brelmix::test
