#include "parser.hpp"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "brelmix/Object.hpp"
#include "lexer.hpp"
#include "names.hpp"

namespace brelmix::cli {

namespace {

// Expressions and blocks nest at most this deep. The statements are read and run by
// recursion, so deeper input is a syntax error here rather than a run that exhausts the
// stack; real statements stay far below it.
//
// In an expression each of these is one level inside the expression around it: a
// parenthesised expression, the arguments of a call (with or without parentheses), the
// operand of Not or of a sign, and the object a member is read from (a.b is one level,
// a.b.c two). Operators side by side are not nesting: 1 + 1 + ... + 1 is one level of
// operators however long (such a run is one node, evaluated in a loop). The expression a
// statement starts with is at level 0, so 256 parentheses one inside the other are read and
// 257 are not. In blocks, the body of each If (ElseIf, Else), For, Do and While is one
// level inside the block around it; the statements of the text are at level 0.
constexpr int kMaxNesting = 256;

SyntaxError tooDeep(Position at) {
  return SyntaxError(at, "expression nested more than " + std::to_string(kMaxNesting) + " levels deep");
}

SyntaxError blocksTooDeep(Position at) {
  return SyntaxError(at, "blocks nested more than " + std::to_string(kMaxNesting) + " levels deep");
}

// Gives a node the depth of what it holds (`levels` below it: 0 or 1), within the bound.
void holds(Expr& node, const Expr& inner, int levels) {
  node.depth = std::max<int>(node.depth, inner.depth + levels);
  if (node.depth > kMaxNesting) throw tooDeep(node.at);
}

Expr literal(Position at, Value v) {
  Expr e;
  e.kind = Expr::Kind::Literal;
  e.at = at;
  e.value = std::move(v);
  return e;
}

Expr unary(Position at, Operator op, Expr operand) {
  Expr e;
  e.kind = Expr::Kind::Unary;
  e.at = at;
  e.op = op;
  holds(e, operand, 1);
  e.arguments.push_back(std::move(operand));
  return e;
}

// A run of operators of one precedence, left to right: first op x op y ..., one node.
Expr chainFrom(Expr first) {
  Expr e;
  e.kind = Expr::Kind::Binary;
  e.at = first.at;
  holds(e, first, 0);
  e.arguments.push_back(std::move(first));
  return e;
}

void link(Expr& chain, Operator op, Expr operand) {
  operand.link = op;
  holds(chain, operand, 0);
  chain.arguments.push_back(std::move(operand));
}

// The literal a keyword stands for.
std::optional<Value> keywordValue(StringView word) {
  if (sameName(word, u"True")) return Value(true);
  if (sameName(word, u"False")) return Value(false);
  if (sameName(word, u"Null")) return Value(Null);
  if (sameName(word, u"Empty")) return Value();
  if (sameName(word, u"Nothing")) return Value(std::shared_ptr<Object>());
  // The language's named constants: message box buttons, icons and answers, line breaks,
  // days of the week, and the kinds VarType tells.
  struct Constant {
    const char16_t* name;
    int16_t value;
  };
  static const Constant numbers[] = {
      {u"vbOKOnly", 0},
      {u"vbOKCancel", 1},
      {u"vbAbortRetryIgnore", 2},
      {u"vbYesNoCancel", 3},
      {u"vbYesNo", 4},
      {u"vbRetryCancel", 5},
      {u"vbCritical", 16},
      {u"vbQuestion", 32},
      {u"vbExclamation", 48},
      {u"vbInformation", 64},
      {u"vbDefaultButton1", 0},
      {u"vbDefaultButton2", 256},
      {u"vbDefaultButton3", 512},
      {u"vbOK", 1},
      {u"vbCancel", 2},
      {u"vbAbort", 3},
      {u"vbRetry", 4},
      {u"vbIgnore", 5},
      {u"vbYes", 6},
      {u"vbNo", 7},
      {u"vbSunday", 1},
      {u"vbMonday", 2},
      {u"vbTuesday", 3},
      {u"vbWednesday", 4},
      {u"vbThursday", 5},
      {u"vbFriday", 6},
      {u"vbSaturday", 7},
      {u"vbBinaryCompare", 0},
      {u"vbTextCompare", 1},
      {u"vbEmpty", 0},
      {u"vbNull", 1},
      {u"vbInteger", 2},
      {u"vbLong", 3},
      {u"vbDouble", 5},
      {u"vbCurrency", 6},
      {u"vbDate", 7},
      {u"vbString", 8},
      {u"vbObject", 9},
      {u"vbBoolean", 11},
      {u"vbGeneralDate", 0},
      {u"vbLongDate", 1},
      {u"vbShortDate", 2},
      {u"vbLongTime", 3},
      {u"vbShortTime", 4},
  };
  for (const Constant& c : numbers)
    if (sameName(word, c.name)) return Value(c.value);
  if (sameName(word, u"vbCrLf") || sameName(word, u"vbNewLine")) return Value(u"\r\n");
  if (sameName(word, u"vbCr")) return Value(u"\r");
  if (sameName(word, u"vbLf")) return Value(u"\n");
  if (sameName(word, u"vbTab")) return Value(u"\t");
  if (sameName(word, u"vbNullString")) return Value(u"");
  return std::nullopt;
}

// Words that are operators or parts of statements, never a variable's name.
bool reserved(StringView word) {
  for (const char16_t* w :
       {u"And", u"Or",    u"Not",   u"Xor",  u"Mod",  u"Is",   u"Then",   u"Else", u"ElseIf", u"End",
        u"To",  u"Step",  u"Next",  u"Loop", u"Wend", u"In",   u"Each",   u"Dim",  u"If",     u"For",
        u"Do",  u"While", u"Until", u"Exit", u"Set",  u"Call", u"Option", u"As",   u"Rem"})
    if (sameName(word, w)) return true;
  return false;
}

bool assignable(const Expr& e) {
  return e.kind == Expr::Kind::Name || e.kind == Expr::Kind::Member || e.kind == Expr::Kind::Call;
}

bool isLineEnd(const Token& t) { return t.kind == Tok::EndOfInput || (t.kind == Tok::End && t.text == u"\n"); }

// The constructs a block is inside, for Exit and for the words that close it.
enum class Block { For, Do, While, If, OneLineIf };

class Parser {
 public:
  explicit Parser(StringView source) : tokens_(source) {}

