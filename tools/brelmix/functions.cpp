/*
 * Runs the language's built-in functions from one static table. findBuiltin looks up a name.
 * callBuiltin checks the argument count against the entry's bounds, returns Null early for entries
 * marked nullGivesNull, and hands the arguments to the entry's run function through BuiltinArgs.
 * BuiltinArgs converts each argument only when it is read; if a conversion raises an Error, it
 * adds the argument's position, parameter name and function name before rethrowing. Many entries
 * defer to the lang runtime, while Split, Join, InStr, String and the array functions are worked
 * out here.
 */
#include "functions.hpp"

#include <cmath>
#include <string>

#include "brelmix/Automation.hpp"
#include "brelmix/Clock.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/Language.hpp"
#include "brelmix/MessageBox.hpp"
#include "names.hpp"

namespace brelmix::cli {

namespace {
// Each thread holds its own copy, so setCommandText affects only the Command calls made on the
// thread that set it.
thread_local String commandText;
}  // namespace

void setCommandText(String text) { commandText = std::move(text); }

// The arguments of one call, converted one by one; a conversion that fails names the
// argument's position and name and the function.
class BuiltinArgs {
 public:
  // Holds references to the entry and to the argument vector, so it must not outlive the call that
  // made it.
  BuiltinArgs(const Builtin& f, std::vector<Value>& v);

  size_t size() const { return v_.size(); }
  bool has(size_t i) const { return i < v_.size(); }
  const Value& value(size_t i) const { return v_[i]; }

  // Every accessor converts afresh through convert, so a failing conversion is rethrown with the
  // argument named, e.g. "argument 2 (length) of Left".
  String text(size_t i) const {
    return convert(i, [](const Value& v) { return CStr(v); });
  }
  // Widens the result of CLng, so the accepted range is still that of CLng, not of int64_t.
  int64_t whole(size_t i) const {
    return convert(i, [](const Value& v) { return int64_t{CLng(v)}; });
  }
  int32_t small(size_t i) const {
    return convert(i, [](const Value& v) { return CLng(v); });
  }
  double number(size_t i) const {
    return convert(i, [](const Value& v) { return CDbl(v); });
  }
  Date date(size_t i) const {
    return convert(i, [](const Value& v) { return CDate(v); });
  }
  bool flag(size_t i) const {
    return convert(i, [](const Value& v) { return CBool(v); });
  }
  // Public so that table entries can run their own conversion, such as CInt or lang::Abs, and
  // still get the argument named on failure.
  template <class F>
  auto convert(size_t i, F f) const -> decltype(f(std::declval<const Value&>()));

 private:
  String argumentName(size_t i) const;

