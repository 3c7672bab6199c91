// Late-bound calls through a member table: argument conversions, by-reference write-back,
// optional arguments, properties, host objects and each failure of the calling layer.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/MemberHandle.hpp"
#include "tests/automation/Probe.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// A host list control: it answers late-bound calls by itself.
class FakeList : public Object {
 public:
  // Only two requests are answered: AddItem as a method with exactly one argument, which stores
  // that argument's text form, and ListCount as a property read, which returns the item count as a
  // Long. Any other name, kind or argument count falls through to errNoSuchMember.
  Value Invoke(StringView name, CallKind kind, std::span<Value> args) override {
    if (name == u"AddItem" && kind == CallKind::Method && args.size() == 1) {
      items.push_back(CStr(args[0]));
      return Value();
    }
    if (name == u"ListCount" && kind == CallKind::PropertyGet) return Value(static_cast<int32_t>(items.size()));
    raise(errNoSuchMember);
  }
  // These are the texts passed to AddItem, in call order. The tests compare this vector directly.
  std::vector<String> items;
};

// Builds an expected value of the Date kind from year, month and day, for comparison with results.
Value dateValue(int32_t y, int32_t m, int32_t d) { return Value(Date::fromParts(y, m, d)); }
// With nullptr this gives an object value that holds no object, which the tests use to reach
// errObjectNotSet.
Value objectValue(std::shared_ptr<Object> o) { return Value(std::move(o)); }

class LateBindingTest : public PlatformTest {
 protected:
  // The arguments are a local copy, so anything the member writes back is dropped. Only the result
  // is returned.
  Value call(StringView member, std::vector<Value> args = {}, CallKind kind = CallKind::Method) {
    return probe->Invoke(member, kind, args);
  }
  // Calls and keeps the arguments, to see what was written back.
  std::vector<Value> callByRef(StringView member, std::vector<Value> args) {
    // The result is ignored. The vector returned afterwards holds whatever the member wrote back
    // through its by-reference parameters.
    probe->Invoke(member, CallKind::Method, args);
    return args;
  }
  // Runs the call only for the number of the Error it raises.
  int32_t failure(StringView member, std::vector<Value> args = {}, CallKind kind = CallKind::Method) {
    return failureNumber([&] { probe->Invoke(member, kind, args); });
  }

  // Google Test builds a fresh fixture for each test, so every test starts with its own Probe,
  // whose Nombre reads "inicial".
  std::shared_ptr<Probe> probe = std::make_shared<Probe>();
};

// Each argument converted by the classic rules into the parameter's type, and the result
// returned as a Value of the member's result type.
TEST_F(LateBindingTest, ArgumentsConvertByTheClassicRules) {
  // Each case is one member of the probe, the single argument passed to it, and the exact Value
  // expected back. The cases pair 10.5 with raw 105000, so a raw Currency counts ten-thousandths:
  // 15000 is 1.5, which halves to even and gives a Long of 2.
  struct Case {
    const char16_t* member;
    Value argument;
    Value expected;
  } cases[] = {
      {u"Entero", Value(2.5), Value(int16_t{2})},  // halves to even
      {u"Entero", Value(3.5), Value(int16_t{4})},
      {u"Entero", Value(u" 12 "), Value(int16_t{12})},
      {u"Entero", Value(true), Value(int16_t{-1})},
      {u"Entero", Value(), Value(int16_t{0})},
      {u"Entero", Value(int32_t{-32768}), Value(int16_t{-32768})},
      {u"Largo", Value(2147483647.0), Value(int32_t{2147483647})},
      {u"Largo", Value(Currency::fromRaw(15000)), Value(int32_t{2})},
      {u"Largo", Value(int16_t{7}), Value(int32_t{7})},
      {u"Doble", Value(u"1,234.5"), Value(1234.5)},
      {u"Doble", Value(int32_t{3}), Value(3.0)},
      {u"Moneda", Value(1.23456), Value(Currency::fromRaw(12346))},
      {u"Moneda", Value(u"10.5"), Value(Currency::fromRaw(105000))},
      {u"Fecha", Value(u"15/03/2024"), dateValue(2024, 3, 15)},
      {u"Fecha", Value(45366.0), dateValue(2024, 3, 15)},
      {u"Texto", Value(1.5), Value(u"1.5")},
      {u"Texto", Value(true), Value(u"True")},
      {u"Texto", Value(), Value(u"")},
      {u"Texto", dateValue(2024, 3, 15), Value(u"15/03/2024")},
      {u"Variante", Value(Null), Value(Null)},
      {u"Variante", Value(int16_t{5}), Value(int16_t{5})},
  };
  for (const auto& c : cases) {
    // A Null argument is labelled by hand rather than passed through CStr, since the Texto case
    // shows that a Null conversion to text fails.
    SCOPED_TRACE(toUtf8(c.member) + " " + toUtf8(c.argument.isNull() ? u"Null" : CStr(c.argument)));
    Value result = call(c.member, {c.argument});
    // The type of the result is checked on its own, so a value of the right number but the wrong
    // kind also fails.
    EXPECT_EQ(result.kind(), c.expected.kind());
    EXPECT_EQ(result, c.expected);
  }
}

