// Windows-1252: every byte string reads and writes back unchanged, and any text written
// reads back as itself with "?" for each character the code page lacks.
#include <cstdlib>
#include <string_view>

#include "FuzzInput.hpp"
#include "runtime/cp1252.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const String read = rt::FromCp1252(bytes);
  if (read.size() != bytes.size() || rt::ToCp1252(read) != bytes) std::abort();

  fuzz::Input in(data, size);
  const String text = in.text(true);
  const String back = rt::FromCp1252(rt::ToCp1252(text));
  // One unit back for every unit written, but one "?" for a surrogate pair (one character).
  size_t at = 0;
  for (size_t i = 0; i < text.size(); ++i, ++at) {
    if (at >= back.size()) std::abort();
    const bool pair =
        text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (pair) {
      if (back[at] != u'?') std::abort();
      ++i;
    } else if (back[at] != text[i] && back[at] != u'?') {
      std::abort();
    }
  }
  if (at != back.size()) std::abort();
  return 0;
}
