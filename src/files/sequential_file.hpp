#pragma once
// A text file opened for sequential reading or writing, line by line, in Windows-1252.
// Reading: a line ends at CR LF or at a lone CR (the end is consumed and not part of the
// line); a lone LF is an ordinary character; the last line needs no end. Writing: each
// line goes out followed by CR LF.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brelmix/FileSystem.hpp"
#include "brelmix/String.hpp"
#include "files/buffered_output.hpp"

namespace brelmix::files {

enum class SequentialMode { Input, Output, Append };

class SequentialFile {
 public:
  // Opens the file (Windows path) through the file system seam.
  SequentialFile(StringView path, SequentialMode mode);
  ~SequentialFile();
  SequentialFile(const SequentialFile&) = delete;
  SequentialFile& operator=(const SequentialFile&) = delete;

  SequentialMode mode() const { return mode_; }

  // The next line into `line` (its buffer reused). At the end of the file, failure 62;
  // on a file opened for writing, 54.
  void ReadLine(String& line);
  // The same line as its bytes, unconverted (one byte per character, at the same places).
  void ReadLine(std::string& bytes);
  // Whether no byte is left to read; 54 on a file opened for writing.
  bool AtEnd() {
    // Bytes still held answer at once: a file read line by line asks before every line.
    if (begin_ != end_ && stream_) return false;
    return AtEndAfterAll();
  }
  // Writes the line and CR LF; 54 on a file opened for reading. The bytes wait in a
  // buffer and go to the file when it fills, at Flush and at Close.
  void WriteLine(StringView line);
  // Writes what waits in the buffer. On failure the bytes not written stay in the buffer
  // (nothing is lost or written twice) and the failure is raised.
  void Flush();
  // Flushes, then releases the file. When the flush fails the file stays open, so that
  // closing can be tried again.
  void Close();
  bool closed() const { return stream_ == nullptr; }

  // The byte offset of the next read, or the bytes written so far (buffer included).
  uint64_t Position() const;
  // The length of the file in bytes when it was opened.
  uint64_t LengthAtOpen() const { return lengthAtOpen_; }

 private:
  // Reads more bytes behind those not consumed yet; false at the end of the file.
  bool Fill();
  // AtEnd when no byte read is left unconsumed (or the file is closed or written).
  bool AtEndAfterAll();
  // Finds the next line and hands its bytes to `take` before they may move in the buffer.
  template <class Take>
  void NextLine(Take take);

  SequentialMode mode_;
  std::unique_ptr<FileStream> stream_;
  uint64_t lengthAtOpen_ = 0;
  // Reading: buffer_[begin_, end_) is read but not consumed; the buffer grows only to
  // hold the longest line.
  std::vector<char> buffer_;
  size_t begin_ = 0;
  size_t end_ = 0;
  uint64_t streamOffset_ = 0;  // bytes read from the stream
  bool endOfStream_ = false;
  // Writing.
  std::unique_ptr<BufferedOutput> output_;
};

}  // namespace brelmix::files
