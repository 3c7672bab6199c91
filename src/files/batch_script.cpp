/*
 * Batch text is read into steps and run. ParseBatch walks the text line by line, carrying the
 * current folder and the echo state from line to line; it turns each line into a Print step or an
 * Archiver step that records the folder in force, and it refuses any other line. RunOfBatch turns
 * each Archiver step into a command of the given archiver program with native paths, and each
 * Print step into a printed line. StartBatchFile reads a file, parses it, builds the run and
 * starts it. The Check* functions refuse text before it is put into a batch line, and ParseBatch
 * refuses the same special characters again when the file is read back.
 */
#include "files/batch_script.hpp"

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "files/sequential_file.hpp"
#include "numbers/text_helpers.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::files {

namespace {

// Only space and tab count as blanks, so any other whitespace stays part of a word.
bool IsBlankChar(char16_t c) { return c == u' ' || c == u'\t'; }

// Returns a view into the same text, so the result is valid only while the argument's text lives.
StringView Strip(StringView s) {
  while (!s.empty() && IsBlankChar(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlankChar(s.back())) s.remove_suffix(1);
  return s;
}

// The first word of a line in upper case, and the rest after it.
std::pair<String, StringView> Command(StringView line) {
  // The word ends at a blank or at a '.', so "echo.Hola" gives ECHO, and "Arj32.exe a x" gives
  // ARJ32 with the rest ".exe a x".
  size_t end = 0;
  while (end < line.size() && !IsBlankChar(line[end]) && line[end] != u'.') ++end;
  return {rt::UCase(line.substr(0, end)), Strip(line.substr(end))};
}

// The archiver's name, as Command reads it ("Arj32.exe" gives "ARJ32").
bool IsArchiver(const String& word) { return word == u"ARJ" || word == u"ARJ32"; }

// Only a letter followed by a colon, such as "C:", is a drive line; "C:\" has three characters, so
// it is read as a command and refused.
bool IsDriveLine(StringView line) {
  return line.size() == 2 && line[1] == u':' &&
         ((line[0] >= u'A' && line[0] <= u'Z') || (line[0] >= u'a' && line[0] <= u'z'));
}

BatchStep Print(StringView text, StringView prompt = {}) {
  BatchStep step;
  step.text = String(text);
  step.prompt = String(prompt);
  return step;
}

// Every refusal of ParseBatch ends here: it raises errInvalidCall with the raw, unstripped line in
// the message.
[[noreturn]] void Refuse(StringView line) {
  raise(errInvalidCall, u"Orden no admitida en el archivo de lotes: \"" + String(line) + u"\"");
}

// "a.txt" is not a path, while "datos\a.txt" and "C:a.txt" are, so only bare names are joined to a
// working folder.
bool IsPath(StringView word) {
  return word.find_first_of(u"\\/") != StringView::npos || (word.size() >= 2 && word[1] == u':');
}

// A folder given to CD, from the folder the batch is in.
String Folder(StringView current, StringView given) {
  // The given folder is taken as it is when there is no current folder yet, when it starts with a
  // slash of either kind, or when it holds a drive; otherwise it is appended to
  // numbers::BarraInvert of the current folder.
  if (current.empty() || IsPath(given.substr(0, 1)) || (given.size() >= 2 && given[1] == u':')) return String(given);
  return numbers::BarraInvert(current) + String(given);
}

// A path with no native form, or with an empty one, raises errPathNotFound, so RunOfBatch never
// hands the archiver an empty argument.
std::string Native(StringView path) {
  std::optional<std::string> native = platform::fileSystem().nativePath(path);
  if (!native || native->empty()) raise(errPathNotFound);
  return *native;
}

// The files a name to add stands for: the native paths of its matches when it holds
// wildcards and matches something, else its own native path.
void AddFiles(const String& name, std::vector<std::string>& arguments) {
  // The folder keeps everything up to and including the last slash, so each name found by the
  // search is joined back to it. Wildcards are looked for only from that slash on: "C:\Da*\a.txt"
  // is passed literally. A pattern that matches nothing is passed as its own native path.
  const size_t cut = name.find_last_of(u"\\/");
  const String folder = cut == String::npos ? String() : name.substr(0, cut + 1);
  if (name.find_first_of(u"*?", cut == String::npos ? 0 : cut) != String::npos) {
    const std::vector<FileEntry> found = platform::fileSystem().search(name, vbNormal);
    if (!found.empty()) {
      for (const FileEntry& e : found) arguments.push_back(Native(folder + e.name));
      return;
    }
  }
  arguments.push_back(Native(name));
}

}  // namespace

// Each quote toggles the quoted state and is dropped. While quoted, blanks belong to the word, so
// `a"b c"d` is the one word `ab cd`, and `""` gives an empty word. A word that ends still quoted
// makes the whole line nullopt.
std::optional<std::vector<String>> BatchWords(StringView line) {
  std::vector<String> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlankChar(line[i])) ++i;
    if (i == line.size()) break;
    String word;
    bool quoted = false;
    for (; i < line.size() && (quoted || !IsBlankChar(line[i])); ++i) {
      if (line[i] == u'"')
        quoted = !quoted;
      else
        word.push_back(line[i]);
    }
    if (quoted) return std::nullopt;
    words.push_back(std::move(word));
  }
  return words;
}

