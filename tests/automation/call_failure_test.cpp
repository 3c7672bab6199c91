// What a late-bound call's failure records (the class, the member, the argument, the count
// of arguments) and the detail text made from it; the conversion by parameter kind that
// surfaces apply before calling, against the members' own parameters; the parameters and
// results of each form as records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/Dictionary.hpp"
#include "brelmix/Error.hpp"
#include "tests/automation/Probe.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

using automation::ParamKind;
using Fault = CallFailure::Fault;

// One failing call per row: the member name as the caller spells it, the call kind and its
// arguments, then what the thrown Error must carry. failedMember is the registered spelling, not
// the one called, so "unir" and "UNIR" both record "Unir". argument counts from 1, and 0 means no
// argument is named.
struct FailureRow {
  const char* name;
  const char16_t* member;
  CallKind kind;
  std::vector<Value> args;
  int32_t number;
  Fault fault;
  const char16_t* failedMember;
  size_t argument;
  const char16_t* argumentName;
  // least and most bound the argument counts the member accepts, and given is how many were
  // passed. For Unir that is 1 to 3, because two of its three parameters are optional. A rejected
  // count is followed by 0, 0, 0 in the rows whose fault is not ArgumentCount.
  size_t least, most, given;
  const char16_t* detail;
};

// Each row runs on a fresh Probe, so a row that assigns Nombre leaves nothing behind for the next.
class CallFailureTest : public PlatformTest, public ::testing::WithParamInterface<FailureRow> {
 protected:
  std::shared_ptr<Probe> probe = std::make_shared<Probe>();
};

class CallRecordTest : public PlatformTest {};

// A row passes only if Invoke throws an Error. A call that returns falls to FAIL, and any other
// exception escapes the catch.
TEST_P(CallFailureTest, RecordsWhatFailedAndSaysIt) {
  const FailureRow& row = GetParam();
  // The row is const, so its arguments are copied into a vector of their own for the call.
  std::vector<Value> args = row.args;
  try {
    probe->Invoke(row.member, row.kind, args);
    FAIL() << "no failure";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), row.number);
    const CallFailure& c = e.call();
    EXPECT_EQ(c.fault, row.fault);
    // Every recorded fault names the class as "Sonda". A failure raised inside the member itself
    // (fault None) carries no class.
    EXPECT_EQ(c.className, row.fault == Fault::None ? u"" : u"Sonda");
    EXPECT_EQ(c.member, row.failedMember);
    EXPECT_EQ(c.argument, row.argument);
    EXPECT_EQ(c.argumentName, row.argumentName);
    // The three counts are compared as one vector, so a mismatch reports all three side by side.
    EXPECT_EQ((std::vector<size_t>{c.least, c.most, c.given}), (std::vector<size_t>{row.least, row.most, row.given}));
    EXPECT_EQ(toUtf8(e.detail()), toUtf8(row.detail));
    // A detail exists exactly when a fault was recorded. The MemberFails row therefore expects an
    // empty detail and no detail at all.
    EXPECT_EQ(e.hasDetail(), row.fault != Fault::None);
  }
}

