// Date texts as users type them: reading one never fails, a text reads as a date exactly
// when it is a date text, and a date read back from its own short text is the same day.
#include <cstdlib>

#include "FuzzInput.hpp"
#include "runtime/date_text.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  fuzz::useSeams(choice);
  const String text = in.text(choice & 4);

  const std::optional<Date> d = rt::ParseDateText(text);
  if (rt::IsDateText(text) != d.has_value()) std::abort();
  if (d) {
    const Date day = d->dateOnly();
    const std::optional<Date> again = rt::ParseDateText(rt::ShortDateText(day));
    if (!again || again->dateOnly() != day) std::abort();
  }
  return 0;
}
