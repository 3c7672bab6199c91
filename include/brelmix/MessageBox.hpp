#pragma once
// The modal message box: a prompt, a flags word and a title; returns the button pressed.
//
// Example:
//
//   struct AlwaysYes : brelmix::MessageBox {   // a scripted box, as tests install
//     int32_t show(brelmix::StringView, int32_t, brelmix::StringView) override { return brelmix::vbYes; }
//   };
//   brelmix::platform::setMessageBox(std::make_shared<AlwaysYes>());
//   brelmix::MsgBox(u"¿ Continuar ?", brelmix::vbYesNo | brelmix::vbQuestion, u"Copia");  // vbYes (6)
//   brelmix::MsgBoxButtons::of(brelmix::vbYesNoCancel | brelmix::vbDefaultButton2).defaultButton();  // vbNo
//   brelmix::MsgBoxButtons::of(brelmix::vbRetryCancel).unattendedButton();   // vbCancel
//   brelmix::buttonCaption(brelmix::vbYes);                                   // u"Sí"
#include <cstdint>
#include <memory>
#include <string>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// Flags: buttons (low nibble), icon, default button.
enum MsgBoxFlags : int32_t {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

// Results.
enum MsgBoxResult : int32_t {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

class BRELMIX_API MessageBox {
 public:
  virtual ~MessageBox();
  virtual int32_t show(StringView prompt, int32_t flags, StringView title) = 0;
};

// The buttons a flags word offers, in order, and the one pressed by default.
struct BRELMIX_API MsgBoxButtons {
  int32_t buttons[3] = {vbOK, 0, 0};
  int32_t count = 1;
  int32_t defaultIndex = 0;
  int32_t defaultButton() const;
  // What a run without a user presses: the default button, except that a default Retry
  // gives up instead (Cancel, or Abort beside Retry and Ignore), since nobody is there to
  // mend what failed and retrying would repeat the failure for ever.
  int32_t unattendedButton() const;
  static MsgBoxButtons of(int32_t flags);
};
// "Aceptar", "Cancelar", "Anular", "Reintentar", "Omitir", "Sí", "No".
BRELMIX_API String buttonCaption(int32_t button);
// The icon a flags word asks for: "stop", "question", "warning", "information", or "".
BRELMIX_API const char* iconKind(int32_t flags);
// The box as a console shows it (UTF-8): "[title]" followed by the icon kind in
// parentheses when there is one, the prompt, and the buttons numbered from 1 with "*"
// after the default one, each on its own line.
BRELMIX_API std::string consoleBoxText(StringView prompt, int32_t flags, StringView title);

// The console box: writes the box to standard error; on a terminal it asks which button
// to press, otherwise it presses MsgBoxButtons::unattendedButton. The default seam.
BRELMIX_API std::shared_ptr<MessageBox> newConsoleMessageBox();

namespace platform {
// The message box in force on this thread (the console box unless one was installed).
BRELMIX_API MessageBox& messageBox();
// Installs a box for this thread; nullptr restores the console box.
BRELMIX_API void setMessageBox(std::shared_ptr<MessageBox> box);
}  // namespace platform

// Shows a box through the box in force.
BRELMIX_API int32_t MsgBox(StringView prompt, int32_t flags, StringView title);

}  // namespace brelmix