// Each row is reported under its name field, e.g.
// Rows/CallFailureTest.RecordsWhatFailedAndSaysIt/NoMember. Assigning the read-only Solo gives the
// same number as a missing member, told apart only by the fault NoMemberToAssign. Null assigned to
// the String property fails with errInvalidUseOfNull as argument 1, named by the let form's
// parameter "valor".
INSTANTIATE_TEST_SUITE_P(
    Rows, CallFailureTest,
    ::testing::Values(
        FailureRow{"NoMember",
                   u"noExiste",
                   CallKind::Method,
                   {},
                   errNoSuchMember,
                   Fault::NoMember,
                   u"noExiste",
                   0,
                   u"",
                   0,
                   0,
                   0,
                   u"no member Sonda.noExiste"},
        FailureRow{"ReadOnlyAssigned",
                   u"solo",
                   CallKind::PropertyLet,
                   {Value(int16_t{1})},
                   errNoSuchMember,
                   Fault::NoMemberToAssign,
                   u"Solo",
                   0,
                   u"",
                   0,
                   0,
                   0,
                   u"no member Sonda.Solo to assign"},
        FailureRow{"TooFewArguments",
                   u"unir",
                   CallKind::Method,
                   {},
                   errWrongArgumentCount,
                   Fault::ArgumentCount,
                   u"Unir",
                   0,
                   u"",
                   1,
                   3,
                   0,
                   u"Sonda.Unir takes 1 to 3 arguments, 0 given"},
        FailureRow{"TooManyArguments",
                   u"Entero",
                   CallKind::Method,
                   {Value(int16_t{1}), Value(int16_t{2})},
                   errWrongArgumentCount,
                   Fault::ArgumentCount,
                   u"Entero",
                   0,
                   u"",
                   1,
                   1,
                   2,
                   u"Sonda.Entero takes 1 argument, 2 given"},
        // The value a property assignment carries is not counted.
        FailureRow{"AssignmentWithAnIndex",
                   u"Nombre",
                   CallKind::PropertyLet,
                   {Value(u"i"), Value(u"x")},
                   errWrongArgumentCount,
                   Fault::ArgumentCount,
                   u"Nombre",
                   0,
                   u"",
                   0,
                   0,
                   1,
                   u"Sonda.Nombre takes 0 arguments, 1 given"},
        FailureRow{"ArgumentDoesNotConvert",
                   u"UNIR",
                   CallKind::Method,
                   {Value(u"a"), Value(u"-"), Value(u"x")},
                   errTypeMismatch,
                   Fault::Argument,
                   u"Unir",
                   3,
                   u"veces",
                   0,
                   0,
                   0,
                   u"argument 3 (veces) of Sonda.Unir"},
        FailureRow{"NotAnObject",
                   u"Llenar",
                   CallKind::Method,
                   {Value(int16_t{1}), Value(int16_t{1})},
                   errTypeMismatch,
                   Fault::Argument,
                   u"Llenar",
                   1,
                   u"lista",
                   0,
                   0,
                   0,
                   u"argument 1 (lista) of Sonda.Llenar"},
        FailureRow{"AssignedValueDoesNotConvert",
                   u"Nombre",
                   CallKind::PropertyLet,
                   {Value(Null)},
                   errInvalidUseOfNull,
                   Fault::Argument,
                   u"Nombre",
                   1,
                   u"valor",
                   0,
                   0,
                   0,
                   u"argument 1 (valor) of Sonda.Nombre"},
        // A failure of the member itself names nothing more than its number.
        FailureRow{
            "MemberFails", u"Falla", CallKind::Method, {}, errDivisionByZero, Fault::None, u"", 0, u"", 0, 0, 0, u""}),
    [](const ::testing::TestParamInfo<FailureRow>& info) { return std::string(info.param.name); });

// A failure of a late-bound call made inside a member keeps what it names: the member
// called from inside, not the one the caller reached.
TEST_F(CallRecordTest, AnInnerCallsFailureKeepsItsMember) {
  // Both objects are Probes, so the inner one has no AddItem. Llenar, with cuantos 1, fails on its
  // first lista->Invoke. The record that escapes outer->Invoke is the inner call's: outer's own
  // Invoke does not replace it with Llenar.
  auto outer = std::make_shared<Probe>();
  auto inner = std::make_shared<Probe>();
  std::vector<Value> args = {Value(std::shared_ptr<Object>(inner)), Value(int16_t{1})};
  try {
    outer->Invoke(u"Llenar", CallKind::Method, args);  // calls AddItem of the list given
    FAIL() << "no failure";
  } catch (const Error& e) {
    EXPECT_EQ(e.call().fault, Fault::NoMember);
    EXPECT_EQ(e.call().member, u"AddItem");
    EXPECT_EQ(e.detail(), u"no member Sonda.AddItem");
  }
}

