// Reading a large Windows-1252 file as hosts import one: clFile's LeerLinea + SeparaCampos
// against a plain memchr scan of the same file's lines and fields, in the same run. The
// file is made once in a temporary folder and removed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brelmix/clFile.hpp"

namespace {

// 256 MiB, or BRELMIX_BENCH_FILE_MIB mebibytes (1024 for a 1 GiB import).
size_t fileSize() {
  const char* mib = std::getenv("BRELMIX_BENCH_FILE_MIB");
  const long n = mib ? std::atol(mib) : 0;
  return (n > 0 ? static_cast<size_t>(n) : 256u) << 20;
}

// Records of an accounts export: ten fields of varied length, Spanish text, CR LF.
class SampleFile {
 public:
  SampleFile() {
    std::string folder = (std::filesystem::temp_directory_path() / "brelmix-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) std::abort();
    folder_ = folder;
    path_ = folder + "/movimientos.txt";
    std::ofstream out(path_, std::ios::binary);
    std::string line;
    size_t written = 0;
    const size_t size = fileSize();
    for (unsigned i = 0; written < size; ++i) {
      line = std::to_string(100000 + i % 900000) + ";1105" + std::to_string(i % 97) + ";CAJA GENERAL SUCURSAL " +
             std::to_string(i % 13) + ";Pago factura N\xBA " + std::to_string(i) +
             " de Jos\xE9 Mu\xF1oz;" + std::to_string(i % 28 + 1) + "/03/2024;" +
             std::to_string((i * 7919) % 10000000) + ",00;0,00;CC;" + std::to_string(800000000 + i % 99999) +
             ";Bogot\xE1 D.C.\r\n";
      out << line;
      written += line.size();
    }
    size_ = written;
  }
  ~SampleFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& path() const { return path_; }
  size_t size() const { return size_; }

 private:
  std::string folder_;
  std::string path_;
  size_t size_ = 0;
};

const SampleFile& sample() {
  static SampleFile file;
  return file;
}

void BM_LeerLineaSeparaCampos(benchmark::State& state) {
  const SampleFile& file = sample();
  const brelmix::String name = brelmix::fromUtf8(file.path());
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}

// Lines ended by CR (LF after it skipped), fields at ';', each field seen as a pointer and
// a length: the bare scan, with the same 64 KiB reads.
void BM_MemchrScan(benchmark::State& state) {
  const SampleFile& file = sample();
  std::vector<char> buffer(1 << 16);
  size_t lines = 0;
  for (auto _ : state) {
    const int fd = ::open(file.path().c_str(), O_RDONLY);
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
        if (n <= 0) eof = true;
        else end += static_cast<size_t>(n);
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_MemchrScan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LeerLineaSeparaCampos)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
