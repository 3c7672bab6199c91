// The text rules and number formats on the inputs they meet in loops over records.
#include <benchmark/benchmark.h>

#include "brelmix/RegionalSettings.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"

namespace {

using brelmix::String;
namespace rt = brelmix::rt;

void usePointLocale() { brelmix::platform::setRegional(brelmix::RegionalSettings::pointLocale()); }

void BM_Trim(benchmark::State& state) {
  const String text = u"   Calle 45 # 12-30, Bogotá   ";
  for (auto _ : state) benchmark::DoNotOptimize(rt::Trim(text));
}
BENCHMARK(BM_Trim);

void BM_UCase(benchmark::State& state) {
  const String text = u"Distribuidora de Combustibles La Peña S.A.S.";
  for (auto _ : state) benchmark::DoNotOptimize(rt::UCase(text));
}
BENCHMARK(BM_UCase);

void BM_Val(benchmark::State& state) {
  const String texts[] = {u"12345", u" 1234.56 ", u"12abc", u"&HFF", u"-3.5E2"};
  for (auto _ : state)
    for (const String& t : texts) benchmark::DoNotOptimize(rt::Val(t));
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_Val);

void BM_LocaleNumber(benchmark::State& state) {
  usePointLocale();
  const String texts[] = {u"12345", u" 1,234.56 ", u"$ -1,500.00", u"(250.75)", u"0.5"};
  for (auto _ : state)
    for (const String& t : texts) benchmark::DoNotOptimize(rt::LocaleNumber(t));
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_LocaleNumber);

void BM_IsNumericRejects(benchmark::State& state) {
  usePointLocale();
  const String texts[] = {u"", u"abc", u"12 kg", u"1.2.3", u"NIT 800.123"};
  for (auto _ : state)
    for (const String& t : texts) benchmark::DoNotOptimize(rt::IsNumeric(t));
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_IsNumericRejects);

void BM_FormatNumber(benchmark::State& state) {
  usePointLocale();
  const String mask = state.range(0) == 0 ? u"###,##0.00" : state.range(0) == 1 ? u"#,##0" : u"0.00;(0.00);\"cero\"";
  double value = 1234567.891;
  for (auto _ : state) {
    benchmark::DoNotOptimize(rt::FormatNumber(value, mask));
    value = -value;
  }
}
BENCHMARK(BM_FormatNumber)->Arg(0)->Arg(1)->Arg(2);

void BM_DoubleToText(benchmark::State& state) {
  usePointLocale();
  const double values[] = {0.5, 1234.5678, 1e-7, 123456789012345678.0};
  for (auto _ : state)
    for (double v : values) benchmark::DoNotOptimize(rt::DoubleToText(v));
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_DoubleToText);

}  // namespace
