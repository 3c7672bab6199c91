#include "parser.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "brelmix/Object.hpp"
#include "lexer.hpp"
#include "names.hpp"

namespace brelmix::cli {

namespace {

// Parentheses, arguments and member links nest at most this deep. The statements are read
// and run by recursion, so deeper input is a syntax error here rather than a run that
// exhausts the stack; real statements stay far below it.
constexpr int kMaxNesting = 256;

SyntaxError tooDeep(Position at) {
  return SyntaxError(at, "expression nested more than " + std::to_string(kMaxNesting) + " levels deep");
}

// Gives a node built over `below` its height, which must stay within the bound.
void placeAbove(Expr& node, const Expr& below) {
  node.height = std::max(node.height, below.height + 1);
  if (node.height > kMaxNesting) throw tooDeep(node.at);
}

Expr literal(Position at, Value v) {
  Expr e;
  e.kind = Expr::Kind::Literal;
  e.at = at;
  e.value = std::move(v);
  return e;
}

// The literal a keyword stands for.
std::optional<Value> keywordValue(StringView word) {
  if (sameName(word, u"True")) return Value(true);
  if (sameName(word, u"False")) return Value(false);
  if (sameName(word, u"Null")) return Value(Null);
  if (sameName(word, u"Empty")) return Value();
  if (sameName(word, u"Nothing")) return Value(std::shared_ptr<Object>());
  return std::nullopt;
}

bool assignable(const Expr& e) {
  return e.kind == Expr::Kind::Name || e.kind == Expr::Kind::Member ||
         (e.kind == Expr::Kind::Call && e.target->kind == Expr::Kind::Member);
}

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  std::vector<Statement> run() {
    std::vector<Statement> out = block(false);
    if (isWord(u"Next")) throw SyntaxError(peek().at, "Next without For");
    return out;
  }

 private:
  const Token& peek() const { return t_[p_]; }
  bool isWord(StringView word) const { return peek().kind == Tok::Name && sameName(peek().text, word); }

  void expect(Tok kind, const char* what) {
    if (peek().kind != kind) throw SyntaxError(peek().at, std::string("expected ") + what);
    ++p_;
  }

  // Statements up to the end of the input, or inside a loop up to its Next.
  std::vector<Statement> block(bool inLoop) {
    std::vector<Statement> out;
    while (peek().kind != Tok::EndOfInput) {
      if (peek().kind == Tok::End) {
        ++p_;
        continue;
      }
      if (isWord(u"Next")) {
        if (inLoop) return out;
        break;
      }
      out.push_back(statement());
      if (peek().kind != Tok::End && peek().kind != Tok::EndOfInput)
        throw SyntaxError(peek().at, "expected the end of the statement");
    }
    if (inLoop) throw SyntaxError(peek().at, "For without Next");
    return out;
  }

  // For counter = first To last [Step step] <statements> Next [counter]
  Statement loop(Statement s) {
    ++p_;
    if (++loops_ > kMaxNesting) throw tooDeep(s.at);
    s.kind = Statement::Kind::For;
    if (peek().kind != Tok::Name || keywordValue(peek().text)) throw SyntaxError(peek().at, "For needs a variable");
    s.target = postfix();
    if (s.target.kind != Expr::Kind::Name) throw SyntaxError(s.target.at, "the counter of For must be a variable");
    expect(Tok::Equals, "'='");
    s.value = expression();
    if (!isWord(u"To")) throw SyntaxError(peek().at, "expected To");
    ++p_;
    s.limit = expression();
    if (isWord(u"Step")) {
      ++p_;
      s.step = expression();
    } else {
      s.step = literal(s.at, Value(static_cast<int16_t>(1)));
    }
    s.body = block(true);
    ++p_;  // Next
    if (peek().kind == Tok::Name) {
      if (!sameName(peek().text, s.target.name)) throw SyntaxError(peek().at, "Next names another counter");
      ++p_;
    }
    --loops_;
    return s;
  }

