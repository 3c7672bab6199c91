// The program-start seam: posix_spawn, never waiting for the program.
#include "brelmix/ProgramStart.hpp"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "brelmix/Error.hpp"
#include "platform/native_failure.hpp"
#include "runtime/thread_seam.hpp"

// The process's own environment, which is passed unchanged to every spawned program.
extern char** environ;

namespace brelmix {

ProgramStart::~ProgramStart() = default;

namespace {

bool IsRunnable(const std::string& path) {
  struct stat st;
  // The file must exist, be a regular file (so a directory never qualifies) and be executable by
  // this process.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The program's path: as given when it holds a "/", else the first runnable file of that
// name on PATH. Failure 53 when there is none, 70 when the file may not be run.
std::string Locate(const std::string& program) {
  // An empty name is failure 53. A name holding "/" is never searched for: it is failure 70 if it
  // exists but cannot be run, and 53 otherwise.
  if (program.empty()) raise(errFileNotFound);
  if (program.find('/') != std::string::npos) {
    if (IsRunnable(program)) return program;
    struct stat st;
    raise(::stat(program.c_str(), &st) == 0 ? errPermissionDenied : errFileNotFound);
  }
  const char* path = std::getenv("PATH");
  // An unset or empty PATH falls back to a fixed list. Each empty entry means the current folder,
  // and the <= bound makes the loop try a trailing empty entry as well.
  std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t colon = folders.find(':', start);
    if (colon == std::string::npos) colon = folders.size();
    std::string folder = folders.substr(start, colon - start);
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
    if (IsRunnable(candidate)) return candidate;
    start = colon + 1;
  }
  raise(errFileNotFound);
}

void RequireFolder(const std::string& folder) {
  struct stat st;
  // An empty folder means "do not change folder"; a path that exists but is not a directory is
  // also failure 76.
  if (!folder.empty() && (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) raise(errPathNotFound);
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& argv, const std::string& folder) {
  std::vector<char*> args;
  // The argument pointers borrow from argv, which must outlive the spawn call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  // posix_spawn returns the error number instead of setting errno, and that number is what gets
  // raised.
  const int err = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) platform::detail::RaiseErrno(err);
  return pid;
}

// The shell script that runs the steps in order. Every name, argument, folder and text
// reaches the shell as a positional parameter, referred to by number: nothing the caller
// gives is ever read as shell text.
std::string ScriptFor(const ProgramRun& run, std::vector<std::string>& parameters) {
  std::string script;
  // Each value becomes the next positional parameter. Numbering starts at 1 because "brelmix-run"
  // fills $0, and the braces keep numbers of 10 or more whole. A command with a folder gives "(cd
  // -- "${1}" && exec "${2}")".
  const auto ref = [&](const std::string& value) {
    parameters.push_back(value);
    return "\"${" + std::to_string(parameters.size()) + "}\"";
  };
  for (const ProgramRun::Step& step : run.steps) {
    // Each command runs in its own subshell, so its cd does not carry into later steps and exec
    // replaces only that subshell. Steps are separated by newlines, so each runs whether or not
    // earlier ones failed.
    if (step.isCommand) {
      std::string line = "(";
      if (!step.command.folder.empty()) line += "cd -- " + ref(step.command.folder) + " && ";
      line += "exec " + ref(Locate(step.command.program));
      for (const std::string& a : step.command.arguments) line += " " + ref(a);
      script += line + ")\n";
    } else {
      script += "printf '%s\\n' " + ref(step.text) + "\n";
    }
  }
  return script;
}

}  // namespace

NativeProgramStart::~NativeProgramStart() = default;

void NativeProgramStart::collectEnded() {
  // With WNOHANG, 0 means the child is still running and stays in the list; a collected pid or -1
  // removes it.
  std::erase_if(running_, [](int64_t pid) {
    int status = 0;
    const pid_t r = ::waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    return r != 0;  // ended (collected), or not our child any more
  });
}

int64_t NativeProgramStart::start(const ProgramRun& run) {
  collectEnded();
  // Every step's folder is checked before anything starts, so a bad folder in a later step fails
  // the whole run with nothing started.
  if (run.steps.empty()) return 0;
  for (const ProgramRun::Step& step : run.steps)
    if (step.isCommand) RequireFolder(step.command.folder);
  pid_t pid;
  // A lone command is spawned directly, with the program name as given in argv[0]. Anything else
  // runs under /bin/sh with its parameters, and any Locate failure is raised before the spawn.
  if (run.steps.size() == 1 && run.steps.front().isCommand) {
    const ProgramCommand& c = run.steps.front().command;
    std::vector<std::string> argv{c.program};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    pid = Spawn(Locate(c.program), argv, c.folder);
  } else {
    std::vector<std::string> parameters;
    const std::string script = ScriptFor(run, parameters);
    std::vector<std::string> argv{"sh", "-c", script, "brelmix-run"};
    argv.insert(argv.end(), parameters.begin(), parameters.end());
    pid = Spawn("/bin/sh", argv, "");
  }
  running_.push_back(pid);
  return pid;
}

int NativeProgramStart::wait(int64_t taskId) {
  auto it = std::find(running_.begin(), running_.end(), taskId);
  // Only ids this object started and has not yet collected are waited for. The id is removed
  // before waiting, so a failed wait is not retried later.
  if (it == running_.end()) return -1;
  running_.erase(it);
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(static_cast<pid_t>(taskId), &status, 0);
  } while (r < 0 && errno == EINTR);
  // A wait error or death by a signal gives -1; otherwise the exit status is returned.
  if (r < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Each wait removes the pid it is given, so the loop always shrinks the list until it ends.
void NativeProgramStart::waitAll() {
  while (!running_.empty()) wait(running_.front());
}

namespace {
using Seam = rt::detail::ThreadSeam<ProgramStart, NativeProgramStart>;
}  // namespace

namespace platform {

ProgramStart& programStart() { return Seam::current(); }
void setProgramStart(std::shared_ptr<ProgramStart> start) { Seam::install(std::move(start)); }

}  // namespace platform

}  // namespace brelmix