  const Builtin& f_;
  std::vector<Value>& v_;
};

struct Builtin {
  const char16_t* name;
  // Inclusive bounds on the argument count, enforced by callBuiltin before run is called.
  size_t least, most;
  // The parameters' names, comma-separated, for the failures that name one.
  const char16_t* params;
  // Null as the first argument gives Null, as the classic functions of texts and dates do.
  bool nullGivesNull;
  // Receives arguments that are already counted; it converts only the ones it reads.
  Value (*run)(const BuiltinArgs&);
};

template <class F>
auto BuiltinArgs::convert(size_t i, F f) const -> decltype(f(std::declval<const Value&>())) {
  // Only Error is caught, and the bare throw rethrows that same object, so the detail set on it
  // travels with the original failure.
  try {
    return f(v_[i]);
  } catch (Error& failure) {
    failure.setDetail(argumentName(i) + u" of " + String(f_.name));
    throw;
  }
}

BuiltinArgs::BuiltinArgs(const Builtin& f, std::vector<Value>& v) : f_(f), v_(v) {}

// "argument 2 (length)": the position and the name of a parameter.
String BuiltinArgs::argumentName(size_t i) const {
  String out = u"argument ";
  out += fromUtf8(std::to_string(i + 1));
  const StringView params = f_.params;
  // Skips i commas to find where the i-th name starts. For i = 1 and "string,length", the comma at
  // 6 gives start 7 and no comma follows, so the result is "argument 2 (length)".
  size_t start = 0;
  for (size_t k = 0; k < i && start != StringView::npos; ++k) {
    start = params.find(u',', start);
    if (start != StringView::npos) ++start;
  }
  // With fewer names than arguments, or with empty params as for Array, only the position is
  // given, e.g. "argument 3".
  if (start == StringView::npos || start >= params.size()) return out;
  const size_t end = params.find(u',', start);
  out += u" (";
  out += params.substr(start, end == StringView::npos ? StringView::npos : end - start);
  out += u")";
  return out;
}

namespace {

// Keeps results within the 32-bit range as int32_t and widens larger ones to double, e.g.
// 3000000000 becomes a double.
Value whole(int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return Value(static_cast<int32_t>(v));
  return Value(static_cast<double>(v));
}

const ValueArray& arrayOf(const BuiltinArgs& a, size_t i) {
  // Only an object value whose object is a ValueArray counts; any other value fails.
  const auto* o = a.value(i).get<std::shared_ptr<Object>>();
  const auto* array = o ? dynamic_cast<const ValueArray*>(o->get()) : nullptr;
  if (!array) {
    // The failure is raised through convert so that it names the argument, e.g. "argument 1
    // (sourcearray) of Join".
    a.convert(i, [](const Value&) -> int { raise(errTypeMismatch); });
  }
  // The reference points into the object held by the argument vector and is valid only while those
  // arguments live.
  return *array;
}

Value messageBox(const BuiltinArgs& a) {
  // When omitted, the buttons default to 0 and the title to "brelmix".
  return Value(MsgBox(a.text(0), a.has(1) ? a.small(1) : 0, a.has(2) ? a.text(2) : String(u"brelmix")));
}

Value inStr(const BuiltinArgs& a) {
  // InStr([start,] text, sought[, compare])
  const bool withStart = a.size() >= 3;
  // With three or more arguments the first one is the start: InStr("abc", "b") reads the texts
  // from index 0, and InStr(2, "abc", "b") reads them from index 1.
  const size_t s = withStart ? 1 : 0;
  // Null is tested here on the two texts rather than through nullGivesNull, since argument 0 may
  // be the start.
  if (a.value(s).isNull() || a.value(s + 1).isNull()) return Value(Null);
  return whole(lang::InStr(withStart ? a.whole(0) : 1, a.text(s), a.text(s + 1), a.has(3) ? a.small(3) : 0));
}

Value repeat(const BuiltinArgs& a) {
  // String(n, character): a character code or the first character of a text.
  const Value& c = a.value(1);
  // A String-kind argument is passed as text; any other kind is converted to a number and passed
  // through Chr.
  const String fill = c.kind() == ValueKind::String ? a.text(1) : lang::Chr(a.small(1));
  return Value(lang::Repeat(a.whole(0), fill));
}

Value split(const BuiltinArgs& a) {
  const String text = a.text(0);
  const String delimiter = a.has(1) ? a.text(1) : String(u" ");
  // A limit of -1, the default, means no limit.
  const int64_t limit = a.has(2) ? a.whole(2) : -1;
  std::vector<Value> parts;
  // Empty text gives an array with no items.
  if (!text.empty()) {
    size_t from = 0;
    while (true) {
      // Searching stops once the next part would reach the limit, so the rest of the text goes
      // into the last part: Split("a,b,c", ",", 2) gives "a" and "b,c". An empty delimiter, or a
      // limit of 0 or 1, gives the whole text as one part.
      const size_t at = delimiter.empty() || (limit >= 0 && static_cast<int64_t>(parts.size()) + 1 >= limit)
                            ? String::npos
                            : text.find(delimiter, from);
      if (at == String::npos) {
        parts.push_back(Value(StringView(text).substr(from)));
        break;
      }
      parts.push_back(Value(StringView(text).substr(from, at - from)));
      // Moving past the whole delimiter handles delimiters of several characters and keeps an
      // empty part between adjacent delimiters, e.g. "a,,b" gives "a", "" and "b".
      from = at + delimiter.size();
    }
  }
  return Value(std::shared_ptr<Object>(std::make_shared<ValueArray>(std::move(parts))));
}

Value join(const BuiltinArgs& a) {
  const ValueArray& array = arrayOf(a, 0);
  const String delimiter = a.has(1) ? a.text(1) : String(u" ");
  String out;
  // Null items contribute empty text between the delimiters; other items are converted with CStr.
  for (size_t i = 0; i < array.items().size(); ++i) {
    if (i) out += delimiter;
    out += array.items()[i].isNull() ? String() : CStr(array.items()[i]);
  }
  return Value(std::move(out));
}

// Tri-state and count arguments of FormatNumber and its kin: -1 when omitted, and -2
// (the regional default) for the tri-states.
int32_t optionalSmall(const BuiltinArgs& a, size_t i, int32_t omitted) { return a.has(i) ? a.small(i) : omitted; }

// Table order is the order builtinNames returns, and findBuiltin takes the first entry whose name
// matches.
const Builtin kBuiltins[] = {
    // Formats.
    {u"Format", 1, 2, u"expression,format", false,
     [](const BuiltinArgs& a) { return Value(lang::Format(a.value(0), a.has(1) ? a.text(1) : String())); }},
    {u"FormatNumber", 1, 5, u"expression,decimals,leadingDigit,parentheses,grouping", false,
     [](const BuiltinArgs& a) {
       return Value(lang::FormatNumber(a.value(0), optionalSmall(a, 1, -1), optionalSmall(a, 2, -2),
                                       optionalSmall(a, 3, -2), optionalSmall(a, 4, -2)));
     }},
    {u"FormatCurrency", 1, 5, u"expression,decimals,leadingDigit,parentheses,grouping", false,
     [](const BuiltinArgs& a) {
       return Value(lang::FormatCurrency(a.value(0), optionalSmall(a, 1, -1), optionalSmall(a, 2, -2),
                                         optionalSmall(a, 3, -2), optionalSmall(a, 4, -2)));
     }},
    {u"FormatPercent", 1, 5, u"expression,decimals,leadingDigit,parentheses,grouping", false,
     [](const BuiltinArgs& a) {
       return Value(lang::FormatPercent(a.value(0), optionalSmall(a, 1, -1), optionalSmall(a, 2, -2),
                                        optionalSmall(a, 3, -2), optionalSmall(a, 4, -2)));
     }},
    {u"FormatDateTime", 1, 2, u"date,namedFormat", false,
     [](const BuiltinArgs& a) { return Value(lang::FormatDateTime(a.value(0), a.has(1) ? a.small(1) : 0)); }},
    // Dates and times.
    {u"Now", 0, 0, u"", false, [](const BuiltinArgs&) { return Value(platform::clock().now()); }},
    {u"Date", 0, 0, u"", false, [](const BuiltinArgs&) { return Value(platform::clock().now().dateOnly()); }},
    {u"Time", 0, 0, u"", false,
     [](const BuiltinArgs&) {
       // The value is built from the hour, minute and second of now alone.
       const TimeOfDay t = platform::clock().now().time();
       return Value(Date::fromTime(t.hour, t.minute, t.second));
     }},
    {u"Timer", 0, 0, u"", false, [](const BuiltinArgs&) { return Value(platform::clock().timer()); }},
    {u"Year", 1, 1, u"date", true, [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(a.date(0).year())); }},
    {u"Month", 1, 1, u"date", true, [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(a.date(0).month())); }},
    {u"Day", 1, 1, u"date", true, [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(a.date(0).day())); }},
    {u"Hour", 1, 1, u"time", true, [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(a.date(0).hour())); }},
    {u"Minute", 1, 1, u"time", true, [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(a.date(0).minute())); }},
    {u"Second", 1, 1, u"time", true, [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(a.date(0).second())); }},
    {u"Weekday", 1, 2, u"date,firstDayOfWeek", true,
     [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(lang::Weekday(a.date(0), a.has(1) ? a.small(1) : 1))); }},
    {u"MonthName", 1, 2, u"month,abbreviate", false,
     [](const BuiltinArgs& a) { return Value(lang::MonthName(a.small(0), a.has(1) && a.flag(1))); }},
    {u"DateSerial", 3, 3, u"year,month,day", false,
     [](const BuiltinArgs& a) { return Value(lang::DateSerial(a.small(0), a.small(1), a.small(2))); }},
    {u"TimeSerial", 3, 3, u"hour,minute,second", false,
     [](const BuiltinArgs& a) { return Value(lang::TimeSerial(a.small(0), a.small(1), a.small(2))); }},
    {u"DateAdd", 3, 3, u"interval,number,date", false,
     [](const BuiltinArgs& a) { return Value(lang::DateAdd(a.text(0), a.number(1), a.date(2))); }},
    {u"DateDiff", 3, 4, u"interval,date1,date2,firstDayOfWeek", false,
     [](const BuiltinArgs& a) { return whole(lang::DateDiff(a.text(0), a.date(1), a.date(2), a.has(3) ? a.small(3) : 1)); }},
    {u"DateValue", 1, 1, u"date", true, [](const BuiltinArgs& a) { return Value(a.date(0).dateOnly()); }},
    // Texts.
    {u"Len", 1, 1, u"expression", true,
     [](const BuiltinArgs& a) { return Value(static_cast<int32_t>(a.text(0).size())); }},
    {u"Left", 2, 2, u"string,length", true, [](const BuiltinArgs& a) { return Value(lang::Left(a.text(0), a.whole(1))); }},
    {u"Right", 2, 2, u"string,length", true, [](const BuiltinArgs& a) { return Value(lang::Right(a.text(0), a.whole(1))); }},
    {u"Mid", 2, 3, u"string,start,length", true,
     [](const BuiltinArgs& a) { return Value(lang::Mid(a.text(0), a.whole(1), a.has(2) ? a.whole(2) : -1)); }},
    {u"InStr", 2, 4, u"start,string1,string2,compare", false, inStr},
    {u"InStrRev", 2, 4, u"string1,string2,start,compare", true,
     [](const BuiltinArgs& a) {
       // An omitted start passes -1 and an omitted compare passes 0; Null in the first text is
       // handled by nullGivesNull.
       return whole(lang::InStrRev(a.text(0), a.text(1), a.has(2) ? a.whole(2) : -1, a.has(3) ? a.small(3) : 0));
     }},
    {u"Replace", 3, 6, u"expression,find,replace,start,count,compare", false,
     [](const BuiltinArgs& a) {
       // An omitted start passes 1, an omitted count -1 and an omitted compare 0.
       return Value(lang::Replace(a.text(0), a.text(1), a.text(2), a.has(3) ? a.whole(3) : 1, a.has(4) ? a.whole(4) : -1,
                                  a.has(5) ? a.small(5) : 0));
     }},
    {u"Trim", 1, 1, u"string", true, [](const BuiltinArgs& a) { return Value(lang::Trim(a.text(0))); }},
    {u"LTrim", 1, 1, u"string", true, [](const BuiltinArgs& a) { return Value(lang::LTrim(a.text(0))); }},
    {u"RTrim", 1, 1, u"string", true, [](const BuiltinArgs& a) { return Value(lang::RTrim(a.text(0))); }},
    {u"UCase", 1, 1, u"string", true, [](const BuiltinArgs& a) { return Value(lang::UCase(a.text(0))); }},
    {u"LCase", 1, 1, u"string", true, [](const BuiltinArgs& a) { return Value(lang::LCase(a.text(0))); }},
    {u"Space", 1, 1, u"number", false, [](const BuiltinArgs& a) { return Value(lang::Space(a.whole(0))); }},
    {u"String", 2, 2, u"number,character", false, repeat},
    {u"Chr", 1, 1, u"charcode", false, [](const BuiltinArgs& a) { return Value(lang::Chr(a.small(0))); }},
    {u"ChrW", 1, 1, u"charcode", false, [](const BuiltinArgs& a) { return Value(lang::ChrW(a.small(0))); }},
    {u"Asc", 1, 1, u"string", false, [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(lang::Asc(a.text(0)))); }},
    {u"AscW", 1, 1, u"string", false, [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(lang::AscW(a.text(0)))); }},
    {u"StrReverse", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(lang::StrReverse(a.text(0))); }},
    {u"StrComp", 2, 3, u"string1,string2,compare", true,
     [](const BuiltinArgs& a) {
       // Null in the first text is handled by nullGivesNull before this runs; this line gives the
       // second text the same treatment.
       if (a.value(1).isNull()) return Value(Null);
       return Value(static_cast<int16_t>(lang::StrComp(a.text(0), a.text(1), a.has(2) ? a.small(2) : 0)));
     }},
    {u"Split", 1, 3, u"expression,delimiter,limit", false, split},
    {u"Join", 1, 2, u"sourcearray,delimiter", false, join},
    // Numbers and conversions.
    {u"Val", 1, 1, u"string", false, [](const BuiltinArgs& a) { return Value(lang::Val(a.text(0))); }},
    {u"Str", 1, 1, u"number", false, [](const BuiltinArgs& a) { return a.convert(0, [](const Value& v) { return Value(lang::Str(v)); }); }},
    {u"CStr", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(a.text(0)); }},
    {u"CInt", 1, 1, u"expression", false,
     [](const BuiltinArgs& a) { return a.convert(0, [](const Value& v) { return Value(CInt(v)); }); }},
    {u"CLng", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(a.small(0)); }},
    {u"CDbl", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(a.number(0)); }},
    {u"CCur", 1, 1, u"expression", false,
     [](const BuiltinArgs& a) { return a.convert(0, [](const Value& v) { return Value(CCur(v)); }); }},
    {u"CDate", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(a.date(0)); }},
    {u"CBool", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(a.flag(0)); }},
    {u"Abs", 1, 1, u"number", false, [](const BuiltinArgs& a) { return a.convert(0, lang::Abs); }},
    {u"Int", 1, 1, u"number", false, [](const BuiltinArgs& a) { return a.convert(0, lang::Int); }},
    {u"Fix", 1, 1, u"number", false, [](const BuiltinArgs& a) { return a.convert(0, lang::Fix); }},
    {u"Sgn", 1, 1, u"number", false, [](const BuiltinArgs& a) { return a.convert(0, lang::Sgn); }},
    {u"Round", 1, 2, u"expression,numdecimalplaces", false,
     [](const BuiltinArgs& a) {
       // The decimals are converted before the value, so a bad decimals argument is the one
       // reported.
       const int32_t decimals = a.has(1) ? a.small(1) : 0;
       return a.convert(0, [decimals](const Value& v) { return lang::Round(v, decimals); });
     }},
    {u"Sqr", 1, 1, u"number", false,
     [](const BuiltinArgs& a) {
       const double n = a.number(0);
       // Negative input raises errInvalidCall after the conversion; zero passes.
       if (n < 0) raise(errInvalidCall);
       return Value(std::sqrt(n));
     }},
    // Tests and kinds.
    {u"IsNull", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(a.value(0).isNull()); }},
    {u"IsEmpty", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(a.value(0).isEmpty()); }},
    {u"IsNumeric", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(lang::IsNumeric(a.value(0))); }},
    {u"IsDate", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(lang::IsDate(a.value(0))); }},
    {u"IsObject", 1, 1, u"expression", false, [](const BuiltinArgs& a) { return Value(a.value(0).isObject()); }},
    {u"IsArray", 1, 1, u"varname", false, [](const BuiltinArgs& a) { return Value(lang::VarType(a.value(0)) == 8204); }},
    {u"IIf", 3, 3, u"expression,truepart,falsepart", false,
     [](const BuiltinArgs& a) { return a.value(0).isNull() || !a.flag(0) ? a.value(2) : a.value(1); }},
    {u"TypeName", 1, 1, u"varname", false, [](const BuiltinArgs& a) { return Value(lang::TypeName(a.value(0))); }},
    {u"VarType", 1, 1, u"varname", false,
     [](const BuiltinArgs& a) { return Value(static_cast<int16_t>(lang::VarType(a.value(0)))); }},
    // Arrays.
    {u"Array", 0, 1024, u"", false,
     [](const BuiltinArgs& a) {
       std::vector<Value> items;
       // Each argument is stored as given, with no conversion.
       for (size_t i = 0; i < a.size(); ++i) items.push_back(a.value(i));
       return Value(std::shared_ptr<Object>(std::make_shared<ValueArray>(std::move(items))));
     }},
    {u"UBound", 1, 1, u"arrayname", false,
     [](const BuiltinArgs& a) { return Value(static_cast<int32_t>(arrayOf(a, 0).items().size()) - 1); }},
    {u"LBound", 1, 1, u"arrayname", false, [](const BuiltinArgs& a) {
       // Called only to make a non-array fail with the argument named.
       arrayOf(a, 0);
       // Arrays here start at index 0, and UBound is the size minus one, so an empty array has
       // LBound 0 and UBound -1.
       return Value(int32_t{0});
     }},
    // Objects and boxes.
    {u"Command", 0, 0, u"", false, [](const BuiltinArgs&) { return Value(commandText); }},
    {u"CreateObject", 1, 1, u"class", false, [](const BuiltinArgs& a) { return Value(CreateObject(a.text(0))); }},
    {u"MsgBox", 1, 3, u"prompt,buttons,title", false, messageBox},
};

}  // namespace

