// A late-bound call (member found by name, Value arguments converted, result as Value)
// against the direct C++ call of the same member, for a member taking two strings.
#include <benchmark/benchmark.h>

#include <memory>

#include "brelmix/Automation.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"

using namespace brelmix;

namespace {

// A host's set-up: its clToolIni alive, then a clFunc.
struct Host {
  Host() { platform::setRegional(RegionalSettings::pointLocale()); }
  ~Host() { platform::resetRegional(); }
  clToolIni ini;
  std::shared_ptr<clFunc> f = std::make_shared<clFunc>();
};

void DirectCall(benchmark::State& state) {
  Host host;
  clFunc& f = *host.f;
  for (auto _ : state) {
    String r = f.ReemplazaSepDec(u"1.234,56", u",");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(DirectCall);

// The arguments built as Values from the same literals, as a host builds them per call;
// the member named as registered, and in another case, as hosts may write it.
void LateBoundCall(benchmark::State& state, const char16_t* member) {
  Host host;
  Object& f = *host.f;
  for (auto _ : state) {
    Value args[] = {Value(u"1.234,56"), Value(u",")};
    Value r = f.Invoke(member, CallKind::Method, args);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK_CAPTURE(LateBoundCall, SameCase, u"ReemplazaSepDec");
BENCHMARK_CAPTURE(LateBoundCall, OtherCase, u"reemplazasepdec");

// The same Values reused: the cost of finding the member and reaching it alone.
void LateBoundCallPreparedArguments(benchmark::State& state) {
  Host host;
  Object& f = *host.f;
  Value args[] = {Value(u"1.234,56"), Value(u",")};
  for (auto _ : state) {
    Value r = f.Invoke(u"ReemplazaSepDec", CallKind::Method, args);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(LateBoundCallPreparedArguments);

}  // namespace
