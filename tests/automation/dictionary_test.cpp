// The scripting dictionary, and clToolIni.Inicializar fed with one through late binding.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brelmix/Automation.hpp"
#include "frame/module_state.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

class DictionaryTest : public PlatformTest {
 protected:
  Dictionary d;
};

TEST_F(DictionaryTest, KeepsEntriesInInsertionOrder) {
  d.Add(Value(u"b"), Value(int16_t{2}));
  d.Add(Value(u"a"), Value(int16_t{1}));
  d.Item(Value(u"c"), Value(int16_t{3}));   // assigning an absent key adds it
  d.Item(Value(u"b"), Value(int16_t{20}));  // and a present one keeps its place
  ASSERT_EQ(d.Count(), 3);
  EXPECT_EQ(d.entries()[0], std::make_pair(Value(u"b"), Value(int16_t{20})));
  EXPECT_EQ(d.entries()[1].first, Value(u"a"));
  EXPECT_EQ(d.entries()[2].first, Value(u"c"));
  d.Remove(Value(u"a"));
  EXPECT_EQ(d.Count(), 2);
  d.RemoveAll();
  EXPECT_EQ(d.Count(), 0);
}

TEST_F(DictionaryTest, KeysMatchExactly) {
  d.Add(Value(int16_t{1}), Value(u"uno"));
  d.Add(Value(u"Clave"), Value(u"texto"));
  // Numbers match by value whatever their kind; texts by their characters.
  EXPECT_TRUE(d.Exists(Value(int32_t{1})));
  EXPECT_TRUE(d.Exists(Value(1.0)));
  EXPECT_TRUE(d.Exists(Value(Currency(1))));
  EXPECT_FALSE(d.Exists(Value(u"1")));
  EXPECT_FALSE(d.Exists(Value(u"clave")));
  EXPECT_FALSE(d.Exists(Value(true)));
  EXPECT_EQ(failureNumber([&] { d.Add(Value(1.0), Value()); }), errDuplicateKey);
  // Reading an absent key gives Empty and adds nothing.
  EXPECT_TRUE(d.Item(Value(u"otra")).isEmpty());
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(failureNumber([&] { d.Remove(Value(u"otra")); }), 32811);
}

TEST_F(DictionaryTest, IsReachedByName) {
  std::shared_ptr<Object> o = CreateObject(u"Scripting.Dictionary");
  std::vector<Value> add = {Value(u"k"), Value(int16_t{5})};
  o->Invoke(u"add", CallKind::Method, add);
  std::vector<Value> assign = {Value(u"k"), Value(u"seis")};
  o->Invoke(u"Item", CallKind::PropertyLet, assign);
  std::vector<Value> key = {Value(u"k")};
  EXPECT_EQ(o->Invoke(u"Item", CallKind::PropertyGet, key), Value(u"seis"));
  EXPECT_EQ(o->Invoke(u"Count", CallKind::PropertyGet, {}), Value(int32_t{1}));
  EXPECT_EQ(o->Invoke(u"Exists", CallKind::Method, key), Value(true));
}

// A host builds its parameters in a dictionary and hands them to clToolIni by name.
TEST_F(DictionaryTest, FeedsTheHostSettingsThroughInicializar) {
  std::shared_ptr<Object> ini = CreateObject(u"Brelmix.clToolIni");
  auto parametros = std::make_shared<Dictionary>();
  parametros->Add(Value(u"MotorBaseDatos"), Value(int16_t{2}));
  parametros->Add(Value(u"Empresa"), Value(u"ACME"));
  std::vector<Value> args = {Value(std::shared_ptr<Object>(parametros)), Value(u"uno")};
  ini->Invoke(u"Inicializar", CallKind::Method, args);

  auto* host = dynamic_cast<ParametrosHost*>(detail::mdTool().gObjParametros.get());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->MotorBaseDatos(), 2);
  EXPECT_EQ(host->Parametro(u"Empresa"), u"ACME");
  EXPECT_EQ(host->Valor(1), Value(u"uno"));
  EXPECT_TRUE(host->Valor(2).isEmpty());  // omitted optional arguments stay Empty
}

// What is not a dictionary cannot be passed as one: the call fails before the member runs.
TEST_F(DictionaryTest, InicializarNeedsADictionary) {
  std::shared_ptr<Object> ini = CreateObject(u"Brelmix.clToolIni");
  for (const Value& argument : {Value(u"MotorBaseDatos=2"), Value(std::shared_ptr<Object>(ini)), Value(Null)}) {
    std::vector<Value> args = {argument};
    EXPECT_EQ(failureNumber([&] { ini->Invoke(u"Inicializar", CallKind::Method, args); }), errTypeMismatch);
  }
  EXPECT_TRUE(box->shown.empty());
}

// Nothing can be passed for the dictionary; using it fails inside Inicializar, which reports
// the failure in its box and returns.
TEST_F(DictionaryTest, InicializarReportsNothingForTheDictionary) {
  std::shared_ptr<Object> ini = CreateObject(u"Brelmix.clToolIni");
  std::vector<Value> args = {Value(std::shared_ptr<Object>()), Value(u"uno")};
  EXPECT_NO_THROW(ini->Invoke(u"Inicializar", CallKind::Method, args));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"Error No. 91");
  EXPECT_EQ(box->shown[0].flags, 17);
  auto* host = dynamic_cast<ParametrosHost*>(detail::mdTool().gObjParametros.get());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->Valor(1), Value(u"uno"));  // the three values were passed before the failure
}

}  // namespace
}  // namespace brelmix::test