// Only a space or a tab causes quoting: "Mis datos" becomes "\"Mis datos\"", and "datos" stays as
// it is.
String BatchName(StringView name) {
  for (char16_t c : name)
    if (IsBlankChar(c)) return u"\"" + String(name) + u"\"";
  return String(name);
}

namespace {

[[noreturn]] void RefuseName(StringView text, StringView why) {
  raise(errInvalidCall, u"No se puede escribir en el archivo de lotes: \"" + String(text) + u"\" " + String(why));
}

// Only a leading '-' is refused; an empty word passes.
void CheckNameWord(StringView text, StringView word) {
  if (!word.empty() && word.front() == u'-')
    RefuseName(text, u"tiene un nombre que empieza por \"-\" y el archivador lo leería como una opción");
}

}  // namespace

// CheckBatchText runs first, so a text holding both a special character and a quote is reported
// for the special character.
void CheckArchiverText(StringView text) {
  CheckBatchText(text);
  if (text.find(u'"') != StringView::npos) RefuseName(text, u"tiene el carácter no permitido \"\"\"");
}

// The name is stripped before the '-' test, so " -x" is refused too; a blank name strips to empty
// and passes.
void CheckArchiverName(StringView name) {
  CheckArchiverText(name);
  CheckNameWord(name, Strip(name));
}

// Quotes are allowed here because they group names; each word is tested after unquoting, so `"-a
// b"` is refused as the word "-a b".
void CheckArchiverNames(StringView names) {
  CheckBatchText(names);
  const std::optional<std::vector<String>> words = BatchWords(names);
  if (!words) RefuseName(names, u"tiene unas comillas sin cerrar");
  for (const String& word : *words) CheckNameWord(names, word);
}

// Only the first offending character is reported: a special character is shown as itself, NUL as
// "NUL", and CR or LF as "salto de línea".
void CheckBatchText(StringView text) {
  for (char16_t c : text) {
    const bool special = StringView(kBatchSpecials).find(c) != StringView::npos;
    if (special || c == u'\r' || c == u'\n' || c == u'\0') {
      const String shown = special ? String(1, c) : c == u'\0' ? String(u"NUL") : String(u"salto de línea");
      raise(errInvalidCall, u"No se puede escribir en el archivo de lotes: \"" + String(text) +
                                u"\" tiene el carácter no permitido \"" + shown + u"\"");
    }
  }
}

