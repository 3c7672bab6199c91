#pragma once
// What the brelmix host does before running statements, as a host application does when
// it starts: regional settings, message boxes, and its one clToolIni.
#include "options.hpp"
#include "session.hpp"

namespace brelmix::cli {

// Regional settings (--locale) and scripted message boxes (--answers, --answer-default)
// for this thread.
void installSeams(const Options& options);

// Creates the host's clToolIni, reachable as clToolIni, and hands it the --param
// parameters through Inicializar when there are any. Library failures reach the caller.
void startHost(Session& session, const Options& options);

}  // namespace brelmix::cli
