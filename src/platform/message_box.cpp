// The message box seam: the console box by default, a per-thread box when installed.
#include "brelmix/MessageBox.hpp"

#include <unistd.h>

#include <iostream>
#include <string>

#include "runtime/thread_seam.hpp"

namespace brelmix {

MessageBox::~MessageBox() = default;

// The low four bits pick the button set; any other value of those bits gives OK alone. Default
// button 3 is tested before 2, and an index past the set's end falls back to the first button:
// vbYesNo with vbDefaultButton3 gives index 2, which is not below count 2, so the default is Yes.
MsgBoxButtons MsgBoxButtons::of(int32_t flags) {
  MsgBoxButtons b;
  switch (flags & 0xF) {
    case vbOKCancel: b = {{vbOK, vbCancel, 0}, 2, 0}; break;
    case vbAbortRetryIgnore: b = {{vbAbort, vbRetry, vbIgnore}, 3, 0}; break;
    case vbYesNoCancel: b = {{vbYes, vbNo, vbCancel}, 3, 0}; break;
    case vbYesNo: b = {{vbYes, vbNo, 0}, 2, 0}; break;
    case vbRetryCancel: b = {{vbRetry, vbCancel, 0}, 2, 0}; break;
    default: b = {{vbOK, 0, 0}, 1, 0}; break;
  }
  int index = (flags & vbDefaultButton3) ? 2 : (flags & vbDefaultButton2) ? 1 : 0;
  if (index >= b.count) index = 0;
  b.defaultIndex = index;
  return b;
}

int32_t MsgBoxButtons::defaultButton() const { return buttons[defaultIndex]; }

// A default of Retry is swapped out: for Abort in the Abort/Retry/Ignore set, and for Cancel
// otherwise. A run with no user therefore never answers Retry; every other default is returned as
// it is.
int32_t MsgBoxButtons::unattendedButton() const {
  const int32_t pressed = defaultButton();
  if (pressed != vbRetry) return pressed;
  return buttons[0] == vbAbort ? vbAbort : vbCancel;
}

// Only one icon value in bits 0x70 is recognised; none, or any other combination, gives the empty
// string, and consoleBoxText then leaves the icon out.
const char* iconKind(int32_t flags) {
  switch (flags & 0x70) {
    case vbCritical: return "stop";
    case vbQuestion: return "question";
    case vbExclamation: return "warning";
    case vbInformation: return "information";
    default: return "";
  }
}

// For title "T", prompt "P" and vbYesNo with vbDefaultButton2, this gives "[T]\nP\n  1) Sí\n  2)
// No *\n". Buttons are numbered from 1, and the star marks the default.
std::string consoleBoxText(StringView prompt, int32_t flags, StringView title) {
  const MsgBoxButtons b = MsgBoxButtons::of(flags);
  std::string text = "[" + toUtf8(title) + "]";
  if (const std::string icon = iconKind(flags); !icon.empty()) text += " (" + icon + ")";
  text += "\n" + toUtf8(prompt) + "\n";
  for (int i = 0; i < b.count; ++i)
    text += "  " + std::to_string(i + 1) + ") " + toUtf8(buttonCaption(b.buttons[i])) +
            (i == b.defaultIndex ? " *" : "") + "\n";
  return text;
}

// The captions are fixed Spanish texts; an unknown button code gives an empty caption.
String buttonCaption(int32_t button) {
  switch (button) {
    case vbOK: return u"Aceptar";
    case vbCancel: return u"Cancelar";
    case vbAbort: return u"Anular";
    case vbRetry: return u"Reintentar";
    case vbIgnore: return u"Omitir";
    case vbYes: return u"Sí";
    case vbNo: return u"No";
    default: return u"";
  }
}

namespace {

// Writes the box to standard error; on a terminal it asks which button to press,
// otherwise it presses the button of a run without a user.
class ConsoleMessageBox final : public MessageBox {
 public:
  // The box text is always written first. If either standard input or standard error is not a
  // terminal, nothing is read: the unattended choice is echoed after "-> " and returned.
  int32_t show(StringView prompt, int32_t flags, StringView title) override {
    MsgBoxButtons b = MsgBoxButtons::of(flags);
    std::cerr << consoleBoxText(prompt, flags, title);
    if (!isatty(STDIN_FILENO) || !isatty(STDERR_FILENO)) {
      std::cerr << "-> " << toUtf8(buttonCaption(b.unattendedButton())) << "\n";
      return b.unattendedButton();
    }
    std::string line;
    while (true) {
      std::cerr << "? " << std::flush;
      // End of input or an empty line presses the default. std::stoi takes leading digits, so "2x"
      // counts as 2; text with no number, or a number outside 1..count, prompts again.
      if (!std::getline(std::cin, line)) return b.defaultButton();
      if (line.empty()) return b.defaultButton();
      try {
        int choice = std::stoi(line);
        if (choice >= 1 && choice <= b.count) return b.buttons[choice - 1];
      } catch (const std::exception&) {}
    }
  }
};

using Seam = rt::detail::ThreadSeam<MessageBox, ConsoleMessageBox>;

}  // namespace

// A new console box of its own, made without reading or changing the calling thread's seam.
std::shared_ptr<MessageBox> newConsoleMessageBox() { return std::make_shared<ConsoleMessageBox>(); }

namespace platform {

MessageBox& messageBox() { return Seam::current(); }
void setMessageBox(std::shared_ptr<MessageBox> box) { Seam::install(std::move(box)); }

}  // namespace platform

// The result is whatever button code the calling thread's current box returns.
int32_t MsgBox(StringView prompt, int32_t flags, StringView title) {
  return platform::messageBox().show(prompt, flags, title);
}

}  // namespace brelmix
