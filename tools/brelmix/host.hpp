#pragma once
// What the brelmix host does before running statements, as a host application does when
// it starts: regional settings, message boxes, and its one clToolIni.
#include <memory>

#include "brelmix/MessageBox.hpp"
#include "options.hpp"
#include "session.hpp"

namespace brelmix::cli {

// Regional settings (--locale) and message boxes for this thread: scripted (--answers,
// --answer-default), else those of the windows (`windowBox`, when a user is at them),
// else the console's; each recorded in --record-boxes FILE. Throws UsageError when the
// record cannot be written.
void installSeams(const Options& options, std::shared_ptr<MessageBox> windowBox = nullptr);

// Creates the host's clToolIni, reachable as clToolIni, and hands it the --param
// parameters through Inicializar when there are any. Library failures reach the caller.
void startHost(Session& session, const Options& options);

}  // namespace brelmix::cli
