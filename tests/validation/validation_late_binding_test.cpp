// The validators and the NIT members called by name, as hosts that create
// "Brelmix.clFunc" call them: results in their late-bound kinds, Boolean arguments true
// only when they hold the platform's true.
#include <gtest/gtest.h>

#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/MessageBox.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/LateBound.hpp"

namespace brelmix::test {
namespace {

using ValidationLateBindingTest = LateBoundTest;

TEST_F(ValidationLateBindingTest, ResultsKeepTheirKinds) {
  EXPECT_EQ(call(u"DigitoNit", {Value(u"800-123-456")}), Value(int16_t{5}));
  EXPECT_EQ(call(u"DigitoNit", {Value(int32_t{900000001})}), Value(int16_t{2}));  // a number passed as text
  EXPECT_EQ(call(u"ValidarEmail", {Value(u"a@b.co")}), Value(int16_t{1}));
  EXPECT_EQ(call(u"ValidarEmail", {Value(u"a@b")}), Value(int16_t{0}));
  EXPECT_EQ(call(u"TipoIdEquiv", {Value(u" n ")}), Value(u"NI"));
  EXPECT_EQ(call(u"NumberValueOk", {Value(u"x")}), Value(u"0"));
  EXPECT_EQ(call(u"DebeValidarse", {Value(u"x"), Value(u"??")}), Value(true));
}

TEST_F(ValidationLateBindingTest, BooleanArgumentsCountOnlyAsTheirTrue) {
  // mostrar given as 1 is not true: no box.
  EXPECT_EQ(call(u"ItemSelecionado", {Value(int32_t{-1}), Value(u"lista"), Value(int32_t{1})}), Value(false));
  EXPECT_TRUE(box->shown.empty());
  EXPECT_EQ(call(u"ItemSelecionado", {Value(int32_t{-1}), Value(u"lista"), Value(int32_t{-1})}), Value(false));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"Debe seleccionar un elemento de la lista de 'LISTA'");

  box->answers = {vbYes};
  EXPECT_EQ(call(u"DvNitCorrecto", {Value(u"800123456"), Value(u"4"), Value(true)}), Value(true));
  EXPECT_EQ(box->shown.back().flags, 307);
}

TEST_F(ValidationLateBindingTest, TheValidationTextIsReadOnly) {
  EXPECT_EQ(call(u"ValorDatoOk", {Value(u""), Value(u"nombre"), Value(int32_t{5}), Value(false)}), Value(false));
  EXPECT_EQ(CStr(call(u"FunMsgeError", {}, CallKind::PropertyGet)),
            u"El campo o variable 'NOMBRE' No puede contener un valor NULO o de longitud cero!\r\n"
            u"Escriba un valor correcto en este campo");
  EXPECT_EQ(failureNumber([&] { call(u"FunMsgeError", {Value(u"x")}, CallKind::PropertyLet); }), errNoSuchMember);
}

}  // namespace
}  // namespace brelmix::test
