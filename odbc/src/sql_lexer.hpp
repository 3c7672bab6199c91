#pragma once
// A statement text cut into the tokens one server reads in it: words, quoted names, texts,
// numbers, parameters, punctuation and the ";" that ends a statement, with blanks and
// comments left out. Each dialect has its own rules for what hides the rest of the text (a
// text, a quoted name, a comment, a dollar quote) and where that ends; a text whose reading
// is uncertain under those rules is not read at all.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "brelmix/String.hpp"
#include "statement_check.hpp"

namespace brelmix::odbc::detail {

enum class TokenKind : uint8_t {
  Word,       // a name or keyword as written, unquoted
  Name,       // a quoted name: "x", [x], `x`, U&"x"
  Text,       // a text, a dollar-quoted text, a blob or an Access #date#
  Number,     // 12, 1.5e3, 0x1F
  Parameter,  // $1, :name, @name and the other variables a dialect reads
  Symbol,     // one character of punctuation or of an operator
  End,        // ";"
  Batch,      // SQL Server's GO at the start of a line, which ends a batch
};

struct Token {
  TokenKind kind;
  uint8_t open;  // for a Name, the characters before the name itself (1, or 3 for U&")
  size_t begin;
  size_t end;
};

// One way a server reads a text: its dialect, and whether a backslash takes the next
// character along inside '…' texts (PostgreSQL with standard_conforming_strings off, MySQL
// unless NO_BACKSLASH_ESCAPES) and inside "…" texts (MySQL without ANSI_QUOTES).
struct SqlReading {
  SqlDialect dialect;
  bool backslashInQuotes;
  bool backslashInDoubleQuotes;
};

struct Lexed {
  std::vector<Token> tokens;
  String problem;  // why the text cannot be read this way; empty when it can
};

// The tokens of the text as this reading sees them, or why it cannot be read.
Lexed lex(StringView sql, SqlReading reading);

// Why no server can be trusted to read the text as written (a NUL, a control character,
// half of a surrogate pair), or empty.
String unreadableCharacter(StringView sql);

}  // namespace brelmix::odbc::detail