  // The next statement of the text's top level (a block with all it holds), nullopt at the
  // end of the text.
  std::optional<Statement> next() {
    forgetRead();
    while (peek().kind == Tok::End) ++p_;
    if (peek().kind == Tok::EndOfInput) return std::nullopt;
    if (closesABlock()) throw SyntaxError(peek().at, stray());
    Statement s = statement();
    if (peek().kind != Tok::End && peek().kind != Tok::EndOfInput)
      throw SyntaxError(peek().at, "expected the end of the statement");
    return s;
  }

 private:
  // The token at place `i` of the text (EndOfInput past the end), read when first asked for.
  const Token& token(size_t i) const {
    while (i - base_ >= t_.size() && (t_.empty() || t_.back().kind != Tok::EndOfInput)) t_.push_back(tokens_.next());
    return t_[std::min(i - base_, t_.size() - 1)];
  }
  const Token& peek(size_t ahead = 0) const { return token(p_ + ahead); }

  // Drops the tokens read before the one ahead of the last (a statement looks back one
  // token at most): the tokens of a text are held a statement at a time.
  void forgetRead() {
    if (p_ < base_ + 2) return;
    const size_t drop = std::min(p_ - 1 - base_, t_.size());
    t_.erase(t_.begin(), t_.begin() + static_cast<std::ptrdiff_t>(drop));
    base_ += drop;
  }
  bool isWord(StringView word, size_t ahead = 0) const {
    return peek(ahead).kind == Tok::Name && sameName(peek(ahead).text, word);
  }
  bool takeWord(StringView word) {
    if (!isWord(word)) return false;
    ++p_;
    return true;
  }

  void expect(Tok kind, const char* what) {
    if (peek().kind != kind) throw SyntaxError(peek().at, std::string("expected ") + what);
    ++p_;
  }
  void expectWord(StringView word) {
    if (!takeWord(word)) throw SyntaxError(peek().at, "expected " + toUtf8(word));
  }

  // The word that closes a block here, if any.
  bool closes(Block b) const {
    switch (b) {
      case Block::For: return isWord(u"Next");
      case Block::Do: return isWord(u"Loop");
      case Block::While: return isWord(u"Wend");
      case Block::If:
        return isWord(u"ElseIf") || isWord(u"Else") || (isWord(u"End") && isWord(u"If", 1)) || isWord(u"EndIf");
      case Block::OneLineIf: return isWord(u"Else") || isLineEnd(peek());
    }
    return false;
  }

