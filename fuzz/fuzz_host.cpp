// The command-line host's statement reader and evaluator: any script, run through a
// session as the host runs it (message boxes answered with their default button), gives
// values, numbered failures or syntax errors, never a crash. Files live on a confined
// temporary disk and no program is ever started.
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "ConfinedDisk.hpp"
#include "FuzzInput.hpp"
#include "host.hpp"
#include "options.hpp"
#include "runner.hpp"
#include "session.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  fuzz::useSeams(choice);
  fuzz::confineDisk();
  const std::string script(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);
  // A pause lasts as long as it is asked to, by design: a script that pauses is left out.
  std::string folded = script;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (folded.find("fecpausa") != std::string::npos) return 0;

  std::ostringstream out, err;
  cli::Session session(out);
  session.limitLoopTurns(10000);  // a loop that would run for ever is cut short
  try {
    cli::startHost(session, cli::Options{});
  } catch (...) {
    return 0;
  }
  (void)cli::runSources(session, {cli::Source{"fuzz", 0, script}}, err);
  return 0;
}
