// The clipboard seam: by default a clipboard of the process's own.
#include "brelmix/Clipboard.hpp"

#include "runtime/thread_seam.hpp"

namespace brelmix {

Clipboard::~Clipboard() = default;

namespace {

class ProcessClipboard final : public Clipboard {
 public:
  void clear() override { text_.clear(); }
  void setText(StringView text) override { text_ = String(text); }
  String text() const override { return text_; }

 private:
  String text_;
};

using Seam = rt::detail::ThreadSeam<Clipboard, ProcessClipboard>;

}  // namespace

namespace platform {

Clipboard& clipboard() { return Seam::current(); }
void setClipboard(std::shared_ptr<Clipboard> clipboard) { Seam::install(std::move(clipboard)); }

}  // namespace platform

}  // namespace brelmix
