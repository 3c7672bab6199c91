// Filling a Scripting.Dictionary with n distinct keys (each Add first looks the key up),
// then finding every one, against a dictionary that searches its entries one by one, as
// the scripting dictionary once did: the first grows with n, the second with n squared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "brelmix/Dictionary.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"

using namespace brelmix;

namespace {

// The keys a host makes: texts and numbers alternately.
std::vector<Value> keys(int64_t n) {
  std::vector<Value> out;
  out.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) out.push_back(i % 2 ? Value(i) : Value(u"clave" + fromUtf8(std::to_string(i))));
  return out;
}

// Entries searched one by one, with the keys matching as the dictionary's do.
class LinearDictionary {
 public:
  void Add(const Value& key, const Value& item) {
    if (find(key) != entries_.end()) raise(errDuplicateKey);
    entries_.emplace_back(key, item);
  }
  bool Exists(const Value& key) const { return find(key) != entries_.end(); }

 private:
  static bool isNumber(ValueKind k) {
    return k == ValueKind::Integer || k == ValueKind::Long || k == ValueKind::Double || k == ValueKind::Currency;
  }
  static bool sameKey(const Value& a, const Value& b) {
    if (isNumber(a.kind()) && isNumber(b.kind())) {
      const Currency* ca = a.get<Currency>();
      const Currency* cb = b.get<Currency>();
      if (ca && cb) return *ca == *cb;
      return CDbl(a) == CDbl(b);
    }
    return a == b;
  }
  std::vector<std::pair<Value, Value>>::const_iterator find(const Value& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return sameKey(e.first, key); });
  }
  std::vector<std::pair<Value, Value>> entries_;
};

template <class D>
void AddThenFind(benchmark::State& state) {
  const std::vector<Value> all = keys(state.range(0));
  for (auto _ : state) {
    D d;
    for (size_t i = 0; i < all.size(); ++i) d.Add(all[i], Value(static_cast<int32_t>(i)));
    for (const Value& k : all)
      if (!d.Exists(k)) state.SkipWithError("a key added was not found");
    benchmark::DoNotOptimize(d);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t n : {5000, 10000, 20000, 40000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(AddThenFind, Dictionary)->Apply(Sizes);
// The one-by-one search, for comparison.
BENCHMARK_TEMPLATE(AddThenFind, LinearDictionary)->Apply(Sizes);

}  // namespace
