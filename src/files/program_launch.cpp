#include "files/program_launch.hpp"

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/ProgramStart.hpp"
#include "files/batch_script.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::files {

int64_t StartFile(StringView file) {
  const String extension = rt::UCase(rt::Right(rt::Trim(file), 4));
  if (extension == u".BAT" || extension == u".CMD") return StartBatchFile(file);
  std::optional<std::string> native = platform::fileSystem().nativePath(file);
  if (!native || native->empty()) raise(errFileNotFound);
  ProgramCommand c;
  c.program = native->find('/') == std::string::npos ? "./" + *native : *native;
  ProgramRun run;
  run.add(std::move(c));
  return platform::programStart().start(run);
}

}  // namespace brelmix::files
