#include "lexer.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "names.hpp"

namespace brelmix::cli {

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isNameStart(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0xC0; }
bool isNamePart(char16_t c) { return isNameStart(c) || isDigit(c) || c == u'_'; }

class Lexer {
 public:
  explicit Lexer(StringView s) : s_(s) {}

  // The next token; EndOfInput at the end of the text, and again after it.
  Token next() {
    while (ready_.empty()) {
      if (finished_) return {Tok::EndOfInput, here(), {}, {}};
      step();
    }
    Token t = std::move(ready_.front());
    ready_.pop_front();
    return t;
  }

 private:
  // Reads on until at least one token is ready or the text has ended.
  void step() {
    if (i_ >= s_.size()) {
      end(u"\n");
      flushEnd();
      finished_ = true;
      return;
    }
    char16_t c = s_[i_];
    if (c == u' ' || c == u'\t' || c == u'\r') {
      ++i_, ++col_;
    } else if (c == u'\n') {
      end(u"\n");
      ++i_, ++line_, col_ = 1;
    } else if (c == u'\'') {
      skipComment();
    } else if (c == u'_' && continuesLine()) {
      // " _" and the line end join two lines into one statement.
    } else if (c == u':') {
      end(u":");
      ++i_, ++col_;
    } else if (isDigit(c) || (c == u'.' && i_ + 1 < s_.size() && isDigit(s_[i_ + 1]) && !afterOperand())) {
      number();
    } else if (isNameStart(c)) {
      name();
    } else if (c == u'"') {
      text();
    } else if (c == u'#') {
      date();
    } else if (c == u'&' && i_ + 2 < s_.size() &&
               (s_[i_ + 1] == u'H' || s_[i_ + 1] == u'h' || s_[i_ + 1] == u'O' || s_[i_ + 1] == u'o') &&
               isRadixDigit(s_[i_ + 2], s_[i_ + 1])) {
      radixNumber();
    } else {
      punctuation(c);
    }
  }

  Position here() const { return {line_, col_}; }

  // Statement ends in a row are one End, at the first of them, handed out with the token
  // after them; a line end after a ":" still ends the line (a one-line If reads up to it).
  void end(const char16_t* which) {
    if (!started_) return;
    if (!pendingEnd_)
      pendingEnd_ = Token{Tok::End, here(), which, {}};
    else if (which[0] == u'\n')
      pendingEnd_->text = which;
  }

  void flushEnd() {
    if (!pendingEnd_) return;
    ready_.push_back(std::move(*pendingEnd_));
    pendingEnd_.reset();
    last_ = Tok::End;
  }

  bool afterOperand() const {
    if (!started_ || pendingEnd_) return false;
    return last_ == Tok::Name || last_ == Tok::RParen || last_ == Tok::Literal;
  }

  bool atStatementStart() const { return !started_ || pendingEnd_ || last_ == Tok::End; }

  void skipComment() {
    while (i_ < s_.size() && s_[i_] != u'\n') ++i_, ++col_;
  }

  // "_" after a blank and before the line end (blanks may follow it).
  bool continuesLine() {
    if (i_ > 0 && s_[i_ - 1] != u' ' && s_[i_ - 1] != u'\t') return false;
    size_t j = i_ + 1;
    while (j < s_.size() && (s_[j] == u' ' || s_[j] == u'\t' || s_[j] == u'\r')) ++j;
    if (j < s_.size() && s_[j] != u'\n') return false;
    if (j == s_.size()) {  // the text ends after the " _": the place stays on this line
      col_ += static_cast<decltype(col_)>(j - i_);
      i_ = j;
      return true;
    }
    i_ = j + 1;
    ++line_, col_ = 1;
    return true;
  }

  void number() {
    Position at = here();
    size_t start = i_;
    bool real = false;
    while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
    if (i_ < s_.size() && s_[i_] == u'.') {
      real = true;
      ++i_;
      while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
    }
    if (i_ < s_.size() && (s_[i_] == u'E' || s_[i_] == u'e')) {
      size_t j = i_ + 1;
      if (j < s_.size() && (s_[j] == u'+' || s_[j] == u'-')) ++j;
      if (j < s_.size() && isDigit(s_[j])) {
        real = true;
        i_ = j;
        while (i_ < s_.size() && isDigit(s_[i_])) ++i_;
      }
    }
    col_ += static_cast<int>(i_ - start);
    if (i_ < s_.size() && isNamePart(s_[i_])) throw SyntaxError(here(), "unexpected character after a number");
    std::string digits = toUtf8(s_.substr(start, i_ - start));
    // Whole numbers are Integer when they fit, else Long, else Double, as the language
    // types its literals.
    Value v;
    double d = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    if (ec != std::errc() || end != digits.data() + digits.size()) throw SyntaxError(at, "number out of range");
    if (!real && d <= 32767)
      v = Value(static_cast<int16_t>(d));
    else if (!real && d <= 2147483647)
      v = Value(static_cast<int32_t>(d));
    else
      v = Value(d);
    push({Tok::Literal, at, String(s_.substr(start, i_ - start)), v}, static_cast<int>(i_ - start));
  }

