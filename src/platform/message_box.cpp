// The message box seam: the console box by default, a per-thread box when installed.
#include "brelmix/MessageBox.hpp"

#include <unistd.h>

#include <iostream>
#include <string>

#include "platform/thread_seam.hpp"

namespace brelmix {

MessageBox::~MessageBox() = default;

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
// otherwise it presses the default button.
class ConsoleMessageBox final : public MessageBox {
 public:
  int32_t show(StringView prompt, int32_t flags, StringView title) override {
    MsgBoxButtons b = MsgBoxButtons::of(flags);
    std::cerr << "[" << toUtf8(title) << "]\n" << toUtf8(prompt) << "\n";
    for (int i = 0; i < b.count; ++i)
      std::cerr << "  " << (i + 1) << ") " << toUtf8(buttonCaption(b.buttons[i]))
                << (i == b.defaultIndex ? " *" : "") << "\n";
    if (!isatty(STDIN_FILENO) || !isatty(STDERR_FILENO)) {
      std::cerr << "-> " << toUtf8(buttonCaption(b.defaultButton())) << "\n";
      return b.defaultButton();
    }
    std::string line;
    while (true) {
      std::cerr << "? " << std::flush;
      if (!std::getline(std::cin, line)) return b.defaultButton();
      if (line.empty()) return b.defaultButton();
      try {
        int choice = std::stoi(line);
        if (choice >= 1 && choice <= b.count) return b.buttons[choice - 1];
      } catch (const std::exception&) {
      }
    }
  }
};

using Seam = platform::detail::ThreadSeam<MessageBox, ConsoleMessageBox>;

}  // namespace

namespace platform {

MessageBox& messageBox() { return Seam::current(); }
void setMessageBox(std::shared_ptr<MessageBox> box) { Seam::install(std::move(box)); }

}  // namespace platform

int32_t MsgBox(StringView prompt, int32_t flags, StringView title) {
  return platform::messageBox().show(prompt, flags, title);
}

}  // namespace brelmix