  // A word that closes a block, whichever.
  bool closesABlock() const {
    return isWord(u"Next") || isWord(u"Loop") || isWord(u"Wend") || isWord(u"Else") || isWord(u"ElseIf") ||
           (isWord(u"End") && isWord(u"If", 1)) || isWord(u"EndIf");
  }

  // A closing word where no block it closes is open.
  std::string stray() const {
    if (isWord(u"Next")) return "Next without For";
    if (isWord(u"Loop")) return "Loop without Do";
    if (isWord(u"Wend")) return "Wend without While";
    if (isWord(u"ElseIf")) return "ElseIf without If";
    if (isWord(u"Else")) return "Else without If";
    if (isWord(u"End") || isWord(u"EndIf")) return "End If without If";
    return "expected the end of the statement";
  }

  std::string unclosed(Block b) const {
    switch (b) {
      case Block::For: return "For without Next";
      case Block::Do: return "Do without Loop";
      case Block::While: return "While without Wend";
      default: return "If without End If";
    }
  }

  // Statements up to the word that closes the block `b` (left for the caller to read), one
  // level inside the block around it.
  std::vector<Statement> block(Block b) {
    if (depth_ == kMaxNesting) throw blocksTooDeep(peek().at);
    ++depth_;
    std::vector<Statement> out;
    while (true) {
      forgetRead();
      if (b != Block::OneLineIf)
        while (peek().kind == Tok::End) ++p_;
      if (closes(b)) break;
      if (peek().kind == Tok::EndOfInput) throw SyntaxError(peek().at, unclosed(b));
      out.push_back(statement());
      if (b == Block::OneLineIf) {
        // Statements of a one-line If follow each other after ":".
        if (peek().kind == Tok::End && peek().text == u":")
          ++p_;
        else if (!closes(b))
          throw SyntaxError(peek().at, "expected the end of the statement");
        continue;
      }
      if (peek().kind != Tok::End && peek().kind != Tok::EndOfInput)
        throw SyntaxError(peek().at, "expected the end of the statement");
    }
    --depth_;
    return out;
  }

  // For counter = first To last [Step step] <statements> Next [counter]
  // For Each item In collection <statements> Next [item]
  Statement forLoop(Statement s) {
    ++p_;
    const bool each = takeWord(u"Each");
    if (peek().kind != Tok::Name || keywordValue(peek().text) || reserved(peek().text))
      throw SyntaxError(peek().at, "For needs a variable");
    s.target = postfix();
    if (s.target.kind != Expr::Kind::Name) throw SyntaxError(s.target.at, "the counter of For must be a variable");
    if (each) {
      s.kind = Statement::Kind::ForEach;
      expectWord(u"In");
      s.value = expression();
    } else {
      s.kind = Statement::Kind::For;
      expect(Tok::Equals, "'='");
      s.value = expression();
      expectWord(u"To");
      s.limit = expression();
      if (takeWord(u"Step"))
        s.step = expression();
      else
        s.step = literal(s.at, Value(static_cast<int16_t>(1)));
    }
    loops_.push_back(Block::For);
    s.body = block(Block::For);
    loops_.pop_back();
    ++p_;  // Next
    if (peek().kind == Tok::Name) {
      if (!sameName(peek().text, s.target.name)) throw SyntaxError(peek().at, "Next names another counter");
      ++p_;
    }
    return s;
  }

  Statement::Test doTest(bool before) {
    if (takeWord(u"While")) return before ? Statement::Test::WhileBefore : Statement::Test::WhileAfter;
    if (takeWord(u"Until")) return before ? Statement::Test::UntilBefore : Statement::Test::UntilAfter;
    return Statement::Test::None;
  }