// After useCommaLocale, the dot reads as a thousands separator and the comma as the decimal
// symbol, so "1.234,5" is 1234.5 and 1.5 prints as "1,5". Trailing letters such as "1.5x" make the
// conversion fail with errTypeMismatch.
TEST_F(LateBindingTest, TextArgumentsFollowTheRegionalDecimalSymbol) {
  useCommaLocale();
  EXPECT_EQ(call(u"Doble", {Value(u"1.234,5")}), Value(1234.5));
  EXPECT_EQ(call(u"Texto", {Value(1.5)}), Value(u"1,5"));
  EXPECT_EQ(failure(u"Doble", {Value(u"1.5x")}), errTypeMismatch);
}

// A Boolean parameter is true only when it holds the classic true (-1).
TEST_F(LateBindingTest, BooleanParameterIsTrueOnlyForMinusOne) {
  // The cases show numbers being rounded before the test against -1. So -1.4 gives true, while
  // -1.6 (which rounds to -2) and -0.4 give false. 3e12 gives false rather than an overflow, and
  // texts are trimmed, so " verdadero " counts as true.
  struct Case {
    Value argument;
    bool expected;
  } cases[] = {
      {Value(true), true},        {Value(false), false},      {Value(int16_t{-1}), true},
      {Value(int32_t{-1}), true}, {Value(int16_t{1}), false}, {Value(int32_t{2}), false},
      {Value(-1.0), true},        {Value(-1.4), true},        {Value(-1.6), false},
      {Value(-0.4), false},       {Value(3e12), false},       {Value(u"-1"), true},
      {Value(u"1"), false},       {Value(u"True"), true},     {Value(u" verdadero "), true},
      {Value(u"False"), false},   {Value(), false},           {Value(Currency(-1)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(CStr(c.argument)));
    Value result = call(u"Logico", {c.argument});
    // ASSERT ends the case early, so get<bool> is only dereferenced when the result really is a
    // Boolean.
    ASSERT_EQ(result.kind(), ValueKind::Boolean);
    EXPECT_EQ(*result.get<bool>(), c.expected);
  }
}

TEST_F(LateBindingTest, ArgumentsThatDoNotConvertFail) {
  struct Case {
    const char16_t* member;
    std::vector<Value> args;
    int32_t number;
  } cases[] = {
      {u"Entero", {Value(int32_t{32768})}, errOverflow},
      {u"Entero", {Value(32767.5)}, errOverflow},  // rounds to 32768
      {u"Largo", {Value(3e9)}, errOverflow},
      {u"Moneda", {Value(1e300)}, errOverflow},
      {u"Entero", {Value(u"abc")}, errTypeMismatch},
      {u"Fecha", {Value(u"no es fecha")}, errTypeMismatch},
      {u"Logico", {Value(u"quizás")}, errTypeMismatch},
      {u"Largo", {objectValue(std::make_shared<FakeList>())}, errTypeMismatch},
      {u"Entero", {Value(Null)}, errInvalidUseOfNull},
      {u"Texto", {Value(Null)}, errInvalidUseOfNull},
      {u"Llenar", {Value(int16_t{1}), Value(int16_t{1})}, errTypeMismatch},  // not an object
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.member));
    EXPECT_EQ(failure(c.member, c.args), c.number);
  }
}

// Duplicar's parameter is a Long, so both an Integer 21 and the text "8" come back as Longs (42
// and 16). Anexar writes back only its first parameter, and Vaciar leaves its argument Empty.
TEST_F(LateBindingTest, ByReferenceArgumentsAreWrittenBackInTheParameterType) {
  std::vector<Value> after = callByRef(u"Duplicar", {Value(int16_t{21})});
  EXPECT_EQ(after[0], Value(int32_t{42}));

  after = callByRef(u"Duplicar", {Value(u"8")});
  EXPECT_EQ(after[0], Value(int32_t{16}));

  after = callByRef(u"Anexar", {Value(u"ab"), Value(u"cd")});
  EXPECT_EQ(after[0], Value(u"abcd"));
  EXPECT_EQ(after[1], Value(u"cd"));  // passed by value: untouched

  after = callByRef(u"Vaciar", {Value(u"algo")});
  EXPECT_TRUE(after[0].isEmpty());
}

