// Reading the documentation texts written beside the registrations.
#include "binding/member_doc.hpp"

#include <stdexcept>
#include <string>

namespace brelmix::automation {

namespace {

// A non-blank line of a text, with its 1-based number counted over every line (blank ones
// included), so a mistake names the line as the writer sees it.
struct Line {
  std::string_view text;
  int number;
};

// Removes blanks and tabs at both ends and a trailing carriage return, so a text with CRLF line
// ends reads like one with LF.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits on '\n' and keeps only the non-blank lines, untrimmed, because leading blanks mark
// continuations: "a\n\n  b" gives {"a",1} and {"  b",3}.
std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> out;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    ++number;
    if (!trim(line).empty()) out.push_back({line, number});
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

// Every mistake in a text ends the read here: a std::logic_error with the line number, the reason
// and the line as written.
[[noreturn]] void mistake(const Line& line, const std::string& what) {
  throw std::logic_error("member documentation, line " + std::to_string(line.number) + ": " + what + ": " +
                         std::string(line.text));
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "= code: meaning" (the code may itself hold no ": ").
CodeDoc codeOf(const Line& line, std::string_view rest) {
  // Splits at the first ": ", so the meaning may hold more of them: "-1: not given" gives code
  // "-1" and meaning "not given".
  const size_t colon = rest.find(": ");
  if (colon == std::string_view::npos) mistake(line, "a code needs \"code: meaning\"");
  return {fromUtf8(trim(rest.substr(0, colon))), fromUtf8(trim(rest.substr(colon + 2)))};
}

void append(String& field, std::string_view more, bool newLine) {
  // Pieces are joined by a newline (example lines) or a blank; the first piece gets no separator.
  if (!field.empty()) field += newLine ? u'\n' : u' ';
  field += fromUtf8(more);
}

bool hasParameter(const MemberInfo& m, const String& name) {
  // Documentation is per member, so a name counts if any of the four forms has a parameter of that
  // name; an unregistered form has no parameters.
  for (const Callable* c : {&m.method, &m.get, &m.let, &m.set})
    for (const ParamInfo& p : c->params)
      if (sameName(name, upperName(p.name))) return true;
  return false;
}

}  // namespace

// Documents are gathered in `read` and moved into info.docs only after the last line, so a text
// that throws adds nothing. `field` is where a continuation goes; `inSummary` stays true until the
// first parameter or field line.
void addMemberDocs(ClassInfo& info, std::string_view text) {
  String defaultFailure;
  std::vector<std::pair<const MemberInfo*, MemberDoc>> read;
  MemberDoc* doc = nullptr;
  const MemberInfo* member = nullptr;
  String* field = nullptr;  // the field a continuation line adds to
  bool exampleField = false;
  bool inSummary = false;
  static constexpr std::pair<std::string_view, String MemberDoc::*> kFields[] = {{"returns:", &MemberDoc::returns},
                                                                                 {"writes:", &MemberDoc::writes},
                                                                                 {"fails:", &MemberDoc::failure},
                                                                                 {"example:", &MemberDoc::example}};

  for (const Line& line : linesOf(text)) {
    const std::string_view t = trim(line.text);
    // Tested on the untrimmed line, so a member header must start at the first column.
    if (startsWith(line.text, "## ")) {
      const String name = fromUtf8(trim(line.text.substr(3)));
      member = nullptr;  // the index is built once the class is entered: look through the list
      for (const MemberInfo& m : info.members)
        if (sameName(name, m.key)) member = &m;
      if (!member) mistake(line, "no member of that name in " + toUtf8(info.name));
      for (const auto& r : read)
        if (r.first == member) mistake(line, "documented twice");
      read.emplace_back(member, MemberDoc{});
      // `doc` points into `read`, whose growth may move its elements, so it is taken again for
      // each member and `field` is reset.
      doc = &read.back().second;
      field = nullptr;
      inSummary = true;
      continue;
    }
    if (!doc) {
      // "fails*:" is seven characters, so the failure text starts after them.
      if (startsWith(t, "fails*:"))
        defaultFailure = fromUtf8(trim(t.substr(7)));
      else
        mistake(line, "text before the first member");
      continue;
    }
    const bool indented = startsWith(line.text, "  ");
    if (indented && startsWith(t, "= ")) {
      // A code belongs to the result when `returns` was the last field, else to the parameter just
      // named: its meaning, or a continuation of it, must be the current field.
      if (field == &doc->returns) {
        doc->returnCodes.push_back(codeOf(line, trim(t.substr(2))));
        continue;
      }
      if (doc->params.empty() || field != &doc->params.back().meaning)
        mistake(line, "a code outside a parameter or the result");
      ParamDoc& p = doc->params.back();
      const std::string_view rest = trim(t.substr(2));
      // "= table Motor" names a shared code table instead of giving a code.
      if (startsWith(rest, "table "))
        p.table = fromUtf8(trim(rest.substr(6)));
      else
        p.codes.push_back(codeOf(line, rest));
      continue;
    }
    if (indented) {
      if (!field) mistake(line, "a continuation with nothing to continue");
      // An example keeps any indentation beyond the first two blanks and starts a new line; other
      // fields join trimmed pieces with blanks.
      if (exampleField)
        append(*field, line.text.substr(2), true);
      else
        append(*field, t, false);
      continue;
    }
    // A parameter line ends the summary, so plain text after it is out of place.
    inSummary = inSummary && !startsWith(t, "- ");
    if (startsWith(t, "- ")) {
      const size_t colon = t.find(':');
      if (colon == std::string_view::npos) mistake(line, "a parameter needs \"- name: meaning\"");
      // "- anno: The year" gives the name "anno" and the meaning "The year".
      const String name = fromUtf8(trim(t.substr(2, colon - 2)));
      if (!hasParameter(*member, name)) mistake(line, "no parameter of that name");
      for (const ParamDoc& p : doc->params)
        if (sameName(name, upperName(p.name))) mistake(line, "parameter documented twice");
      doc->params.push_back({name, fromUtf8(trim(t.substr(colon + 1))), {}, {}});
      field = &doc->params.back().meaning;
      exampleField = false;
      continue;
    }
    bool matched = false;
    // Field names are matched on the trimmed line; each may be given once per member.
    for (const auto& [key, f] : kFields)
      if (startsWith(t, key)) {
        field = &(doc->*f);
        if (!field->empty()) mistake(line, "field given twice");
        exampleField = f == &MemberDoc::example;
        *field = fromUtf8(trim(t.substr(key.size())));
        matched = true;
        inSummary = false;
        break;
      }
    if (matched) continue;
    // Plain text is taken only in the summary part: the first line becomes the summary, later ones
    // go into the details.
    if (!inSummary) mistake(line, "text out of place (a field needs its name, a continuation two blanks)");
    if (doc->summary.empty()) {
      doc->summary = fromUtf8(t);
      field = &doc->summary;
    } else {
      append(doc->details, t, !doc->details.empty() && field != &doc->details);
      field = &doc->details;
    }
    exampleField = false;
  }

  // The default failure regime fills members without their own. Parameters are reordered by the
  // member's forms and renamed to their registered spelling; a taken entry's name is cleared so an
  // index parameter shared by get and let is moved once.
  for (auto& [m, d] : read) {
    if (d.failure.empty()) d.failure = defaultFailure;
    // The parameters in the order the member takes them.
    std::vector<ParamDoc> ordered;
    for (const Callable* c : {&m->method, &m->get, &m->let, &m->set})
      for (const ParamInfo& p : c->params)
        for (ParamDoc& pd : d.params)
          if (!pd.name.empty() && sameName(pd.name, upperName(p.name))) {
            pd.name = p.name;
            ordered.push_back(std::move(pd));
            pd.name.clear();
          }
    d.params = std::move(ordered);
    // Keyed by the upper-case name, the same key documentationMistakes looks up through m.key.
    info.docs.emplace(upperName(m->name), std::move(d));
  }
}

std::vector<std::string> documentationMistakes(
    const ClassInfo& info, const std::function<bool(const String& table)>& isCodeTable,
    const std::function<std::string(const String& example)>& exampleMistake) {
  std::vector<std::string> out;
  for (const MemberInfo& m : info.members) {
    const std::string who = toUtf8(info.name) + "." + toUtf8(m.name) + ": ";
    const auto found = info.docs.find(m.key);
    if (found == info.docs.end()) {
      out.push_back(who + "not documented");
      continue;
    }
    const MemberDoc& doc = found->second;
    for (const Callable* c : {&m.method, &m.get, &m.let, &m.set}) {
      const bool assigns = c == &m.let || c == &m.set;
      // The last parameter of let or set is the assigned value, which needs no entry: an indexed
      // property's let (i, valor) needs only i.
      const size_t named = assigns && !c->params.empty() ? c->params.size() - 1 : c->params.size();
      for (size_t i = 0; i < named; ++i) {
        bool documented = false;
        for (const ParamDoc& p : doc.params) documented = documented || sameName(p.name, upperName(c->params[i].name));
        if (!documented) out.push_back(who + "parameter " + toUtf8(c->params[i].name) + " not documented");
      }
    }
    for (const ParamDoc& p : doc.params)
      if (!p.table.empty() && !isCodeTable(p.table))
        out.push_back(who + "parameter " + toUtf8(p.name) + ": no shared code table " + toUtf8(p.table));
    if (!doc.example.empty())
      if (const std::string mistake = exampleMistake(doc.example); !mistake.empty())
        out.push_back(who + "example: " + mistake);
  }
  return out;
}

// A "## Name" line starts a table; plain lines before its first "= " row join its title with
// blanks, and plain text after a row is a mistake.
std::vector<CodeTable> readCodeTables(std::string_view text) {
  std::vector<CodeTable> out;
  for (const Line& line : linesOf(text)) {
    const std::string_view t = trim(line.text);
    if (startsWith(line.text, "## ")) {
      out.push_back({fromUtf8(trim(line.text.substr(3))), {}, {}});
    } else if (out.empty()) {
      mistake(line, "text before the first table");
    } else if (startsWith(t, "= ")) {
      out.back().rows.push_back(codeOf(line, trim(t.substr(2))));
    } else if (out.back().rows.empty()) {
      append(out.back().title, t, false);
    } else {
      mistake(line, "text out of place");
    }
  }
  return out;
}

}  // namespace brelmix::automation
