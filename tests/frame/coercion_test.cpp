#include <gtest/gtest.h>

#include "brelmix/clFunc.hpp"
#include "support/Platform.hpp"

namespace brelmix::test {
namespace {

class CoercionTest : public PlatformTest {
 protected:
  clFunc f;
};

TEST_F(CoercionTest, MissingAndZeroMarkers) {
  struct Case {
    String in, nullToDeft, setDft, nullToCero, valueToCero;
  } cases[] = {
      {u"   ", u"??", u"   ", u"0", u"0"},
      {u" x ", u" x ", u" x ", u" x ", u" x "},
      {u"", u"??", u"", u"0", u"0"},
      {u" ?? ", u" ?? ", u" ?? ", u"0", u" ?? "},
      {u" 0 ", u" 0 ", u"", u" 0 ", u" 0 "},
      {u"00", u"00", u"00", u"00", u"00"},
      {u"\t", u"\t", u"\t", u"\t", u"\t"},  // only blanks are trimmed
      {String(u"a\0b", 3), String(u"a\0b", 3), String(u"a\0b", 3), String(u"a\0b", 3), String(u"a\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.in));
    EXPECT_EQ(f.NullToDeft(c.in), c.nullToDeft);
    EXPECT_EQ(f.SToNull(c.in), c.nullToDeft);
    EXPECT_EQ(f.SetDftValue(c.in), c.setDft);
    EXPECT_EQ(f.NulltoCero(c.in), c.nullToCero);
    EXPECT_EQ(f.ValueToCero(c.in), c.valueToCero);
  }
}

TEST_F(CoercionTest, BooleanForms) {
  EXPECT_EQ(f.BoolToString(true), u"1");
  EXPECT_EQ(f.BoolToString(false), u"0");
  EXPECT_EQ(f.BoolToLong(true), -1);
  EXPECT_EQ(f.BoolToInt(true), 1);
  EXPECT_EQ(f.BoolToInt(false), 0);
  EXPECT_TRUE(f.IntToBoolean(-5));
  EXPECT_FALSE(f.IntToBoolean(0));

  struct Case {
    String in;
    bool valueToBoolean, siNo;
  } cases[] = {
      {u"0.0", false, true}, {u"2abc", true, true}, {u"abc", false, true}, {u"0,5", false, true},
      {u"no", false, false}, {u"", false, true},    {u"x", false, true},   {u" 1 ", true, true},
      {u"ñ", false, true},   {u"9E999", true, true}, {u"&H0", false, true}, {u"Nada", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.ValueToBoolean(c.in), c.valueToBoolean) << toUtf8(c.in);
    EXPECT_EQ(f.SiNoToBool(c.in), c.siNo) << toUtf8(c.in);
  }
}

TEST_F(CoercionTest, ValueToDoubleReadsAKnownSeparatorUnderEitherLocale) {
  struct Case {
    bool comma;
    String in, sep;
    double expected;
  } cases[] = {
      {true, u"1.5", u".", 1.5},    {true, u"5", u".", 5},       {true, u"abc", u".", 0},
      {true, u"1,5", u",", 1.5},    {false, u"1,5", u",", 1.5},  {false, u"1.5", u".", 1.5},
      {false, u"2", u",", 2},       {false, u" 3 ", u"", 3},      {true, u"1E400", u".", 0},
      {false, u"-12.25", u".", -12.25},
      {true, u"5", u"5", 5},  // a one-character text is not touched
      {false, u"5", u"5", 5},
  };
  for (const auto& c : cases) {
    c.comma ? useCommaLocale() : usePointLocale();
    EXPECT_DOUBLE_EQ(f.ValueToDouble(c.in, c.sep), c.expected) << toUtf8(c.in) << (c.comma ? " comma" : " point");
  }
  // It asks the system for its symbol, which also updates the separator property.
  useCommaLocale();
  f.ValueToDouble(u"1", u".");
  EXPECT_EQ(f.FunSeparador(), u",");
}

TEST_F(CoercionTest, ValueToLongStopsShortOfTheLongMaximum) {
  struct Case {
    String in;
    int32_t expected;
  } cases[] = {
      {u"2147000000", 2147000000}, {u"2147000001", 0}, {u"", 0},         {u"abc", 0},
      {u"2.5", 2},                 {u"3.5", 4},        {u"-2147483648", -2147483647 - 1},
      {u"-2147483649", 0},         {u"1E400", 0},      {u"  ", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(f.ValueToLong(c.in), c.expected) << toUtf8(c.in);
  useCommaLocale();
  EXPECT_EQ(f.ValueToLong(u"2,5"), 2);
  EXPECT_EQ(f.ValueToLong(u"1.500"), 1500);
}

TEST_F(CoercionTest, LogicalWordsAreAcceptedAndOthersWarned) {
  for (const char16_t* w : {u" si ", u"YES", u"s", u"1", u"true", u"Enabled", u"y", u"No", u"not", u"n", u"0",
                            u"FALSE", u"disabled"})
    EXPECT_TRUE(f.ValorLogicoValido(w, u"x", true)) << toUtf8(w);
  EXPECT_TRUE(box->shown.empty());

  EXPECT_FALSE(f.ValorLogicoValido(u"SII", u"activo", false));
  EXPECT_TRUE(box->shown.empty());
  EXPECT_FALSE(f.ValorLogicoValido(u"SII", u"estado civil", true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Mensaje de Validación");
  EXPECT_EQ(box->shown[0].prompt,
            u"El campo o variable 'ESTADO CIVIL' de tipo LOGICO, solo permite uno de los siguientes valores "
            u"(SI,YES,S,1,TRUE,ENABLED,Y,NO,NOT,N,0,FALSE,DISABLED)\r\nEscriba un valor correcto en este campo");
  EXPECT_FALSE(f.ValorLogicoValido(u"sí", u"año", false));  // the accented word is not one of them
  EXPECT_FALSE(f.ValorLogicoValido(u"\tSI", u"x", false));   // tabs are not trimmed
}

}  // namespace
}  // namespace brelmix::test
