// Amounts in words (clNumLet): the texts as cheques carry them, doubled blanks included,
// and every amount a Currency holds read back from its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "brelmix/Automation.hpp"
#include "brelmix/clNumLet.hpp"
#include "frame/module_state.hpp"
#include "tests/support/LateBound.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// Each hundredth is 100 raw units of a ten-thousandth, so pesos(12, 5) gives raw 120500, which the
// rounding test below reads as 12.05.
Currency pesos(int64_t whole, int64_t hundredths = 0) {
  return Currency::fromRaw(whole * Currency::kScale + hundredths * 100);
}

// --- An independent reader of the words, to check them against the amount ------------

struct Leido {
  // Whole pesos and the two-digit cents read back from the words.
  int64_t pesos = 0;
  int32_t centavos = 0;
};

// Maps one number word to its value, or to -1 when it is not a number word.
int64_t wordValue(const std::string& w) {
  static const std::map<std::string, int64_t> values = {
      {"UN", 1},
      {"DOS", 2},
      {"TRES", 3},
      {"CUATRO", 4},
      {"CINCO", 5},
      {"SEIS", 6},
      {"SIETE", 7},
      {"OCHO", 8},
      {"NUEVE", 9},
      {"DIEZ", 10},
      {"ONCE", 11},
      {"DOCE", 12},
      {"TRECE", 13},
      {"CATORCE", 14},
      {"QUINCE", 15},
      {"DIECISEIS", 16},
      {"DIECISIETE", 17},
      {"DIECIOCHO", 18},
      {"DIECINUEVE", 19},
      {"VEINTE", 20},
      {"TREINTA", 30},
      {"CUARENTA", 40},
      {"CINCUENTA", 50},
      {"SESENTA", 60},
      {"SETENTA", 70},
      {"OCHENTA", 80},
      {"NOVENTA", 90},
      {"CIEN", 100},
      {"CIENTO", 100},
      {"DOSCIENTOS", 200},
      {"CERO", 0},
      {"TRESCIENTOS", 300},
      {"CUATROCIENTOS", 400},
      {"QUINIENTOS", 500},
      {"SEISCIENTOS", 600},
      {"SETECIENTOS", 700},
      {"OCHOCIENTOS", 800},
      {"NOVECIENTOS", 900},
  };
  // VEINTI followed by a unit word gives 21 to 29, so VEINTIUN is 20 + 1. The size check keeps the
  // bare prefix from recursing on an empty word.
  if (w.rfind("VEINTI", 0) == 0 && w.size() > 6) {
    int64_t unit = wordValue(w.substr(6));
    return unit >= 1 && unit <= 9 ? 20 + unit : -1;
  }
  auto it = values.find(w);
  return it == values.end() ? -1 : it->second;
}

// Reads «<words> PESO(S) CON dd/100 M/L. » back; nullopt when the text is not of that form.
std::optional<Leido> readBack(const String& letras) {
  const std::string text = toUtf8(letras);
  const std::string tail = "/100 M/L. ";
  if (text.size() < tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0) return std::nullopt;
  std::istringstream words(text.substr(0, text.size() - tail.size()));
  Leido r;
  // group gathers the words below the next scale word. MIL multiplies it by a thousand, with a
  // bare MIL counting as 1000, and MILLON(ES) and BILLON(ES) move it into r.pesos scaled by a
  // million or a million millions. For example, DOS MIL QUINIENTOS gives 2, then 2000, then 2500.
  int64_t group = 0;
  std::string w;
  bool sawPesos = false;
  while (words >> w) {
    if (w == "PESO" || w == "PESOS") {
      r.pesos += group;
      // The singular PESO must go with exactly one peso and PESOS with any other amount; otherwise
      // the text is rejected.
      if ((w == "PESO") != (r.pesos == 1)) return std::nullopt;
      sawPesos = true;
      break;
    }
    if (w == "Y" || w == "DE") continue;
    if (w == "MIL") {
      // MIL can follow a group that already holds thousands. In MIL QUINIENTOS MILLONES, group
      // reaches 1500, and MILLONES turns that into 1,500,000,000.
      group = (group == 0 ? 1 : group) * 1000;
    } else if (w == "BILLON" || w == "BILLONES") {
      // BILLON must be the first scale word read, so r.pesos must still be zero, and its singular
      // form fits only a group of 1.
      if ((w == "BILLON") != (group == 1) || r.pesos != 0) return std::nullopt;
      r.pesos += group * 1000000000000;
      group = 0;
    } else if (w == "MILLON" || w == "MILLONES") {
      if ((w == "MILLON") != (group == 1)) return std::nullopt;
      r.pesos += group * 1000000;
      group = 0;
    } else {
      const int64_t v = wordValue(w);
      if (v < 0) return std::nullopt;
      group += v;
    }
  }
  std::string con, cents;
  // The tail /100 M/L. was cut off earlier, so CON must follow PESOS with exactly two characters
  // of cents and nothing after them.
  if (!sawPesos || !(words >> con) || con != "CON" || !(words >> cents) || cents.size() != 2) return std::nullopt;
  if (std::string rest; words >> rest) return std::nullopt;
  r.centavos = (cents[0] - '0') * 10 + (cents[1] - '0');
  return r;
}

