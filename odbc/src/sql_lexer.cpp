// The rules follow each server's own scanner where it is known (PostgreSQL's scan.l,
// SQLite's tokenize.c, MySQL's sql_lex.cc), and refuse the text where a server's reading is
// not known for sure (a line end other than LF inside a SQL Server comment, a comment
// inside a MySQL executable comment). What matters is that a reading never hides more of
// the text than its server does: a word the server sees must be a word here too.
#include "sql_lexer.hpp"

#include <string>

#include "brelmix/TextHelpers.hpp"

namespace brelmix::odbc::detail {

namespace {

constexpr size_t kNone = StringView::npos;
// PostgreSQL does not limit a dollar quote's tag; a longer one is refused here, which keeps
// the search for the closing tag linear.
constexpr size_t kLongestDollarTag = 63;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
constexpr auto isLetter = text::isAsciiLetter;
bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }
// Every server here reads a character outside ASCII as part of a name.
bool isNameStart(char16_t c) { return isLetter(c) || c == u'_' || c >= 0x80; }
bool isNamePart(char16_t c) { return isNameStart(c) || isDigit(c); }

String position(size_t at) { return u" (posición " + fromUtf8(std::to_string(at + 1)) + u")."; }

String describe(char16_t c) {
  if (c > 0x20 && c < 0x7F) return String(u"'") + c + u"'";
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  String s = u"U+";
  for (int shift = 12; shift >= 0; shift -= 4) s += kHex[(c >> shift) & 0xF];
  return s;
}

const String kOpen =
    u"La sentencia SQL no se puede leer: queda abierto un texto, un nombre entre comillas o un comentario.";

class Lexer {
 public:
  Lexer(StringView sql, SqlReading reading) : s_(sql), n_(sql.size()), r_(reading) {}

  Lexed run() {
    while (i_ < n_ && out_.problem.empty()) step();
    if (out_.problem.empty() && executable_) out_.problem = kOpen;
    return std::move(out_);
  }

 private:
  bool is(SqlDialect d) const { return r_.dialect == d; }
  char16_t at(size_t k) const { return k < n_ ? s_[k] : u'\0'; }

  void push(TokenKind kind, size_t begin, size_t end, uint8_t open = 0) {
    out_.tokens.push_back(Token{kind, open, begin, end});
    lastEnd_ = end;
    i_ = end;
  }
  void refuse(const String& what, size_t at) {
    out_.problem = u"La sentencia SQL no se puede leer: " + what + position(at);
  }
  void open() { out_.problem = kOpen; }

  void step() {
    const char16_t c = s_[i_];
    if (isBlank(c)) {
      ++i_;
    } else if (lineComment()) {
    } else if (blockComment()) {
    } else if (c == u';') {
      push(TokenKind::End, i_, i_ + 1);
    } else if (quoted()) {
    } else if (isDigit(c) || (c == u'.' && isDigit(at(i_ + 1)))) {
      number();
    } else if (isNameStart(c) || (is(SqlDialect::SqlServer) && (c == u'@' || c == u'#')) ||
               (is(SqlDialect::MySQL) && c == u'$')) {
      word();
    } else if (is(SqlDialect::SQLite) && (c == u'$' || c == u'@' || c == u':' || c == u'#')) {
      sqliteVariable();
    } else if (c == u'\\') {
      refuse(u"no se admite la barra invertida fuera de un texto", i_);
    } else {
      push(TokenKind::Symbol, i_, i_ + 1);
    }
  }

  // "--" to the end of the line everywhere (MySQL only when a blank or a control character
  // follows), and MySQL's "#".
  bool lineComment() {
    const char16_t c = s_[i_];
    if (is(SqlDialect::MySQL) && c == u'#') {
      skipLine(i_ + 1);
      return true;
    }
    if (c != u'-' || at(i_ + 1) != u'-') return false;
    if (is(SqlDialect::MySQL)) {
      const char16_t after = at(i_ + 2);
      if (after >= 0x80) {
        refuse(u"MySQL lee \"--\" seguido de " + describe(after) + u" como comentario o como operadores", i_);
        return true;
      }
      if (i_ + 2 < n_ && after > 0x20 && after != 0x7F) return false;
    }
    skipLine(i_ + 2);
    return true;
  }

