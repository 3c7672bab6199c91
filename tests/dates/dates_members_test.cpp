// The date members reached by name, as late-binding hosts call them: what the call by
// name adds to each member (argument conversions, the classic Boolean, failures of the
// call itself).
#include <gtest/gtest.h>

#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/Error.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/LateBound.hpp"

namespace brelmix::test {
namespace {

using DatesByNameTest = LateBoundTest;

// Each member is called by name, so text arguments become dates or numbers before the member runs.
// Results must match in kind as well as value: FecDiffDias gives a 32-bit integer, FecMesName a
// string. FecUltimoDia takes its year from the text "2024" with a Date{} first argument.
// FecSumaDias rounds 2.5 days to even, adding 2.
TEST_F(DatesByNameTest, CallsConvertTheirArgumentsAndGiveTheMembersResults) {
  struct Case {
    const char16_t* member;
    std::vector<Value> args;
    Value expected;
  } cases[] = {
      {u"FecUltimoDia", {Value(Date{}), Value(int16_t{2}), Value(u"2024")}, Value(ymd(2024, 2, 29))},
      {u"FecSumaMeses", {Value(u"31/01/2024"), Value(int16_t{1})}, Value(ymd(2024, 2, 29))},
      {u"FecDiffDias", {Value(ymd(2024, 3, 1)), Value(ymd(2024, 3, 31)), Value(true)}, Value(int32_t{31})},
      {u"FecMesName", {Value(int16_t{9}), Value(true)}, Value(u"Sep")},
      {u"GetNomNextPer", {Value(u"20241202"), Value(u"Q")}, Value(u"20250101")},
      {u"GetNomRango", {Value(u"20240202"), Value(u"Q"), Value(int16_t{1})}, Value(ymd(2024, 2, 29))},
      {u"TimeToDouble", {Value(u"7:30"), Value(u".")}, Value(7.5)},
      {u"GetStringTiempo", {Value(int32_t{45})}, Value(u"1 mes 15 días")},
      {u"FecSumaDias", {Value(ymd(2024, 3, 1)), Value(2.5)}, Value(ymd(2024, 3, 3))},  // 2.5 rounds to even
      {u"FecFmtMes", {Value(u"7")}, Value(u"07")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.member));
    Value result = call(c.member, c.args);
    // Kind is checked apart from value, so a result of another numeric kind fails even when it
    // compares equal.
    EXPECT_EQ(result.kind(), c.expected.kind());
    EXPECT_EQ(result, c.expected);
  }
  // FecPausa gives back an empty value rather than a result.
  EXPECT_TRUE(call(u"FecPausa", {Value(0.0)}).isEmpty());
}

// Only -1 converts to true. The integer 1 and the text "1" both count as false. So FecDiffDias
// counts 1 to 31 March as 31 days with -1 but 30 with 1, and FecMesName gives the short name with
// -1 but the full name with "1".
TEST_F(DatesByNameTest, ABooleanArgumentIsTrueOnlyForMinusOne) {
  const Value a(ymd(2024, 3, 1));
  const Value b(ymd(2024, 3, 31));
  EXPECT_EQ(call(u"FecDiffDias", {a, b, Value(int32_t{-1})}), Value(int32_t{31}));
  EXPECT_EQ(call(u"FecDiffDias", {a, b, Value(int32_t{1})}), Value(int32_t{30}));
  EXPECT_EQ(call(u"FecMesName", {Value(int32_t{9}), Value(int16_t{-1})}), Value(u"Sep"));
  EXPECT_EQ(call(u"FecMesName", {Value(int32_t{9}), Value(u"1")}), Value(u"Septiembre"));
}

// Properties share one context: writing FecInicial is read back through LabRangoIni. FecRangoOk
// stays false because no range check ran. FecSperiodos stores a period range that FunQuery then
// describes in words.
TEST_F(DatesByNameTest, PropertiesReadAndWriteTheContext) {
  call(u"FecAnno", {Value(int16_t{2024})}, CallKind::PropertyLet);
  EXPECT_EQ(call(u"FecAnno", {}, CallKind::PropertyGet), Value(int16_t{2024}));
  call(u"FecInicial", {Value(ymd(2024, 1, 1))}, CallKind::PropertyLet);
  EXPECT_EQ(call(u"LabRangoIni", {}, CallKind::PropertyGet), Value(ymd(2024, 1, 1)));
  EXPECT_EQ(call(u"FecRangoOk", {}, CallKind::PropertyGet), Value(false));
  call(u"FecSperiodos", {Value(int16_t{1}), Value(int16_t{3}), Value(int16_t{2024}), Value(int16_t{2024}),
                         Value(int32_t{1}), Value(false)});
  EXPECT_EQ(call(u"FunQuery", {}, CallKind::PropertyGet), Value(u"Entre: Enero y Marzo de 2024"));
}

// The call fails before the member runs: no box, the failure reaches the host.
TEST_F(DatesByNameTest, CallsThatCannotBeMadeFail) {
  // Each row fails during the conversion or lookup of the call itself.
  const struct {
    const char16_t* member;
    std::vector<Value> args;
    CallKind kind;
    int32_t number;
  } cases[] = {
      {u"FecSumaDias", {Value(u"no es fecha"), Value(int16_t{1})}, CallKind::Method, errTypeMismatch},
      {u"FecSumaDias", {Value(ymd(2024, 3, 1)), Value(int32_t{40000})}, CallKind::Method, errOverflow},
      {u"FecSumaDias", {Value(ymd(2024, 3, 1))}, CallKind::Method, errWrongArgumentCount},
      {u"FecRangoOk", {Value(true)}, CallKind::PropertyLet, errNoSuchMember},
      {u"LabRangoIni", {Value(ymd(2024, 1, 1))}, CallKind::PropertyLet, errNoSuchMember},
  };
  // Each call's failure number is compared; no member code runs.
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.member));
    // c.args is const inside the const table; the copy gives Invoke a vector of its own.
    std::vector<Value> args = c.args;
    EXPECT_EQ(failureNumber([&] { object->Invoke(c.member, c.kind, args); }), c.number);
  }
  // Since no member ran, none of these failures showed a box.
  EXPECT_TRUE(box->shown.empty());
}

}  // namespace
}  // namespace brelmix::test
