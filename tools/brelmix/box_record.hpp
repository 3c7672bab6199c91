#pragma once
// A record of the message boxes of a run, for scripts that check what a user would have
// seen: every box the library shows is passed on to the box that answers it and written
// as one JSON line, {"flags":48,"icon":"warning","title":"…","prompt":"…","answer":1}.
#include <memory>
#include <ostream>
#include <string>

#include "brelmix/MessageBox.hpp"

namespace brelmix::cli {

// The text as a JSON string, quotes included (UTF-8 kept; quotes, backslashes and control
// characters escaped).
std::string jsonString(const std::string& utf8);

class RecordedBoxes final : public MessageBox {
 public:
  RecordedBoxes(std::shared_ptr<MessageBox> answering, std::shared_ptr<std::ostream> record)
      : answering_(std::move(answering)), record_(std::move(record)) {}

  int32_t show(StringView prompt, int32_t flags, StringView title) override;

 private:
  std::shared_ptr<MessageBox> answering_;
  std::shared_ptr<std::ostream> record_;
};

}  // namespace brelmix::cli