  void skipLine(size_t k) {
    for (; k < n_; ++k) {
      const char16_t c = s_[k];
      if (c == u'\n') break;
      if (is(SqlDialect::PostgreSQL) && c == u'\r') break;
      if (is(SqlDialect::SqlServer) || is(SqlDialect::Access)) {
        const bool crlf = c == u'\r' && at(k + 1) == u'\n';
        if ((c == u'\r' && !crlf) || c == u'\v' || c == u'\f' || c == 0x2028 || c == 0x2029) {
          refuse(u"un comentario de línea contiene " + describe(c) +
                     u", que no todos los servidores leen como fin de línea",
                 k);
          return;
        }
      }
    }
    i_ = k;
  }

  bool blockComment() {
    const char16_t c = s_[i_];
    if (is(SqlDialect::MySQL) && executable_ && c == u'*' && at(i_ + 1) == u'/') {
      executable_ = false;
      i_ += 2;
      return true;
    }
    if (c != u'/' || at(i_ + 1) != u'*') return false;
    if (is(SqlDialect::MySQL)) {
      // /*! … */, /*M! … */ (MariaDB) and /*+ … */ (optimizer hints) are run as code: their
      // contents are read as such, the version number of /*!50700 left out.
      const bool bang = at(i_ + 2) == u'!';
      const bool mariadb = at(i_ + 2) == u'M' && at(i_ + 3) == u'!';
      const bool hint = at(i_ + 2) == u'+';
      if (executable_) {
        refuse(u"un comentario dentro de un comentario ejecutable de MySQL", i_);
        return true;
      }
      if (bang || mariadb || hint) {
        executable_ = true;
        i_ += mariadb ? 4 : 3;
        if (!hint)
          while (i_ < n_ && isDigit(s_[i_])) ++i_;
        return true;
      }
    }
    if (is(SqlDialect::PostgreSQL) || is(SqlDialect::SqlServer)) {
      size_t depth = 0;
      size_t k = i_;
      while (k < n_) {
        if (s_[k] == u'/' && at(k + 1) == u'*') {
          ++depth;
          k += 2;
        } else if (s_[k] == u'*' && at(k + 1) == u'/') {
          k += 2;
          if (--depth == 0) {
            i_ = k;
            return true;
          }
        } else {
          ++k;
        }
      }
      open();
      return true;
    }
    const size_t close = s_.find(u"*/", i_ + 2);
    if (close == kNone) {
      open();
    } else {
      i_ = close + 2;
    }
    return true;
  }

  // Past the quote that closes a quoted stretch whose first character is at k, or kNone.
  size_t closeOf(size_t k, char16_t quote, bool doubled, bool backslash) const {
    while (k < n_) {
      const char16_t c = s_[k];
      if (backslash && c == u'\\') {
        k += 2;
      } else if (c == quote) {
        if (doubled && at(k + 1) == quote) {
          k += 2;
        } else {
          return k + 1;
        }
      } else {
        ++k;
      }
    }
    return kNone;
  }

  // Pushes a quoted stretch from `begin`, whose opening quote is at `quote`.
  bool quotedFrom(TokenKind kind, size_t begin, size_t quote, bool doubled, bool backslash) {
    const size_t end = closeOf(quote + 1, s_[quote], doubled, backslash);
    if (end == kNone) {
      open();
      return true;
    }
    push(kind, begin, end, static_cast<uint8_t>(quote + 1 - begin));
    return true;
  }

