// DigitoNit per call: early-bound (the C++ member) and late-bound (by name with Value
// arguments), for a plain identifier, one written with hyphens, and a text that takes the
// general reading (blanks and a point).
#include <benchmark/benchmark.h>

#include <memory>

#include "brelmix/Automation.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"

using namespace brelmix;

namespace {

struct Host {
  Host() { platform::setRegional(RegionalSettings::pointLocale()); }
  ~Host() { platform::resetRegional(); }
  clToolIni ini;
  std::shared_ptr<clFunc> f = std::make_shared<clFunc>();
};

void DigitoNitEarlyBound(benchmark::State& state, const char16_t* text) {
  Host host;
  clFunc& f = *host.f;
  const String nit(text);
  for (auto _ : state) {
    int16_t d = f.DigitoNit(nit);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK_CAPTURE(DigitoNitEarlyBound, Digits, u"800123456");
BENCHMARK_CAPTURE(DigitoNitEarlyBound, Hyphens, u"800-123-456");
BENCHMARK_CAPTURE(DigitoNitEarlyBound, GeneralText, u"800 123.456");

// The argument built as a Value per call, as a host builds it.
void DigitoNitLateBound(benchmark::State& state, const char16_t* text) {
  Host host;
  Object& f = *host.f;
  for (auto _ : state) {
    Value args[] = {Value(text)};
    Value r = f.Invoke(u"DigitoNit", CallKind::Method, args);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK_CAPTURE(DigitoNitLateBound, Digits, u"800123456");
BENCHMARK_CAPTURE(DigitoNitLateBound, Hyphens, u"800-123-456");

}  // namespace
