// Padding, cutting, flat digit strings, cleaning, zero codes, folder paths and random
// whole numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "brelmix/clFunc.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/LateBound.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

class TextHelpersTest : public PlatformTest {
 protected:
  clFunc f;
};

// The brackets make leading and trailing blanks visible in the trace.
std::string trace(const String& s, int n) { return "[" + toUtf8(s) + "] " + std::to_string(n); }

TEST_F(TextHelpersTest, PaddingLeftAndRight) {
  struct Case {
    String s;
    int16_t n;
    String c;
    String izquierda, derecha;
  } cases[] = {
      {u"123", 6, u"0", u"000123", u"123000"},
      {u"123", 2, u"0", u"12", u"12"},  // the first characters, not the last
      {u"   ", 4, u"0", u"", u""},      // blank text
      {u"123", 0, u"0", u"", u""},
      {u" AB ", 5, u"*", u"* AB ", u"AB***"},  // left keeps the blanks of s; right trims s
      {u" AB ", 1, u"*", u" ", u"A"},
      {u"AB", 4, u" *", u"**AB", u"AB  "},  // left fills with c trimmed, right with c as given
      {u"A B", 3, u"xyz", u"A B", u"A B"},
      {u"5", 40, u"0", String(30, u'0') + u"5", u"5" + String(39, u'0')},  // at most 30 in front
  };
  // Both fill with the first character of the fill text. A width below the length cuts the text,
  // and the left side adds at most 30 fill characters, so "5" at width 40 comes back 31 characters
  // long on the left but 40 on the right.
  for (const auto& c : cases) {
    SCOPED_TRACE(trace(c.s, c.n));
    EXPECT_EQ(f.LlenarIzquierda(c.s, c.n, c.c), c.izquierda);
    EXPECT_EQ(f.LlenarDerecha(c.s, c.n, c.c), c.derecha);
  }
  // An empty fill text or a negative width reaches the caller; a blank text never fails.
  EXPECT_EQ(failureNumber([&] { f.LlenarIzquierda(u"AB", 4, u"  "); }), 5);
  EXPECT_EQ(failureNumber([&] { f.LlenarIzquierda(u"AB", 2, u""); }), 5);
  EXPECT_EQ(failureNumber([&] { f.LlenarIzquierda(u"AB", -1, u"0"); }), 5);
  EXPECT_EQ(failureNumber([&] { f.LlenarDerecha(u"AB", 4, u""); }), 5);
  EXPECT_EQ(failureNumber([&] { f.LlenarDerecha(u"AB", -1, u"0"); }), 5);
  EXPECT_EQ(f.LlenarDerecha(u" AB", 2, u""), u"AB");  // nothing to fill
  // Blank text returns "" before the width or the fill is checked.
  EXPECT_EQ(f.LlenarIzquierda(u"  ", -1, u""), u"");
  EXPECT_EQ(f.LlenarDerecha(u"", -1, u""), u"");
}

