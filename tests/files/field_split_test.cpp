// Splitting a line at a separator character or at runs of blanks.
#include <gtest/gtest.h>

#include <vector>

#include "files/field_split.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::files {
namespace {

using Fields = std::vector<String>;

Fields Of(const FieldList& list) {
  Fields out;
  for (size_t i = 0; i < list.size(); ++i) out.emplace_back(list[i]);
  return out;
}

Fields AtSeparator(const String& s, int32_t code) {
  FieldList list;
  SplitAtSeparator(s, code, list);
  return Of(list);
}

Fields AtBlanks(String s, int32_t width) {
  FieldList list;
  SplitAtBlanks(s, width, list);
  return Of(list);
}

TEST(FieldSplitTest, AtASeparator) {
  struct Case {
    String line;
    int32_t code;
    Fields fields;
  } cases[] = {
      {u"a,,b", 44, {u"a", u"", u"b"}},
      {u",a", 44, {u"", u"a"}},
      {u"a,b,", 44, {u"a", u"b,"}},  // the last field runs to the end
      {u",", 44, {u","}},
      {u"a,b", 59, {u"a,b"}},  // no separator: the whole line
      {u"   ", 44, {}},        // blank: no fields
      {u"", 44, {}},
      {u" x ;y ", 59, {u" x ", u"y "}},  // fields keep their blanks
      {u"1\t2\t3", 9, {u"1", u"2", u"3"}},
      {u"10€20", 128, {u"10", u"20"}},  // 128 is the euro sign in Windows-1252
      {u"a;;", 59, {u"a", u";"}},
      {u"x", 44, {u"x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.line));
    EXPECT_EQ(AtSeparator(c.line, c.code), c.fields);
  }
}

TEST(FieldSplitTest, AtRunsOfBlanks) {
  struct Case {
    String line;
    int32_t width;
    Fields fields;
  } cases[] = {
      {u"a  b", 2, {u"a", u"b"}},
      {u"a   b", 2, {u"a", u"", u"b"}},
      {u"a b", 2, {u"a b"}},
      {u"a  b", 1, {u"a", u"", u"b"}},
      {u"a  b   ", 2, {u"a", u"b"}},      // trailing blanks go first
      {u"  a  b", 2, {u"", u"a", u"b"}},  // a leading run marks an empty first field
      {u"uno  dos tres    cuatro", 2, {u"uno", u"dos tres", u"", u"", u"cuatro"}},
      {u"abc", 0, {u"", u"a", u"bc"}},  // width 0: every position ends a field
      {u"    ", 2, {}},
      {u"a", 5, {u"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.line) + " / " + std::to_string(c.width));
    EXPECT_EQ(AtBlanks(c.line, c.width), c.fields);
  }
  String dato = u"a  b   ";
  FieldList list;
  SplitAtBlanks(dato, 2, list);
  EXPECT_EQ(dato, u"a  b");  // the trimmed text stays
}

TEST(FieldSplitTest, InvalidSeparatorsAndWidthsFailOnlyWhenThereIsALine) {
  FieldList list;
  EXPECT_EQ(test::failureNumber([&] { SplitAtSeparator(u"a,b", 256, list); }), 5);
  EXPECT_EQ(test::failureNumber([&] { SplitAtSeparator(u"a,b", -1, list); }), 5);
  EXPECT_EQ(test::failureNumber([&] { SplitAtSeparator(u"  ", 999, list); }), 0);
  String s = u"a  b";
  EXPECT_EQ(test::failureNumber([&] { SplitAtBlanks(s, -1, list); }), 5);
  EXPECT_EQ(SeparatorCharacter(0), u'\0');
  EXPECT_EQ(SeparatorCharacter(0xF1), u'ñ');
}

TEST(FieldSplitTest, TheFieldsStayWhenTheLineChanges) {
  FieldList list;
  String line = u"una línea larga con texto,y otra parte";
  SplitAtSeparator(line, 44, list);
  list.Release(line);
  line = u"otra cosa";
  EXPECT_EQ(Of(list), (Fields{u"una línea larga con texto", u"y otra parte"}));
  list.Release(line);  // no longer the list's line: untouched
  EXPECT_EQ(line, u"otra cosa");
  // Separators in every place of the eight-unit blocks the scan reads.
  String many;
  Fields expected;
  for (int i = 0; i < 40; ++i) {
    many += String(static_cast<size_t>(i % 9), u'x') + u";";
    expected.push_back(String(static_cast<size_t>(i % 9), u'x'));
  }
  many += u"fin";
  expected.push_back(u"fin");
  SplitAtSeparator(many, 59, list);
  EXPECT_EQ(Of(list), expected);
}

}  // namespace
}  // namespace brelmix::files
