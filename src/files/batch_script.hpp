#pragma once
// The batch files the backups write ("BkArj.Bat"), read back and run by a small
// interpreter of exactly the lines the library writes: a drive line ("C:"), "CD" with a
// folder, archiver commands (Arj or Arj32 and their arguments), "@echo off" and "echo"
// texts. Nothing else is run: any other line, or a line holding a character that would
// chain, redirect or expand commands in a command interpreter (& | < > ^ %), refuses the
// whole file. The words of a command are read as a command interpreter reads them:
// separated by blanks, a part in double quotes holding blanks of its own.
#include <cstdint>
#include <optional>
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

// The words of a command line: runs of characters between blanks, where a part in double
// quotes may hold blanks (the quotes are not part of the word: "C:\Mis datos\a.txt" is
// one word, C:\Mis datos\a.txt two). nullopt for a line with a quote left open.
std::optional<std::vector<String>> BatchWords(StringView line);

// A name as it is written into a command line to stay one word: in double quotes when it
// holds a blank, as it is otherwise.
String BatchName(StringView name);

// Refuses (failure 5, naming the text) text for a name handed to the archiver: text
// refused by CheckBatchText, or a double quote (no file name holds one, and the name may
// be written in quotes).
void CheckArchiverText(StringView text);
// The same for a whole name, and one beginning with "-" too (the archiver's switches
// begin so). A blank name passes (the callers give blanks their own meaning).
void CheckArchiverName(StringView name);
// The same for a list of names separated by blanks, each with blanks of its own written in
// double quotes (as a command line takes them); a quote left open is refused too.
void CheckArchiverNames(StringView names);

// Reads the lines of a batch file (CR LF, CR or LF between lines) into the steps they
// stand for. Failure 5 names the first line refused.
BatchScript ParseBatch(StringView text);

// The run a parsed batch stands for: each archiver command runs the archiver program
// (the distribution's `arj`, found on PATH) in its folder, with Windows paths in its
// arguments turned into native paths. The words after the command that begin with "-" and
// stand before the first name are its switches; from the first name on every word is a
// name, handed over after the archiver's end of switches ("--"), so that no name is ever
// read as a switch. File names with wildcards given to add to an
// archive are matched as the hosts' file system matches them (without regard to case)
// and passed as the files they match. Extraction gets "-jycv" as well, so that the
// archiver creates the target's folders and reads on through the volumes without asking,
// since no one sits at the console the batch runs in. Failure 76 for a folder that is not
// there.
ProgramRun RunOfBatch(const BatchScript& script, const std::string& archiver = "arj");

// Reads a batch file (Windows-1252), parses it and starts it; returns the task id.
int64_t StartBatchFile(StringView path);

}  // namespace brelmix::files
