#pragma once
// Starting programs: the library starts a program (or the commands of a batch file) and
// returns at once, without waiting for it to end.
//
// Example:
//
//   brelmix::NativeProgramStart starter;
//   brelmix::ProgramRun run;
//   run.add({"echo", {"copia lista"}, ""});   // program, arguments, working folder
//   int64_t task = starter.start(run);        // returns at once
//   starter.wait(task);                       // 0, once echo has ended
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brelmix/export.hpp"

namespace brelmix {

// One program with its arguments, run in a working folder. All native.
struct BRELMIX_API ProgramCommand {
  std::string program;                 // a path, or a name looked up on PATH
  std::vector<std::string> arguments;  // after the program's own name
  std::string folder;                  // working folder; "" keeps the caller's
};

// What one start runs, in order: each command after the previous one has ended, each text
// printed on the run's console when its turn comes.
struct BRELMIX_API ProgramRun {
  struct Step {
    bool isCommand = true;
    ProgramCommand command;  // when isCommand
    std::string text;        // otherwise: one line to print
  };
  std::vector<Step> steps;

  void add(ProgramCommand c) { steps.push_back({true, std::move(c), {}}); }
  void print(std::string line) { steps.push_back({false, {}, std::move(line)}); }
};

class BRELMIX_API ProgramStart {
 public:
  virtual ~ProgramStart();
  // Starts the run in the background, in a normal window with the focus where there are
  // windows, and returns its task id at once. A program that cannot be found or run is
  // failure 53 and nothing is started.
  virtual int64_t start(const ProgramRun& run) = 0;
};

// Runs each start in its own process: a single command directly, several commands and
// texts through the system shell, which receives every name and argument as a separate
// parameter (never as command text). Children that have ended are collected at the next
// start, so none is left behind as a zombie.
class BRELMIX_API NativeProgramStart : public ProgramStart {
 public:
  ~NativeProgramStart() override;
  int64_t start(const ProgramRun& run) override;
  // Waits for a run started here to end: its exit status, -1 when it is not known.
  int wait(int64_t taskId);
  // Waits for every run started here and still running.
  void waitAll();

 private:
  void collectEnded();
  std::vector<int64_t> running_;
};

namespace platform {
// The program start in force on this thread (a NativeProgramStart unless one was
// installed).
BRELMIX_API ProgramStart& programStart();
// Installs a program start for this thread; nullptr restores the native one.
BRELMIX_API void setProgramStart(std::shared_ptr<ProgramStart> start);
}  // namespace platform

}  // namespace brelmix
