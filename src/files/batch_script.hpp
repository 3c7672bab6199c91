#pragma once
// The batch files the backups write ("BkArj.Bat"), read back and run by a small
// interpreter of exactly the lines the library writes: a drive line ("C:"), "CD" with a
// folder, archiver commands (Arj or Arj32 and their arguments), "@echo off" and "echo"
// texts. Nothing else is run: any other line, or a line holding a character that would
// chain, redirect or expand commands in a command interpreter (& | < > ^ %), refuses the
// whole file.
#include <cstdint>
#include <string>
#include <vector>

#include "brelmix/ProgramStart.hpp"
#include "brelmix/String.hpp"

namespace brelmix::files {

struct BatchStep {
  enum class Kind { Archiver, Print };
  Kind kind = Kind::Print;
  std::vector<String> words;  // Archiver: the command's words, the archiver's name first
  String folder;              // Archiver: the working folder ("" for the current one)
  String text;                // Print: the line shown
  String prompt;              // Print: for a command shown as it runs, the folder before ">"
};

struct BatchScript {
  std::vector<BatchStep> steps;
};

// The characters refused in batch text.
inline constexpr char16_t kBatchSpecials[] = u"&|<>^%";

// Refuses (failure 5, naming the text and the character) a text that would add commands
// to a batch line: one holding & | < > ^ %, a line break or a NUL.
void CheckBatchText(StringView text);

// Reads the lines of a batch file (CR LF, CR or LF between lines) into the steps they
// stand for. Failure 5 names the first line refused.
BatchScript ParseBatch(StringView text);

// The run a parsed batch stands for: each archiver command runs the archiver program
// (the distribution's `arj`, found on PATH) in its folder, with Windows paths in its
// arguments turned into native paths. File names with wildcards given to add to an
// archive are matched as the hosts' file system matches them (without regard to case)
// and passed as the files they match. Extraction gets "-jycv" as well, so that the
// archiver creates the target's folders and reads on through the volumes without asking,
// since no one sits at the console the batch runs in. Failure 76 for a folder that is not
// there.
ProgramRun RunOfBatch(const BatchScript& script, const std::string& archiver = "arj");

// Reads a batch file (Windows-1252), parses it and starts it; returns the task id.
int64_t StartBatchFile(StringView path);

}  // namespace brelmix::files
