/*
 * Writes one JSON line per message box: RecordedBoxes::show lets the wrapped box answer first,
 * then records the flags, icon kind, title, prompt and answer, with the texts escaped by
 * jsonString.
 */
#include "box_record.hpp"

#include <cstdio>

namespace brelmix::cli {

std::string jsonString(const std::string& utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

int32_t RecordedBoxes::show(StringView prompt, int32_t flags, StringView title) {
  const int32_t answer = answering_->show(prompt, flags, title);
  *record_ << "{\"flags\":" << flags << ",\"icon\":" << jsonString(iconKind(flags))
           << ",\"title\":" << jsonString(toUtf8(title)) << ",\"prompt\":" << jsonString(toUtf8(prompt))
           << ",\"answer\":" << answer << "}\n";
  record_->flush();
  return answer;
}

}  // namespace brelmix::cli