  void name() {
    Position at = here();
    size_t start = i_;
    while (i_ < s_.size() && isNamePart(s_[i_])) ++i_;
    col_ += static_cast<int>(i_ - start);
    String word(s_.substr(start, i_ - start));
    if (atStatementStart() && sameName(word, u"Rem") &&
        (i_ == s_.size() || s_[i_] == u' ' || s_[i_] == u'\t' || s_[i_] == u'\r' || s_[i_] == u'\n')) {
      skipComment();
      return;
    }
    const int width = static_cast<int>(word.size());
    push({Tok::Name, at, std::move(word), {}}, width);
  }

  void text() {
    Position at = here();
    String out;
    ++i_, ++col_;
    while (true) {
      if (i_ >= s_.size() || s_[i_] == u'\n') throw SyntaxError(at, "text without its closing quote");
      char16_t c = s_[i_++];
      ++col_;
      if (c == u'"') {
        if (i_ < s_.size() && s_[i_] == u'"') {
          out += u'"';
          ++i_, ++col_;
          continue;
        }
        break;
      }
      out += c;
    }
    push({Tok::Literal, at, {}, Value(std::move(out))}, col_ - at.column);
  }

  void date() {
    Position at = here();
    size_t close = s_.find(u'#', i_ + 1);
    size_t eol = s_.find(u'\n', i_ + 1);
    if (close == StringView::npos || (eol != StringView::npos && eol < close))
      throw SyntaxError(at, "date without its closing #");
    StringView inside = s_.substr(i_ + 1, close - i_ - 1);
    auto d = parseDateLiteral(inside);
    if (!d) throw SyntaxError(at, "not a valid date: #" + toUtf8(inside) + "#");
    col_ += static_cast<int>(close + 1 - i_);
    i_ = close + 1;
    push({Tok::Literal, at, {}, Value(*d)}, col_ - at.column);
  }

  // &H1F, &O17: hexadecimal and octal whole numbers, Integer when four hexadecimal (six
  // octal) digits or fewer hold them, else Long, with the sign of their top bit.
  static bool isRadixDigit(char16_t c, char16_t radix) {
    if (radix == u'O' || radix == u'o') return c >= u'0' && c <= u'7';
    return isDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
  }

  void radixNumber() {
    Position at = here();
    const size_t start = i_;
    const char16_t radix = s_[i_ + 1];
    const bool hex = radix == u'H' || radix == u'h';
    i_ += 2;
    uint64_t v = 0;
    while (i_ < s_.size() && isRadixDigit(s_[i_], radix)) {
      const char16_t c = s_[i_++];
      const int digit = isDigit(c) ? c - u'0' : (c | 0x20) - u'a' + 10;
      v = v * (hex ? 16 : 8) + static_cast<uint64_t>(digit);
      if (v > 0xFFFFFFFFu) throw SyntaxError(at, "number out of range");
    }
    if (i_ < s_.size() && s_[i_] == u'&') ++i_;  // the Long type mark
    col_ += static_cast<int>(i_ - start);
    Value value = v <= 0xFFFF ? Value(static_cast<int16_t>(static_cast<uint16_t>(v)))
                              : Value(static_cast<int32_t>(static_cast<uint32_t>(v)));
    push({Tok::Literal, at, String(s_.substr(start, i_ - start)), value}, static_cast<int>(i_ - start));
  }

  void push(Token t, int width) {
    flushEnd();
    t.width = width;
    last_ = t.kind;
    started_ = true;
    ready_.push_back(std::move(t));
  }

  void punctuation(char16_t c) {
    Tok k;
    const char16_t next = i_ + 1 < s_.size() ? s_[i_ + 1] : u'\0';
    if (c == u'<' && (next == u'=' || next == u'>')) {
      push({next == u'=' ? Tok::LessEqual : Tok::NotEqual, here(), {}, {}}, 2);
      i_ += 2, col_ += 2;
      return;
    }
    if (c == u'>' && next == u'=') {
      push({Tok::GreaterEqual, here(), {}, {}}, 2);
      i_ += 2, col_ += 2;
      return;
    }
    switch (c) {
      case u'+': k = Tok::Plus; break;
      case u'*': k = Tok::Star; break;
      case u'/': k = Tok::Slash; break;
      case u'\\': k = Tok::Backslash; break;
      case u'^': k = Tok::Caret; break;
      case u'<': k = Tok::Less; break;
      case u'>': k = Tok::Greater; break;
      case u'.': k = Tok::Dot; break;
      case u'(': k = Tok::LParen; break;
      case u')': k = Tok::RParen; break;
      case u',': k = Tok::Comma; break;
      case u'=': k = Tok::Equals; break;
      case u'-': k = Tok::Minus; break;
      case u'&': k = Tok::Ampersand; break;
      default: throw unexpected();
    }
    push({k, here(), {}, {}}, 1);
    ++i_, ++col_;
  }

