// The members' documentation shown to users: the plain text of `--help Class.Member` and
// docstrings, and the Markdown pages of docs/reference/.
#include <algorithm>
#include <string>

#include "automation/code_tables.hpp"
#include "automation/describe.hpp"
#include "automation/registry.hpp"
#include "binding/member_doc.hpp"
#include "brelmix/Automation.hpp"

namespace brelmix::automation {

namespace {

// What each class is, for the index and the top of its page.
struct ClassSummary {
  const char* name;
  const char* summary;
};
constexpr ClassSummary kClassSummaries[] = {
    {"Field", "One field of the current record of an ADODB.Recordset: its name and value."},
    {"Recordset", "A read-only snapshot of the rows a SQL statement returns, read forward record by record."},
    {"clArry", "A key/value store of texts kept in order of insertion."},
    {"clBarPgs",
     "The progress window: a title, a message line, a main bar with its record counter and an optional sub-bar."},
    {"clEncry",
     "A string scrambler that keeps short texts out of casual reading (a fixed substitution, not encryption)."},
    {"clFile", "A sequential text file (Windows-1252) read and written line by line or by fields."},
    {"clFSobj", "The file system facade: files, folders, drives and their attributes."},
    {"clFunc",
     "The functions library: numbers, texts, validation, dates and periods, SQL texts, "
     "files, business rules and window helpers, with a small state of its own."},
    {"clGraph", "The chart controller: data from a recordset or written cell by cell, drawn in the chart window."},
    {"clMssge", "The message window: a text shown without stopping the program."},
    {"clNumLet", "Amounts in Spanish words, as cheques and invoices write them."},
    {"clPaleta", "The colour palette window: the user mixes or picks a colour."},
    {"clToolIni",
     "Hands the host's parameters to the shared host settings object; one must be alive when a clFunc is created."},
    {"clVisFot", "The photo viewer window: a person's photo and signature side by side."},
    {"Dictionary", "A keyed collection of values (Scripting.Dictionary)."},
};

std::string classSummary(const String& name) {
  for (const ClassSummary& c : kClassSummaries)
    if (fromUtf8(c.name) == name) return c.summary;
  return "";
}

const ClassInfo* classNamed(const ClassTable& table, StringView name) {
  if (const ClassInfo* c = table.byProgId(name)) return c;
  for (const auto& c : table.classes())
    if (sameName(name, upperName(c->name))) return c.get();
  return nullptr;
}

const MemberDoc* docOf(const ClassInfo& info, StringView member) {
  auto it = info.docs.find(upperName(member));
  return it == info.docs.end() ? nullptr : &it->second;
}

// Words of a text broken into lines of at most `width` characters, each line indented.
void wrap(String& out, const String& text, size_t indent, size_t width, size_t firstUsed = 0) {
  size_t used = firstUsed;
  size_t pos = 0;
  bool lineStart = firstUsed == 0;
  if (lineStart) out.append(indent, u' '), used = indent;
  while (pos < text.size()) {
    size_t end = text.find(u' ', pos);
    if (end == String::npos) end = text.size();
    const size_t len = end - pos;
    if (len > 0) {
      if (!lineStart && used + 1 + len > width) {
        out += u'\n';
        out.append(indent, u' ');
        used = indent;
        lineStart = true;
      }
      if (!lineStart) out += u' ', ++used;
      out.append(text, pos, len);
      used += len;
      lineStart = false;
    }
    pos = end + 1;
  }
  out += u'\n';
}

constexpr size_t kWidth = 88;

void codesText(String& out, const std::vector<CodeDoc>& codes, size_t indent) {
  size_t w = 0;
  for (const CodeDoc& c : codes) w = std::max(w, c.code.size());
  for (const CodeDoc& c : codes) {
    String line(indent, u' ');
    line += c.code + String(w - c.code.size() + 1, u' ');
    out += line;
    wrap(out, c.meaning, indent + w + 2, kWidth, line.size());
  }
}

void fieldText(String& out, const char16_t* label, const String& text) {
  if (text.empty()) return;
  out += u'\n' + String(label) + u'\n';
  wrap(out, text, 2, kWidth);
}

String helpText(const ClassInfo& info, const MemberInfo& m) {
  String out = info.name + u'.' + m.name + u'\n';
  const ClassDescription d = describeClass(info);
  for (const MemberDescription& md : d.members)
    if (md.name == m.name)
      for (const MemberForm& f : md.forms) out += u"  " + f.signature + u'\n';
  const MemberDoc* doc = docOf(info, m.name);
  if (!doc) return out + u"\n(not documented)\n";
  out += u'\n';
  wrap(out, doc->summary, 0, kWidth);
  if (!doc->details.empty()) {
    out += u'\n';
    wrap(out, doc->details, 0, kWidth);
  }
  if (!doc->params.empty()) {
    // The meanings in one column after the names; a long name has its meaning below it.
    size_t column = 0;
    for (const ParamDoc& p : doc->params) column = std::max(column, p.name.size());
    column = std::min<size_t>(column, 14) + 4;
    out += u"\nParameters\n";
    for (const ParamDoc& p : doc->params) {
      out += u"  " + p.name;
      if (2 + p.name.size() + 1 > column)
        out += u'\n';
      else
        out.append(column - 2 - p.name.size() - 1, u' ');
      wrap(out, p.meaning, column, kWidth, 2 + p.name.size() + 1 > column ? 0 : column - 1);
      codesText(out, p.codes, column + 2);
      if (const CodeTable* t = p.table.empty() ? nullptr : codeTable(p.table)) {
        String line = String(column + 2, u' ') + u"(" + t->name + u")";
        out += line;
        wrap(out, t->title, column + 2, kWidth, line.size());
        codesText(out, t->rows, column + 2);
      }
    }
  }
  fieldText(out, u"Returns", doc->returns);
  codesText(out, doc->returnCodes, 4);
  fieldText(out, u"Writes", doc->writes);
  fieldText(out, u"Failure", doc->failure);
  if (!doc->example.empty()) {
    out += u"\nExample\n";
    size_t pos = 0;
    while (pos <= doc->example.size()) {
      size_t end = doc->example.find(u'\n', pos);
      if (end == String::npos) end = doc->example.size();
      out += u"  " + doc->example.substr(pos, end - pos) + u'\n';
      pos = end + 1;
    }
  }
  return out;
}

// ---- Markdown ----

std::string cell(const String& text) {
  std::string out;
  for (char c : toUtf8(text)) {
    if (c == '|') out += '\\';
    out += c == '\n' ? ' ' : c;
  }
  return out;
}

std::string anchor(const String& name) {
  std::string out;
  for (char c : toUtf8(name)) out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return out;
}

void codesTable(std::string& out, const std::vector<CodeDoc>& codes, const std::string& indent) {
  out += indent + "| Code | Meaning |\n" + indent + "| --- | --- |\n";
  for (const CodeDoc& c : codes) out += indent + "| `" + cell(c.code) + "` | " + cell(c.meaning) + " |\n";
}

std::string memberSection(const MemberDescription& md, const MemberDoc* doc) {
  std::string out = "## " + toUtf8(md.name) + "\n\n```vb\n";
  for (const MemberForm& f : md.forms) out += toUtf8(f.signature) + "\n";
  out += "```\n\n";
  if (!doc) return out + "*Not documented.*\n";
  out += toUtf8(doc->summary) + "\n\n";
  if (!doc->details.empty()) out += toUtf8(doc->details) + "\n\n";
  if (!doc->params.empty()) {
    out += "**Parameters**\n\n";
    for (const ParamDoc& p : doc->params) {
      out += "- `" + toUtf8(p.name) + "`: " + toUtf8(p.meaning) + "\n";
      if (!p.codes.empty()) {
        out += "\n";
        codesTable(out, p.codes, "  ");
        out += "\n";
      }
      if (!p.table.empty())
        out += (p.codes.empty() ? "" : "\n") + std::string("  Codes: [") + toUtf8(p.table) + "](codes.md#" +
               anchor(p.table) + ").\n";
    }
    out += "\n";
  }
  auto field = [&out](const char* label, const String& text) {
    if (!text.empty()) out += std::string("**") + label + "** " + toUtf8(text) + "\n\n";
  };
  field("Returns:", doc->returns);
  if (!doc->returnCodes.empty()) {
    codesTable(out, doc->returnCodes, "");
    out += "\n";
  }
  field("Writes:", doc->writes);
  field("Failure:", doc->failure);
  if (!doc->example.empty()) out += "**Example**\n\n```vb\n" + toUtf8(doc->example) + "\n```\n";
  return out;
}

std::string classPage(const ClassInfo& info, const ClassDescription& d) {
  std::string out = "# " + toUtf8(d.name) + "\n\n" + classSummary(d.name) + "\n\n";
  out += d.creatable
             ? "Created with `CreateObject(\"" + toUtf8(d.progId) + "\")`.\n\n"
             : "Programmatic identifier `" + toUtf8(d.progId) + "`; objects of this class come from the library.\n\n";
  out += "[All classes](README.md) · [Code tables](codes.md)\n\n| Member | Summary |\n| --- | --- |\n";
  for (const MemberDescription& md : d.members) {
    const MemberDoc* doc = docOf(info, md.name);
    out += "| [" + toUtf8(md.name) + "](#" + anchor(md.name) + ") | " + (doc ? cell(doc->summary) : "") + " |\n";
  }
  for (const MemberDescription& md : d.members) out += "\n" + memberSection(md, docOf(info, md.name));
  return out;
}

}  // namespace

const std::vector<CodeTable>& codeTables() {
  static const std::vector<CodeTable> tables = readCodeTables(sharedCodeTablesText());
  return tables;
}

const CodeTable* codeTable(StringView name) {
  for (const CodeTable& t : codeTables())
    if (upperName(t.name) == upperName(name)) return &t;
  return nullptr;
}

const MemberDoc* memberDoc(StringView className, StringView member) {
  const ClassInfo* info = classNamed(classTable(), className);
  return info ? docOf(*info, member) : nullptr;
}

String memberHelp(StringView className, StringView member) {
  const ClassInfo* info = classNamed(classTable(), className);
  const MemberInfo* m = info ? info->find(member) : nullptr;
  return m ? helpText(*info, *m) : String();
}

std::vector<ReferencePage> referencePages() {
  // The library's own classes, without any a host or a test added to the process's table.
  ClassTable table;
  registerLibraryClasses(table);
  std::vector<ReferencePage> pages;
  std::string index =
      "# Brelmix member reference\n\n"
      "Every class the library registers for late binding, with each member's signature, "
      "parameters, codes, result, failure regime and an example. Member names and the "
      "library's messages are in Spanish, as the host applications use them. The same text "
      "is shown by `brelmix --help Class.Member` and by the Python docstrings.\n\n"
      "Generated from the documentation written beside each member's registration "
      "(the `*_docs.cpp` files beside the `*_members.cpp` files under `src/`); do not edit "
      "these pages by hand. After changing the documentation, regenerate them with\n\n"
      "```sh\nBRELMIX_UPDATE_GOLDEN=1 ./build/tests/brelmix_tools_tests --gtest_filter='ReferenceTest.*'\n```\n\n"
      "| Class | Identifier | Members | What it is |\n| --- | --- | --- | --- |\n";
  std::vector<ReferencePage> classPages;
  for (const ClassDescription& d : describeClasses(table)) {
    const ClassInfo* info = table.byProgId(d.progId);
    index += "| [" + toUtf8(d.name) + "](" + toUtf8(d.name) + ".md) | `" + toUtf8(d.progId) + "` | " +
             std::to_string(d.members.size()) + " | " + classSummary(d.name) + " |\n";
    classPages.push_back({toUtf8(d.name) + ".md", classPage(*info, d)});
  }
  index += "\nThe numeric codes that several members share are in [the code tables](codes.md).\n";
  pages.push_back({"README.md", index});
  std::string codes = "# Code tables\n\nCodes that several members take. [All classes](README.md)\n";
  for (const CodeTable& t : codeTables()) {
    codes += "\n## " + toUtf8(t.name) + "\n\n" + toUtf8(t.title) + "\n\n";
    codesTable(codes, t.rows, "");
  }
  pages.push_back({"codes.md", codes});
  for (ReferencePage& p : classPages) pages.push_back(std::move(p));
  return pages;
}

}  // namespace brelmix::automation