  bool quoted() {
    switch (r_.dialect) {
      case SqlDialect::PostgreSQL: return postgresQuoted();
      case SqlDialect::SqlServer: return sqlServerQuoted();
      case SqlDialect::SQLite: return sqliteQuoted();
      case SqlDialect::MySQL: return mysqlQuoted();
      case SqlDialect::Access: return accessQuoted();
      case SqlDialect::Any: break;
    }
    return false;
  }

  bool sqlServerQuoted() {
    const char16_t c = s_[i_];
    if ((c == u'N' || c == u'n') && at(i_ + 1) == u'\'') return quotedFrom(TokenKind::Text, i_, i_ + 1, true, false);
    if (c == u'\'') return quotedFrom(TokenKind::Text, i_, i_, true, false);
    if (c == u'"') return quotedFrom(TokenKind::Name, i_, i_, true, false);
    if (c == u'[') {
      const size_t end = closeOf(i_ + 1, u']', true, false);
      if (end == kNone) {
        open();
      } else {
        push(TokenKind::Name, i_, end, 1);
      }
      return true;
    }
    return false;
  }

  bool sqliteQuoted() {
    const char16_t c = s_[i_];
    if ((c == u'X' || c == u'x') && at(i_ + 1) == u'\'') {
      // A blob: an even number of hexadecimal digits and the closing quote, nothing else.
      size_t k = i_ + 2;
      while (k < n_ && isHexDigit(s_[k])) ++k;
      if (k >= n_) {
        open();
      } else if (s_[k] != u'\'' || (k - i_ - 2) % 2 != 0) {
        refuse(u"un blob X'…' con algo más que pares de cifras hexadecimales", i_);
      } else {
        push(TokenKind::Text, i_, k + 1);
      }
      return true;
    }
    if (c == u'\'') return quotedFrom(TokenKind::Text, i_, i_, true, false);
    if (c == u'"' || c == u'`') return quotedFrom(TokenKind::Name, i_, i_, true, false);
    if (c == u'[') {
      const size_t close = s_.find(u']', i_ + 1);  // SQLite does not double "]"
      if (close == kNone) {
        open();
      } else {
        push(TokenKind::Name, i_, close + 1, 1);
      }
      return true;
    }
    return false;
  }

  bool mysqlQuoted() {
    const char16_t c = s_[i_];
    if (c == u'\'') return quotedFrom(TokenKind::Text, i_, i_, true, r_.backslashInQuotes);
    if (c == u'"') return quotedFrom(TokenKind::Name, i_, i_, true, r_.backslashInDoubleQuotes);
    if (c == u'`') return quotedFrom(TokenKind::Name, i_, i_, true, false);
    return false;
  }

  bool accessQuoted() {
    const char16_t c = s_[i_];
    if (c == u'\'' || c == u'"') return quotedFrom(TokenKind::Text, i_, i_, true, false);
    if (c == u'[') {
      const size_t close = s_.find(u']', i_ + 1);
      if (close == kNone) {
        open();
      } else {
        push(TokenKind::Name, i_, close + 1, 1);
      }
      return true;
    }
    if (c == u'#') {
      // #2026-11-01#, #11/01/2026 10:30 PM#: a date when what lies between the signs can be
      // one; otherwise the sign stands alone.
      size_t k = i_ + 1;
      while (k < n_ && (isLetter(s_[k]) || isDigit(s_[k]) || s_[k] == u' ' || s_[k] == u'/' || s_[k] == u':' ||
                        s_[k] == u'.' || s_[k] == u',' || s_[k] == u'-'))
        ++k;
      if (k < n_ && s_[k] == u'#' && k > i_ + 1) {
        push(TokenKind::Text, i_, k + 1);
      } else {
        push(TokenKind::Symbol, i_, i_ + 1);
      }
      return true;
    }
    return false;
  }

  enum class PgText { Plain, Escaped, Bits, Unicode };

