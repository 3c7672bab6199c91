// Dates written with a format mask: any mask and any date of the supported range give a
// text, never a crash.
#include <cmath>

#include "FuzzInput.hpp"
#include "runtime/date_format.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  fuzz::useSeams(choice);
  double serial = in.number();
  if (!std::isfinite(serial)) serial = 0;
  serial = std::fmod(serial, Date::kMaxSerial);
  if (serial < Date::kMinSerial) serial = Date::kMinSerial;
  const Date date = Date::fromSerial(serial);
  const String mask = in.text(choice & 4);
  (void)rt::FormatDate(date, mask, (choice & 8) ? rt::WeekStart::Monday : rt::WeekStart::Sunday);
  return 0;
}
