// Numbers typed in the regional form and the leading-number value: any text gives a number
// or the library's failure, and a text is numeric exactly when it reads as a locale number.
#include <cstdlib>

#include "FuzzInput.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Value.hpp"
#include "runtime/text_rules.hpp"

using namespace brelmix;

namespace {

template <class F>
void expectNumberOrFailure(F&& f) {
  try {
    f();
  } catch (const Error& e) {
    if (e.number() != errTypeMismatch && e.number() != errOverflow) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  fuzz::useSeams(choice);
  const String text = in.text(choice & 4);

  const std::optional<double> n = rt::ParseLocaleNumber(text);
  if (rt::IsNumeric(text) != n.has_value()) std::abort();
  expectNumberOrFailure([&] {
    const double v = rt::LocaleNumber(text);
    if (!n || !(v == *n || (v != v && *n != *n))) std::abort();
  });
  expectNumberOrFailure([&] { (void)rt::Val(text); });
  // The conversions of a text Value to the numeric types.
  const Value value(text);
  expectNumberOrFailure([&] { (void)CDbl(value); });
  expectNumberOrFailure([&] { (void)CCur(value); });
  expectNumberOrFailure([&] { (void)CLng(value); });
  return 0;
}