  bool postgresQuoted() {
    const char16_t c = s_[i_];
    const char16_t next = at(i_ + 1);
    if (c == u'\'') return postgresText(i_, i_, PgText::Plain);
    if ((c == u'E' || c == u'e') && next == u'\'') return postgresText(i_, i_ + 1, PgText::Escaped);
    if ((c == u'B' || c == u'b' || c == u'X' || c == u'x') && next == u'\'')
      return postgresText(i_, i_ + 1, PgText::Bits);
    if ((c == u'N' || c == u'n') && next == u'\'') return postgresText(i_, i_ + 1, PgText::Plain);
    if ((c == u'U' || c == u'u') && next == u'&') {
      if (at(i_ + 2) == u'\'') return postgresText(i_, i_ + 2, PgText::Unicode);
      if (at(i_ + 2) == u'"') return quotedFrom(TokenKind::Name, i_, i_ + 2, true, false);
    }
    if (c == u'"') return quotedFrom(TokenKind::Name, i_, i_, true, false);
    if (c == u'$') return dollar();
    return false;
  }

  // A PostgreSQL text, and the texts that continue it: a quote after blanks that hold a line
  // end goes on with the same text, read by the same rules (an E'…' text stays escaped).
  bool postgresText(size_t begin, size_t quote, PgText kind) {
    const bool backslash = kind == PgText::Escaped || (kind == PgText::Plain && r_.backslashInQuotes);
    const bool doubled = kind != PgText::Bits;
    size_t end = closeOf(quote + 1, u'\'', doubled, backslash);
    while (end != kNone) {
      const size_t more = continuation(end);
      if (more == kNone) break;
      end = closeOf(more + 1, u'\'', doubled, backslash);
    }
    if (end == kNone) {
      open();
    } else {
      push(TokenKind::Text, begin, end);
    }
    return true;
  }

  // Where a quote that continues the text ending at k stands, or kNone: blanks and "--"
  // comments holding at least one line end, and before that end no vertical tab.
  size_t continuation(size_t k) const {
    bool newline = false;
    while (k < n_) {
      const char16_t c = s_[k];
      if (c == u'\n' || c == u'\r') {
        newline = true;
        ++k;
      } else if (c == u' ' || c == u'\t' || c == u'\f' || (c == u'\v' && newline)) {
        ++k;
      } else if (c == u'-' && at(k + 1) == u'-') {
        while (k < n_ && s_[k] != u'\n' && s_[k] != u'\r') ++k;
      } else {
        break;
      }
    }
    return newline && k < n_ && s_[k] == u'\'' ? k : kNone;
  }

  // $1 is a parameter; $$…$$ and $tag$…$tag$ a text; any other "$" stands alone.
  bool dollar() {
    if (isDigit(at(i_ + 1))) {
      size_t k = i_ + 1;
      while (k < n_ && isDigit(s_[k])) ++k;
      push(TokenKind::Parameter, i_, k);
      return true;
    }
    size_t k = i_ + 1;
    if (k < n_ && isNameStart(s_[k]))
      while (k < n_ && isNamePart(s_[k])) ++k;
    if (k >= n_ || s_[k] != u'$') {
      push(TokenKind::Symbol, i_, i_ + 1);
      return true;
    }
    if (k - i_ - 1 > kLongestDollarTag) {
      refuse(u"la marca de un texto entre dólares pasa de 63 caracteres", i_);
      return true;
    }
    const StringView tag = s_.substr(i_, k + 1 - i_);
    const size_t close = s_.find(tag, k + 1);
    if (close == kNone) {
      open();
    } else {
      push(TokenKind::Text, i_, close + tag.size());
    }
    return true;
  }

