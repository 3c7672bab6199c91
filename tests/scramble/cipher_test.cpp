// The substitution and the scrambled layout: S is its own inverse, every text a
// scrambling accepts comes back intact with every key, and the texts it refuses are those
// whose characters could not come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "brelmix/Error.hpp"
#include "scramble/cipher.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::test {
namespace {

using namespace brelmix::scramble;

String reversed(StringView s) { return String(s.rbegin(), s.rend()); }

TEST(Substitution, IsItsOwnInverseAndKeepsTheKindOfEachCharacter) {
  for (char16_t c = 0; c < 0x200; ++c) EXPECT_EQ(Sustituir(Sustituir(c)), c) << int(c);
  const StringView vocales(kVocales);
  ASSERT_EQ(vocales.size(), 10u);
  EXPECT_EQ(std::set<char16_t>(vocales.begin(), vocales.end()),
            (std::set<char16_t>{u'A', u'E', u'I', u'O', u'U', u'a', u'e', u'i', u'o', u'u'}));
  for (char16_t d = u'0'; d <= u'9'; ++d) EXPECT_EQ(Sustituir(d), vocales[d - u'0']);
  for (char16_t c = u'A'; c <= u'Z'; ++c) {
    if (vocales.find(c) != StringView::npos) continue;
    const char16_t p = Sustituir(c);
    EXPECT_TRUE(p >= u'A' && p <= u'Z' && vocales.find(p) == StringView::npos) << char(c);
    EXPECT_EQ(Sustituir(static_cast<char16_t>(c + 32)), p + 32);  // the same pairing in lower case
  }
  for (char16_t c : StringView(u" .,-ñÑáÉ#")) EXPECT_EQ(Sustituir(c), c);
  const StringView letras(kAmountLetters);
  EXPECT_EQ(std::set<char16_t>(letras.begin(), letras.end()).size(), 10u);
}

TEST(Scrambling, LaysOutTheKeyThenTheShiftedCharacters) {
  EXPECT_EQ(DrawKey(0), 35);
  EXPECT_EQ(DrawKey(0.999999), 60);
  // "A1ñ" reversed is "ñ1A"; S gives "ñ", "a" for 1 and "6" for A.
  const String r = Scramble(u"ñ1A", 35);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], char16_t(3 * 35 + 11));
  EXPECT_EQ(r[1], u'\u00FE');  // code 254 stands for ñ
  EXPECT_EQ(r[2], u'\u201E');  // a (97) + 35: code 132 of the page
  EXPECT_EQ(r[3], u'Y');       // 6 (54) + 35
  EXPECT_EQ(Unscramble(r), u"A1ñ");
  EXPECT_EQ(Unscramble(u""), u"");
}

TEST(Scrambling, EveryAcceptedTextComesBackWithEveryKey) {
  std::mt19937 gen(20240315);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 40);
  int aceptados = 0;
  for (int i = 0; i < 3000; ++i) {
    String text;
    const int n = length(gen);
    for (int j = 0; j < n; ++j) {
      const int b = byte(gen);
      // Mostly the characters of typed texts, now and then any character of the page.
      text += b < 200 ? char16_t(u' ' + b % 95) : b < 230 ? u'ñ' : b < 240 ? u'Ñ' : char16_t(0xA0 + b % 96);
    }
    const int32_t clave = kClaveMinima + i % kClaves;
    try {
      const String r = Scramble(reversed(text), clave);
      ++aceptados;
      EXPECT_EQ(r.size(), text.size() + 1);
      EXPECT_EQ(Unscramble(r), text);
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), errInvalidCall);
    }
  }
  EXPECT_GT(aceptados, 1000);
}

TEST(Scrambling, RefusesWhatCouldNotComeBack) {
  // á (225) passes 255 with every key; É (201) lands on 254 with the key 53 and ÿ itself.
  EXPECT_EQ(failureNumber([] { Scramble(u"á", 35); }), errInvalidCall);
  EXPECT_EQ(failureNumber([] { Scramble(u"É", 53); }), errInvalidCall);
  EXPECT_EQ(failureNumber([] { Scramble(u"É", 52); }), 0);
  EXPECT_EQ(failureNumber([] { Scramble(u"x\u0100", 35); }), errInvalidCall);  // outside the page
  EXPECT_EQ(Unscramble(Scramble(u"É", 52)), u"É");
  // Garbage to unscramble: a character outside the page, or a code that falls below 0.
  EXPECT_EQ(failureNumber([] { Unscramble(u"\u4E00abc"); }), errInvalidCall);
  EXPECT_EQ(failureNumber([] { Unscramble(u"\u00BF\u0001"); }), errInvalidCall);
}

}  // namespace
}  // namespace brelmix::test
