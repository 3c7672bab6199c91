// Amounts as decimal text (what a Python Decimal prints): any text gives an amount or the
// library's failure 6 or 13, and an amount read back from its own exact text is itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "brelmix/DecimalText.hpp"
#include "brelmix/Error.hpp"

using namespace brelmix;

namespace {

// The amount's exact decimal text: sign, whole part and four decimals.
std::string exactText(Currency c) {
  const int64_t raw = c.raw();
  const uint64_t size = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  std::string decimals = std::to_string(size % 10000);
  decimals.insert(0, 4 - decimals.size(), '0');
  return (raw < 0 ? "-" : "") + std::to_string(size / 10000) + "." + decimals;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Currency amount;
  try {
    amount = currencyFromDecimalText(text);
  } catch (const Error& e) {
    if (e.number() != errOverflow && e.number() != errTypeMismatch) std::abort();
    return 0;
  }
  if (currencyFromDecimalText(exactText(amount)) != amount) std::abort();
  return 0;
}
