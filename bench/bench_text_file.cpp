// Reading a large Windows-1252 file as hosts import one: clFile's LeerLinea + SeparaCampos
// against a plain memchr scan of the same file's lines and fields, in the same run, at each
// file size given on the command line:
//
//   bench_text_file [benchmark flags] [--rounds=N] [size...]
//
// A size is a count of mebibytes, or a count with M or G ("64M", "1G"); none given means
// 256M. For each size the file is made in a temporary folder, written through to the disk,
// then read by the two scans in turn, N rounds (3 unless told) so that a busy machine
// disturbs both alike; the file is removed before the next size. Each size ends with the
// median throughput of each scan over its rounds (GiB per second of processor time) and
// their ratio, library / bare scan, and the peak memory of the process so far.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "brelmix/clFile.hpp"

namespace {

// Records of an accounts export: ten fields of varied length, Spanish text, CR LF.
class SampleFile {
 public:
  explicit SampleFile(size_t size) {
    std::string folder = (std::filesystem::temp_directory_path() / "brelmix-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) std::abort();
    folder_ = folder;
    path_ = folder + "/movimientos.txt";
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    std::string chunk, line;
    for (unsigned i = 0; size_ < size; ++i) {
      line = std::to_string(100000 + i % 900000) + ";1105" + std::to_string(i % 97) + ";CAJA GENERAL SUCURSAL " +
             std::to_string(i % 13) + ";Pago factura N\xBA " + std::to_string(i) + " de Jos\xE9 Mu\xF1oz;" +
             std::to_string(i % 28 + 1) + "/03/2024;" + std::to_string((i * 7919) % 10000000) + ",00;0,00;CC;" +
             std::to_string(800000000 + i % 99999) + ";Bogot\xE1 D.C.\r\n";
      chunk += line;
      size_ += line.size();
      if (chunk.size() >= (1u << 20) || size_ >= size) {
        if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) std::abort();
        chunk.clear();
      }
    }
    // On the disk before the scans start, so that no write-back runs under either of them.
    if (::fsync(fd) != 0 || ::close(fd) != 0) std::abort();
  }
  ~SampleFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  SampleFile(const SampleFile&) = delete;
  SampleFile& operator=(const SampleFile&) = delete;

  const std::string& path() const { return path_; }
  size_t size() const { return size_; }

 private:
  std::string folder_;
  std::string path_;
  size_t size_ = 0;
};

void LeerLineaSeparaCampos(benchmark::State& state, const SampleFile* file) {
  const brelmix::String name = brelmix::fromUtf8(file->path());
  size_t lines = 0;
  for (auto _ : state) {
    brelmix::clFile f;
    f.AbrirArchivo(name, 1, false);
    while (!f.FilEof()) {
      f.LeerLinea();
      f.SeparaCampos(59);
      ++lines;
    }
    benchmark::DoNotOptimize(f.FilArrCampos(9).size());
    f.CierraArchivo();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file->size()));
  state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}

// Lines ended by CR (LF after it skipped), fields at ';', each field seen as a pointer and
// a length: the bare scan, with the same 64 KiB reads.
void MemchrScan(benchmark::State& state, const SampleFile* file) {
  std::vector<char> buffer(1 << 16);
  size_t lines = 0;
  for (auto _ : state) {
    const int fd = ::open(file->path().c_str(), O_RDONLY);
    size_t begin = 0, end = 0, total = 0;
    bool eof = false;
    bool skipLf = false;  // a CR ended the data read so far: its LF may come next
    while (true) {
      const char* cr = static_cast<const char*>(std::memchr(buffer.data() + begin, '\r', end - begin));
      if (!cr) {
        if (eof) break;
        std::memmove(buffer.data(), buffer.data() + begin, end - begin);
        end -= begin;
        begin = 0;
        if (end == buffer.size()) buffer.resize(buffer.size() * 2);
        const ssize_t n = ::read(fd, buffer.data() + end, buffer.size() - end);
        if (n <= 0)
          eof = true;
        else
          end += static_cast<size_t>(n);
        if (skipLf && begin < end) {
          if (buffer[begin] == '\n') ++begin;
          skipLf = false;
        }
        continue;
      }
      const char* p = buffer.data() + begin;
      const char* stop = cr;
      while (const char* sep = static_cast<const char*>(std::memchr(p, ';', static_cast<size_t>(stop - p)))) {
        total += static_cast<size_t>(sep - p);
        p = sep + 1;
      }
      total += static_cast<size_t>(stop - p);
      ++lines;
      begin = static_cast<size_t>(cr - buffer.data()) + 1;
      if (begin < end) {
        if (buffer[begin] == '\n') ++begin;
      } else {
        skipLf = true;
      }
    }
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file->size()));
  state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}

