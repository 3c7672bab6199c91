#pragma once
// The library's windows in the host: shown for real on a display, or run unattended off
// any screen; either way a picture of each window can be written whenever it is shown or
// has changed. A host built
// without the Qt windows runs without them (the windows keep their state and show
// nothing).
#include <memory>
#include <ostream>

#include "brelmix/MessageBox.hpp"
#include "options.hpp"

namespace brelmix::cli {

class HostWindows {
 public:
  virtual ~HostWindows() = default;
  // The box message boxes are shown in when a user is at the windows; nullptr when boxes
  // stay on the console (unattended runs).
  virtual std::shared_ptr<MessageBox> messageBox() = 0;
  // Between statements: the windows handle their events and the pictures are written.
  virtual void settle() = 0;
  // At the end of the run: on a display, waits asleep until the user has closed the
  // windows that wait for a user (photo viewers, chart windows); the progress and message
  // windows go with the run.
  virtual void finish() = 0;
};

// Documents (clDocumento.Guardar) for a run without the windows: a PDF writer that brings
// up Qt off any screen the first time a document is saved; nothing in a host built
// without the Qt windows (saving then fails with the library's "No hay un escritor de
// documentos PDF instalado"). A run with the windows has the writer they install.
void installDocumentWriter(int& argc, char** argv);

// The windows the options and the environment ask for, nullptr for none (--no-windows, or
// no display and no --window-pictures). Throws UsageError when the options ask for
// something this host cannot do.
std::unique_ptr<HostWindows> startWindows(int& argc, char** argv, const Options& options, std::ostream& err);

}  // namespace brelmix::cli