TEST_F(TextHelpersTest, BlanksZerosAndCutting) {
  struct Case {
    String s;
    int16_t n;
    String espacios, recortado;
  } cases[] = {
      {u"ABC", 5, u"ABC  ", u"ABC"}, {u"ABC", 2, u"AB", u"AB"}, {u"ABC", 0, u"", u""},
      {u" A ", 3, u" A ", u"A"},     {u"", 2, u"  ", u""},      {u" ABCDEF", 3, u" AB", u"ABC"},
      {u" AB ", 5, u" AB  ", u"AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(trace(c.s, c.n));
    // LlenarEspacios keeps leading blanks and pads with blanks or cuts to n. RecortarSTR trims
    // first and only cuts, so " ABCDEF" at 3 gives " AB" from one and "ABC" from the other.
    EXPECT_EQ(f.LlenarEspacios(c.s, c.n), c.espacios);
    EXPECT_EQ(f.RecortarSTR(c.s, c.n), c.recortado);
  }
  EXPECT_EQ(failureNumber([&] { f.LlenarEspacios(u"AB", -1); }), 5);
  EXPECT_EQ(failureNumber([&] { f.RecortarSTR(u"AB", -1); }), 5);

  struct Ceros {
    String s;
    int16_t n;
    bool salvoCero;
    String esperado;
  } ceros[] = {
      {u"0", 4, true, u"0"},
      {u"0", 4, false, u"0000"},
      {u"12A", 4, false, u"12A"},
      {u"", 4, false, u""},
      {u"  ", 4, false, u""},
      {u"12", 5, true, u"00012"},
      {u"1E5", 6, false, u"1E5"},
      {u"0.00", 6, true, u"0.00"},
      {u"0.00", 6, false, u"000.00"},
      {u"123456", 3, false, u"123"},
      {u" 7", 4, false, u"00 7"},
      {u"7", 0, false, u""},
      {u"5", 40, false, String(30, u'0') + u"5"},
  };
  // Only plain numbers are padded: "12A" and "1E5" come back as given, and blank text gives "".
  // With salvoCero true, a zero value such as "0.00" is kept. Otherwise the text is padded with
  // zeros or cut to n, keeps inner blanks (" 7" gives "00 7"), and gets at most 30 zeros.
  for (const auto& c : ceros) EXPECT_EQ(f.CerosIzquierda(c.s, c.n, c.salvoCero), c.esperado) << trace(c.s, c.n);
  EXPECT_EQ(failureNumber([&] { f.CerosIzquierda(u"12", -1, false); }), 5);
  EXPECT_EQ(f.CerosIzquierda(u"AB", -1, false), u"AB");  // not a number: returned before the width is used
  useCommaLocale();
  // Under the comma locale "0,0" is a zero value and stays as it is, while "2,5" is padded.
  EXPECT_EQ(f.CerosIzquierda(u"0,0", 5, true), u"0,0");
  EXPECT_EQ(f.CerosIzquierda(u"2,5", 5, true), u"002,5");
}

TEST_F(TextHelpersTest, CleaningLinesCharactersAndQuotes) {
  // The results fit one rule: the first len(s) − 2 characters of the trimmed text, with a
  // one-character text returned whole. "  ABC" plus CR LF has 7 characters and trims to 5, so all
  // 5 are kept.
  struct Case {
    String s, esperado;
  } saltos[] = {
      {u"ABC\r\n", u"ABC"},       {u"X", u"X"}, {u"", u""}, {u"\r\n", u""}, {u"AB", u""},
      {u"ABC ", u"AB"},            // trailing blanks count in the length of s
      {u"  ABC\r\n", u"ABC\r\n"},  // leading blanks: the text is trimmed first
  };
  for (const auto& c : saltos) EXPECT_EQ(f.RecortarCharSalto(c.s), c.esperado) << toUtf8(c.s);

  f.FunQuery(u"SELECT 1");
  // The character text is trimmed, and every occurrence is removed only when exactly one character
  // is left. " . " removes the points and keeps the blanks of s, while "..", " " and "" leave s as
  // it is.
  EXPECT_EQ(f.QuitarCaracter(u"1.234.567", u"."), u"1234567");
  EXPECT_EQ(f.QuitarCaracter(u"1.234.567", u".."), u"1.234.567");
  EXPECT_EQ(f.QuitarCaracter(u" 1.2 ", u" . "), u" 12 ");
  EXPECT_EQ(f.QuitarCaracter(u"a b", u" "), u"a b");
  EXPECT_EQ(f.QuitarCaracter(u"a b", u""), u"a b");
  EXPECT_EQ(f.QuitarCaracter(u"", u"."), u"");
  EXPECT_EQ(f.FunQuery(), u"SELECT 1");  // its work text is its own

  // Double quotes are removed wherever they stand, but a text of only quotes, or of quotes around
  // a blank, comes back unchanged; blanks elsewhere are kept.
  Case comillas[] = {
      {u"\"Hola\"", u"Hola"}, {u"\"\"", u"\"\""}, {u"\" \"", u"\" \""},
      {u"a\"b\"", u"ab"},     {u"", u""},         {u" x ", u" x "},
  };
  for (const auto& c : comillas) EXPECT_EQ(f.StrSinComillas(c.s), c.esperado) << toUtf8(c.s);
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(TextHelpersTest, ZeroCodes) {
  struct Case {
    String valor;
    bool esCero;
  } cases[] = {
      {u"0.00", true}, {u"000", true},  {u" 0 ", true},  {u"-0", true},   {u"", false},
      {u"  ", false},  {u"abc", false}, {u"A01", false}, {u"0E0", false}, {u"5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.valor));
    // A zero value is any plain number equal to zero, "-0" and " 0 " included. Blank text, codes
    // with letters and "0E0" are not zero.
    EXPECT_EQ(f.ValorEsCero(c.valor), c.esCero);
    EXPECT_EQ(f.ValidaCodigoCero(c.valor, false), !c.esCero);
  }
  EXPECT_TRUE(box->shown.empty());
  // With the flag set, a zero code shows a warning box with flags 48, and a valid code shows none.
  EXPECT_FALSE(f.ValidaCodigoCero(u"000", true));
  EXPECT_TRUE(f.ValidaCodigoCero(u"A01", true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"El valor CERO no es un Código válido para el registro!");
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Mensaje de validación");

  useCommaLocale();
  EXPECT_TRUE(f.ValorEsCero(u"0,00"));
  EXPECT_FALSE(f.ValorEsCero(u"0,5"));
}

TEST_F(TextHelpersTest, FolderPaths) {
  struct Case {
    String ruta, esperado;
  } cases[] = {
      {u"C:\\DATOS", u"C:\\DATOS\\"},
      {u"C:\\DATOS\\", u"C:\\DATOS\\"},
      {u" C:\\DATOS ", u"C:\\DATOS\\"},
      {u" C:\\D\\ ", u" C:\\D\\ "},
      {u"", u"\\"},
      {u"  ", u"\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.BarraInvert(c.ruta), c.esperado) << toUtf8(c.ruta);
}

TEST_F(TextHelpersTest, RandomNumbersReseedFromTheTimerOnEveryCall) {
  // Each call uses one draw, in order, and computes (superior − inferior + 1) × draw + inferior,
  // rounded down. For 6 and 1: 6 × 0.999999 + 1 = 6.999994 gives 6, and 6 × 0.5 + 1 gives 4.
  clock->draws = {0.0, 0.999999, 0.5, 0.3, 0.0, 0.9999999999, 0.5, 0.0, 0.99};
  EXPECT_EQ(f.GetNumRandom(6, 1), 1);
  EXPECT_EQ(f.GetNumRandom(6, 1), 6);
  EXPECT_EQ(f.GetNumRandom(6, 1), 4);
  EXPECT_EQ(f.GetNumRandom(5, 5), 5);
  // The whole Long range can be drawn from.
  EXPECT_EQ(f.GetNumRandom(INT32_MAX, INT32_MIN), INT32_MIN);
  EXPECT_EQ(f.GetNumRandom(INT32_MAX, INT32_MIN), INT32_MAX);
  EXPECT_EQ(f.GetNumRandom(INT32_MAX, INT32_MIN), 0);
  // Bounds the wrong way round: from superior + 1 to inferior, as the formula gives.
  EXPECT_EQ(f.GetNumRandom(1, 6), 6);
  EXPECT_EQ(f.GetNumRandom(1, 6), 2);
  EXPECT_EQ(clock->seeds, std::deque<double>(9, 37800.0));
  clock->timerSeconds = 100.25;
  f.GetNumRandom(10, 1);
  EXPECT_EQ(clock->seeds.back(), 100.25);
}

TEST_F(TextHelpersTest, FlatDigitStrings) {
  // "123" padded to 6 and "5" padded to 2 join as "00012305", and both parts are kept.
  EXPECT_EQ(f.NumeroFmtPlano(u"123", u"5", 6, 2), u"00012305");
  EXPECT_EQ(f.FunValor(), u"123");
  EXPECT_EQ(f.FunDecimales(), u"5");
  // Blank parts reuse the last split amount.
  f.NumeroSeparaDec(u"1234,56");
  // The blank parts take "1234" and "56" from the split just made, giving "00001234" and "056".
  EXPECT_EQ(f.NumeroFmtPlano(u"", u"  ", 8, 3), u"00001234056");
  EXPECT_EQ(f.NumeroFmtPlano(u"77", u"", 4, 2), u"007756");
  // Parts longer than their widths are trimmed and cut; shorter ones keep their blanks.
  EXPECT_EQ(f.NumeroFmtPlano(u"1234567", u"12345", 4, 2), u"123412");
  EXPECT_EQ(f.FunValor(), u"1234");
  EXPECT_EQ(f.FunDecimales(), u"12");
  // "  98765 " trims to "98765" and is cut to "987", then "1" fills its width of 1.
  EXPECT_EQ(f.NumeroFmtPlano(u"  98765 ", u"1", 3, 1), u"9871");
  EXPECT_EQ(f.NumeroFmtPlano(u" 12", u"5", 6, 2), u"000 1205");
  // A negative width is a failure, cleared: "".
  EXPECT_EQ(f.NumeroFmtPlano(u"123", u"5", -1, 2), u"");
  EXPECT_EQ(f.NumeroFmtPlano(u"123", u"5", 3, -1), u"");

  clFunc nuevo;
  // A fresh object has nothing to reuse, so both parts become "0" and pad to "000" and "00".
  EXPECT_EQ(nuevo.NumeroFmtPlano(u"", u"", 3, 2), u"00000");  // blank parts become "0"
  EXPECT_EQ(nuevo.FunValor(), u"0");
  EXPECT_EQ(nuevo.FunDecimales(), u"0");
  EXPECT_EQ(nuevo.NumeroFmtPlano(u"5", u"", 40, 0), String(30, u'0') + u"5");

  struct Case {
    String valor;
    int16_t n;
    String esperado, funValor;
  } largos[] = {
      {u"1234.56", 8, u"00001234", u"1234"},
      {u"1234.56", 3, u"123", u"123"},
      {u"", 4, u"0000", u"0"},
      {u".5", 3, u"000", u"0"},
      {u"1234,56", 6, u"001234", u"1234"},
      {u"1234.56", -1, u"1234.56", u"1234"},  // a failure returns valor
  };
  for (const auto& c : largos) {
    SCOPED_TRACE(trace(c.valor, c.n));
    // The integer part is kept in FunValor after cutting to n: ".5" keeps "0" there and pads to
    // "000", and with n = -1 the split "1234" is still kept.
    EXPECT_EQ(f.NumeroLongPlano(c.valor, c.n), c.esperado);
    EXPECT_EQ(f.FunValor(), c.funValor);
  }
  EXPECT_TRUE(box->shown.empty());
}

class TextHelpersLateBoundTest : public LateBoundTest {};

TEST_F(TextHelpersLateBoundTest, MembersAreReachedByName) {
  // The Integer 123 is taken as its text before it is padded.
  EXPECT_EQ(call(u"LlenarIzquierda", {Value(int32_t{123}), Value(int16_t{6}), Value(u"0")}), Value(u"000123"));
  EXPECT_EQ(failureNumber([&] { call(u"LlenarIzquierda", {Value(u"1"), Value(int16_t{6}), Value(u"")}); }), 5);
  EXPECT_EQ(call(u"CerosIzquierda", {Value(u"0"), Value(int16_t{4}), Value(true)}), Value(u"0"));
  EXPECT_EQ(call(u"NumeroFmtPlano", {Value(u"123"), Value(u"5"), Value(int16_t{6}), Value(int16_t{2})}),
            Value(u"00012305"));
  // The empty arguments reuse "123" and "5", kept on this object by the previous call, giving
  // "0123" and "5".
  EXPECT_EQ(call(u"NumeroFmtPlano", {Value(), Value(), Value(int16_t{4}), Value(int16_t{1})}), Value(u"01235"));
  EXPECT_EQ(call(u"NumeroFmtPlano"), Value(u""));  // widths omitted: 0
  EXPECT_EQ(call(u"NumeroLongPlano", {Value(u"1234.56"), Value(int16_t{8})}), Value(u"00001234"));
  EXPECT_EQ(call(u"BarraInvert", {Value(u"C:\\DATOS")}), Value(u"C:\\DATOS\\"));
  EXPECT_EQ(call(u"ValorEsCero", {Value(u"0.00")}), Value(true));
  EXPECT_EQ(call(u"ValidaCodigoCero", {Value(u"0"), Value(false)}), Value(false));
  clock->draws = {0.5};
  // One draw of 0.5 between 1 and 6 gives 6 × 0.5 + 1 = 4.
  EXPECT_EQ(call(u"GetNumRandom", {Value(int32_t{6}), Value(int32_t{1})}), Value(int32_t{4}));
  EXPECT_TRUE(box->shown.empty());
}

}  // namespace
}  // namespace brelmix::test