  void number() {
    size_t k = i_;
    if (s_[k] == u'0' && (at(k + 1) == u'x' || at(k + 1) == u'X') && isHexDigit(at(k + 2))) {
      k += 2;
      while (k < n_ && isHexDigit(s_[k])) ++k;
      push(TokenKind::Number, i_, k);
      return;
    }
    auto digits = [&] {
      while (k < n_ && (isDigit(s_[k]) || (s_[k] == u'_' && isDigit(at(k + 1)) && k > i_ && isDigit(s_[k - 1])))) ++k;
    };
    digits();
    if (at(k) == u'.') {
      ++k;
      digits();
    }
    if ((at(k) == u'e' || at(k) == u'E') &&
        (isDigit(at(k + 1)) || ((at(k + 1) == u'+' || at(k + 1) == u'-') && isDigit(at(k + 2))))) {
      k += 2;
      digits();
    }
    push(TokenKind::Number, i_, k);
  }

  bool isWordPart(char16_t c) const {
    if (isNamePart(c)) return true;
    if (c == u'$') return true;  // every dialect here reads "$" inside a name
    if (c == u'@' || c == u'#') return is(SqlDialect::SqlServer);
    return false;
  }

  void word() {
    const size_t begin = i_;
    size_t k = i_ + 1;
    while (k < n_ && isWordPart(s_[k])) ++k;
    // GO at the start of a line ends a batch for SQL Server's tools.
    if (is(SqlDialect::SqlServer) && k - begin == 2 && (s_[begin] == u'G' || s_[begin] == u'g') &&
        (s_[begin + 1] == u'O' || s_[begin + 1] == u'o')) {
      const StringView before = s_.substr(lastEnd_, begin - lastEnd_);
      if (out_.tokens.empty() || before.find_first_of(u"\r\n") != StringView::npos) {
        push(TokenKind::Batch, begin, k);
        return;
      }
    }
    push(TokenKind::Word, begin, k);
  }

  // SQLite's variables: $name, @name, :name and #name, with "::" inside, and the Tcl-style
  // "$name(…)", which SQLite reads up to ")" whatever stands between, quotes included (a
  // PostgreSQL cast "x::numeric(12,2)" is one to SQLite). Without that ")" before a blank
  // SQLite refuses the text, and so does this reading.
  void sqliteVariable() {
    size_t k = i_ + 1;
    size_t letters = 0;
    while (k < n_) {
      const char16_t c = s_[k];
      if (isNamePart(c) || c == u'$') {
        ++letters;
        ++k;
      } else if (c == u'(' && letters > 0) {
        ++k;
        while (k < n_ && s_[k] != u')' && !isBlank(s_[k])) ++k;
        if (k >= n_ || s_[k] != u')') {
          refuse(u"una variable de SQLite abre un paréntesis que no cierra antes de un blanco", i_);
          return;
        }
        ++k;
        break;
      } else if (c == u':' && at(k + 1) == u':') {
        k += 2;
      } else {
        break;
      }
    }
    if (letters == 0) {
      push(TokenKind::Symbol, i_, i_ + 1);
    } else {
      push(TokenKind::Parameter, i_, k);
    }
  }

  StringView s_;
  size_t n_;
  SqlReading r_;
  size_t i_ = 0;
  size_t lastEnd_ = 0;
  bool executable_ = false;  // inside a MySQL /*! … */
  Lexed out_;
};

}  // namespace

Lexed lex(StringView sql, SqlReading reading) { return Lexer(sql, reading).run(); }

String unreadableCharacter(StringView sql) {
  for (size_t k = 0; k < sql.size(); ++k) {
    const char16_t c = sql[k];
    bool bad =
        (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\v' && c != u'\f' && c != u'\r') || (c >= 0x7F && c <= 0x9F);
    if (c >= 0xD800 && c <= 0xDBFF) {
      // A driver that turns the text into UTF-8 may take whatever follows a high surrogate as
      // its pair, quote included: only whole pairs are read.
      if (k + 1 < sql.size() && sql[k + 1] >= 0xDC00 && sql[k + 1] <= 0xDFFF) {
        ++k;
        continue;
      }
      bad = true;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      bad = true;
    }
    if (bad) return u"La sentencia SQL no se puede leer: no se admite el carácter " + describe(c) + position(k);
  }
  return {};
}

}  // namespace brelmix::odbc::detail