  // Do [While|Until c] <statements> Loop [While|Until c]; While c <statements> Wend
  Statement doLoop(Statement s) {
    s.kind = Statement::Kind::Do;
    if (takeWord(u"While")) {
      s.test = Statement::Test::WhileBefore;
      s.value = expression();
      loops_.push_back(Block::Do);
      s.body = block(Block::While);
      loops_.pop_back();
      ++p_;  // Wend
      return s;
    }
    ++p_;  // Do
    s.test = doTest(true);
    if (s.test != Statement::Test::None) s.value = expression();
    loops_.push_back(Block::Do);
    s.body = block(Block::Do);
    loops_.pop_back();
    const Position loopAt = peek().at;
    ++p_;  // Loop
    const Statement::Test after = doTest(false);
    if (after != Statement::Test::None) {
      if (s.test != Statement::Test::None) throw SyntaxError(loopAt, "a Do loop has one condition, at Do or at Loop");
      s.test = after;
      s.value = expression();
    }
    return s;
  }

  // If c Then <newline> ... [ElseIf c Then ...] [Else ...] End If, or on one line
  // If c Then s [: s] [Else s [: s]]
  Statement ifBlock(Statement s) {
    s.kind = Statement::Kind::If;
    ++p_;  // If
    Branch first;
    first.condition = expression();
    expectWord(u"Then");
    if (!isLineEnd(peek())) {
      if (peek().kind == Tok::End) ++p_;  // If c Then : s
      first.body = block(Block::OneLineIf);
      s.branches.push_back(std::move(first));
      if (takeWord(u"Else")) s.body = block(Block::OneLineIf);
      return s;
    }
    first.body = block(Block::If);
    s.branches.push_back(std::move(first));
    while (takeWord(u"ElseIf")) {
      Branch b;
      b.condition = expression();
      expectWord(u"Then");
      b.body = block(Block::If);
      s.branches.push_back(std::move(b));
    }
    if (takeWord(u"Else")) {
      s.body = block(Block::If);
      if (isWord(u"Else") || isWord(u"ElseIf")) throw SyntaxError(peek().at, "expected End If after Else");
    }
    if (!takeWord(u"EndIf")) {
      expectWord(u"End");
      expectWord(u"If");
    }
    return s;
  }

  // Dim name [(upper)] [As Type], ...
  Statement dim(Statement s) {
    ++p_;
    s.kind = Statement::Kind::Dim;
    do {
      if (peek().kind != Tok::Name || keywordValue(peek().text) || reserved(peek().text))
        throw SyntaxError(peek().at, "Dim needs a variable name");
      Declaration d;
      d.at = peek().at;
      d.name = peek().text;
      ++p_;
      if (peek().kind == Tok::LParen) {
        ++p_;
        d.upperBound = std::make_unique<Expr>(expression());
        expect(Tok::RParen, "')'");
      }
      if (takeWord(u"As")) {
        if (isWord(u"New")) throw SyntaxError(peek().at, "As New is not supported: use Set name = CreateObject(...)");
        if (peek().kind != Tok::Name) throw SyntaxError(peek().at, "expected a type after As");
        d.type = peek().text;
        ++p_;
        // Scripting.Dictionary and other qualified class names.
        while (peek().kind == Tok::Dot && peek(1).kind == Tok::Name) {
          d.type += u"." + peek(1).text;
          p_ += 2;
        }
      }
      s.declarations.push_back(std::move(d));
    } while (peek().kind == Tok::Comma && (++p_, true));
    return s;
  }

