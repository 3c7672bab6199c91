/*
 * Turns the command line into an Options value and builds the help text. parseOptions walks argv
 * once, left to right. Words not starting with '-', and every word after "--", become statements,
 * while options that take a value consume the next word. Checks that involve several options run
 * only after the walk, so their order does not matter. helpText splices the built-in function list
 * into kHelp at its marker.
 */
#include "options.hpp"

#include <string_view>
#include <vector>

#include "answers.hpp"
#include "functions.hpp"

namespace brelmix::cli {

namespace {

// Each comma-separated word goes to parseAnswer in order, and the answers are kept front first; an
// empty list or a trailing comma hands parseAnswer an empty word.
std::deque<int32_t> parseAnswers(const std::string& list) {
  std::deque<int32_t> out;
  size_t start = 0;
  while (true) {
    size_t comma = list.find(',', start);
    // For the last word (no comma after it) the rest of the list is taken.
    std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    auto answer = parseAnswer(word);
    if (!answer)
      throw UsageError("--answers: '" + word + "' is not a button (1-7, ok, cancel, abort, retry, ignore, yes, no)");
    out.push_back(*answer);
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

// "R,G,B" with each part 0 to 255: the Long colour R + 256 G + 65536 B.
int32_t parseColour(const std::string& text) {
  // The first two parts must each end at a comma; the third runs to the end of the text. So "1,2"
  // fails on an empty third part and "1,2,3,4" fails because "3,4" is not digits. For example,
  // "255,128,0" gives 255 + 32768 + 0 = 33023.
  int32_t parts[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    size_t end = i < 2 ? text.find(',', start) : text.size();
    std::string part = end == std::string::npos ? std::string() : text.substr(start, end - start);
    // At most three digits keeps stoi far from overflow; leading zeros such as "007" pass.
    bool digits = !part.empty() && part.size() <= 3 && part.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(part) > 255)
      throw UsageError("--palette: expected R,G,B (0-255 each) or cancel, got '" + text + "'");
    parts[i] = std::stoi(part);
    start = end + 1;
  }
  return parts[0] + 256 * parts[1] + 65536 * parts[2];
}

}  // namespace

// Single-valued options keep the last value given, --param accumulates, and only one of -f and "-"
// may appear, once.
Options parseOptions(int argc, const char* const* argv) {
  Options o;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Advances i past the value, so the loop resumes after it; an option in last place has no
    // value and is refused.
    auto value = [&](std::string_view option) -> std::string {
      if (i + 1 >= argc) throw UsageError(std::string(option) + " needs a value");
      return argv[++i];
    };
    // An empty argument is also taken as a statement. A negative number such as "-1" is only a
    // statement after "--"; otherwise it reaches the unknown-option error.
    if (optionsEnded || a.empty() || a[0] != '-') {
      o.statements.emplace_back(a);
    } else if (a == "-") {  // standard input, as -f -
      if (o.file) throw UsageError("only one script file can be run");
      o.file = "-";
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "-h" || a == "--help") {
      o.action = Options::Action::Help;
      // A following word that does not start with '-' is taken as the topic. "--help clFunc.Foo"
      // asks for member help, while "--help -f x" stays the plain help.
      if (i + 1 < argc && argv[i + 1][0] != '-') {  // --help CLASS.MEMBER (or CLASS)
        o.action = Options::Action::MemberHelp;
        o.helpOn = argv[++i];
      }
    } else if (a == "--version") {
      o.action = Options::Action::Version;
    } else if (a == "--classes") {
      o.action = Options::Action::Classes;
    } else if (a == "--list") {
      o.action = Options::Action::List;
    } else if (a == "--members") {
      o.action = Options::Action::Members;
      o.membersOf = value(a);
    } else if (a == "-f" || a == "--file") {
      if (o.file) throw UsageError("only one script file can be run");
      o.file = value(a);
    } else if (a == "--locale") {
      std::string l = value(a);
      if (l == "point")
        o.locale = Options::Locale::Point;
      else if (l == "comma")
        o.locale = Options::Locale::Comma;
      else if (l == "system")
        o.locale = Options::Locale::System;
      else
        throw UsageError("--locale: '" + l + "' is not point, comma or system");
    } else if (a == "--answers") {
      // A later --answers replaces an earlier list outright.
      o.answers = parseAnswers(value(a));
    } else if (a == "--answer-default") {
      // Leaves an empty list only when no --answers came first; a later --answers still replaces
      // it, so either order ends with the given list.
      if (!o.answers) o.answers.emplace();
    } else if (a == "--param") {
      std::string p = value(a);
      size_t eq = p.find('=');
      // Only the first '=' splits, so "a=b=c" gives name "a" and value "b=c". "=x" is refused for
      // its empty name, while "NAME=" keeps an empty value.
      if (eq == std::string::npos || eq == 0) throw UsageError("--param: expected NAME=VALUE, got '" + p + "'");
      o.parameters.emplace_back(p.substr(0, eq), p.substr(eq + 1));
    } else if (a == "--no-windows") {
      o.windows = false;
    } else if (a == "--window-pictures") {
      o.pictures = value(a);
      if (o.pictures->empty()) throw UsageError("--window-pictures needs a folder");
    } else if (a == "--palette") {
      std::string choice = value(a);
      // "cancel" clears any colour chosen earlier; anything else must parse as R,G,B, and the last
      // --palette wins.
      o.paletteCancel = choice == "cancel";
      if (o.paletteCancel)
        o.paletteColour.reset();
      else
        o.paletteColour = parseColour(choice);
    } else if (a == "--record-boxes") {
      o.boxRecord = value(a);
    } else if (a == "--command") {
      o.command = value(a);
    } else {
      throw UsageError("unknown option " + std::string(a));
    }
  }
  // "-" counts as a file here too, so "- stmt" is refused.
  if (o.file && !o.statements.empty()) throw UsageError("give statements or a script file, not both");
  // Pictures need the windows, so --no-windows with --window-pictures is refused in either order.
  if (o.pictures && !o.windows) throw UsageError("--window-pictures needs the windows (drop --no-windows)");
  return o;
}

namespace {

constexpr std::string_view kHelp = R"HELP(Usage: brelmix [options] [statement ...]
       brelmix [options] -f script.bas
       brelmix [options] < script.bas

Runs statements against the Brelmix library the way a host application calls it:
by class and member name, with dynamic values.

Statements (as the host family's language writes them):
  clFunc.SimboloDecSistema()           call a member; a value it yields is printed
  clFunc.FunSeparador                  read a property (printed)
  clFunc.FunSeparador = ","            write a property
  clFunc.NumeroSeparaDec "1234,50"     call without parentheses
  Set d = CreateObject("Scripting.Dictionary")
  Option Explicit                      then every variable must be declared
  Dim total As Currency, v(10)         Integer Long Double Currency Date String
                                       Boolean Byte Variant Object; v(0) .. v(10)
  total = total + 1500 * 2             a variable (by-reference arguments write back)
  If c Then ... [ElseIf c Then ...] [Else ...] End If     and on one line:
  If c Then s1 [: s2] [Else s3]
  For i = 1 To 300 [Step 1] ... Next   For Each k In d ... Next (a dictionary's
                                       keys, d.Items, an array's items)
  Do [While|Until c] ... Loop [While|Until c]   While c ... Wend
  Exit For, Exit Do
  Set rs = CreateObject("ADODB.Recordset")
  rs.Open "SELECT ...", "ventas.db"    read a SQLite database (a path, or
                                       "Provider=SQLite;Data Source=..."), or a
                                       server through an ODBC connection text, then
                                       rs.Fields("Total").Value, rs.MoveNext, rs.EOF
  Literals: 123  -1.5  &HFF  "text" ("" inside for a quote)  True  False  Null
            Empty  Nothing  #2024-03-15#  #2024-03-15 14:30:00#
  Operators, first to bind first: ^, unary -, * /, \, Mod, + -, & (joins texts),
            = <> < > <= >= Is, Not, And, Or, Xor; with the runtime's coercion
            ("12" + 3 is 15, #2024-01-31# + 1 is 1 February), failures 6 and 11.
@FUNCTIONS@  Statements are separated by line ends or ":"; ' and Rem start a comment; " _" at
  the end of a line continues the statement on the next one.

Example:
  Option Explicit
  Dim ventas, sucursal, total As Currency
  Set ventas = CreateObject("Scripting.Dictionary")
  ventas.Add "Centro", 1250000.5
  ventas.Add "Norte", 980000
  For Each sucursal In ventas
    total = total + ventas.Item(sucursal)
    If ventas.Item(sucursal) > 1000000 Then
      sucursal & ": " & Format(ventas.Item(sucursal), "#,##0.00") & " (meta cumplida)"
    Else
      sucursal & ": " & Format(ventas.Item(sucursal), "#,##0.00")
    End If
  Next
  "Total: " & FormatCurrency(total)

Each class name (clFunc, ...) stands for one object of that class, created on first
use and kept for the whole run. At start-up the host creates one clToolIni, as a host
application does, reachable as clToolIni; without it no clFunc can be created.

On a display (DISPLAY or WAYLAND_DISPLAY) the library's windows are shown for real and
message boxes are asked in windows; when the run ends with a photo viewer or a chart
window still open, the host waits (idle) until the user has closed them. The progress
and message windows take no input and close with the run.

Options:
  -f, --file FILE        run the statements of FILE (- reads standard input)
  -                      read the statements from standard input
                         (with neither statements nor a file, standard input is read
                         too, with a prompt when it is a terminal)
  --locale point|comma|system
                         regional settings: decimal point, decimal comma, or the
                         process locale (default)
  --answers LIST         answer message boxes in order; LIST is comma-separated
                         buttons: 1-7 or ok, cancel, abort, retry, ignore, yes, no
                         (then the default button once the list runs out)
  --answer-default       press the default button of every message box
                         (otherwise boxes are asked on the terminal when there is one,
                         or in a window when the windows are shown). Without a user a
                         default Retry gives up instead (Cancel, or Abort), since a
                         retry would repeat the failure for ever
  --record-boxes FILE    append every message box to FILE as a JSON line:
                         {"flags":..,"icon":..,"title":..,"prompt":..,"answer":..}
  --param NAME=VALUE     a host parameter for clToolIni.Inicializar at start-up
                         (repeatable; e.g. --param MotorBaseDatos=2)
  --command TEXT         what the script's Command function returns, the switches a
                         program of the family is started with (e.g. --command /detalle)
  --no-windows           keep the library's windows hidden even on a display
  --window-pictures DIR  write a PNG of each window to DIR each time it is shown or
                         has changed: DIR/FrmBar-1.png, DIR/FrmGra-2.png... (the n-th
                         window of that name). Without a display the windows run
                         unattended off any screen: a modal palette is answered with
                         --palette, or cancelled
  --palette R,G,B|cancel the choice made in the colour palette window (0-255 each)
  --classes              list the classes that can be created
  --list                 list every class with its members and their signatures
  --members CLASS        list the members of one class with their signatures and
                         what each one does
  --help CLASS.MEMBER    the documentation of one member: parameters, codes, result,
                         failures and an example (--help CLASS lists the class's
                         members); the whole reference is in docs/reference/
  --version              print the version
  -h, --help             print this help

Scripts are read as UTF-8 (with or without a byte-order mark), as UTF-16 when they
start with its byte-order mark, or as Windows-1252 when they are not valid UTF-8. At the prompt, an open For, If, Do or While goes on with a
"...>" prompt until its Next, End If, Loop or Wend.

Exit codes: 0 success; 1 a failure of the library reached the host (its number and
Spanish description on standard error, then what failed: the class, the member, the
arguments a member takes, the argument that did not convert); 2 usage (a bad option, a
script that cannot be read, a statement that cannot be read, or a variable that Option
Explicit does not allow; nothing is run).
)HELP";

// The built-in functions as the evaluator knows them, wrapped to the help's width.
std::string functionList() {
  // Debug.Print is listed after the built-in names.
  std::vector<String> names = builtinNames();
  names.emplace_back(u"Debug.Print");
  std::string out = "  Functions:";
  // width tracks the current output line. It starts at 12 for "  Functions:", so a 5-character
  // word fits there since 12 + 1 + 5 = 18 is at most 86.
  size_t width = out.size();
  for (const String& name : names) {
    const std::string word = toUtf8(name);
    // A word that would pass 86 characters starts a new, indented line. A word longer than the
    // limit still goes on its own line.
    if (width + 1 + word.size() > 86) {
      out += "\n           ";
      width = 11;
    }
    out += " " + word;
    width += 1 + word.size();
  }
  return out + "\n";
}

}  // namespace

std::string helpText() {
  std::string text(kHelp);
  // kHelp holds the marker once, and 11 is the length of "@FUNCTIONS@".
  const size_t at = text.find("@FUNCTIONS@");
  text.replace(at, 11, functionList());
  return text;
}

}  // namespace brelmix::cli
