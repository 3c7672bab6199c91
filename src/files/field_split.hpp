#pragma once
// Splitting a line into fields: at a separator character, or at runs of blanks of a given
// width. The field list keeps its texts from line to line, so that splitting a long file
// reuses their buffers.
#include <cstdint>
#include <string>
#include <vector>

#include "brelmix/String.hpp"

namespace brelmix::files {

// The fields of the last split: where each field lies in the line split. The list refers
// to that line without copying it; before the line changes, Release hands the list the
// line's text (by exchanging buffers, without a copy), so the fields stay as they were.
// The line is text, or the Windows-1252 bytes of a line read from a file, one byte per
// character at the same places: the fields of those are converted only when asked for.
class FieldList {
 public:
  FieldList() = default;
  FieldList(const FieldList&) = delete;
  FieldList& operator=(const FieldList&) = delete;

  void clear() {
    count_ = 0;
    separated_ = false;
  }
  // Starts a list of fields of `line`, referred to until Release.
  void reset(const String& line) {
    count_ = 0;
    line_ = &line;
    bytes_ = nullptr;
  }
  void reset(const std::string& bytes) {
    count_ = 0;
    bytes_ = &bytes;
  }
  // To call before `line` changes: the list keeps its fields; `line` is left holding text
  // of no use, for the caller to replace.
  void Release(String& line) {
    if (line_ != &line) return;
    text_.swap(line);
    line_ = &text_;
  }
  void Release(std::string& bytes) {
    if (bytes_ != &bytes) return;
    byteText_.swap(bytes);
    bytes_ = &byteText_;
  }
  // A field: `length` characters from `start` of the line.
  void add(size_t start, size_t length) {
    room(1);
    if (separated_) {  // the starts so far were not written: now they are needed
      for (size_t k = 0; k < count_; ++k) starts_[k] = startOf(k);
      separated_ = false;
    }
    starts_[count_] = start;
    ends_[count_++] = start + length;
  }
  // Fields that follow one another, each ending where a separator stands: room for `most`
  // ends (and a few more, which the writer may fill and not count), then the count written.
  size_t* separatedEnds(size_t most) {
    room(most + kSlack);
    return ends_.data() + count_;
  }
  void separatedAdded(size_t added) {
    count_ += added;
    separated_ = true;
  }

  // Number of fields; the last field index is size() - 1.
  size_t size() const { return count_; }
  // A field of a list of text (not of bytes).
  StringView operator[](size_t i) const { return StringView(*line_).substr(startOf(i), ends_[i] - startOf(i)); }
  // A field of either kind of list, as text.
  String text(size_t i) const;

  // Places past the count a writer may fill without counting them.
  static constexpr size_t kSlack = 16;

 private:
  void room(size_t more) {
    if (ends_.size() < count_ + more) {
      ends_.resize(count_ + more);
      starts_.resize(count_ + more);
    }
  }
  String text_;
  const String* line_ = &text_;
  std::string byteText_;
  const std::string* bytes_ = nullptr;  // the bytes split, when the line is bytes
  // Where field i begins: after the separator that ended the field before, in a list of
  // separated fields (whose starts are not written).
  size_t startOf(size_t i) const { return separated_ ? (i == 0 ? 0 : ends_[i - 1] + 1) : starts_[i]; }

  std::vector<size_t> starts_, ends_;  // grown only; [0, count_) in use
  size_t count_ = 0;
  bool separated_ = false;  // every field so far ends at a separator (or the line's end)
};

// The character a separator code stands for in the ANSI code page (Windows-1252): 9 tab,
// 44 comma, 128 the euro sign... A code outside 0 to 255 is failure 5.
char16_t SeparatorCharacter(int32_t code);

// The fields of s between the separators c: adjacent separators give an empty field, a
// leading separator an empty first field, and the last field always runs to the end of s
// (a separator as the very last character stays in it). A blank s gives no fields. The
// separator code is checked only when there is a line to split.
void SplitAtSeparator(const String& s, int32_t code, FieldList& fields);
// The same for a line of Windows-1252 bytes: the separator is the byte of the code, and
// the fields are those the line's text would give.
void SplitAtSeparator(const std::string& bytes, int32_t code, FieldList& fields);

// The fields of s between runs of `width` blanks, scanning one character at a time: every
// position where `width` blanks begin ends a field, so a run of k blanks (k >= width)
// gives k - width empty fields after the first. Single blanks (width 2 and up) stay inside
// fields. A blank s gives no fields. Before splitting, s loses its trailing blanks (they
// would otherwise end the line with empty fields and a last field of blanks); leading
// blanks stay, so a leading run marks an empty first field. A negative width is
// failure 5.
void SplitAtBlanks(String& s, int32_t width, FieldList& fields);

}  // namespace brelmix::files