  Statement statement() {
    Statement s;
    s.at = peek().at;
    if (isWord(u"For")) return forLoop(std::move(s));
    if (isWord(u"If")) return ifBlock(std::move(s));
    if (isWord(u"Do") || isWord(u"While")) return doLoop(std::move(s));
    if (isWord(u"Dim")) return dim(std::move(s));
    if (isWord(u"Option")) {
      ++p_;
      if (!takeWord(u"Explicit")) throw SyntaxError(peek().at, "only Option Explicit is supported");
      s.kind = Statement::Kind::OptionExplicit;
      return s;
    }
    if (isWord(u"Exit")) {
      ++p_;
      const bool inFor = std::find(loops_.begin(), loops_.end(), Block::For) != loops_.end();
      const bool inDo = std::find(loops_.begin(), loops_.end(), Block::Do) != loops_.end();
      if (takeWord(u"For")) {
        if (!inFor) throw SyntaxError(s.at, "Exit For outside a For loop");
        s.kind = Statement::Kind::ExitFor;
      } else if (takeWord(u"Do")) {
        if (!inDo) throw SyntaxError(s.at, "Exit Do outside a Do loop");
        s.kind = Statement::Kind::ExitDo;
      } else {
        throw SyntaxError(peek().at, "expected For or Do after Exit");
      }
      return s;
    }
    if (isWord(u"Set")) {
      ++p_;
      s.kind = Statement::Kind::Set;
      s.target = postfix();
      if (!assignable(s.target)) throw SyntaxError(s.target.at, "Set needs a variable or a property");
      expect(Tok::Equals, "'='");
      s.value = expression();
      return s;
    }
    if (isWord(u"Call")) {
      ++p_;
      s.kind = Statement::Kind::Call;
      s.target = callWithoutParentheses(postfix());
      if (s.target.kind == Expr::Kind::Member || s.target.kind == Expr::Kind::Name) {  // called without arguments
        Expr call;
        call.kind = Expr::Kind::Call;
        call.at = s.target.at;
        holds(call, s.target, 0);
        call.target = std::make_unique<Expr>(std::move(s.target));
        s.target = std::move(call);
      }
      if (s.target.kind != Expr::Kind::Call) throw SyntaxError(s.target.at, "Call needs a member or a function");
      return s;
    }
    if (peek().kind == Tok::Name && !keywordValue(peek().text)) {
      if (reserved(peek().text) && !isWord(u"Not")) throw SyntaxError(peek().at, stray());
      // A statement that starts with a name: an assignment, a call without parentheses,
      // or (read again as a whole) an expression whose value is printed.
      const size_t start = p_;
      if (!isWord(u"Not")) {
        Expr e = postfix();
        if (peek().kind == Tok::Equals) {
          if (!assignable(e)) throw SyntaxError(e.at, "only a variable or a property can be assigned");
          ++p_;
          s.kind = Statement::Kind::Let;
          s.target = std::move(e);
          s.value = expression();
          return s;
        }
        if (startsArgument()) {
          s.target = callWithoutParentheses(std::move(e));
          return s;
        }
        p_ = start;
      }
    }
    s.target = expression();
    return s;
  }

  // Whether the token after a name or member begins its first argument, as in
  // `obj.Member arg1, arg2`: a value, not an operator. A "-" begins an argument when it
  // stands apart from the name and against what follows ("x.M -1"), as the language reads it.
  bool startsArgument() const {
    const Token& t = peek();
    switch (t.kind) {
      case Tok::Literal: return true;
      case Tok::Name: return !reserved(t.text) || sameName(t.text, u"Not");
      case Tok::Minus: {
        const Token& before = token(p_ - 1);
        const Token& after = peek(1);
        const bool apart = before.at.line == t.at.line && before.at.column + before.width < t.at.column;
        const bool against = after.at.line == t.at.line && after.at.column == t.at.column + 1;
        return apart && against && after.kind != Tok::End && after.kind != Tok::EndOfInput;
      }
      default: return false;
    }
  }

  // `obj.Member arg1, arg2` and `Function arg1`: the arguments follow without parentheses.
  Expr callWithoutParentheses(Expr e) {
    if (e.kind != Expr::Kind::Member && e.kind != Expr::Kind::Name) return e;
    if (!startsArgument()) return e;
    Expr call;
    call.kind = Expr::Kind::Call;
    call.at = e.at;
    holds(call, e, 0);
    call.target = std::make_unique<Expr>(std::move(e));
    argument(call);
    while (peek().kind == Tok::Comma) {
      ++p_;
      argument(call);
    }
    return call;
  }

  // Reads an argument of `call`, one level inside it.
  void argument(Expr& call) {
    Deeper deeper(*this);
    call.arguments.push_back(expression());
    holds(call, call.arguments.back(), 1);
  }

  // An expression read inside another (in parentheses, as an argument, after Not or a
  // sign) is one level deeper: the levels being read are bounded before their nodes exist.
  struct Deeper {
    explicit Deeper(Parser& p) : n(p.nesting_) {
      if (n == kMaxNesting) throw tooDeep(p.peek().at);
      ++n;
    }
    ~Deeper() { --n; }
    int& n;
  };

  Expr expression() { return xorLevel(); }

  Expr xorLevel() {
    Expr e = orLevel();
    if (!isWord(u"Xor")) return e;
    Expr chain = chainFrom(std::move(e));
    while (takeWord(u"Xor")) link(chain, Operator::Xor, orLevel());
    return chain;
  }

  Expr orLevel() {
    Expr e = andLevel();
    if (!isWord(u"Or")) return e;
    Expr chain = chainFrom(std::move(e));
    while (takeWord(u"Or")) link(chain, Operator::Or, andLevel());
    return chain;
  }

