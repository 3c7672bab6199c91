#pragma once
// Message boxes answered by a script, for unattended runs: each box is written to the
// terminal (standard error) as the console box writes it, and pressed with the next
// scripted answer, or once the answers run out with its default button (a default Retry
// gives up instead: nobody is there to mend what failed).
#include <deque>
#include <optional>
#include <ostream>
#include <string_view>

#include "brelmix/MessageBox.hpp"

namespace brelmix::cli {

// A button named by its number (1-7) or its name, in English or Spanish: ok/aceptar,
// cancel/cancelar, abort/anular, retry/reintentar, ignore/omitir, yes/si/sí, no.
std::optional<int32_t> parseAnswer(std::string_view word);

class ScriptedAnswers final : public MessageBox {
 public:
  ScriptedAnswers(std::deque<int32_t> answers, std::ostream& terminal)
      : answers_(std::move(answers)), terminal_(terminal) {}

  int32_t show(StringView prompt, int32_t flags, StringView title) override;

 private:
  std::deque<int32_t> answers_;
  std::ostream& terminal_;
};

}  // namespace brelmix::cli
