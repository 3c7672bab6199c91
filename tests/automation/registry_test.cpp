// The class registry: creation by programmatic identifier, the classes it lists, and the
// library's members reached by name. The members' signatures are checked by the listing
// in tests/tools/brelmix-list.golden.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/clFunc.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/LateBound.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

class RegistryTest : public PlatformTest {
 protected:
  // Releasing a clToolIni clears the host settings, so the old one goes first.
  void renewHostSettings() {
    toolIni.reset();
    toolIni = std::make_unique<clToolIni>();
  }
  static const automation::ClassDescription* describe(StringView progId) {
    static const auto classes = automation::registeredClasses();
    for (const auto& c : classes)
      if (c.progId == progId) return &c;
    return nullptr;
  }
};

TEST_F(RegistryTest, CreatesByIdentifierInAnyCase) {
  struct Case {
    const char16_t* progId;
    const char16_t* typeName;
  } cases[] = {
      {u"Brelmix.clFunc", u"clFunc"},           {u"BRELMIX.CLFUNC", u"clFunc"},
      {u"brelmix.clfunc", u"clFunc"},           {u"Brelmix.clToolIni", u"clToolIni"},
      {u"Scripting.Dictionary", u"Dictionary"}, {u"scripting.dictionary", u"Dictionary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.progId));
    renewHostSettings();  // a clToolIni created and released in a case clears them
    std::shared_ptr<Object> o = CreateObject(c.progId);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->TypeName(), c.typeName);
  }
  EXPECT_NE(std::dynamic_pointer_cast<clFunc>(CreateObject(u"Brelmix.clFunc")), nullptr);
}

TEST_F(RegistryTest, UnknownIdentifiersCannotBeCreated) {
  for (const char16_t* progId :
       {u"Brelmix.clNoExiste", u"clFunc", u"Brelmix.", u"", u"Brelmix.clFunc.x", u"Brelmix clFunc", u"Otro.clFunc"}) {
    SCOPED_TRACE(toUtf8(progId));
    const test::Failure f = test::failureOf([&] { CreateObject(progId); });
    EXPECT_EQ(f.number, errCannotCreateObject);
    EXPECT_EQ(f.description, u"El componente ActiveX no puede crear el objeto");
  }
}

TEST_F(RegistryTest, ClFuncCannotBeCreatedWithoutHostSettings) {
  toolIni.reset();
  EXPECT_EQ(failureNumber([] { CreateObject(u"Brelmix.clFunc"); }), errObjectNotSet);
  // A new clToolIni makes it possible again.
  renewHostSettings();
  EXPECT_NE(CreateObject(u"Brelmix.clFunc"), nullptr);
}

// Every class the registry lists as the library's can be created and knows its name.
TEST_F(RegistryTest, EveryListedLibraryClassIsCreatable) {
  int listed = 0;
  for (const auto& c : automation::registeredClasses()) {
    if (c.progId.rfind(u"Brelmix.", 0) != 0) continue;
    SCOPED_TRACE(toUtf8(c.progId));
    ++listed;
    EXPECT_EQ(c.progId, u"Brelmix." + c.name);
    EXPECT_TRUE(c.creatable);
    EXPECT_FALSE(c.members.empty());
    renewHostSettings();
    EXPECT_EQ(CreateObject(c.progId)->TypeName(), c.name);
  }
  EXPECT_GE(listed, 2);
  EXPECT_NE(describe(u"Brelmix.clFunc"), nullptr);
  EXPECT_NE(describe(u"Brelmix.clToolIni"), nullptr);
}

// The library's own members reached by name behave as the direct calls.
using ClFuncByNameTest = LateBoundTest;

TEST_F(ClFuncByNameTest, CallsGiveTheMembersResults) {
  struct Case {
    const char16_t* member;
    std::vector<Value> args;
    Value expected;
  } cases[] = {
      {u"ReemplazaSepDec", {Value(u"1.234,56"), Value(u",")}, Value(u"1,234,56")},
      {u"reemplazasepdec", {Value(u"1.234,56"), Value(u",")}, Value(u"1,234,56")},
      {u"NullToDeft", {Value(u"   ")}, Value(u"??")},
      {u"ValueToDouble", {Value(u"1,5"), Value(u",")}, Value(1.5)},
      {u"ValueToLong", {Value(u"2.5")}, Value(int32_t{2})},
      {u"BoolToInt", {Value(true)}, Value(int16_t{1})},
      {u"BoolToInt", {Value(int16_t{1})}, Value(int16_t{0})},  // 1 is not the classic true
      {u"BoolToLong", {Value(int16_t{-1})}, Value(int32_t{-1})},
      {u"IntToBoolean", {Value(u"7")}, Value(true)},
      {u"TruncarDec", {Value(12.3456), Value(int16_t{2})}, Value(Currency::fromRaw(123400))},
      // A text for a Currency parameter keeps every digit.
      {u"TruncarDec",
       {Value(u"922337203685477.5807"), Value(int16_t{4})},
       Value(Currency::fromRaw(9223372036854775807))},
      {u"TruncarDec",
       {Value(u"123456789012345.6789"), Value(int16_t{3})},
       Value(Currency::fromRaw(1234567890123456780))},
      {u"TruncarDecDbl", {Value(u"12.3456"), Value(u"2")}, Value(12.34)},
      {u"NumeroSinLetras", {Value(u"NIT 800.123")}, Value(int32_t{800123})},
      {u"SimboloDecSistema", {}, Value(u".")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.member));
    Value result = call(c.member, c.args);
    EXPECT_EQ(result.kind(), c.expected.kind());
    EXPECT_EQ(result, c.expected);
  }
}

TEST_F(ClFuncByNameTest, PropertiesKeepTheObjectsState) {
  call(u"NumeroSeparaDec", {Value(u"1234.50")});
  EXPECT_EQ(call(u"FunValor", {}, CallKind::PropertyGet), Value(u"1234"));
  EXPECT_EQ(call(u"FunDecimales", {}, CallKind::PropertyGet), Value(u"50"));
  call(u"FunSeparador", {Value(u",")}, CallKind::PropertyLet);
  EXPECT_EQ(call(u"funseparador", {}, CallKind::PropertyGet), Value(u","));
  EXPECT_EQ(failureNumber([&] { call(u"FunValor", {Value(u"1")}, CallKind::PropertyLet); }), errNoSuchMember);
}

// The Boolean argument decides whether the validation message is shown.
TEST_F(ClFuncByNameTest, BooleanArgumentsReachTheMemberAsTheClassicTrue) {
  EXPECT_EQ(call(u"ValorLogicoValido", {Value(u"sii"), Value(u"activo"), Value(int16_t{1})}), Value(false));
  EXPECT_TRUE(box->shown.empty());
  EXPECT_EQ(call(u"ValorLogicoValido", {Value(u"sii"), Value(u"activo"), Value(true)}), Value(false));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"Mensaje de Validación");
}

}  // namespace
}  // namespace brelmix::test
