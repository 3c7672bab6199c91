// Starting programs without waiting: one program directly, several steps in order through
// the shell, with every name and argument passed as it is (never read as shell text).
#include <gtest/gtest.h>

#include <filesystem>

#include "brelmix/ProgramStart.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {
namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ProgramStartTest, OneProgramStartsWithItsArgumentsAsGiven) {
  TempDrive drive;
  NativeProgramStart start;
  ProgramRun run;
  const std::string name = "a b;c&d$(touch x)'\"|e";
  run.add({"touch", {name}, drive.root});
  const int64_t task = start.start(run);
  EXPECT_GT(task, 0);
  EXPECT_EQ(start.wait(task), 0);
  EXPECT_EQ(FilesIn(drive.root), std::vector<std::string>{name});
}

TEST(ProgramStartTest, StepsRunInOrderEachInItsFolder) {
  TempDrive drive;
  drive.folder("uno");
  drive.folder("dos");
  NativeProgramStart start;
  ProgramRun run;
  run.add({"touch", {"primero `id`"}, drive.path("uno")});
  run.print("texto con $HOME y `id` ; echo nada");
  // The second step copies what the first made: it runs after the first has ended.
  run.add({"cp", {drive.path("uno/primero `id`"), "copia"}, drive.path("dos")});
  const int64_t task = start.start(run);
  EXPECT_EQ(start.wait(task), 0);
  EXPECT_EQ(FilesIn(drive.path("uno")), std::vector<std::string>{"primero `id`"});
  EXPECT_EQ(FilesIn(drive.path("dos")), std::vector<std::string>{"copia"});
  EXPECT_EQ(start.wait(task), -1);  // waited for already
}

TEST(ProgramStartTest, WhatCannotBeStartedIsToldAndNothingRuns) {
  TempDrive drive;
  drive.write("texto.txt", "no es un programa");
  NativeProgramStart start;
  ProgramRun missing;
  missing.add({"no-such-program-brelmix", {}, ""});
  EXPECT_EQ(failureNumber([&] { start.start(missing); }), 53);
  ProgramRun notRunnable;
  notRunnable.add({drive.path("texto.txt"), {}, ""});
  EXPECT_EQ(failureNumber([&] { start.start(notRunnable); }), 70);
  ProgramRun noFolder;
  noFolder.add({"touch", {"x"}, drive.path("nada")});
  noFolder.add({"touch", {"y"}, drive.root});
  EXPECT_EQ(failureNumber([&] { start.start(noFolder); }), 76);
  EXPECT_EQ(FilesIn(drive.root), std::vector<std::string>{"texto.txt"});
  EXPECT_EQ(start.start(ProgramRun{}), 0);
}

}  // namespace
}  // namespace brelmix::test
