/*
 * Reads parameter lists out of signature texts: parseParameters takes the first "(" and its
 * closing ")" outside quotes, splits the inside at unquoted commas, and parseParameter reads each
 * piece's Optional and ByRef prefixes, name, As type and default. Defaults go through
 * parseLiteral, which falls back to numberLiteral after quoted text, keywords and #dates#.
 */
#include "signature.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "brelmix/Error.hpp"

namespace brelmix::python {

namespace {

bool startsWith(StringView text, StringView prefix) { return text.substr(0, prefix.size()) == prefix; }

StringView trim(StringView text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

// The position of the ")" that closes the "(" at `open`, skipping quoted texts.
size_t closingParenthesis(StringView s, size_t open) {
  bool quoted = false;
  for (size_t i = open + 1; i < s.size(); ++i) {
    // A doubled quote inside a text toggles twice, so the state is right again after it.
    if (s[i] == u'"')
      quoted = !quoted;
    else if (!quoted && s[i] == u')')
      return i;
  }
  return StringView::npos;
}

// The list split at the commas outside quoted texts.
std::vector<StringView> splitList(StringView list) {
  std::vector<StringView> parts;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == u'"')
      quoted = !quoted;
    else if (!quoted && list[i] == u',') {
      parts.push_back(trim(list.substr(start, i - start)));
      start = i + 1;
    }
  }
  // The last piece is added only when the list is not blank, so "()" yields no parameters, while
  // "a," still yields an empty second part.
  if (!trim(list).empty()) parts.push_back(trim(list.substr(start)));
  return parts;
}

Parameter parseParameter(StringView text) {
  Parameter p;
  // The prefixes are recognised in this order only and with this case: "Optional ByRef x" sets
  // both.
  if (startsWith(text, u"Optional ")) {
    p.optional = true;
    text.remove_prefix(9);
  }
  if (startsWith(text, u"ByRef ")) {
    p.byRef = true;
    text.remove_prefix(6);
  }
  // "name As Type[ = literal]"; the literal may itself hold " = ", so the first one counts.
  const size_t equals = text.find(u" = ");
  StringView declaration = equals == StringView::npos ? text : text.substr(0, equals);
  // Skips " = "; a quoted default such as "a = b" stays whole because only the first " = " splits.
  if (equals != StringView::npos) p.defaultValue = parseLiteral(trim(text.substr(equals + 3)));
  // Without " As ", the whole declaration is the name and the type stays empty, which paramType
  // reads as Variant.
  const size_t as = declaration.find(u" As ");
  p.name = String(trim(declaration.substr(0, as)));
  if (as != StringView::npos) p.type = String(trim(declaration.substr(as + 4)));
  p.kind = paramType(p.type);
  return p;
}

Value numberLiteral(StringView text) {
  std::string narrow;
  // A comma counts as the decimal point, so "1,5" reads as 1.5.
  for (char16_t c : text) narrow += c == u',' ? '.' : static_cast<char>(c);
  int64_t whole = 0;
  const char* end = narrow.data() + narrow.size();
  if (auto [p, ec] = std::from_chars(narrow.data(), end, whole); ec == std::errc() && p == end) {
    // For example, 5 is an Integer and 40000 a Long; 3000000000 fits neither and falls to the
    // Double parse below.
    if (whole >= std::numeric_limits<int16_t>::min() && whole <= std::numeric_limits<int16_t>::max())
      return Value(static_cast<int16_t>(whole));
    if (whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())
      return Value(static_cast<int32_t>(whole));
  }
  double real = 0;
  if (auto [p, ec] = std::from_chars(narrow.data(), end, real); ec == std::errc() && p == end) return Value(real);
  return Value(String(text));  // not a number: the text as written
}

}  // namespace

ParamType paramType(StringView type) {
  struct Known {
    StringView name;
    ParamType kind;
  };
  static constexpr Known known[] = {{u"Variant", ParamType::Variant}, {u"String", ParamType::String},
                                    {u"Integer", ParamType::Integer}, {u"Long", ParamType::Long},
                                    {u"Double", ParamType::Double},   {u"Currency", ParamType::Currency},
                                    {u"Date", ParamType::Date},       {u"Boolean", ParamType::Boolean}};
  for (const Known& k : known)
    if (k.name == type) return k.kind;
  // Names match exactly, case included; an empty type is Variant and any other name, such as
  // "Dictionary", an Object.
  return type.empty() ? ParamType::Variant : ParamType::Object;
}

Value parseLiteral(StringView text) {
  if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') {
    String out;
    StringView inner = text.substr(1, text.size() - 2);
    for (size_t i = 0; i < inner.size(); ++i) {
      out += inner[i];
      // Keeps the first of a doubled quote and skips the second: "say ""hi""" gives say "hi".
      if (inner[i] == u'"' && i + 1 < inner.size() && inner[i + 1] == u'"') ++i;
    }
    return Value(std::move(out));
  }
  if (text == u"True") return Value(true);
  if (text == u"False") return Value(false);
  if (text == u"Empty") return Value();
  if (text == u"Null") return Value(Null);
  if (text == u"Nothing") return Value(std::shared_ptr<Object>());
  // The text between the # signs goes through CDate; when that fails it is kept as a String.
  if (text.size() >= 2 && text.front() == u'#' && text.back() == u'#') {
    try {
      return Value(CDate(Value(text.substr(1, text.size() - 2))));
    } catch (const Error&) {
      return Value(String(text.substr(1, text.size() - 2)));
    }
  }
  return numberLiteral(text);
}

std::vector<Parameter> parseParameters(StringView signature) {
  std::vector<Parameter> params;
  const size_t open = signature.find(u'(');
  if (open == StringView::npos) return params;
  const size_t close = closingParenthesis(signature, open);
  if (close == StringView::npos) return params;
  for (StringView part : splitList(signature.substr(open + 1, close - open - 1)))
    params.push_back(parseParameter(part));
  return params;
}

}  // namespace brelmix::python