  Statement statement() {
    Statement s;
    s.at = peek().at;
    if (isWord(u"For")) return loop(std::move(s));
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
      if (s.target.kind == Expr::Kind::Member) {  // a member called without arguments
        Expr call;
        call.kind = Expr::Kind::Call;
        call.at = s.target.at;
        placeAbove(call, s.target);
        call.target = std::make_unique<Expr>(std::move(s.target));
        s.target = std::move(call);
      }
      if (s.target.kind != Expr::Kind::Call) throw SyntaxError(s.target.at, "Call needs a member or a function");
      return s;
    }
    Expr e = expression();
    if (peek().kind == Tok::Equals) {
      if (!assignable(e)) throw SyntaxError(e.at, "only a variable or a property can be assigned");
      ++p_;
      s.kind = Statement::Kind::Let;
      s.target = std::move(e);
      s.value = expression();
      return s;
    }
    s.target = callWithoutParentheses(std::move(e));
    return s;
  }

  // `obj.Member arg1, arg2` and `Function arg1`: the arguments follow without parentheses.
  Expr callWithoutParentheses(Expr e) {
    if (e.kind != Expr::Kind::Member && e.kind != Expr::Kind::Name) return e;
    Tok k = peek().kind;
    bool startsArgument = k == Tok::Literal || k == Tok::Name || k == Tok::Minus || k == Tok::LParen;
    if (!startsArgument) return e;
    Expr call;
    call.kind = Expr::Kind::Call;
    call.at = e.at;
    placeAbove(call, e);
    call.target = std::make_unique<Expr>(std::move(e));
    argument(call);
    while (peek().kind == Tok::Comma) {
      ++p_;
      argument(call);
    }
    return call;
  }

  // Reads an argument of `call` and places the call above it.
  void argument(Expr& call) {
    call.arguments.push_back(expression());
    placeAbove(call, call.arguments.back());
  }

  Expr expression() {
    // Each expression inside another (in parentheses, as an argument) is one level deeper.
    if (nesting_ == kMaxNesting) throw tooDeep(peek().at);
    ++nesting_;
    struct Leave {
      int& n;
      ~Leave() { --n; }
    } leave{nesting_};
    Expr first = primary();
    if (peek().kind != Tok::Ampersand) return first;
    Expr e;
    e.kind = Expr::Kind::Concat;
    e.at = first.at;
    placeAbove(e, first);
    e.arguments.push_back(std::move(first));
    while (peek().kind == Tok::Ampersand) {
      ++p_;
      e.arguments.push_back(primary());
      placeAbove(e, e.arguments.back());
    }
    return e;
  }

  Expr primary() {
    const Token& t = peek();
    switch (t.kind) {
      case Tok::Literal: ++p_; return literal(t.at, t.value);
      case Tok::Minus: {
        Position at = t.at;
        ++p_;
        const Token& n = peek();
        bool number = n.value.get<int16_t>() || n.value.get<int32_t>() || n.value.get<double>();
        if (n.kind != Tok::Literal || !number) throw SyntaxError(at, "only a number can follow '-'");
        ++p_;
        if (const auto* i = n.value.get<int16_t>()) return literal(at, Value(static_cast<int16_t>(-*i)));
        if (const auto* l = n.value.get<int32_t>()) return literal(at, Value(static_cast<int32_t>(-*l)));
        return literal(at, Value(-*n.value.get<double>()));
      }
      case Tok::LParen: {
        ++p_;
        Expr e = expression();
        expect(Tok::RParen, "')'");
        return e;
      }
      case Tok::Name:
        if (auto v = keywordValue(t.text)) {
          ++p_;
          return literal(t.at, *v);
        }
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
        placeAbove(m, e);
        m.target = std::make_unique<Expr>(std::move(e));
        e = std::move(m);
        ++p_;
      } else if (peek().kind == Tok::LParen && e.kind != Expr::Kind::Call) {
        ++p_;
        Expr call;
        call.kind = Expr::Kind::Call;
        call.at = e.at;
        placeAbove(call, e);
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

  std::vector<Token> t_;
  size_t p_ = 0;
  int nesting_ = 0;  // expressions being read, one inside the other
  int loops_ = 0;    // loops being read, one inside the other
};

}  // namespace

std::vector<Statement> parse(StringView source) { return Parser(tokenize(source)).run(); }

}  // namespace brelmix::cli
