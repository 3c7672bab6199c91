// The date members reached by name, as late-binding hosts call them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "brelmix/Automation.hpp"
#include "support/Dates.hpp"
#include "support/LateBound.hpp"

namespace brelmix::test {
namespace {

using DatesByNameTest = LateBoundTest;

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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.member));
    Value result = call(c.member, c.args);
    EXPECT_EQ(result.kind(), c.expected.kind());
    EXPECT_EQ(result, c.expected);
  }
  EXPECT_TRUE(call(u"FecPausa", {Value(0.0)}).isEmpty());
}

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

TEST_F(DatesByNameTest, MembersCarryTheirSignatures) {
  const automation::ClassDescription* clFuncClass = nullptr;
  const auto classes = automation::registeredClasses();
  for (const auto& c : classes)
    if (c.progId == u"Brelmix.clFunc") clFuncClass = &c;
  ASSERT_NE(clFuncClass, nullptr);
  std::vector<String> listed;
  for (const auto& m : clFuncClass->members)
    for (const auto& form : m.forms) listed.push_back(form.signature);
  for (const char16_t* s : {
           u"Function FecUltimoDia(fecha As Date, mes As Integer, anno As Integer) As Date",
           u"Function FecCalcVence(fecha As Date, plazo As String, fechaDefecto As Date, diasCalendario As Boolean) "
           u"As String",
           u"Function FecMesName(mes As Long, abreviado As Boolean) As String",
           u"Sub FecPausa(segundos As Double)",
           u"Sub FecSetFormato()",
           u"Property Get FecRangoOk() As Boolean",
           u"Property Get FecInicial() As Date",
           u"Property Let FecInicial(valor As Date)",
           u"Property Let PerTipo(valor As Long)",
       }) {
    SCOPED_TRACE(toUtf8(s));
    EXPECT_NE(std::find(listed.begin(), listed.end(), String(s)), listed.end());
  }
  // Read-only fields have no assignment.
  EXPECT_EQ(std::find(listed.begin(), listed.end(), String(u"Property Let FecRangoOk(valor As Boolean)")),
            listed.end());
}

}  // namespace
}  // namespace brelmix::test
