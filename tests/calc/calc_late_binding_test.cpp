// The business calculations called by name, as hosts that create "Brelmix.clFunc" call
// them: results in their late-bound kinds, the optional factor of GetNumAutoriza, and the
// name properties read-only.
#include <gtest/gtest.h>

#include "brelmix/Automation.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/LateBound.hpp"

namespace brelmix::test {
namespace {

using CalcLateBindingTest = LateBoundTest;

TEST_F(CalcLateBindingTest, ResultsKeepTheirKinds) {
  EXPECT_EQ(call(u"TasaIntNominal", {Value(0.268242), Value(int16_t{12}), Value(int32_t{4})}), Value(0.24));
  EXPECT_EQ(call(u"CuotaPrestamo", {Value(24.0), Value(Currency(1000000)), Value(int32_t{12}), Value(Currency(0)),
                                    Value(int32_t{0}), Value(int32_t{0})}),
            Value(Currency(94560)));
  EXPECT_EQ(call(u"ValorAntesIVA", {Value(Currency(116000)), Value(16.0), Value(u"%"), Value(int16_t{0})}),
            Value(Currency(100000)));
  EXPECT_EQ(call(u"NivelCuentaPuc", {Value(u"110505")}), Value(int16_t{4}));
  EXPECT_EQ(call(u"GetTipoDocFcr"), Value(u"'FCR','FC1','FC2','FC3','FC4','FC5'"));
  EXPECT_EQ(call(u"PlacaVehOk", {Value(u"ABC123")}), Value(true));
  // A number passed for a text and a text for a number, converted as a host would.
  EXPECT_EQ(call(u"CalcVU", {Value(u"1000"), Value(int32_t{4})}), Value(Currency(250)));
}

TEST_F(CalcLateBindingTest, TheFactorOfAnAuthorizationIsOptional) {
  const Value dia(Date::fromParts(2024, 3, 15));
  clock->draws = {0.0};  // draws the factor 3
  const Value sorteado = call(u"GetNumAutoriza", {dia, Value(u"FCR"), Value(u"ADMIN"), Value(u"001"), Value(u"015"),
                                                  Value(u"7"), Value(u"1234")});
  EXPECT_EQ(call(u"GetNumAutoriza", {dia, Value(u"FCR"), Value(u"ADMIN"), Value(u"001"), Value(u"015"), Value(u"7"),
                                     Value(u"1234"), Value(int16_t{3})}),
            sorteado);
  EXPECT_EQ(CLng(sorteado) / 100000000, 3);
}

TEST_F(CalcLateBindingTest, DocumentAndNameResults) {
  EXPECT_EQ(call(u"DocQuery", {Value(u"REM")}), Value(true));
  EXPECT_EQ(call(u"FunQryTable", {}, CallKind::PropertyGet), Value(u"Trn_Remision"));
  EXPECT_EQ(call(u"SeparaNombres", {Value(u"ANA DE LA PAZ")}), Value(true));
  EXPECT_EQ(call(u"FunPrimerNombre", {}, CallKind::PropertyGet), Value(u"ANA"));
  EXPECT_EQ(call(u"FunSegundoNombre", {}, CallKind::PropertyGet), Value(u"DE LA PAZ"));
  EXPECT_EQ(failureNumber([&] { call(u"FunPrimerNombre", {Value(u"x")}, CallKind::PropertyLet); }), errNoSuchMember);
}

}  // namespace
}  // namespace brelmix::test
