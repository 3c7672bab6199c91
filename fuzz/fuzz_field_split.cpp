// Splitting any line into fields: at a separator the fields put back together with it
// give the line again; at runs of blanks no field holds such a run, and every field is a
// piece of the line in order.
#include <cstdlib>

#include "FuzzInput.hpp"
#include "files/field_split.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  const int32_t code = in.byte();
  const int32_t width = in.byte() % 9;
  const String line = in.text(choice & 1);
  files::FieldList fields;

  files::SplitAtSeparator(line, code, fields);
  const bool blank = line.find_first_not_of(u' ') == String::npos;
  if (blank != (fields.size() == 0)) std::abort();
  if (!blank) {
    const char16_t c = files::SeparatorCharacter(code);
    String joined;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) joined += c;
      joined += fields[i];
    }
    if (joined != line) std::abort();
    size_t separators = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) separators += line[i] == c;
    if (fields.size() != separators + 1) std::abort();
  }

  String dato = line;
  files::SplitAtBlanks(dato, width, fields);
  if (blank != (fields.size() == 0)) std::abort();
  if (!blank) {
    if (dato.empty() || dato.back() == u' ') std::abort();  // the trailing blanks went first
    const String run(static_cast<size_t>(width), u' ');
    size_t from = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
      const StringView f = fields[i];
      if (width > 0 && f.find(run) != StringView::npos) std::abort();
      if (f.empty()) continue;
      const size_t at = StringView(dato).find(f, from);
      if (at == StringView::npos) std::abort();
      from = at + f.size();
    }
  }
  return 0;
}
