/*
 * Exercises clFunc's text checks through the ValidationTest fixture. ValidarEmail returns 1 or 0
 * and shows no box. ValorDatoOk and ValidarCampo return whether a value fits a kind, a length and
 * a range, and keep the failure text that FunMsgeError returns afterwards. They show that text in
 * one warning box only when their last argument is true. Each case calls a validator, compares
 * FunMsgeError, then calls expectBox, which also clears the recorded boxes so the next case starts
 * with none.
 */
#include <gtest/gtest.h>

#include "tests/validation/ValidationFixture.hpp"

namespace brelmix::test {
namespace {

class EmailTest : public ValidationTest {};

TEST_F(EmailTest, AcceptsSimpleAddressesWithTheValueOne) {
  for (const char16_t* correo : {u"juan.perez@empresa.com.co", u"a_b@c.co", u"x1@y2.z3", u"a@b.c", u"_a@b_.co",
                                 u"9@9.9", u"JUAN@Empresa.COM"}) {  // capitals are lower-cased first
    EXPECT_EQ(f.ValidarEmail(correo), 1) << toUtf8(correo);
  }
  // None of the accepted addresses produced a box.
  EXPECT_TRUE(box->shown.empty());
}

// Each case breaks a single rule, and why is streamed on failure so the broken rule is named.
// Blanks are not trimmed here: a leading or trailing blank is refused like an inner one.
TEST_F(EmailTest, RejectsEachMalformedShape) {
  struct Case {
    const char16_t* correo;
    const char* why;
  } cases[] = {
      {u"", "blank"},
      {u"   ", "blank"},
      {u"juan@empresa", "no point after the @"},
      {u"juan.perez@empresa", "a point only before the @"},
      {u"a@b@c.co", "two @"},
      {u"a..b@c.co", "two points in a row"},
      {u"a@.b.co", "a point right after the @"},
      {u"a.@b.co", "an @ right after a point"},
      {u"a@@b.co", "two @ in a row"},
      {u"a@b..co", "two points in the domain"},
      {u".a@b.co", "a point first"},
      {u"@a.b", "an @ first"},
      {u"a@b.co.", "a point last"},
      {u"a@b.co_", "an underscore last"},
      {u"a@b.co@", "an @ last"},
      {u"a-b@c.co", "a hyphen"},
      {u"a b@c.co", "a blank inside"},
      {u" a@b.co", "a blank first"},
      {u"a@b.co ", "a blank last"},
      {u"ñandú@b.co", "accented letters"},
      {u"a@b.co\t", "a tab"},
      {u"a+b@c.co", "a plus sign"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.ValidarEmail(c.correo), 0) << c.why;
  EXPECT_TRUE(box->shown.empty());
}

class DatumTest : public ValidationTest {};

// Head line of the kind and range failure texts; the blank-value text does not carry it.
constexpr char16_t kNoValido[] = u"El valor que introdujo no es válido para este campo.\r\n";

// A case passes when its expected prompt is empty. Each value is checked twice, with the box off
// and then on, and both calls must return the same result and leave the same FunMsgeError text, so
// the flag only decides whether the text is shown.
TEST_F(DatumTest, ValorDatoOkWantsAValueOfItsKindAndKeepsWhatWasWrong) {
  // Before any check, the kept text is empty.
  EXPECT_EQ(f.FunMsgeError(), u"");
  const String nulo =
      u"El campo o variable 'FECHA DE PAGO' No puede contener un valor NULO o de longitud cero!\r\n"
      u"Escriba un valor correcto en este campo";
  // Kinds 1, 2 and 6 are read as dates and 4 as a number, after trimming. "31/02/2024" fails while
  // "29/02/2024" passes, and a time after the date is allowed. Kinds 5, 0 and 99 accept "abc".
  struct Case {
    String valor;
    int32_t tipo;
    String prompt;
  } cases[] = {
      {u"", 1, nulo},
      {u"  ", 5, nulo},
      {u"abc", 4, String(kNoValido) + u"El campo o variable 'FECHA DE PAGO' requiere un valor de tipo NUMERICO!"},
      {u" 12.5 ", 4, u""},
      {u"31/02/2024", 6, String(kNoValido) + u"El campo o variable 'FECHA DE PAGO' requiere un valor de tipo FECHA!"},
      {u"hoy", 2, String(kNoValido) + u"El campo o variable 'FECHA DE PAGO' requiere un valor de tipo FECHA!"},
      {u" 29/02/2024 ", 1, u""},
      {u"15/03/2024 10:30", 2, u""},
      {u"abc", 5, u""},
      {u"abc", 0, u""},
      {u"abc", 99, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.valor) + " kind " + std::to_string(c.tipo));
    // The field name is passed in mixed case, and the expected text quotes it upper-cased.
    EXPECT_EQ(f.ValorDatoOk(c.valor, u"Fecha de pago", c.tipo, false), c.prompt.empty());
    EXPECT_EQ(f.FunMsgeError(), c.prompt);
    // With the box off nothing is shown, even though the failure text is kept.
    expectBox(u"", u"");
    EXPECT_EQ(f.ValorDatoOk(c.valor, u"Fecha de pago", c.tipo, true), c.prompt.empty());
    EXPECT_EQ(f.FunMsgeError(), c.prompt);
    expectBox(c.prompt, u"Mensaje de Validación");
  }
}

// Under the comma locale a point is read as grouping, so "1.234,5" is 1234.5, while two commas
// make no number.
TEST_F(DatumTest, ValorDatoOkReadsNumbersByTheLocale) {
  useCommaLocale();
  EXPECT_TRUE(f.ValorDatoOk(u"1.234,5", u"valor", 4, true));
  EXPECT_FALSE(f.ValorDatoOk(u"1,2,3", u"valor", 4, false));
  EXPECT_TRUE(box->shown.empty());
}

// Checks run as blank and kind first, then minimum length, then range, and the first failure
// decides both text and box title. Only the range failure uses the title Valor fuera del rango
// permitido.
TEST_F(DatumTest, ValidarCampoChecksDatumThenLengthThenRange) {
  const String longitud =
      u"El campo o variable 'CANTIDAD' contiene un valor de longitud incorrecta !\r\n"
      u"Escriba un valor correcto en el campo";
  const String rango = String(kNoValido) + u"El campo o variable 'CANTIDAD' requiere un valor ENTRE 1 Y 100";
  struct Case {
    String valor;
    // longitud is a minimum: 2 refuses "5" but accepts "50", and 0 accepts any length.
    int32_t tipo, longitud;
    double minimo, maximo;
    String prompt, title;
  } cases[] = {
      {u"50", 4, 2, 1, 100, u"", u""},
      {u"5", 4, 2, 1, 100, longitud, u"Mensaje de Validación"},  // length before range
      {u"150", 4, 0, 1, 100, rango, u"Valor fuera del rango permitido"},
      {u"0.5", 4, 0, 1, 100, rango, u"Valor fuera del rango permitido"},
      {u"150", 4, 0, 1, 0, u"", u""},    // no range when minimo > maximo
      {u"150", 5, 0, 1, 100, u"", u""},  // only numbers have a range
      {u"ab", 5, 3, 0, 0, longitud, u"Mensaje de Validación"},
      {u"x", 4, 0, 1, 100, String(kNoValido) + u"El campo o variable 'CANTIDAD' requiere un valor de tipo NUMERICO!",
       u"Mensaje de Validación"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.valor));
    EXPECT_EQ(f.ValidarCampo(c.valor, u"cantidad", c.tipo, c.longitud, c.minimo, c.maximo, true), c.prompt.empty());
    EXPECT_EQ(f.FunMsgeError(), c.prompt);
    expectBox(c.prompt, c.title);
  }
  // Without the box the text is still kept, and a value that passes clears it.
  EXPECT_FALSE(f.ValidarCampo(u"", u"cantidad", 4, 0, 1, 100, false));
  EXPECT_NE(f.FunMsgeError().find(u"NULO"), String::npos);
  expectBox(u"", u"");
  EXPECT_TRUE(f.ValidarCampo(u"7", u"cantidad", 4, 0, 1, 100, false));
  EXPECT_EQ(f.FunMsgeError(), u"");
}

// FunMsgeError is kept per clFunc object: a failure on f leaves a freshly built object's text
// empty.
TEST_F(DatumTest, TheValidationTextBelongsToItsObject) {
  EXPECT_FALSE(f.ValorDatoOk(u"", u"x", 5, false));
  clFunc other;
  EXPECT_EQ(other.FunMsgeError(), u"");
  EXPECT_NE(f.FunMsgeError(), u"");
}

}  // namespace
}  // namespace brelmix::test