const Builtin* findBuiltin(StringView name) {
  // Linear scan of the table; the returned pointer refers to static storage and stays valid for
  // the whole run.
  for (const Builtin& f : kBuiltins)
    if (sameName(name, f.name)) return &f;
  return nullptr;
}

// True for every entry with no required argument, which includes Array and Command as well as Now,
// Date, Time and Timer.
bool callableBare(const Builtin& f) { return f.least == 0; }

Value callBuiltin(const Builtin& f, std::vector<Value>& args) {
  // A count outside [least, most] fails with the wrong-count error before any conversion, e.g.
  // Left with one argument reads "Left takes 2 arguments, 1 given" and Mid with one reads "Mid
  // takes 2 to 3 arguments, 1 given".
  if (args.size() < f.least || args.size() > f.most) {
    Error failure(errWrongArgumentCount);
    String detail = f.name;
    detail += u" takes ";
    detail += fromUtf8(std::to_string(f.least));
    // An upper bound above 64 is worded as open-ended, so Array with 1025 arguments reads "Array
    // takes 0 or more arguments, 1025 given".
    if (f.most > 64) {
      detail += u" or more";
    } else if (f.most != f.least) {
      detail += u" to ";
      detail += fromUtf8(std::to_string(f.most));
    }
    // The singular is used only when exactly one argument is allowed, e.g. "Len takes 1 argument,
    // 0 given".
    detail += f.most == 1 && f.least == 1 ? u" argument, " : u" arguments, ";
    detail += fromUtf8(std::to_string(args.size()));
    detail += u" given";
    failure.setDetail(std::move(detail));
    throw failure;
  }
  // Returns Null before any conversion. args[0] exists here because every entry marked
  // nullGivesNull has a least of at least 1, and any new entry with the flag must keep that.
  if (f.nullGivesNull && args[0].isNull()) return Value(Null);
  // The BuiltinArgs temporary refers to args and lives only for this call.
  return f.run(BuiltinArgs(f, args));
}

std::vector<String> builtinNames() {
  std::vector<String> out;
  for (const Builtin& f : kBuiltins) out.emplace_back(f.name);
  return out;
}

}  // namespace brelmix::cli
