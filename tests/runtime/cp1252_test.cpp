#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/cp1252.hpp"

namespace brelmix::rt {
namespace {

std::string allBytes() {
  std::string bytes(256, '\0');
  for (int b = 0; b < 256; ++b) bytes[static_cast<size_t>(b)] = static_cast<char>(b);
  return bytes;
}

TEST(Cp1252, EveryByteRoundTripsThroughItsOwnCharacter) {
  const std::string bytes = allBytes();
  const String text = FromCp1252(bytes);
  ASSERT_EQ(text.size(), 256u);
  // 256 different characters: no two bytes share one, so nothing is lost either way.
  EXPECT_EQ(std::set<char16_t>(text.begin(), text.end()).size(), 256u);
  EXPECT_EQ(ToCp1252(text), bytes);
  for (int b = 0; b < 256; ++b) {
    if (b < 0x80 || b >= 0xA0) {
      EXPECT_EQ(text[static_cast<size_t>(b)], static_cast<char16_t>(b)) << b;
    }
  }
}

TEST(Cp1252, HighControlRangeHoldsTheWesternPunctuation) {
  struct Case {
    unsigned char byte;
    char16_t unit;
  } cases[] = {
      {0x80, u'€'},
      {0x82, u'‚'},
      {0x83, u'ƒ'},
      {0x84, u'„'},
      {0x85, u'…'},
      {0x86, u'†'},
      {0x87, u'‡'},
      {0x88, u'ˆ'},
      {0x89, u'‰'},
      {0x8A, u'Š'},
      {0x8B, u'‹'},
      {0x8C, u'Œ'},
      {0x8E, u'Ž'},
      {0x91, u'‘'},
      {0x92, u'’'},
      {0x93, u'“'},
      {0x94, u'”'},
      {0x95, u'•'},
      {0x96, u'–'},
      {0x97, u'—'},
      {0x98, u'˜'},
      {0x99, u'™'},
      {0x9A, u'š'},
      {0x9B, u'›'},
      {0x9C, u'œ'},
      {0x9E, u'ž'},
      {0x9F, u'Ÿ'},
      // The five bytes the code page leaves undefined keep their value.
      {0x81, u'\u0081'},
      {0x8D, u'\u008D'},
      {0x8F, u'\u008F'},
      {0x90, u'\u0090'},
      {0x9D, u'\u009D'},
  };
  for (const auto& c : cases) {
    std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(FromCp1252(byte), String(1, c.unit)) << int(c.byte);
    EXPECT_EQ(ToCp1252(String(1, c.unit)), byte) << int(c.byte);
  }
}

TEST(Cp1252, CharactersTheCodePageLacksBecomeQuestionMarks) {
  struct Case {
    String text;
    std::string bytes;
  } cases[] = {
      {u"año ñandú",
       "a\xF1o \xF1"
       "and\xFA"},
      {u"ā", "?"},  // Latin Extended-A outside the code page
      {u"x\u4E2Dy", "x?y"},
      {u"\u20AC\u20AD", "\x80?"},  // euro sign, then its neighbour
      {u"\U0001F600", "?"},        // a surrogate pair is one character
      {u"a\xD800"
       u"b",
       "a?b"},                  // unpaired high surrogate
      {u"a\xDC00", "a?"},       // unpaired low surrogate
      {u"\xDE00\xD83D", "??"},  // reversed pair
      {u"\uFFFD\uFFFF", "??"},
      {String(u"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(ToCp1252(c.text), c.bytes) << toUtf8(c.text);
}

TEST(Cp1252, LongTextKeepsEveryByte) {
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes.push_back(static_cast<char>((i * 7) & 0xFF));
  const String text = FromCp1252(bytes);
  EXPECT_EQ(text.size(), bytes.size());
  EXPECT_EQ(ToCp1252(text), bytes);
  EXPECT_TRUE(FromCp1252("").empty());
  EXPECT_TRUE(ToCp1252(u"").empty());
}

TEST(Cp1252, TheBufferFormsReplaceOrExtendWhatTheCallerKeeps) {
  String line = u"una línea anterior más larga que la nueva";
  // ASCII runs of eight and the bytes around them, at every offset.
  const std::string bytes = "abcdefgh\xF1ijklmnop\x80q";
  for (size_t from = 0; from < bytes.size(); ++from) {
    AssignFromCp1252(line, std::string_view(bytes).substr(from));
    String expected;  // byte by byte, outside the eight-byte runs
    for (size_t i = from; i < bytes.size(); ++i) expected += FromCp1252(bytes.substr(i, 1));
    EXPECT_EQ(line, expected) << from;
  }
  EXPECT_EQ(line, u"q");
  std::string out = "inicio;";
  AppendToCp1252(out, u"año €");
  EXPECT_EQ(out, "inicio;a\xF1o \x80");
}

}  // namespace
}  // namespace brelmix::rt