  // A character no token starts with, named by its code (and shown when it prints). A text
  // whose every other character is U+0000 is UTF-16 read as bytes.
  SyntaxError unexpected() const {
    if (s_[i_] == 0 && looksLikeUtf16(s_))
      return SyntaxError({1, 1}, "the script is UTF-16 text without a byte order mark: save it as UTF-8");
    // (Characters from U+00C0 on are letters of names: what is left is below them.)
    const char16_t code = s_[i_];
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
    if (control) return SyntaxError(here(), std::string("unexpected character ") + hex);
    return SyntaxError(here(), "unexpected character '" + toUtf8(s_.substr(i_, 1)) + "' (" + hex + ")");
  }

  // Whether the start of the text has U+0000 at every other place (and something else
  // between), as UTF-16 text read one byte a character has.
  static bool looksLikeUtf16(StringView s) {
    const size_t n = std::min<size_t>(s.size(), 64) & ~size_t{1};
    if (n < 2) return false;
    for (size_t zeroAt : {size_t{0}, size_t{1}}) {
      bool all = true, other = false;
      for (size_t j = 0; j < n && all; ++j) {
        if (j % 2 == zeroAt)
          all = s[j] == 0;
        else
          other = other || s[j] != 0;
      }
      if (all && other) return true;
    }
    return false;
  }

  StringView s_;
  size_t i_ = 0;
  int line_ = 1;
  int col_ = 1;
  bool started_ = false;   // a token has been read
  bool finished_ = false;  // the text has ended and its last End is ready
  Tok last_ = Tok::End;    // the kind of the last token read
  std::optional<Token> pendingEnd_;
  std::deque<Token> ready_;
};

// Reads up to `max` digits at s[i]; nullopt when there is none.
std::optional<int> digits(StringView s, size_t& i, size_t max = 4) {
  size_t start = i;
  int v = 0;
  while (i < s.size() && i - start < max && isDigit(s[i])) v = v * 10 + (s[i++] - u'0');
  if (i == start) return std::nullopt;
  return v;
}

bool expect(StringView s, size_t& i, char16_t c) {
  if (i < s.size() && s[i] == c) return ++i, true;
  return false;
}

}  // namespace

struct TokenStream::Reader : Lexer {
  using Lexer::Lexer;
};

TokenStream::TokenStream(StringView source) : reader_(std::make_unique<Reader>(source)) {}
TokenStream::~TokenStream() = default;

Token TokenStream::next() { return reader_->next(); }

std::vector<Token> tokenize(StringView source) {
  TokenStream stream(source);
  std::vector<Token> out;
  do out.push_back(stream.next());
  while (out.back().kind != Tok::EndOfInput);
  return out;
}

std::optional<Date> parseDateLiteral(StringView text) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == u' ') ++i;
  };
  skipBlanks();
  std::optional<int> year, month, day;
  int hour = 0, minute = 0, second = 0;
  bool hasTime = false;

  size_t mark = i;
  auto first = digits(text, i);
  if (!first) return std::nullopt;
  if (i < text.size() && text[i] == u'-') {  // yyyy-mm-dd
    year = first;
    ++i;
    month = digits(text, i, 2);
    if (!month || !expect(text, i, u'-')) return std::nullopt;
    day = digits(text, i, 2);
  } else if (i < text.size() && text[i] == u'/') {  // m/d/yyyy
    month = first;
    ++i;
    day = digits(text, i, 2);
    if (!day || !expect(text, i, u'/')) return std::nullopt;
    year = digits(text, i);
  } else {
    i = mark;  // a time alone
  }
  if (year && !day) return std::nullopt;
  skipBlanks();
  if (i < text.size()) {
    auto h = digits(text, i, 2);
    if (!h || !expect(text, i, u':')) return std::nullopt;
    auto m = digits(text, i, 2);
    if (!m) return std::nullopt;
    std::optional<int> sec = 0;
    if (expect(text, i, u':')) sec = digits(text, i, 2);
    if (!sec) return std::nullopt;
    hour = *h, minute = *m, second = *sec;
    hasTime = true;
    skipBlanks();
    String rest = foldName(text.substr(i));
    if (rest == u"PM" || rest == u"AM") {
      if (hour < 1 || hour > 12) return std::nullopt;
      hour = hour % 12 + (rest == u"PM" ? 12 : 0);
      i = text.size();
    }
    skipBlanks();
  }
  if (i != text.size()) return std::nullopt;
  if (hasTime && (hour > 23 || minute > 59 || second > 59)) return std::nullopt;
  if (!year) return hasTime ? std::optional<Date>(Date::fromTime(hour, minute, second)) : std::nullopt;
  if (*year < 100 || *year > 9999 || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  // A day the month does not have (30 February) would spill into the next month.
  const Date date = Date::fromParts(*year, *month, *day, hour, minute, second);
  if (date.day() != *day) return std::nullopt;
  return date;
}

}  // namespace brelmix::cli
