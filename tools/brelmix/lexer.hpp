#pragma once
// Splits statement text into tokens: names, literals, punctuation and statement ends (a
// line end or ":"). A "'" or Rem starts a comment; " _" at the end of a line continues the
// statement on the next one.
#include <memory>
#include <optional>
#include <vector>

#include "brelmix/Date.hpp"

#include "syntax.hpp"

namespace brelmix::cli {

enum class Tok {
  Name,
  Literal,
  Dot,
  LParen,
  RParen,
  Comma,
  Equals,
  Minus,
  Ampersand,
  Plus,
  Star,
  Slash,
  Backslash,
  Caret,
  Less,
  Greater,
  LessEqual,
  GreaterEqual,
  NotEqual,
  End,  // a statement's end: a line end (text "\n") or ":" (text ":")
  EndOfInput
};

struct Token {
  Tok kind;
  Position at;
  String text;    // the name as written; "\n" or ":" for an End
  Value value;    // of a literal
  int width = 0;  // the characters the token takes on its line
};

// The tokens of a text read one at a time, as a reader asks for them: a text's tokens are
// never all held at once. The text must outlive the stream.
class TokenStream {
 public:
  explicit TokenStream(StringView source);
  ~TokenStream();
  TokenStream(const TokenStream&) = delete;
  TokenStream& operator=(const TokenStream&) = delete;
  // The next token; EndOfInput at the end, and again after it. Throws SyntaxError.
  Token next();

 private:
  struct Reader;
  std::unique_ptr<Reader> reader_;
};

// Every token of a text, EndOfInput last. Throws SyntaxError.
std::vector<Token> tokenize(StringView source);

// A date literal's text between the "#" marks: "2024-03-15", "2024-03-15 14:30:00",
// "3/15/2024" (month first, as the language writes it), "14:30". nullopt when it names no
// valid date or time.
std::optional<Date> parseDateLiteral(StringView text);

}  // namespace brelmix::cli
