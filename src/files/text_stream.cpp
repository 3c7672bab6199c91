#include "files/text_stream.hpp"

#include "brelmix/Error.hpp"
#include "runtime/cp1252.hpp"

namespace brelmix::files {

namespace {

void AppendUtf16(std::string& out, StringView text) {
  for (char16_t c : text) {
    out.push_back(static_cast<char>(c & 0xFF));
    out.push_back(static_cast<char>(c >> 8));
  }
}

}  // namespace

TextStream::TextStream(std::unique_ptr<FileStream> stream, bool reading, bool unicode)
    : stream_(std::move(stream)), reading_(reading), unicode_(unicode) {
  if (!reading_) output_ = std::make_unique<BufferedOutput>(*stream_, stream_->length());
}

TextStream::~TextStream() {
  try {
    Close();
  } catch (...) {  // the owner tells what it can
  }
}

std::unique_ptr<TextStream> TextStream::Open(StringView path, int32_t mode, bool create, int32_t format) {
  if (mode != kForReading && mode != kForWriting && mode != kForAppending) raise(errInvalidCall);
  if (format != kFormatAnsi && format != kFormatUnicode && format != kFormatDefault) raise(errInvalidCall);
  FileSystem& fs = platform::fileSystem();
  const std::optional<FileEntry> existing = fs.entry(path);
  if (existing && existing->isFolder()) raise(errPermissionDenied);
  if (!existing && !create) raise(errFileNotFound);
  const bool unicode = format == kFormatUnicode;
  if (mode == kForReading) {
    if (!existing) fs.open(path, FileOpenMode::Write)->close();
    return std::unique_ptr<TextStream>(new TextStream(fs.open(path, FileOpenMode::Read), true, unicode));
  }
  auto stream = fs.open(path, mode == kForWriting ? FileOpenMode::Write : FileOpenMode::Append);
  auto ts = std::unique_ptr<TextStream>(new TextStream(std::move(stream), false, unicode));
  if (unicode && ts->output_->Position() == 0) ts->output_->buffer() += "\xFF\xFE";
  return ts;
}

std::unique_ptr<TextStream> TextStream::Create(StringView path, bool overwrite, bool unicode) {
  FileSystem& fs = platform::fileSystem();
  const std::optional<FileEntry> existing = fs.entry(path);
  if (existing && (existing->isFolder() || !overwrite)) raise(errFileExists);
  auto ts = std::unique_ptr<TextStream>(new TextStream(fs.open(path, FileOpenMode::Write), false, unicode));
  if (unicode) ts->output_->buffer() += "\xFF\xFE";
  return ts;
}

void TextStream::RequireReading() {
  if (!stream_) raise(errBadFileName);
  if (!reading_) raise(errBadFileMode);
}

void TextStream::RequireWriting() {
  if (!stream_) raise(errBadFileName);
  if (reading_) raise(errBadFileMode);
}

bool TextStream::Peek(char16_t& c) {
  while (at_ == chunk_.size()) {
    if (endOfFile_) return false;
    char bytes[1 << 16];
    const size_t n = stream_->read(bytes, sizeof bytes);
    if (n == 0) {
      endOfFile_ = true;
      return false;
    }
    at_ = 0;
    if (!unicode_) {
      rt::AssignFromCp1252(chunk_, std::string_view(bytes, n));
    } else {
      odd_.append(bytes, n);
      size_t from = 0;
      if (!bomChecked_ && odd_.size() >= 2) {
        bomChecked_ = true;
        if (odd_[0] == '\xFF' && odd_[1] == '\xFE') from = 2;
      }
      if (!bomChecked_) continue;
      chunk_.clear();
      for (; from + 1 < odd_.size(); from += 2)
        chunk_.push_back(static_cast<char16_t>(static_cast<unsigned char>(odd_[from]) |
                                               (static_cast<unsigned char>(odd_[from + 1]) << 8)));
      odd_.erase(0, from);
    }
  }
  c = chunk_[at_];
  return true;
}

void TextStream::Count(char16_t c, bool lineEndFollows) {
  if (c == u'\n' || (c == u'\r' && !lineEndFollows)) {
    ++line_;
    column_ = 1;
  } else if (c != u'\r') {
    ++column_;
  }
}

char16_t TextStream::Take() {
  const char16_t c = chunk_[at_++];
  char16_t next = 0;
  Count(c, c == u'\r' && Peek(next) && next == u'\n');
  return c;
}

String TextStream::ReadAll() {
  RequireReading();
  char16_t c;
  if (!Peek(c)) raise(errPastEndOfFile);
  String out;
  while (Peek(c)) out.push_back(Take());
  return out;
}

String TextStream::ReadLine() {
  RequireReading();
  char16_t c;
  if (!Peek(c)) raise(errPastEndOfFile);
  String out;
  while (Peek(c)) {
    Take();
    if (c == u'\n') break;
    if (c == u'\r') {
      if (Peek(c) && c == u'\n') Take();
      break;
    }
    out.push_back(c);
  }
  return out;
}

String TextStream::Read(int32_t count) {
  RequireReading();
  if (count < 0) raise(errInvalidCall);
  String out;
  char16_t c;
  if (count > 0 && !Peek(c)) raise(errPastEndOfFile);
  while (static_cast<int32_t>(out.size()) < count && Peek(c)) out.push_back(Take());
  return out;
}

void TextStream::SkipLine() { ReadLine(); }

void TextStream::Skip(int32_t count) {
  RequireReading();
  if (count < 0) raise(errInvalidCall);
  char16_t c;
  for (int32_t i = 0; i < count; ++i) {
    if (!Peek(c)) raise(errPastEndOfFile);
    Take();
  }
}

bool TextStream::AtEndOfStream() {
  RequireReading();
  char16_t c;
  return !Peek(c);
}

bool TextStream::AtEndOfLine() {
  RequireReading();
  char16_t c;
  return !Peek(c) || c == u'\r' || c == u'\n';
}

void TextStream::Write(StringView text) {
  RequireWriting();
  std::string& out = output_->buffer();
  if (unicode_)
    AppendUtf16(out, text);
  else
    rt::AppendToCp1252(out, text);
  for (size_t i = 0; i < text.size(); ++i)
    Count(text[i], text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
  output_->Wrote();
}

void TextStream::WriteLine(StringView text) {
  RequireWriting();
  Write(text);
  Write(u"\r\n");
}

void TextStream::WriteBlankLines(int32_t lines) {
  RequireWriting();
  if (lines < 0) raise(errInvalidCall);
  for (int32_t i = 0; i < lines; ++i) Write(u"\r\n");
}

void TextStream::Close() {
  if (!stream_) return;
  if (output_) output_->Flush();
  std::unique_ptr<FileStream> s = std::move(stream_);
  output_.reset();
  s->close();
}

}  // namespace brelmix::files
