#pragma once
// The text clipboard.
//
// Example:
//
//   brelmix::platform::clipboard().setText(u"800123456");
//   brelmix::platform::clipboard().text();   // u"800123456"
//   brelmix::platform::clipboard().clear();
//   brelmix::platform::clipboard().text();   // u""
#include <memory>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API Clipboard {
 public:
  virtual ~Clipboard();
  virtual void clear() = 0;
  // Puts the text on the clipboard as plain text.
  virtual void setText(StringView text) = 0;
  // The clipboard's plain text; "" when it holds none.
  virtual String text() const = 0;
};

namespace platform {
// The clipboard in force on this thread: the one installed, else one that lives in the
// process (shared by nothing else).
BRELMIX_API Clipboard& clipboard();
// Installs a clipboard for this thread; nullptr restores the default.
BRELMIX_API void setClipboard(std::shared_ptr<Clipboard> clipboard);
}  // namespace platform

}  // namespace brelmix