// A text given to setDetail is the detail, whatever the call's failure records.
TEST(CallFailureText, AGivenTextIsTheDetail) {
  // The detail is composed from whichever fields are set. With only the argument it reads
  // "argument 2". Adding the member gives "argument 2 of Unir", with no class and no parenthesised
  // name because neither is set. setDetail then overrides the composed text entirely.
  Error e(errTypeMismatch);
  e.call().fault = Fault::Argument;
  e.call().argument = 2;
  EXPECT_EQ(e.detail(), u"argument 2");
  e.call().member = u"Unir";
  EXPECT_EQ(e.detail(), u"argument 2 of Unir");
  e.setDetail(u"Tabla: fila 2");
  EXPECT_EQ(e.detail(), u"Tabla: fila 2");
}

// convertArgument gives what each kind of parameter receives: the member returns its
// parameter, so both must agree, in the value and in the failure.
TEST_F(CallRecordTest, ConvertArgumentAgreesWithTheMembersParameters) {
  // Each Probe member here returns its parameter unchanged, so its result is exactly what the
  // late-bound call converted the argument to. convertArgument must match it for every kind in
  // value, result kind and failure number. The values probe edge cases such as a fraction, padded
  // or grouped numeric text, a date text, -1, Empty, Null, 3e9 (beyond the int32 range), a raw
  // Currency, a date serial and the int16 minimum.
  auto probe = std::make_shared<Probe>();
  const std::pair<ParamKind, const char16_t*> kinds[] = {
      {ParamKind::Integer, u"Entero"},  {ParamKind::Long, u"Largo"},      {ParamKind::Double, u"Doble"},
      {ParamKind::Currency, u"Moneda"}, {ParamKind::Date, u"Fecha"},      {ParamKind::Boolean, u"Logico"},
      {ParamKind::String, u"Texto"},    {ParamKind::Variant, u"Variante"}};
  const Value values[] = {
      Value(2.5),          Value(u" 12 "),        Value(u"1,234.5"), Value(u"15/03/2024"),
      Value(u"verdadero"), Value(int32_t{-1}),    Value(true),       Value(),
      Value(Null),         Value(u"abc"),         Value(3e9),        Value(Currency::fromRaw(15000)),
      Value(45366.25),     Value(int16_t{-32768})};
  for (auto [kind, member] : kinds)
    for (const Value& v : values) {
      // Null is labelled by name here rather than passed through CStr.
      SCOPED_TRACE(toUtf8(member) + " " + toUtf8(v.isNull() ? u"Null" : CStr(v)));
      std::vector<Value> args = {v};
      Value byMember, byKind;
      // A failure number of 0 means the step succeeded, so one side failing while the other
      // succeeds shows up as unequal numbers.
      int32_t memberFailure = 0, kindFailure = 0;
      try {
        byMember = probe->Invoke(member, CallKind::Method, args);
      } catch (const Error& e) {
        memberFailure = e.number();
      }
      try {
        byKind = automation::convertArgument(v, kind);
      } catch (const Error& e) {
        kindFailure = e.number();
      }
      EXPECT_EQ(kindFailure, memberFailure);
      // The kind is checked on its own so that a result equal in value but of another kind still
      // fails.
      EXPECT_EQ(byKind.kind(), byMember.kind());
      EXPECT_EQ(byKind, byMember);
    }
}

