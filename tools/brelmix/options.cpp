#include "options.hpp"

#include <string_view>

#include "answers.hpp"

namespace brelmix::cli {

namespace {

std::deque<int32_t> parseAnswers(const std::string& list) {
  std::deque<int32_t> out;
  size_t start = 0;
  while (true) {
    size_t comma = list.find(',', start);
    std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    auto answer = parseAnswer(word);
    if (!answer) throw UsageError("--answers: '" + word + "' is not a button (1-7, ok, cancel, abort, retry, ignore, yes, no)");
    out.push_back(*answer);
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

}  // namespace

Options parseOptions(int argc, const char* const* argv) {
  Options o;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string_view option) -> std::string {
      if (i + 1 >= argc) throw UsageError(std::string(option) + " needs a value");
      return argv[++i];
    };
    if (optionsEnded || a.empty() || a[0] != '-') {
      o.statements.emplace_back(a);
    } else if (a == "-") {  // standard input, as -f -
      if (o.file) throw UsageError("only one script file can be run");
      o.file = "-";
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "-h" || a == "--help") {
      o.action = Options::Action::Help;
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
      if (l == "point") o.locale = Options::Locale::Point;
      else if (l == "comma") o.locale = Options::Locale::Comma;
      else if (l == "system") o.locale = Options::Locale::System;
      else throw UsageError("--locale: '" + l + "' is not point, comma or system");
    } else if (a == "--answers") {
      o.answers = parseAnswers(value(a));
    } else if (a == "--answer-default") {
      if (!o.answers) o.answers.emplace();
    } else if (a == "--param") {
      std::string p = value(a);
      size_t eq = p.find('=');
      if (eq == std::string::npos || eq == 0) throw UsageError("--param: expected NAME=VALUE, got '" + p + "'");
      o.parameters.emplace_back(p.substr(0, eq), p.substr(eq + 1));
    } else {
      throw UsageError("unknown option " + std::string(a));
    }
  }
  if (o.file && !o.statements.empty()) throw UsageError("give statements or a script file, not both");
  return o;
}

std::string helpText() {
  return R"(Usage: brelmix [options] [statement ...]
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
  n = 5                                a variable (by-reference arguments write back)
  Literals: 123  -1.5  "text" ("" inside for a quote)  True  False  Null  Empty
            Nothing  #2024-03-15#  #2024-03-15 14:30:00#;  texts join with &.
  Functions: CreateObject, TypeName, MsgBox, CInt, CLng, CDbl, CCur, CDate, CBool, CStr.
  Statements are separated by line ends or ":"; ' starts a comment.

Each class name (clFunc, ...) stands for one object of that class, created on first
use and kept for the whole run. At start-up the host creates one clToolIni, as a host
application does, reachable as clToolIni; without it no clFunc can be created.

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
                         (otherwise boxes are asked on the terminal when there is one)
  --param NAME=VALUE     a host parameter for clToolIni.Inicializar at start-up
                         (repeatable; e.g. --param MotorBaseDatos=2)
  --classes              list the classes that can be created
  --list                 list every class with its members and their signatures
  --members CLASS        list the members of one class with their signatures
  --version              print the version
  -h, --help             print this help

Exit codes: 0 success; 1 a failure of the library reached the host (its number and
Spanish description on standard error); 2 usage (a bad option or a statement that
cannot be read; nothing is run).
)";
}

}  // namespace brelmix::cli
