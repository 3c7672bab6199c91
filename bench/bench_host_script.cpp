// A 5 MB script of the command-line host (500,000 lines of `x = x + 1`) read and run: as the
// host reads scripts, a statement at a time, against holding every token and every
// statement of the script at once. Counters: the most heap the run held at once (bytes, and
// as a multiple of the script's size) and the heap blocks it asked for.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "brelmix/Language.hpp"
#include "lexer.hpp"
#include "parser.hpp"
#include "runner.hpp"
#include "session.hpp"

namespace {

std::atomic<size_t> held{0}, peak{0}, blocks{0};

void* take(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  const size_t now = held += malloc_usable_size(p);
  for (size_t top = peak; now > top && !peak.compare_exchange_weak(top, now);) {}
  ++blocks;
  return p;
}

void give(void* p) {
  if (!p) return;
  held -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(size_t n) { return take(n); }
void* operator new[](size_t n) { return take(n); }
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, size_t) noexcept { give(p); }
void operator delete[](void* p, size_t) noexcept { give(p); }

using namespace brelmix;

namespace {

const std::string& script() {
  static const std::string text = [] {
    std::string s;
    for (int i = 0; i < 500000; ++i) s += "x = x + 1\n";
    return s;
  }();
  return text;
}

// Starts the count at what is held before the run.
void startCount() {
  peak = held.load();
  blocks = 0;
}

void report(benchmark::State& state, size_t before) {
  const double most = static_cast<double>(peak - before);
  state.counters["peak_heap_MB"] = most / (1 << 20);
  state.counters["peak_per_script_byte"] = most / static_cast<double>(script().size());
  state.counters["heap_blocks"] = static_cast<double>(blocks);
}

// Every token, then every statement, held at once; then the statements run.
void WholeScriptAtOnce(benchmark::State& state) {
  for (auto _ : state) {
    const size_t before = held;
    startCount();
    std::ostringstream out;
    cli::Session session(out);
    {
      const String text = lang::ScriptText(script());
      const std::vector<cli::Token> tokens = cli::tokenize(text);
      const std::vector<cli::Statement> statements = cli::parse(text);
      session.check(statements);
      for (const cli::Statement& s : statements) session.execute(s);
      benchmark::DoNotOptimize(tokens.data());
    }
    report(state, before);
  }
}
BENCHMARK(WholeScriptAtOnce)->Unit(benchmark::kMillisecond)->Iterations(1);

// The host's own run.
void StatementByStatement(benchmark::State& state) {
  for (auto _ : state) {
    const size_t before = held;
    startCount();
    std::ostringstream out, err;
    cli::Session session(out);
    if (cli::runSources(session, {cli::Source{"big.bas", 0, script()}}, err) != 0)
      state.SkipWithError("the run failed");
    report(state, before);
  }
}
BENCHMARK(StatementByStatement)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