// An Object parameter takes any object, and a Dictionary parameter only a Dictionary; both accept
// Nothing (a null object).
TEST_F(CallRecordTest, ConvertArgumentTakesObjectsOfTheirKind) {
  const Value nothing(std::shared_ptr<Object>{});
  const Value dictionary(std::shared_ptr<Object>(std::make_shared<Dictionary>()));
  const Value probe(std::shared_ptr<Object>(std::make_shared<Probe>()));
  EXPECT_EQ(automation::convertArgument(probe, ParamKind::Object), probe);
  EXPECT_EQ(automation::convertArgument(nothing, ParamKind::Object), nothing);
  EXPECT_EQ(automation::convertArgument(dictionary, ParamKind::Dictionary), dictionary);
  EXPECT_EQ(automation::convertArgument(nothing, ParamKind::Dictionary), nothing);
  // A text and Empty are refused as Object, and a Probe is refused as Dictionary, each with
  // errTypeMismatch.
  for (const Value& v : {Value(u"x"), Value(), probe}) {
    try {
      automation::convertArgument(v, v == probe ? ParamKind::Dictionary : ParamKind::Object);
      ADD_FAILURE() << "converted";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), errTypeMismatch);
    }
  }
}

// The forms' parameters and results as registered, from which their signatures are written.
TEST_F(CallRecordTest, FormsCarryTheirParametersAsRecords) {
  // These pointers point into the local classes, which must outlive every use below.
  const automation::MemberDescription* unir = nullptr;
  const automation::MemberDescription* anexar = nullptr;
  const automation::MemberDescription* nombre = nullptr;
  const auto classes = automation::registeredClasses();
  for (const auto& c : classes)
    if (c.progId == u"Pruebas.Sonda")
      for (const auto& m : c.members) {
        if (m.name == u"Unir") unir = &m;
        if (m.name == u"Anexar") anexar = &m;
        if (m.name == u"Nombre") nombre = &m;
      }
  ASSERT_TRUE(unir && anexar && nombre);

  // Unir has a single form taking a required String a, separador defaulting to "-" and an optional
  // Integer veces defaulting to 2. With both defaults, Unir("a") starts from "a" and loops once (i
  // = 1 < 2), giving "a-a".
  ASSERT_EQ(unir->forms.size(), 1u);
  const automation::MemberForm& u = unir->forms[0];
  EXPECT_EQ(u.result, ParamKind::String);
  ASSERT_EQ(u.params.size(), 3u);
  EXPECT_EQ(u.params[0].name, u"a");
  EXPECT_EQ(u.params[0].type, ParamKind::String);
  EXPECT_FALSE(u.params[0].optional);
  EXPECT_EQ(u.params[1].defaultValue, Value(u"-"));
  EXPECT_TRUE(u.params[2].optional);
  EXPECT_EQ(u.params[2].type, ParamKind::Integer);
  EXPECT_EQ(u.params[2].defaultValue, Value(int16_t{2}));

  // Anexar is a procedure with no result. Its first parameter (String& s) is by reference and the
  // sufijo after it is by value.
  ASSERT_EQ(anexar->forms.size(), 1u);
  EXPECT_FALSE(anexar->forms[0].result.has_value());
  EXPECT_TRUE(anexar->forms[0].params[0].byRef);
  EXPECT_FALSE(anexar->forms[0].params[1].byRef);

  // A read-write property registers two forms, get first and then let. The let form returns
  // nothing and takes one parameter, the assigned value, named "valor"; that name is the one
  // failure details print.
  ASSERT_EQ(nombre->forms.size(), 2u);
  EXPECT_EQ(nombre->forms[0].kind, CallKind::PropertyGet);
  EXPECT_EQ(nombre->forms[0].result, ParamKind::String);
  EXPECT_EQ(nombre->forms[1].kind, CallKind::PropertyLet);
  EXPECT_FALSE(nombre->forms[1].result.has_value());
  EXPECT_FALSE(nombre->forms[1].returnsValue);
  ASSERT_EQ(nombre->forms[1].params.size(), 1u);
  EXPECT_EQ(nombre->forms[1].params[0].name, u"valor");

  // kindName gives the type names used when signatures are written out.
  EXPECT_EQ(automation::kindName(ParamKind::Currency), u"Currency");
  EXPECT_EQ(automation::kindName(ParamKind::Dictionary), u"Dictionary");
}

}  // namespace
}  // namespace brelmix::test
