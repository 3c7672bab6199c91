/*
 * Tests conversion between UTF-8 byte strings and the UTF-16 String type. fromUtf8 decodes and
 * toUtf8 encodes, valid text must round-trip, and anything ill-formed in either direction becomes
 * U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "brelmix/String.hpp"

namespace brelmix {
namespace {

// Cases sit at the first and last code point of each encoding length, so a boundary error in
// either direction shows up. The last case keeps its embedded NUL by giving the length explicitly.
TEST(Utf8, ValidTextRoundTripsAtEveryEncodingLength) {
  struct Case {
    std::string utf8;
    String utf16;
  } cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\x7F", u"\u007F"},      // last one-byte form
      {"\xC2\x80", u"\u0080"},  // first two-byte form
      {"a\xC3\xB1o", u"año"},
      {"\xDF\xBF", u"\u07FF"},
      {"\xE0\xA0\x80", u"\u0800"},  // first three-byte form
      {"\xE2\x82\xAC", u"€"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x90\x80\x80", u"\U00010000"},  // first surrogate pair
      {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},  // last code point
      {std::string("a\0b", 3), String(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(toUtf8(c.utf16), c.utf8) << c.utf8;
  }
  // A character outside the basic plane counts two units, as the hosts count it.
  EXPECT_EQ(fromUtf8("\xF0\x9F\x98\x80").size(), 2u);
}

// Decoding rejects overlong forms, encoded surrogates, code points above U+10FFFF and truncated
// sequences. Each offending byte is replaced on its own, so a broken sequence never swallows the
// valid character after it. A lead byte followed by another lead is replaced, and the second lead
// then decodes afresh.
TEST(Utf8, EachInvalidByteBecomesOneReplacementCharacter) {
  const String r = u"\uFFFD";
  struct Case {
    const char* name;
    std::string utf8;
    String utf16;
  } cases[] = {
      {"stray continuation",
       "a\x80"
       "b",
       u"a" + r + u"b"},
      {"byte never used", "\xFF\xFE", r + r},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", r + r + r + r + r},
      {"truncated at the end", "a\xE2\x82", u"a" + r + r},
      {"truncated before ASCII",
       "\xE2\x82"
       "a",
       r + r + u"a"},
      {"overlong slash", "\xC0\xAF", r + r},
      {"overlong three-byte", "\xE0\x80\xAF", r + r + r},
      {"encoded surrogate", "\xED\xA0\x80", r + r + r},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
      {"valid after invalid",
       "\xC3"
       "\xC3\xB1",
       r + u"ñ"},
  };
  // Some literals are split where a hex escape is followed by a character that would otherwise
  // continue the escape.
  for (const auto& c : cases) EXPECT_EQ(fromUtf8(c.utf8), c.utf16) << c.name;
}

// Encoding pairs a high surrogate only with a low one immediately after it. Every other surrogate
// unit becomes the three bytes of U+FFFD, and a later valid pair still encodes normally.
TEST(Utf8, UnpairedSurrogatesAreWrittenAsReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    String utf16;
    std::string utf8;
  } cases[] = {
      {u"\xD800", r},
      {u"a\xDC00", "a" + r},
      {u"\xD83D"
       u"a",
       r + "a"},
      {u"\xDE00\xD83D", r + r},  // low before high is no pair
      {u"\xD83D\xD83D\xDE00", r + "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(toUtf8(c.utf16), c.utf8) << c.utf8;
}

}  // namespace
}  // namespace brelmix
