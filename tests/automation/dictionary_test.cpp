// The scripting dictionary, and clToolIni.Inicializar fed with one through late binding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/Language.hpp"
#include "frame/module_state.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

class DictionaryTest : public PlatformTest {
 protected:
  Dictionary d;
};

std::vector<Value> keysOf(const Dictionary& d) {
  const Value keys = d.Keys();
  return dynamic_cast<const ValueArray&>(**keys.get<std::shared_ptr<Object>>()).items();
}

TEST_F(DictionaryTest, KeepsEntriesInInsertionOrder) {
  d.Add(Value(u"b"), Value(int16_t{2}));
  d.Add(Value(u"a"), Value(int16_t{1}));
  d.Item(Value(u"c"), Value(int16_t{3}));   // assigning an absent key adds it
  d.Item(Value(u"b"), Value(int16_t{20}));  // and a present one keeps its place
  ASSERT_EQ(d.Count(), 3);
  const std::vector<std::pair<Value, Value>> expected = {
      {Value(u"b"), Value(int16_t{20})}, {Value(u"a"), Value(int16_t{1})}, {Value(u"c"), Value(int16_t{3})}};
  const std::vector<std::pair<Value, Value>> held(d.entries().begin(), d.entries().end());
  EXPECT_EQ(held, expected);
  d.Remove(Value(u"a"));
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(keysOf(d), (std::vector<Value>{Value(u"b"), Value(u"c")}));
  d.RemoveAll();
  EXPECT_EQ(d.Count(), 0);
  EXPECT_FALSE(d.Exists(Value(u"b")));
  d.Add(Value(u"b"), Value());  // a key removed can be added again
  EXPECT_EQ(keysOf(d), std::vector<Value>{Value(u"b")});
}

// Many keys: each is found, removing some leaves the others found and in their order, and
// the keys removed can come back at the end.
TEST_F(DictionaryTest, ManyKeysKeepTheirOrderThroughRemovals) {
  constexpr int32_t n = 5000;
  std::vector<Value> order;
  for (int32_t i = 0; i < n; ++i) {
    // Texts and numbers of every kind, interleaved.
    const Value key = i % 3 == 0 ? Value(u"k" + fromUtf8(std::to_string(i))) : i % 3 == 1 ? Value(i) : Value(i + 0.5);
    d.Add(key, Value(i));
    order.push_back(key);
  }
  ASSERT_EQ(d.Count(), n);
  for (int32_t i = 0; i < n; i += 7) EXPECT_EQ(d.Item(order[static_cast<size_t>(i)]), Value(i));
  std::vector<Value> kept;
  for (int32_t i = 0; i < n; ++i) {
    if (i % 2 == 0)
      d.Remove(order[static_cast<size_t>(i)]);
    else
      kept.push_back(order[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(keysOf(d), kept);
  EXPECT_FALSE(d.Exists(order[0]));
  EXPECT_TRUE(d.Exists(order[1]));
  EXPECT_EQ(failureNumber([&] { d.Remove(order[2]); }), 32811);
  d.Item(order[0], Value(u"otra vez"));
  kept.push_back(order[0]);
  EXPECT_EQ(keysOf(d), kept);
  EXPECT_EQ(d.Item(order[0]), Value(u"otra vez"));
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

// Which keys are one key: numbers of every kind by their value (0 and -0 too), Currency
// with Currency exactly; anything else only with its own kind and value.
TEST_F(DictionaryTest, KeysOfOtherKindsMatchByValue) {
  auto object = std::make_shared<Dictionary>();
  struct Case {
    const char* what;
    Value stored, looked;
    bool same;
  } cases[] = {
      {"Integer and Long", Value(int16_t{7}), Value(int32_t{7}), true},
      {"Long and Double", Value(int32_t{100000}), Value(100000.0), true},
      {"Double and Currency", Value(2.5), Value(Currency::fromRaw(25000)), true},
      {"Currency and Integer", Value(Currency(3)), Value(int16_t{3}), true},
      {"zero and minus zero", Value(0.0), Value(-0.0), true},
      {"Integer zero and minus zero", Value(int16_t{0}), Value(-0.0), true},
      {"a fraction apart", Value(Currency::fromRaw(10001)), Value(1.0), false},
      {"a number and its text", Value(int16_t{5}), Value(u"5"), false},
      {"texts of another case", Value(u"Clave"), Value(u"CLAVE"), false},
      {"True and -1", Value(true), Value(int16_t{-1}), false},
      {"Empty and zero", Value(), Value(int16_t{0}), false},
      {"Empty and Empty", Value(), Value(), true},
      {"Null and Null", Value(Null), Value(Null), true},
      {"a date and its serial", Value(Date::fromSerial(45000)), Value(45000.0), false},
      {"dates", Value(Date::fromSerial(45000)), Value(Date::fromSerial(45000)), true},
      {"one object", Value(std::shared_ptr<Object>(object)), Value(std::shared_ptr<Object>(object)), true},
      {"two objects", Value(std::shared_ptr<Object>(object)),
       Value(std::shared_ptr<Object>(std::make_shared<Dictionary>())), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dictionary one;
    one.Add(c.stored, Value(u"guardado"));
    EXPECT_EQ(one.Exists(c.looked), c.same);
    EXPECT_EQ(one.Item(c.looked), c.same ? Value(u"guardado") : Value());
    EXPECT_EQ(failureNumber([&] { one.Add(c.looked, Value()); }), c.same ? errDuplicateKey : 0);
    EXPECT_EQ(one.Count(), c.same ? 1 : 2);
  }
}

// Two Currency keys a Double cannot tell apart are two keys; the Double finds the first
// one added, and after it is removed, the other.
TEST_F(DictionaryTest, ADoubleFindsTheFirstOfTheCurrencyKeysItMatches) {
  const Currency large = Currency::fromRaw(int64_t{1} << 60);
  const Currency next = Currency::fromRaw((int64_t{1} << 60) + 1);
  ASSERT_EQ(large.toDouble(), next.toDouble());
  d.Add(Value(next), Value(u"segunda"));
  d.Add(Value(large), Value(u"primera"));
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Item(Value(large.toDouble())), Value(u"segunda"));
  d.Remove(Value(large.toDouble()));
  EXPECT_EQ(d.Item(Value(large.toDouble())), Value(u"primera"));
  EXPECT_EQ(keysOf(d), std::vector<Value>{Value(large)});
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
