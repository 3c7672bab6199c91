/*
 * Checks a keyed text store. A fresh clArry answers defaults until Iniciar, SetValor or UpValue
 * starts it. SetValor's third argument empties the store first, QuitarItem removes one key or all
 * of them, and the typed getters read the stored text by the current locale. Each test gets its
 * own store in a and the message box double box from PlatformTest, which records every prompt,
 * title and flags and answers from a queue. Failures come back as boxes: duplicate keys with flags
 * 274 under the retry protocol, and getter failures with flags 16.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/clArry.hpp"
#include "frame/module_state.hpp"
#include "tests/support/ErrorReport.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

class ArryTest : public PlatformTest {
 protected:
  // The module name lives in detail::mdTool(), outside the fixture, so each test resets it to
  // empty instead of inheriting what an earlier test left.
  ArryTest() { detail::mdTool().gNomModulo = u""; }

  // One common error report with a label, flags 274 and the failure's number.
  void expectReport(size_t i, int32_t number, const String& label) {
    // An ASSERT in this void helper ends only the helper, but it keeps box->shown[i] from being
    // read when fewer than i + 1 boxes were recorded.
    ASSERT_LT(i, box->shown.size());
    EXPECT_EQ(box->shown[i].prompt, errorReport(number, label, u""));
    EXPECT_EQ(box->shown[i].title, errorReportTitle(number));
    EXPECT_EQ(box->shown[i].flags, 274);
  }

  clArry a;
};

TEST_F(ArryTest, ANewStoreIsNotStartedAndAnswersEmpty) {
  EXPECT_FALSE(a.DicIniciado());
  EXPECT_EQ(a.ArrCantidad(), 0);
  EXPECT_EQ(a.GetValor(u"x"), u"");
  EXPECT_FALSE(a.Existe(u"x"));
  EXPECT_EQ(a.GetValMoney(u"x"), Currency());
  EXPECT_EQ(a.GetValDouble(u"x"), 0.0);
  EXPECT_EQ(a.GetValLong(u"x"), 0);
  EXPECT_FALSE(a.GetValBoolean(u"x"));
  // Removing from a store that was never started, by key or with ALL, neither starts it nor shows
  // a box.
  a.QuitarItem(u"ALL");
  a.QuitarItem(u"x");
  EXPECT_FALSE(a.DicIniciado());
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ArryTest, IniciarStartsTheStoreAndLaterEmptiesIt) {
  a.Iniciar();
  EXPECT_TRUE(a.DicIniciado());
  EXPECT_EQ(a.ArrCantidad(), 0);
  a.SetValor(u"A", u"1", false);
  a.SetValor(u"B", u"2", false);
  EXPECT_EQ(a.ArrCantidad(), 2);
  // A second Iniciar drops both entries but leaves the store started.
  a.Iniciar();
  EXPECT_EQ(a.ArrCantidad(), 0);
  EXPECT_TRUE(a.DicIniciado());
}

TEST_F(ArryTest, SetValorStartsTheStoreAndEmptiesItOnRequest) {
  a.SetValor(u"A", u"1", false);
  EXPECT_TRUE(a.DicIniciado());
  a.SetValor(u"C", u"3", false);
  // With true the store is emptied before B goes in, so A and C are gone and one entry remains.
  a.SetValor(u"B", u"2", true);
  EXPECT_EQ(a.ArrCantidad(), 1);
  EXPECT_FALSE(a.Existe(u"A"));
  EXPECT_EQ(a.GetValor(u"B"), u"2");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ArryTest, SetValorReportsADuplicateKeyUnderTheRetrySkipProtocol) {
  a.SetValor(u"A", u"1", false);
  struct Case {
    std::deque<int32_t> answers;
    size_t reports;
  } cases[] = {
      {{vbIgnore}, 1}, {{vbAbort}, 1}, {{vbRetry, vbRetry, vbIgnore}, 3},  // the addition fails again each time
  };
  for (const auto& c : cases) {
    // Each queued answer replies to one box in turn. Ignore or Abort ends after one report, while
    // each Retry repeats the addition, so Retry, Retry, Ignore yields three reports.
    box->answers = c.answers;
    a.SetValor(u"A", u"9", false);
    ASSERT_EQ(box->shown.size(), c.reports);
    for (size_t i = 0; i < c.reports; ++i) expectReport(i, errDuplicateKey, u"ClArry,Ser Valor: A");
    // Whatever the answer, the first value stays and no second entry is added.
    EXPECT_EQ(a.GetValor(u"A"), u"1");
    EXPECT_EQ(a.ArrCantidad(), 1);
    // Cleared so that the next case counts its reports from zero.
    box->shown.clear();
  }
  // Emptying first makes room for the same key.
  a.SetValor(u"A", u"9", true);
  EXPECT_EQ(a.GetValor(u"A"), u"9");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ArryTest, UpValueReplacesOrAdds) {
  a.UpValue(u"A", u"5");
  EXPECT_TRUE(a.DicIniciado());
  EXPECT_EQ(a.GetValor(u"A"), u"5");
  a.SetValor(u"B", u"2", false);
  a.UpValue(u"A", u"6");
  EXPECT_EQ(a.GetValor(u"A"), u"6");
  EXPECT_EQ(a.ArrCantidad(), 2);
  // Keys are case-sensitive: "a" is a new key, making three entries, and "A" keeps 6.
  a.UpValue(u"a", u"7");
  EXPECT_EQ(a.ArrCantidad(), 3);
  EXPECT_EQ(a.GetValor(u"A"), u"6");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ArryTest, QuitarItemRemovesOneKeyOrAllWithALL) {
  for (const char16_t* k : {u"all", u"x", u"ALL "}) a.SetValor(k, u"1", false);
  a.QuitarItem(u"all");  // lower case: only the key "all"
  EXPECT_EQ(a.ArrCantidad(), 2);
  EXPECT_FALSE(a.Existe(u"all"));
  a.QuitarItem(u"nada");
  EXPECT_EQ(a.ArrCantidad(), 2);
  // The argument is trimmed before it is compared with ALL, case-sensitively, so "  ALL " empties
  // everything, the key "ALL " included, while the store stays started.
  a.QuitarItem(u"  ALL ");
  EXPECT_EQ(a.ArrCantidad(), 0);
  EXPECT_TRUE(a.DicIniciado());
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ArryTest, KeysMatchExactly) {
  a.SetValor(u"Tasa", u"19", false);
  // A single blank is accepted as a key.
  a.SetValor(u" ", u"blanco", false);
  EXPECT_TRUE(a.Existe(u"Tasa"));
  EXPECT_FALSE(a.Existe(u"TASA"));
  EXPECT_FALSE(a.Existe(u"Tasa "));
  EXPECT_FALSE(a.Existe(u" "));            // a blank key is never said to exist...
  EXPECT_EQ(a.GetValor(u" "), u"blanco");  // ...though it can be read
  EXPECT_EQ(a.GetValor(u"TASA"), u"");
}

TEST_F(ArryTest, TypedGettersReadByTheLocaleExceptGetValLong) {
  struct Case {
    bool comma;
    String texto;
    double money, dbl;
    int32_t lng;
    bool boolean;
  } cases[] = {
      {true, u"1.234,56", 1234.56, 1234.56, 1, true},
      {false, u"1.234,56", 0, 0, 1, false},  // not a number by the point locale
      {false, u"12.7", 12.7, 12.7, 13, true},
      {true, u"12.7", 127, 127, 13, true},  // "." groups digits under the comma locale
      {true, u"1,5", 1.5, 1.5, 1, true},
      {false, u"2.5", 2.5, 2.5, 2, true},  // halves to even
      {false, u"3.5", 3.5, 3.5, 4, true},
      {false, u"-1", -1, -1, -1, true},
      {false, u"0", 0, 0, 0, false},
      {false, u" 0.0 ", 0, 0, 0, false},
      {false, u"12.34567", 12.3457, 12.34567, 12, true},  // money keeps four decimals
      {false, u"abc", 0, 0, 0, false},
      {false, u"", 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.texto) + (c.comma ? " comma" : " point"));
    c.comma ? useCommaLocale() : usePointLocale();
    // UpValue overwrites the one key k, so each case reads only its own text.
    a.UpValue(u"k", c.texto);
    EXPECT_EQ(a.GetValor(u"k"), c.texto);
    EXPECT_EQ(a.GetValMoney(u"k"), Currency::fromDouble(c.money));
    EXPECT_DOUBLE_EQ(a.GetValDouble(u"k"), c.dbl);
    // GetValLong takes the point as the decimal mark whatever the locale and rounds half to even.
    // Under the comma locale "12.7" is 127 for Money and Double, because the point groups digits
    // there, but 13 here; "1,5" gives 1.
    EXPECT_EQ(a.GetValLong(u"k"), c.lng);
    // Checked before GetValBoolean, which shows a type mismatch box for text that is not a number,
    // such as "abc" or "". The list is then cleared for the next case.
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(a.GetValBoolean(u"k"), c.boolean);
    box->shown.clear();
  }
}

TEST_F(ArryTest, TypedGettersTellTheirFailuresInTheirOwnBox) {
  // Each key holds text that defeats one getter: not a number, empty, too large for Money, too
  // large for a Long, and an exponent too large for any of them.
  a.SetValor(u"texto", u"abc", false);
  a.SetValor(u"vacío", u"", false);
  a.SetValor(u"grande", u"1E300", false);
  a.SetValor(u"largo", u"9999999999", false);
  a.SetValor(u"enorme", u"9E999", false);
  struct Case {
    std::function<bool()> call;  // true when the getter returned its default
    String prompt, title;
  } cases[] = {
      {[&] { return !a.GetValBoolean(u"texto"); }, u"Error en función GetVal.Boolean ( texto ): No coinciden los tipos",
       u"Error No.13"},
      {[&] { return !a.GetValBoolean(u"vacío"); }, u"Error en función GetVal.Boolean ( vacío ): No coinciden los tipos",
       u"Error No.13"},
      {[&] { return a.GetValMoney(u"grande") == Currency(); },
       u"Error en función GetVal.Money ( grande ): Desbordamiento", u"Error No.6"},
      {[&] { return a.GetValLong(u"largo") == 0; }, u"Error en función Get Val long ( largo ): Desbordamiento",
       u"Error No.6"},
      {[&] { return a.GetValLong(u"enorme") == 0; }, u"Error en función Get Val long ( enorme ): Desbordamiento",
       u"Error No.6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.prompt));
    EXPECT_TRUE(c.call());
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].prompt, c.prompt);
    EXPECT_EQ(box->shown[0].title, c.title);
    // Getter failures use flags 16, unlike the 274 of duplicate-key reports.
    EXPECT_EQ(box->shown[0].flags, 16);
    box->shown.clear();
  }
  EXPECT_EQ(a.GetValDouble(u"grande"), 1e300);  // a Double holds it
  EXPECT_EQ(a.GetValDouble(u"enorme"), 0.0);    // not a number: no failure
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(ArryTest, ReachedByNameEachObjectWithItsOwnStore) {
  std::shared_ptr<Object> o = CreateObject(u"Brelmix.clArry");
  // Names match without regard to case, and each CreateObject call gives a separate object with
  // its own store, as ArrCantidad shows below.
  std::shared_ptr<Object> other = CreateObject(u"brelmix.clarry");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->TypeName(), u"clArry");
  auto call = [](Object& x, StringView member, std::vector<Value> args = {}) {
    return x.Invoke(member, CallKind::Method, args);
  };
  // DicIniciado is read as a property get; the other members are called as methods.
  EXPECT_EQ(o->Invoke(u"DicIniciado", CallKind::PropertyGet, {}), Value(false));
  call(*o, u"SetValor", {Value(u"Tasa"), Value(u"19,5"), Value(false)});
  EXPECT_EQ(o->Invoke(u"DicIniciado", CallKind::PropertyGet, {}), Value(true));
  EXPECT_EQ(call(*o, u"GetValor", {Value(u"Tasa")}), Value(u"19,5"));
  // Under the default point locale "19,5" gives 19, just as "1,5" gives 1 in the getter table.
  EXPECT_EQ(call(*o, u"GetValLong", {Value(u"Tasa")}), Value(int32_t{19}));
  EXPECT_EQ(call(*o, u"ArrCantidad"), Value(int32_t{1}));
  EXPECT_EQ(call(*other, u"ArrCantidad"), Value(int32_t{0}));
  useCommaLocale();
  // Under the comma locale the same text is 19.5, which as a Currency at four decimal places is
  // raw 195000.
  EXPECT_EQ(call(*o, u"GetValMoney", {Value(u"Tasa")}), Value(Currency::fromRaw(195000)));
  EXPECT_EQ(call(*o, u"GetValBoolean", {Value(u"Tasa")}), Value(true));
}

}  // namespace
}  // namespace brelmix::test
