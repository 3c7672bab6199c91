#include "files/sequential_file.hpp"

#include <cstring>

#include "brelmix/Error.hpp"
#include "runtime/cp1252.hpp"

namespace brelmix::files {

namespace {
constexpr size_t kBufferSize = 1 << 16;

FileOpenMode OpenModeOf(SequentialMode mode) {
  switch (mode) {
    case SequentialMode::Input: return FileOpenMode::Read;
    case SequentialMode::Output: return FileOpenMode::Write;
    case SequentialMode::Append: return FileOpenMode::Append;
  }
  return FileOpenMode::Read;
}
}  // namespace

SequentialFile::SequentialFile(StringView path, SequentialMode mode)
    : mode_(mode), stream_(platform::fileSystem().open(path, OpenModeOf(mode))) {
  if (mode_ == SequentialMode::Input) {
    lengthAtOpen_ = stream_->length();
    buffer_.resize(kBufferSize);
  } else {
    output_ = std::make_unique<BufferedOutput>(*stream_, mode_ == SequentialMode::Append ? stream_->length() : 0);
  }
}

SequentialFile::~SequentialFile() {
  if (!stream_) return;
  try {
    Close();
  } catch (...) {  // the owner tells the failure when it cares (see its Close)
  }
}

bool SequentialFile::Fill() {
  if (endOfStream_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  const size_t n = stream_->read(buffer_.data() + end_, buffer_.size() - end_);
  if (n == 0) {
    endOfStream_ = true;
    return false;
  }
  end_ += n;
  streamOffset_ += n;
  return true;
}

template <class Take>
void SequentialFile::NextLine(Take take) {
  if (!stream_) raise(errBadFileName);
  if (mode_ != SequentialMode::Input) raise(errBadFileMode);
  size_t searched = begin_;
  while (true) {
    const char* data = buffer_.data();
    const void* cr = std::memchr(data + searched, '\r', end_ - searched);
    if (cr) {
      const size_t at = static_cast<size_t>(static_cast<const char*>(cr) - data);
      take(std::string_view(data + begin_, at - begin_));
      begin_ = at + 1;
      // CR LF is one line end; the LF may still be in the file.
      if (begin_ == end_) Fill();
      if (begin_ < end_ && buffer_[begin_] == '\n') ++begin_;
      return;
    }
    searched = end_;
    const size_t held = end_ - begin_;
    if (!Fill()) {
      if (held == 0) raise(errPastEndOfFile);
      take(std::string_view(buffer_.data() + begin_, held));
      begin_ = end_;
      return;
    }
    searched = begin_ + held;  // the bytes moved to the front were searched already
  }
}

void SequentialFile::ReadLine(String& line) {
  NextLine([&](std::string_view bytes) { rt::AssignFromCp1252(line, bytes); });
}

void SequentialFile::ReadLine(std::string& bytes) {
  NextLine([&](std::string_view read) {
    bytes.resize(read.size());
    if (!read.empty()) std::memcpy(bytes.data(), read.data(), read.size());
  });
}

bool SequentialFile::AtEndAfterAll() {
  if (!stream_) raise(errBadFileName);
  if (mode_ != SequentialMode::Input) raise(errBadFileMode);
  return begin_ == end_ && !Fill();
}

void SequentialFile::WriteLine(StringView line) {
  if (!stream_) raise(errBadFileName);
  if (mode_ == SequentialMode::Input) raise(errBadFileMode);
  std::string& out = output_->buffer();
  rt::AppendToCp1252(out, line);
  out += "\r\n";
  output_->Wrote();
}

void SequentialFile::Flush() {
  if (stream_ && output_) output_->Flush();
}

void SequentialFile::Close() {
  if (!stream_) return;
  Flush();
  std::unique_ptr<FileStream> s = std::move(stream_);
  output_.reset();
  s->close();
}

uint64_t SequentialFile::Position() const {
  if (output_) return output_->Position();
  return streamOffset_ - (end_ - begin_);
}

}  // namespace brelmix::files
