#include "windows/message_form.hpp"

namespace brelmix::windows {

MessageForm::MessageForm() : window_(platform::displays().newMessageWindow()) { window_->setEvents(this); }

MessageForm::~MessageForm() { window_->setEvents(nullptr); }

MessageWindow& MessageForm::window() {
  if (!window_->loaded()) window_->load();
  return *window_;
}

void MessageForm::doubleClicked() { window_->unload(); }

}  // namespace brelmix::windows
