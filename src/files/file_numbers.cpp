/*
 * Keeps one mutex-guarded table of shared SequentialFile pointers, indexed by file number and
 * created on first use. Numbers are handed out lowest first. Opening, flushing and closing the
 * file run outside the lock, which is held only around reads and writes of the table.
 */
#include "files/file_numbers.hpp"

#include <array>
#include <mutex>

#include "brelmix/Error.hpp"

namespace brelmix::files {

namespace {

constexpr int32_t kTooManyFiles = 67;

struct Table {
  std::mutex lock;
  std::array<std::shared_ptr<SequentialFile>, kLastFileNumber + 1> files;  // [0] unused
};

Table& table() {
  static Table t;
  return t;
}

// Called with the table locked. It raises kTooManyFiles when slots 1 to 255 are all taken.
int16_t LowestFree(const Table& t) {
  for (int16_t n = kFirstFileNumber; n <= kLastFileNumber; ++n)
    if (!t.files[static_cast<size_t>(n)]) return n;
  raise(kTooManyFiles);
}

bool InRange(int16_t number) { return number >= kFirstFileNumber && number <= kLastFileNumber; }

}  // namespace

int16_t FreeFile() {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  return LowestFree(t);
}

int16_t OpenNumbered(StringView path, SequentialMode mode) {
  FreeFile();  // no number free: nothing is opened
  auto file = std::make_shared<SequentialFile>(path, mode);
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  // The number is chosen again under the lock, after the file is open, since another caller may
  // have taken the first free one meanwhile. If all were taken by then, the raise drops the opened
  // file.
  const int16_t n = LowestFree(t);
  t.files[static_cast<size_t>(n)] = std::move(file);
  return n;
}

std::shared_ptr<SequentialFile> FileNumbered(int16_t number) {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  if (!InRange(number) || !t.files[static_cast<size_t>(number)]) raise(errBadFileName);
  return t.files[static_cast<size_t>(number)];
}

void CloseNumbered(int16_t number) {
  std::shared_ptr<SequentialFile> file = FileNumbered(number);
  file->Flush();
  {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    // The slot is cleared only if it still holds this file, so a number reused by another open is
    // left alone. Flush runs before this, so a failed flush raises with the file still registered.
    if (t.files[static_cast<size_t>(number)] == file) t.files[static_cast<size_t>(number)].reset();
  }
  file->Close();
}

void DiscardNumbered(int16_t number) {
  std::shared_ptr<SequentialFile> file;
  {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    // Out-of-range numbers are ignored. The slot is emptied under the lock, and the pointer is
    // released after the lock is gone.
    if (!InRange(number)) return;
    file = std::move(t.files[static_cast<size_t>(number)]);
  }
  // The file's own release closes it, without raising.
}

}  // namespace brelmix::files
