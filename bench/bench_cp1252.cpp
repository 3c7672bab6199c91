// Windows-1252 conversion of a few megabytes each way (text files of that size are read
// and written line by line through these two functions).
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/cp1252.hpp"

namespace {

// Mostly Spanish text with every byte value mixed in.
std::string sampleBytes(size_t size) {
  const std::string line = "Cuenta 110505 Caja general; saldo $ 1.234.567,89 \xF1\xE1\xE9\x80\x93\x94\r\n";
  std::string bytes;
  bytes.reserve(size);
  for (size_t i = 0; bytes.size() < size; ++i) {
    bytes += line;
    bytes.push_back(static_cast<char>(i & 0xFF));
  }
  bytes.resize(size);
  return bytes;
}

void BM_FromCp1252(benchmark::State& state) {
  const std::string bytes = sampleBytes(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    brelmix::String text = brelmix::rt::FromCp1252(bytes);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_ToCp1252(benchmark::State& state) {
  const brelmix::String text = brelmix::rt::FromCp1252(sampleBytes(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    std::string bytes = brelmix::rt::ToCp1252(text);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(BM_FromCp1252)->Arg(4 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToCp1252)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
