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
  EXPECT_EQ(c.arguments, (std::vector<std::string>{"a", "-y", "-jf", "-v1440", drive.path("arj/Bk090326.arj"),
                                                   drive.path("datos/a.dbf"), drive.path("datos/B.DBF")}));
  EXPECT_EQ(run.steps[2].text, "******* se creo : C:\\arj\\Bk090326.arj ******");

  // Extraction creates the target's folders and reads on through the volumes.
  ProgramRun restore = files::RunOfBatch(
      files::ParseBatch(u"@echo off\r\nCD C:\\arj\\\r\nArj x -vva C:\\arj\\Bk.arj C:\\destino\\\r\n"));
  ASSERT_EQ(restore.steps.size(), 1u);
  EXPECT_EQ(restore.steps[0].command.arguments,
            (std::vector<std::string>{"x", "-jycv", "-vva", drive.path("arj/Bk.arj"), drive.path("destino/")}));
  // A folder that is not there is told before anything starts.
  EXPECT_EQ(failureNumber([] { files::RunOfBatch(files::ParseBatch(u"CD C:\\nada\\\r\nArj l x.arj\r\n")); }), 76);
}

}  // namespace
}  // namespace brelmix::test
