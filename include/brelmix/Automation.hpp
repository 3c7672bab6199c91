#pragma once
// Late binding: classes created by programmatic identifier, members called by name with
// Value arguments, and the description of every registered class.
//
// Example:
//
//   brelmix::clToolIni ini;   // a clFunc needs the thread's host settings
//   std::shared_ptr<brelmix::Object> f = brelmix::CreateObject(u"Brelmix.clFunc");
//   std::vector<brelmix::Value> args{brelmix::Value(u"800123456")};
//   brelmix::CallByName(brelmix::Value(f), u"DigitoNit", brelmix::CallKind::Method, args);  // Integer 5
//   f->TypeName();                                                   // u"clFunc"
//   brelmix::automation::memberDoc(u"clFunc", u"DigitoNit")->summary;   // u"Computes the check digit ..."
//   brelmix::CreateObject(u"Brelmix.clNada");   // throws brelmix::Error, number() 429
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "brelmix/Dictionary.hpp"
#include "brelmix/MemberDoc.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// Creates an object by its programmatic identifier, in any case: "Brelmix." followed by a
// class name, or "Scripting.Dictionary". An identifier of no registered class is failure
// 429; a failure of the creation itself (91 for a clFunc while no host settings object
// exists) reaches the caller and no object is made.
BRELMIX_API std::shared_ptr<Object> CreateObject(StringView progId);

// Calls a member of the object a Value holds: 424 when the Value holds no object, 91 when
// it holds an empty reference (Nothing); otherwise as Object::Invoke.
BRELMIX_API Value CallByName(const Value& object, StringView name, CallKind kind, std::span<Value> args = {});

namespace automation {

// The kinds of value a member's parameters and results are declared with, in the hosts'
// own names (kindName): Variant takes any value as it is, Object any object (or Nothing),
// Dictionary a Scripting.Dictionary (or Nothing); the others are converted by the classic
// conversions.
enum class ParamKind : uint8_t { Variant, String, Integer, Long, Double, Currency, Date, Boolean, Object, Dictionary };

// "String", "Long", "Variant"... as signatures write the kind.
BRELMIX_API StringView kindName(ParamKind kind);

// An argument converted to the kind of its parameter, by the rules every late-bound call
// applies: CStr, CInt, CLng, CDbl, CCur and CDate; for a Boolean a Boolean as it is, the
// words True/False (and Verdadero/Falso) of a text, and otherwise true exactly when the
// value converted to Long is -1; a Variant as it is; an Object or Dictionary parameter
// takes the value when it holds one of those (or Nothing), and fails with 13 otherwise.
// Failures are the conversions' own: 13, 6, 94.
BRELMIX_API Value convertArgument(const Value& argument, ParamKind kind);

// One parameter of a member, as registered.
struct Parameter {
  String name;
  ParamKind type = ParamKind::Variant;
  bool optional = false;
  bool byRef = false;  // what the member leaves in it is written back into the argument
  Value defaultValue;  // what an omitted optional argument stands for
};

// One way of reaching a member: its parameters and the kind of its result, and its
// signature in the hosts' own notation, made from them:
// "Function ValueToDouble(valor As String, separador As String) As Double",
// "Property Get FunSeparador() As String", "Sub NumeroSeparaDec(valor As String)".
struct MemberForm {
  CallKind kind;
  std::vector<Parameter> params;    // for a property assignment the value assigned is the last one
  std::optional<ParamKind> result;  // none for a Sub and for the property assignments
  String signature;
  bool returnsValue;  // false for a Sub and for the property assignments
};

struct MemberDescription {
  String name;
  std::vector<MemberForm> forms;  // method, then get, let and set, as registered
};

struct ClassDescription {
  String name;    // "clFunc"
  String progId;  // "Brelmix.clFunc"
  bool creatable;
  std::vector<MemberDescription> members;  // ordered by name, without regard to case
};

// Every registered class, ordered by programmatic identifier without regard to case.
BRELMIX_API std::vector<ClassDescription> registeredClasses();

// Whether reaching `member` of `object` as `kind` yields a value (false for a Sub and for
// assignments). True for members the object's class does not describe: host objects
// answer for themselves.
BRELMIX_API bool returnsValue(const Object& object, StringView member, CallKind kind);

// The documentation of a member of a registered class, the class named by its name or
// programmatic identifier and both names taken without regard to case; nullptr when the
// class, the member or its documentation is unknown.
BRELMIX_API const MemberDoc* memberDoc(StringView className, StringView member);

// A member's documentation as plain text, as `brelmix --help Class.Member` prints it: its
// signatures, summary, parameters with their codes, result, what it writes, its failure
// regime and an example. "" when the class or the member is unknown.
BRELMIX_API String memberHelp(StringView className, StringView member);

// The code tables that several members share (engines, date styles, message-box flags...),
// in the order they are written; nullptr for a name that names none.
BRELMIX_API const std::vector<CodeTable>& codeTables();
BRELMIX_API const CodeTable* codeTable(StringView name);

// The member reference in Markdown, generated from the documentation of the library's own
// classes: the files of docs/reference/ (name, UTF-8 text), the index "README.md" first.
struct ReferencePage {
  std::string file;
  std::string text;
};
BRELMIX_API std::vector<ReferencePage> referencePages();

}  // namespace automation

}  // namespace brelmix
