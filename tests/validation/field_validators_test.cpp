/*
 * Drives the remaining clFunc field validators against recorded message boxes and switchable
 * decimal locales. Each validator returns whether a value passes and, where asked to, shows its
 * text in a warning box with flags 48. Texts that cannot be read as numbers go instead to the
 * module error report, whose prompt and title come from errorReport and errorReportTitle, with the
 * module name set in mdTool. The locale chosen by useCommaLocale or usePointLocale decides both
 * how values are read and how bounds are written back into messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "brelmix/MessageBox.hpp"
#include "frame/module_state.hpp"
#include "tests/support/ErrorReport.hpp"
#include "tests/validation/ValidationFixture.hpp"

namespace brelmix::test {
namespace {

// Shared title and text pieces of the expected prompts; kOtraVez closes the blank and zero texts.
constexpr char16_t kValidacion[] = u"Mensaje de Validación";
constexpr char16_t kOtraVez[] = u"\r\nEscriba un valor correcto en este campo";
constexpr char16_t kNoValido[] = u"El valor que introdujo no es válido para este campo.\r\n";

class FieldValidatorsTest : public ValidationTest {};

// Trimmed values are compared inclusively with both bounds, so 1 and 100 pass while 0.99 and
// 100.01 fail. Anything not wholly numeric, including a number beyond the double range, gets the
// NUMERICO text with the plain validation title instead of the range text.
TEST_F(FieldValidatorsTest, ValorEnRangoTellsBlankNotNumericAndOutOfRange) {
  const String nulo = String(
                          u"El campo o variable 'PRECIO UNITARIO' No puede contener un valor NULO o de longitud "
                          u"cero!") +
                      kOtraVez;
  const String numerico =
      String(kNoValido) + u"El campo o variable 'PRECIO UNITARIO' requiere un valor de tipo NUMERICO!";
  const String rango = String(kNoValido) + u"El campo o variable 'PRECIO UNITARIO' requiere un valor ENTRE 1 Y 100";
  struct Case {
    String valor;
    bool ok;
    String prompt, title;
  } cases[] = {
      {u"100", true, u"", u""},
      {u"1", true, u"", u""},
      {u" 50.5 ", true, u"", u""},
      {u"100.01", false, rango, u"Valor fuera del rango permitido"},
      {u"0.99", false, rango, u"Valor fuera del rango permitido"},
      {u"-5", false, rango, u"Valor fuera del rango permitido"},
      {u"abc", false, numerico, kValidacion},
      {u"12abc", false, numerico, kValidacion},
      {u"1E400", false, numerico, kValidacion},  // beyond the Double range: not a number
      {u"", false, nulo, kValidacion},
      {u"   ", false, nulo, kValidacion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.valor));
    // Same result with the box off and on; only the second call shows anything.
    EXPECT_EQ(f.ValorEnRango(c.valor, u"precio unitario", 1, 100, false), c.ok);
    expectBox(u"", u"");
    EXPECT_EQ(f.ValorEnRango(c.valor, u"precio unitario", 1, 100, true), c.ok);
    expectBox(c.prompt, c.title);
  }
}

// Bounds are written with the locale's decimal separator and switch to exponent form for large
// values: 1e20 becomes 1E+20, while 1234567 is written out in full.
TEST_F(FieldValidatorsTest, ValorEnRangoWritesTheBoundsAsTheLocaleWritesNumbers) {
  struct Case {
    bool comma;
    String valor;
    double minimo, maximo;
    String bounds;
  } cases[] = {
      {false, u"3", 0.5, 2.25, u"0.5 Y 2.25"},
      {true, u"3", 0.5, 2.25, u"0,5 Y 2,25"},
      {true, u"0,4", 0.5, 1e20, u"0,5 Y 1E+20"},
      {false, u"-1", -0.25, 1234567, u"-0.25 Y 1234567"},
  };
  for (const auto& c : cases) {
    c.comma ? useCommaLocale() : usePointLocale();
    EXPECT_FALSE(f.ValorEnRango(c.valor, u"tasa", c.minimo, c.maximo, true));
    expectBox(String(kNoValido) + u"El campo o variable 'TASA' requiere un valor ENTRE " + c.bounds,
              u"Valor fuera del rango permitido");
  }
  useCommaLocale();
  EXPECT_TRUE(f.ValorEnRango(u"1.234,5", u"tasa", 1000, 2000, true));  // read by the locale
  EXPECT_FALSE(f.ValorEnRango(u"1.5", u"tasa", 1, 2, false));          // 15 with grouping
}

// A box that fails the first time it is asked to show a validation message.
class FailingOnceBox : public ScriptedMessageBox {
 public:
  // Only the first show with flags 48, the validation warning, throws. Every later show goes to
  // the scripted answers, including the error report, which uses other flags.
  int32_t show(StringView prompt, int32_t flags, StringView title) override {
    if (flags == 48 && !failed) {
      failed = true;
      // The throw happens before the base show records anything, so the failed warning never
      // appears in shown.
      throw Error(errDeviceIo);
    }
    return ScriptedMessageBox::show(prompt, flags, title);
  }
  bool failed = false;
};

// When showing the warning fails, an error report with flags 274 appears: Abort/Retry/Ignore
// buttons, critical icon, second button default. Retry shows the warning again, and that attempt
// now succeeds. Ignore and Abort show nothing more. The blank value fails in every case.
TEST_F(FieldValidatorsTest, ValorEnRangoFollowsTheRetrySkipProtocol) {
  struct Case {
    int32_t answer;
    bool result;
    size_t warnings;
  } cases[] = {
      {vbRetry, false, 1},   // the message is shown again
      {vbIgnore, false, 0},  // the message is skipped; the value still failed
      {vbAbort, false, 0},
  };
  for (const auto& c : cases) {
    auto failing = std::make_shared<FailingOnceBox>();
    failing->answers = {c.answer};
    platform::setMessageBox(failing);
    // Module name that the error report quotes.
    detail::mdTool().gNomModulo = u"Functions Library";
    EXPECT_EQ(f.ValorEnRango(u"", u"x", 0, 1, true), c.result);
    // shown holds the error report plus any warning shown after it.
    ASSERT_EQ(failing->shown.size(), 1 + c.warnings);
    EXPECT_EQ(failing->shown[0].prompt, errorReport(errDeviceIo, u"valor en Rango", u"Functions Library"));
    EXPECT_EQ(failing->shown[0].title, errorReportTitle(errDeviceIo));
    EXPECT_EQ(failing->shown[0].flags, 274);
  }
}

// longitud is a minimum on the untrimmed length, so " ab " counts four characters. Zero or a
// negative minimum accepts anything, even empty text.
TEST_F(FieldValidatorsTest, ValorLngtudOkAsksForAMinimumLength) {
  const String prompt =
      u"El campo o variable 'CÓDIGO' contiene un valor de longitud incorrecta !\r\nEscriba un valor correcto en el "
      u"campo";
  struct Case {
    String valor;
    int32_t longitud;
    bool ok;
  } cases[] = {
      {u"abc", 3, true}, {u"abc", 4, false}, {u"abcdef", 4, true}, {u" ab ", 4, true},  // untrimmed
      {u"", 0, true},    {u"", 1, false},    {u"x", -5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.valor) + " " + std::to_string(c.longitud));
    EXPECT_EQ(f.ValorLngtudOk(c.valor, u"código", c.longitud), c.ok);
    expectBox(c.ok ? u"" : prompt, kValidacion);
  }
}

// Only the upper end is checked: blanks and large negatives pass, while anything above 2147000000,
// fractions included, fails. The failure text writes the ceiling with the locale's grouping, under
// a title spelled with a lower-case v, unlike kValidacion.
TEST_F(FieldValidatorsTest, ValueLongOkStopsAtTheLibraryCeiling) {
  const String head = u"El valor del campo o variable 'CANTIDAD' excede el máximo permitido para valores tipo entero :";
  struct Case {
    bool comma;
    String valor;
    bool ok;
    String grouped;
  } cases[] = {
      {false, u"2147000000", true, u""},
      {false, u"", true, u""},
      {false, u"-99999999999", true, u""},
      {false, u"2147000000.4", false, u"2,147,000,000"},
      {false, u"2147000001", false, u"2,147,000,000"},
      {true, u"2147000001", false, u"2.147.000.000"},
      {true, u"2.147.000.000,5", false, u"2.147.000.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.valor));
    c.comma ? useCommaLocale() : usePointLocale();
    EXPECT_EQ(f.ValueLongOk(c.valor, u"cantidad"), c.ok);
    expectBox(c.ok ? u"" : head + c.grouped, u"Mensaje de validación");
  }
}

// A text that is no number is not a validation failure but an error report with flags 17
// (OK/Cancel, critical icon). Its number is the conversion error: type mismatch for letters,
// overflow beyond the double range.
TEST_F(FieldValidatorsTest, ValueLongOkReportsATextThatIsNoNumber) {
  detail::mdTool().gNomModulo = u"Functions Library";
  for (auto [valor, number] : {std::pair<const char16_t*, int32_t>{u"abc", errTypeMismatch}, {u"1E400", errOverflow}}) {
    EXPECT_FALSE(f.ValueLongOk(valor, u"cantidad"));
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].prompt, errorReport(number, u"Value long ok", u"Functions Library"));
    EXPECT_EQ(box->shown[0].title, errorReportTitle(number));
    EXPECT_EQ(box->shown[0].flags, 17);
    box->shown.clear();
  }
}

// Only a trimmed text of exactly "0" counts as zero; other spellings of zero and non-numbers pass.
// A blank value gets its own text under the validation title instead of Valor inválido.
TEST_F(FieldValidatorsTest, ValorDiferenteCeroTestsTheText) {
  const String nulo =
      String(u"El campo o variable 'VALOR' no puede contener un valor NULO o de longitud cero !") + kOtraVez;
  const String cero = String(u"El campo o variable 'VALOR' requiere un valor diferente de cero !") + kOtraVez;
  struct Case {
    String valor;
    String prompt, title;
  } cases[] = {
      {u" 0 ", cero, u"Valor inválido"},
      {u"0", cero, u"Valor inválido"},
      {u"", nulo, kValidacion},
      {u"  ", nulo, kValidacion},
      {u"0.0", u"", u""},
      {u"00", u"", u""},
      {u"0,0", u"", u""},
      {u"-0", u"", u""},
      {u"abc", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.valor));
    EXPECT_EQ(f.ValorDiferenteCero(c.valor, u"valor"), c.prompt.empty());
    expectBox(c.prompt, c.title);
  }
}

// The input text comes back untouched, blanks included, when the current locale can read it as a
// number, otherwise "0". So "12.5.1" passes under the comma locale as grouping, and even "($5)"
// counts as a number.
TEST_F(FieldValidatorsTest, NumberValueOkGivesZeroForWhatIsNoNumber) {
  struct Case {
    bool comma;
    String valor, expected;
  } cases[] = {
      {false, u"", u"0"},        {false, u"  ", u"0"},     {false, u"abc", u"0"},        {false, u" 12.5 ", u" 12.5 "},
      {false, u"1E400", u"0"},   {true, u"12,5", u"12,5"}, {true, u"12.5.1", u"12.5.1"}, {true, u"12,5,1", u"0"},
      {false, u"($5)", u"($5)"},
  };
  for (const auto& c : cases) {
    c.comma ? useCommaLocale() : usePointLocale();
    EXPECT_EQ(f.NumberValueOk(c.valor), c.expected) << toUtf8(c.valor);
  }
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(FieldValidatorsTest, RangoNumeroOkNamesTheEndsUnlessOneIsMissing) {
  const String generic = u"El valor FINAL del intervalo de valores no puede ser MENOR QUE el valor INICIAL!";
  struct Case {
    double desde, hasta;
    String nombreDesde, nombreHasta, prompt;
  } cases[] = {
      {5, 5, u"Desde", u"Hasta", u""},
      {5, 6, u"Desde", u"Hasta", u""},
      {5, 4, u"Desde", u"Hasta", u"Intervalo de valores incorrecto ! \r\nHASTA no puede ser MENOR QUE DESDE"},
      {5, 4, u"año inicial", u"año final",
       u"Intervalo de valores incorrecto ! \r\nAÑO FINAL no puede ser MENOR QUE AÑO INICIAL"},
      {5, 4, u"??", u"Hasta", generic},
      {5, 4, u"Desde", u" ?? ", generic},
      {5, 4, u"", u"", u"Intervalo de valores incorrecto ! \r\n no puede ser MENOR QUE "},
      {-1, -2, u"?", u"???", u"Intervalo de valores incorrecto ! \r\n??? no puede ser MENOR QUE ?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.RangoNumeroOk(c.desde, c.hasta, c.nombreDesde, c.nombreHasta, false), c.prompt.empty());
    expectBox(u"", u"");
    EXPECT_EQ(f.RangoNumeroOk(c.desde, c.hasta, c.nombreDesde, c.nombreHasta, true), c.prompt.empty());
    expectBox(c.prompt, kValidacion);
  }
}

// Any negative index means nothing is chosen; zero and up pass.
TEST_F(FieldValidatorsTest, ItemSelecionadoWantsAChosenItem) {
  const String prompt = u"Debe seleccionar un elemento de la lista de 'BODEGAS'";
  for (int16_t indice : {int16_t{-1}, int16_t{-32768}}) {
    EXPECT_FALSE(f.ItemSelecionado(indice, u"Bodegas", false));
    expectBox(u"", u"");
    EXPECT_FALSE(f.ItemSelecionado(indice, u"Bodegas", true));
    expectBox(prompt, kValidacion);
  }
  for (int16_t indice : {int16_t{0}, int16_t{1}, int16_t{32767}}) {
    EXPECT_TRUE(f.ItemSelecionado(indice, u"Bodegas", true));
    expectBox(u"", u"");
  }
}

TEST_F(FieldValidatorsTest, DebeValidarseSkipsBlankAndOmittedValues) {
  struct Case {
    String valor, omitido;
    bool expected;
  } cases[] = {
      {u"??", u"??", false},  {u"x", u"??", true}, {u"   ", u"??", false}, {u"", u"", false},
      {u" ?? ", u"??", true}, {u"0", u"0", false}, {u"0", u"00", true},    {u"A", u"a", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(f.DebeValidarse(c.valor, c.omitido), c.expected) << toUtf8(c.valor) << "|" << toUtf8(c.omitido);
}

}  // namespace
}  // namespace brelmix::test
