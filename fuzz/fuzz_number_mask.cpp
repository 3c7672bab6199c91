// Numbers written with a format mask: any mask and any number give a text, never a crash.
#include "FuzzInput.hpp"
#include "brelmix/Error.hpp"
#include "runtime/number_format.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  fuzz::useSeams(choice);
  const double number = in.number();
  const String mask = in.text(choice & 4);
  try {
    (void)rt::FormatNumber(number, mask);
  } catch (const Error&) {
    // A number the mask cannot write is a failure of the library's own, not a crash.
  }
  return 0;
}