// The argument vector is named so that it can be read after the failure. It must still hold 5 and
// not the doubled 10.
TEST_F(LateBindingTest, ByReferenceArgumentKeepsItsValueWhenTheMemberFails) {
  std::vector<Value> args = {Value(int32_t{5})};
  EXPECT_EQ(failureNumber([&] { probe->Invoke(u"DuplicarYFallar", CallKind::Method, args); }), errInvalidCall);
  EXPECT_EQ(args[0], Value(int32_t{5}));
}

// Unir's defaults are "-" for separador and 2 for veces. In the last case the text "1" converts to
// 1 for veces, so a single copy comes back.
TEST_F(LateBindingTest, OmittedOptionalArgumentsTakeTheirRegisteredDefaults) {
  struct Case {
    std::vector<Value> args;
    const char16_t* expected;
  } cases[] = {
      {{Value(u"ab")}, u"ab-ab"},
      {{Value(u"ab"), Value(u"+")}, u"ab+ab"},
      {{Value(u"ab"), Value(u"+"), Value(int16_t{3})}, u"ab+ab+ab"},
      {{Value(u"ab"), Value(u"+"), Value(u"1")}, u"ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(call(u"Unir", c.args), Value(c.expected));

  // An omitted by-reference argument is converted from its default and not written back.
  std::vector<Value> none;
  // Sumar has no registered default for total, yet the call must still succeed with no arguments
  // at all.
  EXPECT_NO_THROW(probe->Invoke(u"Sumar", CallKind::Method, none));
  // With paso at its default of 1, the test expects the 10 passed by reference to come back as 11.
  std::vector<Value> total = callByRef(u"Sumar", {Value(int32_t{10})});
  EXPECT_EQ(total[0], Value(int32_t{11}));
}

// Unir takes one to three arguments, so none or four fail. Entero takes exactly one, the Solo
// property read takes none, and the Nombre assignment needs its value.
TEST_F(LateBindingTest, WrongArgumentCountFails) {
  EXPECT_EQ(failure(u"Unir"), errWrongArgumentCount);
  EXPECT_EQ(failure(u"Unir", {Value(u"a"), Value(u"b"), Value(int16_t{1}), Value(int16_t{1})}), errWrongArgumentCount);
  EXPECT_EQ(failure(u"Entero", {}), errWrongArgumentCount);
  EXPECT_EQ(failure(u"Solo", {Value(int16_t{1})}, CallKind::PropertyGet), errWrongArgumentCount);
  EXPECT_EQ(failure(u"Nombre", {}, CallKind::PropertyLet), errWrongArgumentCount);
}

// A trailing space keeps "Entero " from matching Entero. Entero is a method and Solo is read-only,
// so neither has a PropertyLet form. Nombre is a String, so it has no PropertySet form either.
TEST_F(LateBindingTest, MembersThatCannotBeReachedThatWayFail) {
  EXPECT_EQ(failure(u"NoExiste"), errNoSuchMember);
  EXPECT_EQ(failure(u"Entero ", {Value(int16_t{1})}), errNoSuchMember);
  EXPECT_EQ(failure(u"Solo", {Value(int16_t{1})}, CallKind::PropertyLet), errNoSuchMember);  // read-only
  EXPECT_EQ(failure(u"Entero", {Value(int16_t{1})}, CallKind::PropertyLet), errNoSuchMember);
  EXPECT_EQ(failure(u"Nombre", {Value(u"x")}, CallKind::PropertySet), errNoSuchMember);  // not an object
}

TEST_F(LateBindingTest, NamesMatchWithoutRegardToCase) {
  EXPECT_EQ(call(u"ENTERO", {Value(int16_t{3})}), Value(int16_t{3}));
  EXPECT_EQ(call(u"entero", {Value(int16_t{3})}), Value(int16_t{3}));
  // Solo is read as a property, and the test expects it to give 7.
  EXPECT_EQ(call(u"sOLO", {}, CallKind::PropertyGet), Value(int16_t{7}));
}

TEST_F(LateBindingTest, PropertiesAreReadAndAssigned) {
  EXPECT_EQ(call(u"Nombre", {}, CallKind::PropertyGet), Value(u"inicial"));
  // The Long 42 is converted to the String parameter of Property Let Nombre, so the probe stores
  // "42".
  call(u"nombre", {Value(int32_t{42})}, CallKind::PropertyLet);
  EXPECT_EQ(probe->Nombre(), u"42");
  // Hosts read properties with or without parentheses, and call methods without them.
  EXPECT_EQ(call(u"Nombre", {}, CallKind::Method), Value(u"42"));
  // A method reached as a property read still takes its arguments and defaults: "x" with "-" and 2
  // copies gives "x-x".
  EXPECT_EQ(call(u"Unir", {Value(u"x")}, CallKind::PropertyGet), Value(u"x-x"));
}

TEST_F(LateBindingTest, FailuresOfTheMemberReachTheCaller) {
  // The number and the description raised inside the member both reach the caller unchanged.
  const test::Failure f = test::failureOf([&] { call(u"Falla"); });
  EXPECT_EQ(f.number, errDivisionByZero);
  EXPECT_EQ(f.description, u"División por cero");
}

TEST_F(LateBindingTest, HostObjectsAnswerByTheirOwnInvoke) {
  auto list = std::make_shared<FakeList>();
  // The test expects Llenar to add "elemento 1" and "elemento 2" through the list's own Invoke and
  // to return the count, 2, as a Long.
  EXPECT_EQ(call(u"Llenar", {objectValue(list), Value(int16_t{2})}), Value(int32_t{2}));
  EXPECT_EQ(list->items, (std::vector<String>{u"elemento 1", u"elemento 2"}));
  EXPECT_EQ(failure(u"Llenar", {objectValue(nullptr), Value(int16_t{1})}), errObjectNotSet);
  // FakeList is not registered, and the test expects it to report the generic name "Object".
  EXPECT_EQ(list->TypeName(), u"Object");
}

TEST_F(LateBindingTest, CallByNameNeedsAnObject) {
  std::vector<Value> args = {Value(int16_t{4})};
  // CallByName on an object holding the probe behaves as Invoke does. A text value fails with
  // errObjectRequired, and an empty object value fails with errObjectNotSet.
  EXPECT_EQ(CallByName(objectValue(probe), u"Entero", CallKind::Method, args), Value(int16_t{4}));
  EXPECT_EQ(failureNumber([&] { CallByName(Value(u"texto"), u"Entero", CallKind::Method, args); }), errObjectRequired);
  EXPECT_EQ(failureNumber([&] { CallByName(objectValue(nullptr), u"Entero", CallKind::Method, args); }),
            errObjectNotSet);
}

TEST_F(LateBindingTest, DerivedObjectsAnswerWithTheirRegisteredBase) {
  ProbeHija hija;
  std::vector<Value> args = {Value(int16_t{9})};
  // ProbeHija reaches Entero through Probe's registration, and the test expects its type name to
  // be the base class's "Sonda".
  EXPECT_EQ(hija.Invoke(u"Entero", CallKind::Method, args), Value(int16_t{9}));
  EXPECT_EQ(hija.TypeName(), u"Sonda");
}

// A member found once and reached again without its name: the same result, write-back and
// failures (number and detail) as Invoke, and objects of any other type answer by their
// own Invoke.
TEST_F(LateBindingTest, MemberHandleReachesTheMemberAsInvokeDoes) {
  // Both the class identifier and the member name are matched without regard to case. found()
  // reports that the member was resolved for this call kind.
  const automation::MemberHandle entero(u"pruebas.SONDA", u"entero", CallKind::Method);
  ASSERT_TRUE(entero.found());
  std::vector<Value> args = {Value(2.5)};
  EXPECT_EQ(entero.invoke(*probe, args), Value(int16_t{2}));

  const automation::MemberHandle duplicar(u"Pruebas.Sonda", u"Duplicar", CallKind::Method);
  args = {Value(u"8")};
  duplicar.invoke(*probe, args);
  EXPECT_EQ(args[0], Value(int32_t{16}));

  const automation::MemberHandle nombre(u"Pruebas.Sonda", u"Nombre", CallKind::PropertyLet);
  args = {Value(int32_t{42})};
  nombre.invoke(*probe, args);
  EXPECT_EQ(probe->Nombre(), u"42");

  // What each failure says, through the handle and by name.
  auto detailOf = [](auto&& action) -> std::pair<int32_t, String> {
    try {
      action();
    } catch (const Error& e) {
      return {e.number(), e.detail()};
    }
    return {0, u""};
  };
  struct Case {
    const char16_t* member;
    CallKind kind;
    std::vector<Value> args;
    int32_t number;
  } cases[] = {
      {u"Unir", CallKind::Method, {}, errWrongArgumentCount},
      {u"Entero", CallKind::Method, {Value(u"x")}, errTypeMismatch},
      {u"Solo", CallKind::PropertyLet, {Value(int16_t{1})}, errNoSuchMember},
      {u"NoExiste", CallKind::Method, {}, errNoSuchMember},
      {u"Falla", CallKind::Method, {}, errDivisionByZero},
  };
  for (auto& c : cases) {
    const automation::MemberHandle handle(u"Pruebas.Sonda", c.member, c.kind);
    // Each path gets its own copy of the arguments, so a write-back through one cannot change what
    // the other receives.
    std::vector<Value> byHandle = c.args, byName = c.args;
    const auto through = detailOf([&] { handle.invoke(*probe, byHandle); });
    EXPECT_EQ(through.first, c.number) << toUtf8(c.member);
    // The number and the detail text must both match between the handle path and the name path.
    EXPECT_EQ(through, detailOf([&] { probe->Invoke(c.member, c.kind, byName); })) << toUtf8(c.member);
  }
  // A handle is not found when the member does not exist, or when the member exists but not in the
  // requested kind.
  EXPECT_FALSE(automation::MemberHandle(u"Pruebas.Sonda", u"NoExiste", CallKind::Method).found());
  EXPECT_FALSE(automation::MemberHandle(u"Pruebas.Sonda", u"Solo", CallKind::PropertyLet).found());

  // A derived class may answer by itself; a host object always does; a class not
  // registered leaves the handle calling by the name.
  class Propia : public Probe {
   public:
    // This class overrides Invoke and answers every call with "propia", whatever the name.
    Value Invoke(StringView, CallKind, std::span<Value>) override { return Value(u"propia"); }
  };
  Propia propia;
  args = {Value(int16_t{1})};
  // The handle defers to the override and does not reach Probe's Entero.
  EXPECT_EQ(entero.invoke(propia, args), Value(u"propia"));
  ProbeHija hija;
  // ProbeHija does not override Invoke, so the handle reaches the registered Entero and returns
  // the 1 unchanged.
  EXPECT_EQ(entero.invoke(hija, args), Value(int16_t{1}));
  FakeList list;
  // AddItem is not a member of Sonda, yet FakeList's own Invoke answers it through the handle.
  const automation::MemberHandle addItem(u"Pruebas.Sonda", u"AddItem", CallKind::Method);
  args = {Value(u"uno")};
  addItem.invoke(list, args);
  EXPECT_EQ(list.items, std::vector<String>{u"uno"});
  // No class is registered under this identifier, so the handle is not found and falls back to
  // calling by name.
  const automation::MemberHandle noClass(u"Pruebas.Nada", u"Entero", CallKind::Method);
  EXPECT_FALSE(noClass.found());
  args = {Value(int16_t{3})};
  EXPECT_EQ(noClass.invoke(*probe, args), Value(int16_t{3}));
}

TEST_F(LateBindingTest, SignaturesDescribeTypesDefaultsAndReferences) {
  const automation::ClassDescription* sonda = nullptr;
  // sonda points into this local copy, so the copy must stay alive while sonda is used.
  auto classes = automation::registeredClasses();
  for (const auto& c : classes)
    if (c.progId == u"Pruebas.Sonda") sonda = &c;
  ASSERT_NE(sonda, nullptr);
  // Collects each form's signature in order. Nombre therefore gives its Get and then its Let.
  auto forms = [&](StringView name) {
    std::vector<String> out;
    for (const auto& m : sonda->members)
      if (m.name == name)
        for (const auto& f : m.forms) out.push_back(f.signature);
    return out;
  };
  EXPECT_EQ(forms(u"Unir"), (std::vector<String>{u"Function Unir(a As String, Optional separador As String = \"-\", "
                                                 u"Optional veces As Integer = 2) As String"}));
  EXPECT_EQ(forms(u"Anexar"), (std::vector<String>{u"Sub Anexar(ByRef s As String, sufijo As String)"}));
  EXPECT_EQ(forms(u"Nombre"),
            (std::vector<String>{u"Property Get Nombre() As String", u"Property Let Nombre(valor As String)"}));
  EXPECT_EQ(forms(u"Llenar"), (std::vector<String>{u"Function Llenar(lista As Object, cuantos As Integer) As Long"}));
  // The name is matched in any case. A Sub and a Property Let return no value.
  EXPECT_TRUE(automation::returnsValue(*probe, u"unir", CallKind::Method));
  EXPECT_FALSE(automation::returnsValue(*probe, u"Anexar", CallKind::Method));
  EXPECT_FALSE(automation::returnsValue(*probe, u"Nombre", CallKind::PropertyLet));
}

}  // namespace
}  // namespace brelmix::test
