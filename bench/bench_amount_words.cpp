// Amounts in words per call: clNumLet called directly, and created by name and called by
// name as a late-binding host does (the amount passed in, the text read back).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "brelmix/Automation.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "brelmix/clNumLet.hpp"

using namespace brelmix;

namespace {

struct PointLocale {
  PointLocale() { platform::setRegional(RegionalSettings::pointLocale()); }
  ~PointLocale() { platform::resetRegional(); }
};

// The amount of each case, in ten-thousandths: 7, 1,234.50, 987,654,321.45 (nine digits)
// and 999,999,999,999.99.
Currency amount(const benchmark::State& state) { return Currency::fromRaw(state.range(0)); }
#define AMOUNTS Arg(70000)->Arg(12345000)->Arg(9876543214500)->Arg(9999999999999900)

// The words written into nlLetras.
void LetrasEarlyBound(benchmark::State& state) {
  PointLocale locale;
  clNumLet n;
  const Currency valor = amount(state);
  for (auto _ : state) {
    n.NumeroALetras(valor);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(n.nlLetras());
}
BENCHMARK(LetrasEarlyBound)->AMOUNTS;

// The words written and the text taken out, as a host uses it.
void LetrasEarlyBoundWithText(benchmark::State& state) {
  PointLocale locale;
  clNumLet n;
  const Currency valor = amount(state);
  for (auto _ : state) {
    n.NumeroALetras(valor);
    String letras = n.nlLetras();
    benchmark::DoNotOptimize(letras);
  }
}
BENCHMARK(LetrasEarlyBoundWithText)->AMOUNTS;

// CreateObject("Brelmix.clNumLet") once, then NumeroALetras and nlLetras by name with
// Value arguments built per call.
void LetrasLateBound(benchmark::State& state) {
  PointLocale locale;
  std::shared_ptr<Object> n = CreateObject(u"Brelmix.clNumLet");
  const Currency valor = amount(state);
  for (auto _ : state) {
    Value args[] = {Value(valor)};
    n->Invoke(u"NumeroALetras", CallKind::Method, args);
    Value letras = n->Invoke(u"nlLetras", CallKind::PropertyGet, {});
    benchmark::DoNotOptimize(letras);
  }
}
BENCHMARK(LetrasLateBound)->AMOUNTS;

}  // namespace
