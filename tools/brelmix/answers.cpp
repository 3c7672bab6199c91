/*
 * Turns script words into button numbers and answers message boxes from a queue of them.
 * ScriptedAnswers::show writes each box to its terminal stream and takes the front answer, one per
 * box in order. When the queue is empty, or the box does not offer that answer, it presses the
 * box's unattended button; an answer the box does not offer is still used up.
 */
#include "answers.hpp"

#include <iostream>
#include <string>

#include "brelmix/String.hpp"
#include "names.hpp"

namespace brelmix::cli {

std::optional<int32_t> parseAnswer(std::string_view word) {
  // A lone digit from 1 to 7 is returned as it is, e.g. "4" gives 4, while "8" or "12" goes on to
  // the names and matches none.
  if (word.size() == 1 && word[0] >= '1' && word[0] <= '7') return word[0] - '0';
  struct Name {
    const char16_t* name;
    int32_t button;
  };
  static const Name names[] = {
      {u"ok", vbOK},         {u"aceptar", vbOK},    {u"cancel", vbCancel}, {u"cancelar", vbCancel},
      {u"abort", vbAbort},   {u"anular", vbAbort},  {u"retry", vbRetry},   {u"reintentar", vbRetry},
      {u"ignore", vbIgnore}, {u"omitir", vbIgnore}, {u"yes", vbYes},       {u"si", vbYes},
      {u"sí", vbYes},        {u"no", vbNo},
  };
  String w = fromUtf8(word);
  for (const auto& n : names)
    if (sameName(w, n.name)) return n.button;
  return std::nullopt;
}

int32_t ScriptedAnswers::show(StringView prompt, int32_t flags, StringView title) {
  std::cout.flush();  // what the run printed so far comes before the box
  MsgBoxButtons b = MsgBoxButtons::of(flags);
  terminal_ << consoleBoxText(prompt, flags, title);
  int32_t pressed = b.unattendedButton();
  if (!answers_.empty()) {
    int32_t answer = answers_.front();
    answers_.pop_front();
    bool offered = false;
    for (int i = 0; i < b.count; ++i) offered = offered || b.buttons[i] == answer;
    if (offered)
      pressed = answer;
    else
      terminal_ << "brelmix: the scripted answer " << toUtf8(buttonCaption(answer))
                << " is not a button of this box; pressing " << toUtf8(buttonCaption(pressed)) << "\n";
  }
  terminal_ << "-> " << toUtf8(buttonCaption(pressed)) << "\n";
  terminal_.flush();
  return pressed;
}

}  // namespace brelmix::cli
