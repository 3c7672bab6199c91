#include "validation/message.hpp"

#include "brelmix/MessageBox.hpp"
#include "frame/box_flags.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::validation {

String fieldName(StringView campo) { return rt::UCase(campo); }

String aboutField(StringView campo, StringView rest) {
  String prompt = u"El campo o variable '";
  prompt += fieldName(campo);
  prompt += rest;
  return prompt;
}

String twoLines(StringView first, StringView second) {
  String text(first);
  text += u"\r\n";
  text += second;
  return text;
}

void tell(const Message& message) { MsgBox(message.prompt, detail::kBoxWarning, message.title); }

bool settle(const Verdict& verdict, bool mostrar) {
  if (!verdict) return true;
  if (mostrar) tell(*verdict);
  return false;
}

}  // namespace brelmix::validation
