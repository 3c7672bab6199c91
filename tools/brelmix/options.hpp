#pragma once
// The command line of the brelmix host.
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brelmix::cli {

// A command line that cannot be understood (exit code 2).
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  enum class Action { Run, Help, Version, Classes, List, Members, MemberHelp };
  Action action = Action::Run;
  std::string membersOf;                // --members CLASS
  std::string helpOn;                   // --help CLASS.MEMBER
  std::vector<std::string> statements;  // given as arguments
  std::optional<std::string> file;      // -f FILE ("-" is standard input)
  enum class Locale { System, Point, Comma };
  Locale locale = Locale::System;
  std::optional<std::deque<int32_t>> answers;                   // --answers, or empty with --answer-default
  std::vector<std::pair<std::string, std::string>> parameters;  // --param NAME=VALUE
  bool windows = true;                                          // --no-windows turns them off
  std::optional<std::string> pictures;                          // --window-pictures DIR
  std::optional<int32_t> paletteColour;                         // --palette R,G,B (a Long colour), or
  bool paletteCancel = false;                                   // --palette cancel
  std::optional<std::string> boxRecord;                         // --record-boxes FILE
  std::string command;                                          // --command TEXT, what Command returns
};

// Throws UsageError.
Options parseOptions(int argc, const char* const* argv);
std::string helpText();

}  // namespace brelmix::cli