// The folder starts empty, meaning the current one, and echo starts on; a CD line changes the
// folder for every archiver line after it.
BatchScript ParseBatch(StringView text) {
  BatchScript script;
  String folder;
  bool echo = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == StringView::npos) end = text.size();
    const StringView raw = text.substr(start, end - start);
    // CR LF is taken as one break and a lone CR or LF as one break, so "a\n\rb" gives an empty
    // line between the two, which is skipped; the last line needs no break.
    start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);

    StringView line = Strip(raw);
    for (char16_t c : line)
      if (StringView(kBatchSpecials).find(c) != StringView::npos || c == u'\0') Refuse(raw);
    // A leading '@' only keeps an archiver command from being echoed; the command still runs.
    const bool quiet = !line.empty() && line.front() == u'@';
    if (quiet) line = Strip(line.substr(1));
    if (line.empty()) continue;
    if (IsDriveLine(line)) continue;  // the drive goes with every folder the batch names

    const auto [word, rest] = Command(line);
    if (word == u"CD" || word == u"CHDIR") {
      StringView given = rest;
      // One pair of enclosing quotes is removed, so `CD "C:\Mis datos"` gives C:\Mis datos; an
      // empty folder, or a quote left inside it, refuses the line.
      if (given.size() >= 2 && given.front() == u'"' && given.back() == u'"') given = given.substr(1, given.size() - 2);
      if (given.empty() || given.find(u'"') != StringView::npos) Refuse(raw);
      folder = Folder(folder, given);
    } else if (word == u"ECHO") {
      const String state = rt::UCase(rest);
      // line[4] is '.' only for "echo." plus text, and that text is printed verbatim: "echo."
      // prints an empty line, and "echo.off" prints "off" rather than switching. Otherwise OFF and
      // ON switch the echo in any case, and any other rest is printed, "echo Hola" giving "Hola".
      if (line.size() > 4 && line[4] == u'.')
        script.steps.push_back(Print(line.substr(5)));
      else if (state == u"OFF")
        echo = false;
      else if (state == u"ON")
        echo = true;
      else
        script.steps.push_back(Print(rest));
    } else if (IsArchiver(word)) {
      // The command is shown with the folder as its prompt: "C:\Arj\" is shown as "C:\Arj", while
      // "C:\" keeps its backslash because it has only three characters.
      if (echo && !quiet) {
        String shown = folder;
        if (shown.size() > 3 && shown.back() == u'\\') shown.pop_back();
        script.steps.push_back(Print(line, shown));
      }
      // The words are read from the whole line, so words[0] is the archiver's name as written, for
      // example "Arj32.exe".
      std::optional<std::vector<String>> words = BatchWords(line);
      if (!words) Refuse(raw);
      BatchStep run;
      run.kind = BatchStep::Kind::Archiver;
      run.words = std::move(*words);
      run.folder = folder;
      script.steps.push_back(std::move(run));
    } else {
      // Any other command, DEL or COPY for example, refuses the whole file.
      Refuse(raw);
    }
  }
  return script;
}

// Every Archiver step runs the program given by the archiver parameter, whichever of Arj or Arj32
// the line names, and words[0] is never passed on.
ProgramRun RunOfBatch(const BatchScript& script, const std::string& archiver) {
  ProgramRun run;
  for (const BatchStep& step : script.steps) {
    if (step.kind == BatchStep::Kind::Print) {
      run.print(toUtf8(step.prompt.empty() ? step.text : step.prompt + u">" + step.text));
      continue;
    }
    ProgramCommand c;
    c.program = archiver;
    if (!step.folder.empty()) {
      // The working folder must exist as a folder before it is turned into a native path;
      // otherwise errPathNotFound is raised.
      const std::optional<FileEntry> folder = platform::fileSystem().entry(step.folder);
      if (!folder || !folder->isFolder()) raise(errPathNotFound);
      c.folder = Native(numbers::BarraInvert(step.folder));
    }
    const String command = step.words.size() > 1 ? rt::UCase(step.words[1]) : String();
    bool namesBegun = false;
    bool archiveSeen = false;
    for (size_t i = 1; i < step.words.size(); ++i) {
      const String& w = step.words[i];
      // words[1], the command, is always passed through as it is. Before the first name, a word
      // starting with '-' is a switch; after it, "-x" is a name. For example, "arj a -va C:\Bk.arj
      // C:\Datos\*.mdb" gives a, -va, --, the archive, and then the matched files.
      const bool isSwitch = i == 1 || (!namesBegun && !w.empty() && w.front() == u'-');
      if (isSwitch) {
        c.arguments.push_back(toUtf8(w));
        continue;
      }
      if (!namesBegun) c.arguments.push_back("--");  // whatever follows is a name
      namesBegun = true;
      // A bare name is joined to the step's folder; a path, or any name in a step with no folder,
      // is kept as it is.
      const String path = IsPath(w) || step.folder.empty() ? w : numbers::BarraInvert(step.folder) + w;
      // The first name is the archive itself; only for the A command are the later names expanded
      // through AddFiles.
      if (archiveSeen && command == u"A")
        AddFiles(path, c.arguments);
      else
        c.arguments.push_back(Native(path));
      archiveSeen = true;
    }
    // "-jycv" goes in at index 1, right after the command word, so it stays among the switches and
    // ahead of "--", giving x, -jycv, and so on.
    if ((command == u"X" || command == u"E") && !c.arguments.empty())
      c.arguments.insert(c.arguments.begin() + 1, "-jycv");
    run.add(std::move(c));
  }
  return run;
}

// Each line is rejoined with CR LF, so ParseBatch sees uniform breaks; the file is closed before
// the text is parsed and the run is started, and the started task's id is returned.
int64_t StartBatchFile(StringView path) {
  SequentialFile file(path, SequentialMode::Input);
  String text, line;
  while (!file.AtEnd()) {
    file.ReadLine(line);
    text += line;
    text += u"\r\n";
  }
  file.Close();
  return platform::programStart().start(RunOfBatch(ParseBatch(text)));
}

}  // namespace brelmix::files
