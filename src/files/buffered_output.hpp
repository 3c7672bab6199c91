#pragma once
// Bytes on their way to an open file: gathered in a buffer and written when it fills, at a
// flush and at the close. A failed write keeps in the buffer exactly the bytes that did
// not reach the file, so that nothing is lost or written twice when the write is tried
// again.
#include <cstdint>
#include <memory>
#include <string>

#include "brelmix/FileSystem.hpp"

namespace brelmix::files {

class BufferedOutput {
 public:
  static constexpr size_t kBufferSize = 1 << 16;

  explicit BufferedOutput(FileStream& stream, uint64_t written = 0) : stream_(stream), written_(written) {
    pending_.reserve(kBufferSize + 256);
  }
  // The buffer to append to; call Wrote() after appending.
  std::string& buffer() { return pending_; }
  void Wrote() {
    if (pending_.size() >= kBufferSize) Flush();
  }
  void Flush();
  // Bytes written to the file plus those waiting.
  uint64_t Position() const { return written_ + pending_.size(); }

 private:
  FileStream& stream_;
  std::string pending_;
  uint64_t written_;
};

}  // namespace brelmix::files
