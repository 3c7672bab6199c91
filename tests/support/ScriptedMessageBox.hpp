#pragma once
// A message box that records every box shown and answers from a queue (the default
// button of the box once the queue is empty).
#include <deque>
#include <memory>
#include <vector>

#include "brelmix/MessageBox.hpp"

namespace brelmix::test {

struct ShownBox {
  String prompt;
  int32_t flags;
  String title;
};

class ScriptedMessageBox : public MessageBox {
 public:
  int32_t show(StringView prompt, int32_t flags, StringView title) override {
    shown.push_back({String(prompt), flags, String(title)});
    if (answers.empty()) return MsgBoxButtons::of(flags).defaultButton();
    int32_t answer = answers.front();
    answers.pop_front();
    return answer;
  }

  std::deque<int32_t> answers;
  std::vector<ShownBox> shown;
};

}  // namespace brelmix::test