  Expr andLevel() {
    Expr e = notLevel();
    if (!isWord(u"And")) return e;
    Expr chain = chainFrom(std::move(e));
    while (takeWord(u"And")) link(chain, Operator::And, notLevel());
    return chain;
  }

  Expr notLevel() {
    if (isWord(u"Not")) {
      const Position at = peek().at;
      ++p_;
      Deeper deeper(*this);
      return unary(at, Operator::Not, notLevel());
    }
    return comparison();
  }

  std::optional<Operator> comparisonOperator() const {
    switch (peek().kind) {
      case Tok::Equals: return Operator::Equal;
      case Tok::NotEqual: return Operator::NotEqual;
      case Tok::Less: return Operator::Less;
      case Tok::Greater: return Operator::Greater;
      case Tok::LessEqual: return Operator::LessEqual;
      case Tok::GreaterEqual: return Operator::GreaterEqual;
      default: return isWord(u"Is") ? std::optional<Operator>(Operator::Is) : std::nullopt;
    }
  }

  Expr comparison() {
    Expr e = concatenation();
    if (!comparisonOperator()) return e;
    Expr chain = chainFrom(std::move(e));
    while (auto op = comparisonOperator()) {
      ++p_;
      link(chain, *op, concatenation());
    }
    return chain;
  }

  // Texts joined with & are one node however many there are.
  Expr concatenation() {
    Expr first = additive();
    if (peek().kind != Tok::Ampersand) return first;
    Expr e;
    e.kind = Expr::Kind::Concat;
    e.at = first.at;
    holds(e, first, 0);
    e.arguments.push_back(std::move(first));
    while (peek().kind == Tok::Ampersand) {
      ++p_;
      e.arguments.push_back(additive());
      holds(e, e.arguments.back(), 0);
    }
    return e;
  }

  Expr additive() {
    Expr e = modulo();
    if (peek().kind != Tok::Plus && peek().kind != Tok::Minus) return e;
    Expr chain = chainFrom(std::move(e));
    while (peek().kind == Tok::Plus || peek().kind == Tok::Minus) {
      const Operator op = peek().kind == Tok::Plus ? Operator::Add : Operator::Subtract;
      ++p_;
      link(chain, op, modulo());
    }
    return chain;
  }

  Expr modulo() {
    Expr e = integerDivision();
    if (!isWord(u"Mod")) return e;
    Expr chain = chainFrom(std::move(e));
    while (takeWord(u"Mod")) link(chain, Operator::Modulo, integerDivision());
    return chain;
  }

  Expr integerDivision() {
    Expr e = multiplicative();
    if (peek().kind != Tok::Backslash) return e;
    Expr chain = chainFrom(std::move(e));
    while (peek().kind == Tok::Backslash) {
      ++p_;
      link(chain, Operator::IntDivide, multiplicative());
    }
    return chain;
  }

  Expr multiplicative() {
    Expr e = negation();
    if (peek().kind != Tok::Star && peek().kind != Tok::Slash) return e;
    Expr chain = chainFrom(std::move(e));
    while (peek().kind == Tok::Star || peek().kind == Tok::Slash) {
      const Operator op = peek().kind == Tok::Star ? Operator::Multiply : Operator::Divide;
      ++p_;
      link(chain, op, negation());
    }
    return chain;
  }

  // Unary minus binds less than ^ (-2 ^ 2 is -4) and more than * and /.
  Expr negation() {
    if (peek().kind == Tok::Minus || peek().kind == Tok::Plus) {
      const Position at = peek().at;
      const bool minus = peek().kind == Tok::Minus;
      ++p_;
      Deeper deeper(*this);
      Expr operand = negation();
      if (!minus) return operand;
      // A negative number literal stays a literal of its kind (-5 Integer, -32768 Long:
      // the sign applies to the number written, 32768, a Long).
      // The sign is still a level, as it is while the number is read.
      if (operand.kind == Expr::Kind::Literal) {
        std::optional<Value> negated;
        if (const auto* i = operand.value.get<int16_t>()) negated = Value(static_cast<int16_t>(-*i));
        if (const auto* l = operand.value.get<int32_t>()) negated = Value(static_cast<int32_t>(-*l));
        if (const auto* d = operand.value.get<double>()) negated = Value(-*d);
        if (negated) {
          Expr e = literal(at, std::move(*negated));
          holds(e, operand, 1);
          return e;
        }
      }
      return unary(at, Operator::Negate, std::move(operand));
    }
    return power();
  }