// ----------------------------------------------------------------------------------------

class AmountWordsTest : public PlatformTest {
 protected:
  // Writes the amount through NumeroALetras and returns the stored text. n is shared, so each call
  // replaces the previous result.
  String letras(Currency valor) {
    n.NumeroALetras(valor);
    return n.nlLetras();
  }
  clNumLet n;
};

TEST_F(AmountWordsTest, TextsAsChequesCarryThem) {
  struct Case {
    Currency valor;
    const char16_t* esperado;
  } cases[] = {
      {pesos(0), u"CERO PESOS "},
      {Currency::fromRaw(49), u"CERO PESOS "},                  // 0.0049 is 0.00: nothing to write
      {Currency::fromRaw(50), u"CERO PESOS CON 01/100 M/L. "},  // 0.005 is 0.01
      {pesos(0, 1), u"CERO PESOS CON 01/100 M/L. "},
      {pesos(0, 75), u"CERO PESOS CON 75/100 M/L. "},
      {Currency::fromRaw(9940), u"CERO PESOS CON 99/100 M/L. "},  // 0.994 is 0.99
      {Currency::fromRaw(9950), u"UN PESO CON 00/100 M/L. "},     // 0.995 is 1.00
      {pesos(1), u"UN PESO CON 00/100 M/L. "},
      {pesos(1, 5), u"UN PESO CON 05/100 M/L. "},
      {pesos(16), u"DIECISEIS PESOS CON 00/100 M/L. "},
      {pesos(21), u"VEINTIUN PESOS CON 00/100 M/L. "},
      {pesos(23), u"VEINTITRES PESOS CON 00/100 M/L. "},
      {pesos(30), u"TREINTA PESOS CON 00/100 M/L. "},
      {pesos(31), u"TREINTA Y UN PESOS CON 00/100 M/L. "},
      {pesos(100), u"CIEN PESOS CON 00/100 M/L. "},
      {pesos(101), u"CIENTO UN PESOS CON 00/100 M/L. "},
      {pesos(115), u"CIENTO QUINCE PESOS CON 00/100 M/L. "},
      {pesos(200), u"DOSCIENTOS PESOS CON 00/100 M/L. "},
      {pesos(521), u"QUINIENTOS VEINTIUN PESOS CON 00/100 M/L. "},
      {pesos(999), u"NOVECIENTOS NOVENTA Y NUEVE PESOS CON 00/100 M/L. "},
      {pesos(1000), u"MIL PESOS CON 00/100 M/L. "},
      {pesos(1000, 50), u"MIL PESOS CON 50/100 M/L. "},
      {pesos(1001), u"MIL UN PESOS CON 00/100 M/L. "},
      {pesos(1100), u"MIL CIEN PESOS CON 00/100 M/L. "},
      {pesos(1234, 50), u"MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. "},
      {pesos(2000), u"DOS MIL  PESOS CON 00/100 M/L. "},
      {pesos(21000), u"VEINTIUN MIL  PESOS CON 00/100 M/L. "},
      {pesos(100000), u"CIEN MIL  PESOS CON 00/100 M/L. "},
      {pesos(101001), u"CIENTO UN MIL UN PESOS CON 00/100 M/L. "},
      {pesos(999999, 99), u"NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE PESOS CON 99/100 M/L. "},
      {pesos(1000000), u"UN MILLON  DE  PESOS CON 00/100 M/L. "},
      {pesos(1000001), u"UN MILLON UN PESOS CON 00/100 M/L. "},
      {pesos(1000500), u"UN MILLON QUINIENTOS PESOS CON 00/100 M/L. "},
      {pesos(1001000), u"UN MILLON MIL  PESOS CON 00/100 M/L. "},
      {pesos(2500000), u"DOS MILLONES QUINIENTOS MIL  PESOS CON 00/100 M/L. "},
      {pesos(123456789),
       u"CIENTO VEINTITRES MILLONES CUATROCIENTOS CINCUENTA Y SEIS MIL SETECIENTOS OCHENTA Y "
       u"NUEVE PESOS CON 00/100 M/L. "},
      {pesos(1000000000), u"MIL  MILLONES  DE  PESOS CON 00/100 M/L. "},
      {pesos(1500000000), u"MIL QUINIENTOS MILLONES  DE  PESOS CON 00/100 M/L. "},
      {pesos(2000000000), u"DOS MIL  MILLONES  DE  PESOS CON 00/100 M/L. "},
      {pesos(21000021000), u"VEINTIUN MIL  MILLONES VEINTIUN MIL  PESOS CON 00/100 M/L. "},
      {pesos(999999999999, 99),
       u"NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES "
       u"NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE PESOS CON 99/100 M/L. "},
      // A million millions is a billion (the long scale), written as the millions are.
      {Currency::fromRaw(9999999999999950), u"UN BILLON  DE  PESOS CON 00/100 M/L. "},  // rounds up
      {pesos(1000000000000), u"UN BILLON  DE  PESOS CON 00/100 M/L. "},
      {pesos(1000000000001), u"UN BILLON UN PESOS CON 00/100 M/L. "},
      {pesos(1000000001000), u"UN BILLON MIL  PESOS CON 00/100 M/L. "},
      {pesos(2000000000000), u"DOS BILLONES  DE  PESOS CON 00/100 M/L. "},
      {pesos(2000005000000, 25), u"DOS BILLONES CINCO MILLONES  DE  PESOS CON 25/100 M/L. "},
      {pesos(21000000000000), u"VEINTIUN BILLONES  DE  PESOS CON 00/100 M/L. "},
      {pesos(1234567000000),
       u"UN BILLON DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE MILLONES  DE  "
       u"PESOS CON 00/100 M/L. "},
      {pesos(100000000000001), u"CIEN BILLONES UN PESOS CON 00/100 M/L. "},
      {pesos(922000000000000), u"NOVECIENTOS VEINTIDOS BILLONES  DE  PESOS CON 00/100 M/L. "},
      {Currency::fromRaw(INT64_MAX),
       u"NOVECIENTOS VEINTIDOS BILLONES TRESCIENTOS TREINTA Y SIETE MIL DOSCIENTOS "
       u"TRES MILLONES SEISCIENTOS OCHENTA Y CINCO MIL CUATROCIENTOS SETENTA Y SIETE "
       u"PESOS CON 58/100 M/L. "},
  };
  // SCOPED_TRACE adds the raw amount to any failure message, so a failing case can be told apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.valor.raw());
    EXPECT_EQ(letras(c.valor), c.esperado);
  }
  // None of these amounts opens a message box.
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(AmountWordsTest, CentsAreRoundedHalfAwayFromZeroBeforeTheSplit) {
  struct Case {
    int64_t raw;
    int64_t pesos;
    const char16_t* centavos;
  } cases[] = {
      {123450, 12, u"35"},  // 12.345
      {123449, 12, u"34"},  // 12.3449: no Double on the way turns it into 12.345
      {120500, 12, u"05"},  // 12.05
      {129950, 13, u"00"},  // 12.995
      {0, 0, u"00"},
      {-123450, -12, u"35"},  // the sign stays with the pesos
      {-7500, 0, u"75"},      // -0.75
      {INT64_MAX, 922337203685477, u"58"},
      {INT64_MIN, -922337203685477, u"58"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    // nlValor only stores the amount; PesosYcentavos does the split into nlPesos and the
    // two-character nlCentavos.
    n.nlValor(Currency::fromRaw(c.raw));
    n.PesosYcentavos();
    EXPECT_EQ(n.nlPesos(), pesos(c.pesos));
    EXPECT_EQ(n.nlCentavos(), c.centavos);
  }
}

TEST_F(AmountWordsTest, MinusOneWritesTheStoredAmount) {
  // A new clNumLet starts at zero with empty texts.
  EXPECT_EQ(n.nlValor(), Currency(0));
  EXPECT_EQ(n.nlLetras(), u"");
  EXPECT_EQ(n.nlPesos(), Currency(0));
  EXPECT_EQ(n.nlCentavos(), u"");
  n.nlValor(pesos(5));
  // -1 writes the amount already held in nlValor instead of replacing it, as the unchanged value
  // of 5 shows.
  n.NumeroALetras(Currency(-1));
  EXPECT_EQ(n.nlLetras(), u"CINCO PESOS CON 00/100 M/L. ");
  EXPECT_EQ(n.nlValor(), pesos(5));
  // Any other amount is stored in nlValor and split before it is written.
  n.NumeroALetras(pesos(7, 10));
  EXPECT_EQ(n.nlValor(), pesos(7, 10));
  EXPECT_EQ(n.nlPesos(), pesos(7));
  EXPECT_EQ(n.nlCentavos(), u"10");
  n.NumeroALetras(Currency(-1));
  EXPECT_EQ(n.nlLetras(), u"SIETE PESOS CON 10/100 M/L. ");
}

// Below zero there are no words: the text is the amount's plain digits, and the split
// still shows the parts.
TEST_F(AmountWordsTest, NegativeAmountsKeepTheirPlainDigits) {
  struct Case {
    Currency valor;
    const char16_t* punto;
    const char16_t* coma;
  } cases[] = {
      {Currency::fromRaw(-12345000), u"-1234.5", u"-1234,5"},
      {pesos(-2), u"-2", u"-2"},
      {Currency::fromRaw(-7500), u"-0.75", u"-0,75"},
      {Currency::fromRaw(INT64_MIN), u"-922337203685477.5808", u"-922337203685477,5808"},
  };
  for (const auto& c : cases) {
    // Each case is written under both locales, and only the decimal symbol of the plain digits
    // changes.
    usePointLocale();
    EXPECT_EQ(letras(c.valor), c.punto);
    useCommaLocale();
    EXPECT_EQ(letras(c.valor), c.coma);
  }
  // -1234.5 splits into -1234 pesos and cents 50: the cents keep two digits and carry no sign.
  n.NumeroALetras(Currency::fromRaw(-12345000));
  EXPECT_EQ(n.nlPesos(), pesos(-1234));
  EXPECT_EQ(n.nlCentavos(), u"50");
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(AmountWordsTest, TheWordsDoNotDependOnTheLocale) {
  useCommaLocale();
  EXPECT_EQ(letras(pesos(1234, 50)), u"MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. ");
  EXPECT_EQ(n.nlCentavos(), u"50");
  RegionalSettings other = RegionalSettings::pointLocale();
  // A decimal symbol that is neither a point nor a comma still leaves the words and the split
  // unchanged.
  other.decimalSymbol = u'·';
  platform::setRegional(other);
  EXPECT_EQ(letras(pesos(1234, 50)), u"MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. ");
  EXPECT_EQ(n.nlPesos(), pesos(1234));
}

// Every magnitude a Currency holds writes without a failure and reads back to the amount
// rounded to cents.
TEST_F(AmountWordsTest, EveryAmountReadsBackFromItsWords) {
  auto check = [&](Currency v) {
    n.NumeroALetras(v);
    // Rounds ten-thousandths to cents. For example, raw 9950 gives 99 plus 1, which is 100 cents,
    // one peso.
    const int64_t cents = v.raw() / 100 + (v.raw() % 100 >= 50 ? 1 : 0);  // halves away from zero, v >= 0
    // An amount that rounds to zero cents gets only the short text with no cents part, which
    // readBack rejects, so it is compared directly.
    if (cents == 0) {
      EXPECT_EQ(n.nlLetras(), u"CERO PESOS ") << v.raw();
      return;
    }
    std::optional<Leido> r = readBack(n.nlLetras());
    ASSERT_TRUE(r.has_value()) << v.raw() << " " << toUtf8(n.nlLetras());
    EXPECT_EQ(r->pesos, cents / 100) << toUtf8(n.nlLetras());
    EXPECT_EQ(r->centavos, cents % 100) << toUtf8(n.nlLetras());
    // No run of three blanks; the text starts with a word.
    EXPECT_EQ(n.nlLetras().find(u"   "), String::npos) << toUtf8(n.nlLetras());
    EXPECT_NE(n.nlLetras().front(), u' ') << v.raw();
  };
  // Every whole amount up to 2,000, the cents alone, then every group of three digits in
  // the place of the thousands, the millions, the thousands of millions and the billions.
  std::mt19937_64 gen(1234567);
  std::uniform_int_distribution<int64_t> group(0, 999);
  for (int64_t p = 0; p <= 2000; ++p) check(pesos(p));
  for (int64_t raw = 0; raw < 10000; raw += 7) check(Currency::fromRaw(raw));
  const int64_t billon = 1000000000000;
  for (int64_t g = 1; g <= 999; ++g) {
    // g takes the thousands place with a random lower group, so each of the 999 leading groups is
    // tried at this magnitude.
    check(pesos(g * 1000 + group(gen)));
    check(pesos(g * 1000000 + group(gen) * 1000 + group(gen)));
    check(pesos(g * 1000000000 + group(gen) * 1000000 + group(gen) * 1000 + group(gen)));
    // The billions start at (g - 1), that is from zero, and stop at 921, which keeps the sum below
    // the largest Currency of about 922 billones.
    if (g <= 922)
      check(pesos((g - 1) * billon + group(gen) * 1000000000 + group(gen) * 1000000 + group(gen) * 1000 + group(gen)));
  }
  // Random amounts of every length, with four decimals, up to the largest Currency.
  for (int digits = 1; digits <= 15; ++digits) {
    int64_t top = 1;
    for (int i = 0; i < digits; ++i) top *= 10;
    // For 15 digits, top * kScale would pass the int64 range, so INT64_MAX caps it. The low end is
    // the smallest amount with that many whole digits.
    const int64_t high = digits == 15 ? INT64_MAX : top * Currency::kScale - 1;
    std::uniform_int_distribution<int64_t> raw(top / 10 * Currency::kScale, high);
    for (int i = 0; i < 2000; ++i) check(Currency::fromRaw(raw(gen)));
  }
  // The round numbers and their neighbours, where the doubled blanks and "DE" appear.
  for (int64_t base :
       {int64_t{1000}, int64_t{1000000}, int64_t{1000000000}, int64_t{100000000000}, billon, billon * 10, billon * 100})
    for (int64_t k = 1; k <= 9; ++k)
      for (int64_t d : {-1, 0, 1}) check(pesos(base * k + d));
  // Just below a rounding point: .9949 keeps 99 cents, so the words stay below one billón, unlike
  // the raw ...9950 case above.
  check(Currency::fromRaw(9999999999999949));  // 999,999,999,999.9949
  check(Currency::fromRaw(INT64_MAX));
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(AmountWordsTest, CreationAndReleaseSetTheModuleLabel) {
  // Creating a clNumLet overwrites the thread's module label, and releasing it clears the label to
  // empty instead of restoring the earlier text.
  detail::mdTool().gNomModulo = u"Functions Library";
  {
    clNumLet otro;
    EXPECT_EQ(detail::mdTool().gNomModulo, u"Numeric to Word");
  }
  EXPECT_EQ(detail::mdTool().gNomModulo, u"");
}

class AmountWordsLateBoundTest : public LateBoundTest {
 protected:
  // The fixture creates the object through its registered name.
  AmountWordsLateBoundTest() : LateBoundTest(u"Brelmix.clNumLet") {}
};

TEST_F(AmountWordsLateBoundTest, MembersAreReachedByName) {
  EXPECT_EQ(object->TypeName(), u"clNumLet");
  EXPECT_EQ(detail::mdTool().gNomModulo, u"Numeric to Word");
  // A Double argument of 1234.5 is accepted where NumeroALetras takes an amount.
  call(u"NumeroALetras", {Value(1234.5)});
  EXPECT_EQ(call(u"nlLetras", {}, CallKind::PropertyGet),
            Value(u"MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. "));
  EXPECT_EQ(call(u"nlPesos", {}, CallKind::PropertyGet), Value(pesos(1234)));
  EXPECT_EQ(call(u"nlCentavos", {}, CallKind::PropertyGet), Value(u"50"));
  // The text 2000 given to nlValor is stored as 2000 pesos, and -1 then writes that stored amount.
  call(u"nlValor", {Value(u"2000")}, CallKind::PropertyLet);
  call(u"NumeroALetras", {Value(int32_t{-1})});
  EXPECT_EQ(call(u"nlLetras"), Value(u"DOS MIL  PESOS CON 00/100 M/L. "));
  EXPECT_EQ(call(u"nlValor"), Value(pesos(2000)));
  // 12.345 given as a Double still splits into cents 35.
  call(u"nlValor", {Value(12.345)}, CallKind::PropertyLet);
  call(u"PesosYcentavos");
  EXPECT_EQ(call(u"nlCentavos"), Value(u"35"));
  // Releasing the late-bound object clears the module label, just as the direct release does.
  object.reset();
  EXPECT_EQ(detail::mdTool().gNomModulo, u"");
}

}  // namespace
}  // namespace brelmix::test
