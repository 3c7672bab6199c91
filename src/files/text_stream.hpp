#pragma once
// A text stream of the scripting runtime: one text file read or written character by
// character, line by line or whole, in ANSI (Windows-1252) or UTF-16 (little-endian, with
// its byte-order mark), keeping the current line and column. A line read ends at CR LF,
// LF or a lone CR; a line written gets CR LF.
#include <cstdint>
#include <memory>

#include "brelmix/FileSystem.hpp"
#include "brelmix/String.hpp"
#include "files/buffered_output.hpp"

namespace brelmix::files {

// Modes and formats of OpenTextFile.
inline constexpr int32_t kForReading = 1;
inline constexpr int32_t kForWriting = 2;
inline constexpr int32_t kForAppending = 8;
inline constexpr int32_t kFormatAnsi = 0;
inline constexpr int32_t kFormatUnicode = -1;
inline constexpr int32_t kFormatDefault = -2;

// How much LeerArchivo reads: the whole rest (-1), one line (0), or that many characters;
// SaltarLineas skips the rest of the line (-1) or that many characters.
inline constexpr int32_t kAllTheRest = -1;
inline constexpr int32_t kOneLine = 0;
inline constexpr int32_t kRestOfLine = -1;
// How EscribirArchivo writes: the text alone (-1), the text and a line end (0), or that
// many blank lines.
inline constexpr int32_t kTextAlone = -1;
inline constexpr int32_t kTextAndLineEnd = 0;

class TextStream {
 public:
  // OpenTextFile: mode 1, 2 or 8 and format 0, -1 or -2 (else failure 5). A missing file is
  // failure 53 unless create is true.
  static std::unique_ptr<TextStream> Open(StringView path, int32_t mode, bool create, int32_t format);
  // CreateTextFile: an existing file is failure 58 unless overwrite is true.
  static std::unique_ptr<TextStream> Create(StringView path, bool overwrite, bool unicode);
  ~TextStream();

  // Reading (54 on a stream opened for writing; 62 past the end).
  String ReadAll();
  String ReadLine();
  String Read(int32_t count);  // a negative count is failure 5
  void SkipLine();
  void Skip(int32_t count);
  bool AtEndOfStream();
  bool AtEndOfLine();

  // Writing (54 on a stream opened for reading).
  void Write(StringView text);
  void WriteLine(StringView text);
  void WriteBlankLines(int32_t lines);  // a negative count is failure 5

  int32_t Line() const { return line_; }
  int32_t Column() const { return column_; }

  // Writes what waits and releases the file. When the waiting text cannot be written the
  // stream stays open, so that closing can be tried again. Closing a closed stream does
  // nothing; any other use of it is failure 52.
  void Close();
  bool closed() const { return stream_ == nullptr; }

 private:
  TextStream(std::unique_ptr<FileStream> stream, bool reading, bool unicode);
  void RequireReading();
  void RequireWriting();
  // The next character without taking it; false at the end.
  bool Peek(char16_t& c);
  char16_t Take();  // after a successful Peek
  void Count(char16_t c, bool lineEndFollows);

  std::unique_ptr<FileStream> stream_;
  bool reading_;
  bool unicode_;
  int32_t line_ = 1;
  int32_t column_ = 1;
  // Reading: decoded text not taken yet.
  String chunk_;
  size_t at_ = 0;
  std::string odd_;  // a UTF-16 unit split across two reads
  bool bomChecked_ = false;
  bool endOfFile_ = false;
  // Writing.
  std::unique_ptr<BufferedOutput> output_;
};

}  // namespace brelmix::files