  Expr power() {
    Expr e = primary();
    if (peek().kind != Tok::Caret) return e;
    Expr chain = chainFrom(std::move(e));
    while (peek().kind == Tok::Caret) {
      ++p_;
      link(chain, Operator::Power, exponent());
    }
    return chain;
  }

  // The right side of ^ may carry its own sign: 2 ^ -1.
  Expr exponent() {
    if (peek().kind == Tok::Minus) {
      const Position at = peek().at;
      ++p_;
      Deeper deeper(*this);
      return unary(at, Operator::Negate, exponent());
    }
    return primary();
  }

  Expr primary() {
    const Token& t = peek();
    switch (t.kind) {
      case Tok::Literal: ++p_; return literal(t.at, t.value);
      case Tok::LParen: {
        const Position at = t.at;
        ++p_;
        Expr e;
        {
          Deeper deeper(*this);
          e = expression();
        }
        expect(Tok::RParen, "')'");
        // The parentheses are a level of their own around what they hold.
        e.depth += 1;
        if (e.depth > kMaxNesting) throw tooDeep(at);
        return e;
      }
      case Tok::Name:
        if (auto v = keywordValue(t.text)) {
          ++p_;
          return literal(t.at, *v);
        }
        if (reserved(t.text)) throw SyntaxError(t.at, "expected a value, found " + toUtf8(t.text));
        return postfix();
      default: throw SyntaxError(t.at, "expected a value");
    }
  }

  Expr postfix() {
    if (peek().kind != Tok::Name) throw SyntaxError(peek().at, "expected a name");
    Expr e;
    e.kind = Expr::Kind::Name;
    e.at = peek().at;
    e.name = peek().text;
    ++p_;
    while (true) {
      if (peek().kind == Tok::Dot) {
        ++p_;
        if (peek().kind != Tok::Name) throw SyntaxError(peek().at, "expected a member name after '.'");
        Expr m;
        m.kind = Expr::Kind::Member;
        m.at = peek().at;
        m.name = peek().text;
        holds(m, e, 1);
        m.target = std::make_unique<Expr>(std::move(e));
        e = std::move(m);
        ++p_;
      } else if (peek().kind == Tok::LParen && e.kind != Expr::Kind::Call) {
        ++p_;
        Expr call;
        call.kind = Expr::Kind::Call;
        call.at = e.at;
        holds(call, e, 0);
        if (call.depth < 1) call.depth = 1;  // f(): an argument list, empty
        call.target = std::make_unique<Expr>(std::move(e));
        if (peek().kind != Tok::RParen) {
          argument(call);
          while (peek().kind == Tok::Comma) {
            ++p_;
            argument(call);
          }
        }
        expect(Tok::RParen, "')' or ','");
        e = std::move(call);
      } else {
        return e;
      }
    }
  }

  mutable TokenStream tokens_;
  // The tokens read and still held, from place base_ on (a deque: a token looked at stays
  // where it is while more are read).
  mutable std::deque<Token> t_;
  size_t base_ = 0;
  size_t p_ = 0;
  int nesting_ = 0;           // expressions being read, one inside the other
  int depth_ = 0;             // blocks being read, one inside the other
  std::vector<Block> loops_;  // the loops around the statement being read
};

}  // namespace

struct StatementReader::Reader : Parser {
  using Parser::Parser;
};

StatementReader::StatementReader(StringView source) : reader_(std::make_unique<Reader>(source)) {}
StatementReader::~StatementReader() = default;

std::optional<Statement> StatementReader::next() { return reader_->next(); }

std::vector<Statement> parse(StringView source) {
  StatementReader reader(source);
  std::vector<Statement> out;
  while (std::optional<Statement> s = reader.next()) out.push_back(std::move(*s));
  return out;
}

bool isComplete(StringView source) {
  try {
    parse(source);
    return true;
  } catch (const SyntaxError& e) {
    const std::string m = e.what();
    return !(m == "For without Next" || m == "Do without Loop" || m == "While without Wend" ||
             m == "If without End If");
  }
}

}  // namespace brelmix::cli
