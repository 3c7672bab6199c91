#pragma once
// FrmMsg's own behaviour: a double-click on its surface unloads it, and touching its label
// loads it again (with the label at its initial value), as forms do.
#include <memory>

#include "brelmix/Displays.hpp"

namespace brelmix::windows {

class MessageForm final : private MessageWindow::Events {
 public:
  MessageForm();
  ~MessageForm() override;
  MessageForm(const MessageForm&) = delete;
  MessageForm& operator=(const MessageForm&) = delete;

  // The window, loaded first when it is not.
  MessageWindow& window();
  // The window as it is (loaded or not).
  MessageWindow& display() { return *window_; }

 private:
  void doubleClicked() override;
  std::unique_ptr<MessageWindow> window_;
};

}  // namespace brelmix::windows