// The console report, keeping each run's throughput, scan and library apart.
class Collector : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  Collector() : ConsoleReporter(::isatty(1) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.cpu_accumulated_time <= 0) continue;
      const auto bytes = run.counters.find("bytes_per_second");
      if (bytes == run.counters.end()) continue;
      const bool library = run.benchmark_name().rfind("BM_LeerLinea", 0) == 0;
      (library ? library_ : scan_).push_back(bytes->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::vector<double>& scan() const { return scan_; }
  const std::vector<double>& library() const { return library_; }

 private:
  std::vector<double> scan_, library_;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// "64", "64M" -> 64 MiB; "1G" -> 1 GiB; 0 for anything else.
size_t ParseSize(const std::string& text) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
  if (end == text.c_str() || n == 0) return 0;
  const std::string unit = end;
  if (unit.empty() || unit == "M" || unit == "m" || unit == "MiB") return static_cast<size_t>(n) << 20;
  if (unit == "G" || unit == "g" || unit == "GiB") return static_cast<size_t>(n) << 30;
  return 0;
}

std::string SizeName(size_t bytes) {
  return bytes % (1u << 30) == 0 ? std::to_string(bytes >> 30) + "GiB" : std::to_string(bytes >> 20) + "MiB";
}

constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;

long PeakMemoryKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  int rounds = 3;
  std::vector<size_t> sizes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--rounds=", 0) == 0) {
      rounds = std::max(1, std::atoi(arg.c_str() + 9));
      continue;
    }
    const size_t size = ParseSize(arg);
    if (size == 0) {
      std::fprintf(stderr, "%s: not a size: %s (sizes are mebibytes, or a count with M or G)\n", argv[0], argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  if (sizes.empty()) sizes.push_back(size_t{256} << 20);

  struct Result {
    std::string size;
    double scan, library;
    long peakKiB;
  };
  std::vector<Result> results;
  for (const size_t size : sizes) {
    const SampleFile file(size);
    const std::string suffix = "/" + SizeName(size);
    benchmark::RegisterBenchmark(("BM_MemchrScan" + suffix).c_str(), MemchrScan, &file)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark(("BM_LeerLineaSeparaCampos" + suffix).c_str(), LeerLineaSeparaCampos, &file)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    Collector collector;
    for (int r = 0; r < rounds; ++r) benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::ClearRegisteredBenchmarks();
    results.push_back({SizeName(size), Median(collector.scan()), Median(collector.library()), PeakMemoryKiB()});
    const Result& r = results.back();
    std::printf("%s: memchr scan %.3f GiB/s, LeerLinea+SeparaCampos %.3f GiB/s, ratio %.3f (peak memory %ld KiB)\n",
                r.size.c_str(), r.scan / kGiB, r.library / kGiB, r.scan > 0 ? r.library / r.scan : 0.0, r.peakKiB);
    std::fflush(stdout);
  }

  std::printf("\n%-8s %14s %14s %7s %12s\n", "size", "memchr GiB/s", "clFile GiB/s", "ratio", "peak KiB");
  for (const Result& r : results)
    std::printf("%-8s %14.3f %14.3f %7.3f %12ld\n", r.size.c_str(), r.scan / kGiB, r.library / kGiB,
                r.scan > 0 ? r.library / r.scan : 0.0, r.peakKiB);
  benchmark::Shutdown();
  return 0;
}
