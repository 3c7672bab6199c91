// clEncry through its members and by name, and EncryptarValor of clFunc: the round trip,
// the failure boxes, the module label, and the amount letters in both decimal styles.
#include <gtest/gtest.h>

#include "brelmix/Automation.hpp"
#include "brelmix/clEncry.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/module_state.hpp"
#include "scramble/cipher.hpp"
#include "tests/support/ErrorReport.hpp"
#include "tests/support/LateBound.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// Each test gets a fresh clEncry and the platform doubles. box records every message box shown,
// and clock supplies the random draws and records each reseed.
class EncryTest : public PlatformTest {
 protected:
  // Checks the single box that a refused call leaves: the given prefix plus the classic
  // description of errInvalidCall, flags 16 and a fixed title. Clearing the list afterwards lets a
  // later check in the same test start from no boxes.
  void expectFailureBox(StringView prompt) {
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].prompt, String(prompt) + classicDescription(errInvalidCall));
    EXPECT_EQ(box->shown[0].flags, 16);
    EXPECT_EQ(box->shown[0].title, u"Error No.5");
    box->shown.clear();
  }
  clEncry e;
};

// The draws 0, 0.5 and 0.999 give the keys 35, 48 and 60, so the first characters are 3 × key +
// 11: 116, 155 and 191. A separate clEncry unscrambles each result, so the key travels inside the
// text.
TEST_F(EncryTest, ScramblesAndUnscramblesBack) {
  const String clear = u"Cuenta 0123456789 de Peña, NIÑO; x-y/z!";
  clock->draws = {0.0, 0.5, 0.999};
  std::vector<String> forms;
  for (int i = 0; i < 3; ++i) {
    e.Encrytar(clear);
    const String s = e.EnyNuevaCadena();
    ASSERT_EQ(s.size(), clear.size() + 1);
    EXPECT_EQ(e.EnyCadena(), String(clear.rbegin(), clear.rend()));  // left reversed
    forms.push_back(s);
    clEncry other;
    other.Decrytar(s);
    EXPECT_EQ(other.EnyNuevaCadena(), clear);
  }
  EXPECT_EQ(forms[0][0], char16_t(116));
  EXPECT_EQ(forms[1][0], u'\u203A');  // 3 × 48 + 11 = 155 in the page
  EXPECT_EQ(forms[2][0], u'\u00BF');  // 191
  EXPECT_NE(forms[0], forms[1]);
  EXPECT_EQ(clock->seeds.size(), 3u);  // reseeded from the timer on each call
  EXPECT_TRUE(box->shown.empty());
}

// With no argument, or a blank one, Encrytar works on EnyCadena. On an empty source it still
// replaces the earlier result "old" with empty text.
TEST_F(EncryTest, ABlankArgumentKeepsTheSourceText) {
  e.Encrytar();
  EXPECT_EQ(e.EnyNuevaCadena(), u"");
  e.EnyNuevaCadena(u"old");
  e.Encrytar(u"   ");
  EXPECT_EQ(e.EnyNuevaCadena(), u"");
  EXPECT_TRUE(box->shown.empty());

  e.EnyCadena(u"abc");
  e.Encrytar(u"  ");
  EXPECT_EQ(e.EnyCadena(), u"cba");
  const String s = e.EnyNuevaCadena();
  e.EnyCadena(s);
  // Decrytar without an argument also reads EnyCadena.
  e.Decrytar();
  EXPECT_EQ(e.EnyNuevaCadena(), u"abc");
  EXPECT_EQ(e.EnyCadena(), s);  // unscrambling leaves the source as it was
}

TEST_F(EncryTest, RefusesWhatCouldNotComeBack) {
  e.EnyNuevaCadena(u"old");
  // A refused text empties the earlier result too.
  e.Encrytar(u"canción");
  EXPECT_EQ(e.EnyNuevaCadena(), u"");
  expectFailureBox(u"Error en función Encryptar: ");
  // É (201) with the key 53 would land on the code of ñ.
  clock->draws = {18.0 / 26 + 1e-9};
  e.Encrytar(u"É");
  EXPECT_EQ(e.EnyNuevaCadena(), u"");
  expectFailureBox(u"Error en función Encryptar: ");
  clock->draws = {17.0 / 26 + 1e-9};
  e.Encrytar(u"É");
  e.Decrytar(e.EnyNuevaCadena());
  EXPECT_EQ(e.EnyNuevaCadena(), u"É");

  e.Decrytar(u"\u00BF\u0001\u0002");
  EXPECT_EQ(e.EnyNuevaCadena(), u"");
  expectFailureBox(u"Error en función Decryptar: ");
}

TEST_F(EncryTest, SetsAndClearsTheModuleLabel) {
  // The fixture's e set the label when it was built. Destroying any clEncry clears it, even while
  // e is still alive.
  EXPECT_EQ(detail::mdTool().gNomModulo, u"Encryp Cad");
  { clEncry another; }
  EXPECT_EQ(detail::mdTool().gNomModulo, u"");
}

class AmountLettersTest : public PlatformTest {
 protected:
  String letters(StringView digits) {
    String out;
    for (char16_t d : digits) out += scramble::kAmountLetters[d - u'0'];
    return out;
  }
  clFunc f;
};

TEST_F(AmountLettersTest, WritesTheWholeDigitsAsLetters) {
  for (bool comma : {false, true}) {
    if (comma) useCommaLocale();
    // fromRaw holds four decimal places, so 12345600 is 1234.56 and only 1234 is written. The
    // result is also left in FunQuery.
    EXPECT_EQ(f.EncryptarValor(Currency::fromRaw(12345600)), letters(u"1234"));
    EXPECT_EQ(f.FunQuery(), letters(u"1234"));
    EXPECT_EQ(f.EncryptarValor(Currency(0)), letters(u"0"));
    EXPECT_EQ(f.EncryptarValor(Currency(9876501)), letters(u"9876501"));
  }
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(AmountLettersTest, ANegativeAmountIsReportedAndGivesItsText) {
  // The label is read first so that the expected report can be built with it. A negative amount
  // gives its plain text, not letters, along with a type-mismatch box.
  const String module = detail::mdTool().gNomModulo;
  useCommaLocale();
  EXPECT_EQ(f.EncryptarValor(Currency::fromRaw(-125000)), u"-12,5");
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, errorReport(errTypeMismatch, u"Encryp Valor", module));
  EXPECT_EQ(box->shown[0].flags, 17);
}

class EncryByNameTest : public LateBoundTest {
 protected:
  EncryByNameTest() : LateBoundTest(u"Brelmix.clEncry") {}
};

TEST_F(EncryByNameTest, TheTextArgumentIsOptional) {
  call(u"EnyCadena", {Value(u"Hola 2024")}, CallKind::PropertyLet);
  // Called by name without its argument, Encrytar works on the EnyCadena set just before.
  call(u"Encrytar");
  const Value s = call(u"EnyNuevaCadena", {}, CallKind::PropertyGet);
  call(u"Decrytar", {s});
  EXPECT_EQ(call(u"EnyNuevaCadena", {}, CallKind::PropertyGet), Value(u"Hola 2024"));
}

}  // namespace
}  // namespace brelmix::test
