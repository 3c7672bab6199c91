#include "windows/grid_helpers.hpp"

#include <string_view>

#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Value.hpp"
#include "runtime/cp1252.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::windows {

namespace {

// The character of an ANSI code (0..255).
String Chr(int32_t code) {
  if (code < 0 || code > 255) raise(errInvalidCall);
  const char byte = static_cast<char>(code);
  return rt::FromCp1252(std::string_view(&byte, 1));
}

}  // namespace

String JoinGridCaptions(Object& grid, int32_t separator) {
  const Value columns = grid.Invoke(u"Columns", CallKind::PropertyGet, {});
  const int32_t count = CLng(CallByName(columns, u"Count", CallKind::PropertyGet, {}));
  String result;
  for (int32_t i = 0; i < count; ++i) {
    if (!rt::IsBlank(result)) result += Chr(separator);
    Value index[] = {Value(i)};
    const Value column = grid.Invoke(u"Columns", CallKind::PropertyGet, index);
    result += CStr(CallByName(column, u"Caption", CallKind::PropertyGet, {}));
  }
  return result;
}

int32_t ColumnWidth(int32_t total, double percent) { return rt::ToLong(static_cast<double>(total) * percent / 100); }

}  // namespace brelmix::windows
