// The date and period checks: their rules' findings (prompt and title) on tables of
// cases, and the members that show them, keep their arguments in the date context and
// trap failures in their own way.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brelmix/Automation.hpp"
#include "dates/date_validation.hpp"
#include "tests/dates/DatesFixture.hpp"

namespace brelmix::test {
namespace {

using dates::Verdict;

// Opening line shared by the field-rule prompts, ending in CR LF. The rule's own message follows
// it.
constexpr char16_t kNotValid[] = u"El valor que introdujo no es válido para este campo.\r\n";

// One table row: a verdict already computed when the table is built, plus the prompt and title it
// should carry.
struct BoxCase {
  const char* name;
  Verdict verdict;
  const char16_t* prompt;  // nullptr: the value passes
  const char16_t* title;
};

// A null expected prompt means the verdict must be empty. Otherwise the verdict must hold exactly
// that prompt and title.
void expectVerdict(const BoxCase& c) {
  SCOPED_TRACE(c.name);
  if (!c.prompt) {
    EXPECT_FALSE(c.verdict.has_value()) << toUtf8(c.verdict->prompt);
    return;
  }
  // ASSERT ends only this helper call, so the caller's loop still checks the remaining rows.
  ASSERT_TRUE(c.verdict.has_value());
  EXPECT_EQ(c.verdict->prompt, c.prompt);
  EXPECT_EQ(String(c.verdict->title), c.title);
}

using DateValidationTest = DatesTest;

TEST_F(DateValidationTest, DateFieldRules) {
  const BoxCase cases[] = {
      {"empty, required", dates::RequiredDateVerdict(u"", u"fecha doc"),
       u"El valor que introdujo no es válido para este campo.\r\nEl campo o variable 'FECHA DOC' requiere un valor "
       u"de tipo FECHA!",
       u"Mensaje de Validación"},
      {"last accepted year", dates::RequiredDateVerdict(u"31/12/2050", u"f"), nullptr, nullptr},
      {"year after 2050", dates::RequiredDateVerdict(u"01/01/2051", u"vence"),
       u"El valor que introdujo no es válido para este campo.\r\n'VENCE' está fuera de rango!",
       u"Mensaje de Validación"},
      {"not a date passes the limits", dates::DateLimitsVerdict(u"abc", u"f", u"01/01/2024", u"??"), nullptr, nullptr},
      {"no limits", dates::DateLimitsVerdict(u"15/03/2024", u"f", u"??", u"??"), nullptr, nullptr},
      {"below both", dates::DateLimitsVerdict(u"31/12/2023", u"corte", u"01/01/2024", u"31/12/2024"),
       u"El valor que introdujo no es válido para este campo.\r\nEl campo o variable 'CORTE' requiere un valor "
       u"ENTRE 01/ene/2024 Y 31/dic/2024",
       u"Fecha fuera del rango permitido"},
      {"above minimum only", dates::DateLimitsVerdict(u"01/01/2024", u"f", u"01/01/2024", u"??"), nullptr, nullptr},
      {"below minimum", dates::DateLimitsVerdict(u"09/05/2024", u"f", u"10/05/2024", u"??"),
       u"El valor que introdujo no es válido para este campo.\r\nEl campo o variable 'F' requiere un valor MAYOR O "
       u"IGUAL QUE 10/may/2024",
       u"Fecha fuera del rango permitido"},
      {"equal to maximum", dates::DateLimitsVerdict(u"10/05/2024 18:00", u"f", u"??", u"10/05/2024"), nullptr, nullptr},
      {"above maximum", dates::DateLimitsVerdict(u"11/05/2024", u"f", u"zz", u"10/05/2024"),
       u"El valor que introdujo no es válido para este campo.\r\nEl campo o variable 'F' requiere un valor MENOR O "
       u"IGUAL QUE 10/may/2024",
       u"Fecha fuera del rango permitido"},
      {"year 2051", dates::YearOfDateVerdict(ymd(2051, 2, 3)),
       u"La fecha ' 03/feb/2051 ' está fuera de rango!\r\nEl Año es incorrecto!", u"Mensaje de Validación"},
      {"year 2050", dates::YearOfDateVerdict(ymd(2050, 12, 31)), nullptr, nullptr},
  };
  // Each row is checked with its own name in the trace.
  for (const auto& c : cases) expectVerdict(c);
}

// trabajo is the working date the document date is held against. The rows fit these limits:
// without mismoAnno, no earlier than 1 January two years before trabajo's year, and no later than
// 31 December of that year, or 31 January of the next year when trabajo is in December. With
// mismoAnno, the date must fall in trabajo's year.
TEST_F(DateValidationTest, AccountingDateRules) {
  // Every failing prompt starts with this text and ends with the date as dd/mmm/yyyy plus the
  // broken limit.
  const String start = u"La Fecha de elaboración del comprobante: ";
  struct Case {
    Date fecha, trabajo;
    bool mismoAnno;
    const char16_t* rest;  // nullptr: valid
  } cases[] = {
      {ymd(2021, 1, 15), ymd(2023, 6, 1), false, nullptr},
      {ymd(2020, 12, 31), ymd(2023, 6, 1), false, u"31/dic/2020, no puede ser menor que el 1 de Enero del año 2021"},
      {ymd(2025, 1, 31), ymd(2024, 12, 10), false, nullptr},
      {ymd(2025, 2, 1), ymd(2024, 12, 10), false, u"01/feb/2025, no puede ser Mayor Que el 31 de Enero del año 2025"},
      {ymd(2025, 1, 1), ymd(2024, 11, 10), false,
       u"01/ene/2025, no puede ser Mayor Que el 31 de Diciembre del año 2024"},
      {ymd(2024, 12, 31), ymd(2024, 1, 1), true, nullptr},
      {ymd(2023, 12, 31), ymd(2024, 1, 1), true,
       u"31/dic/2023, debe estar entre el 1 de Enero y 31 de Diciembre del año: 2024"},
  };
  // Each failing row is compared as prefix plus its own rest; every failure shares one title.
  for (const auto& c : cases) {
    const Verdict v = dates::AccountingDateVerdict(c.fecha, c.trabajo, c.mismoAnno);
    if (!c.rest) {
      EXPECT_FALSE(v.has_value());
      continue;
    }
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->prompt, start + c.rest);
    EXPECT_EQ(String(v->title), u"La Fecha está fuera del rango");
  }
}

// By the case names, the third argument picks what is checked: 1 the period alone, 2 the year
// alone, 0 or 3 both. A period below 0 is wrong. The year text must have four characters, blanks
// counted, so " 24 " passes, while "0000", four blanks and "abcd" fail. The period-only message
// has a blank before its "!" and the both-checked one does not. DistinctYearsVerdict fails only on
// equal years.
TEST_F(DateValidationTest, PeriodRules) {
  const char16_t* bad = u"El año debe ser un dato de 4 dígitos y mayor que cero";
  const BoxCase cases[] = {
      {"opening period", dates::PeriodVerdict(0, u"2024", 1), nullptr, nullptr},
      {"period only, blank before !", dates::PeriodVerdict(-1, u"x", 1),
       u"El Mes o período seleccionado es incorrecto !", u"Mensaje de Validación"},
      {"both, no blank", dates::PeriodVerdict(-1, u"2024", 3), u"El Mes o período seleccionado es incorrecto!",
       u"Mensaje de Validación"},
      {"short year", dates::PeriodVerdict(1, u"24", 2), bad, u"Mensaje de Validación"},
      {"zero year", dates::PeriodVerdict(1, u"0000", 2), bad, u"Mensaje de Validación"},
      {"blank year", dates::PeriodVerdict(1, u"    ", 2), bad, u"Mensaje de Validación"},
      {"year with blanks counts its length", dates::PeriodVerdict(1, u" 24 ", 2), nullptr, nullptr},
      {"year only ignores the period", dates::PeriodVerdict(-5, u"2024", 2), nullptr, nullptr},
      {"both, year wrong", dates::PeriodVerdict(2, u"abcd", 0), bad, u"Mensaje de Validación"},
      {"years differ", dates::DistinctYearsVerdict(2023, 2024), nullptr, nullptr},
      {"same years", dates::DistinctYearsVerdict(2024, 2024), u"Los 2 años para comparar deben ser diferentes!",
       u"Mensaje de Validación"},
  };
  // Same helper as the field rules: each row traced by name, and an ASSERT ends only that row.
  for (const auto& c : cases) expectVerdict(c);
}

// FechaOk takes the text, field name, minimum, maximum, whether a value is required, and whether
// to show a box. The result is the same either way; the last flag only decides whether a box
// appears. An empty value passes only when not required.
TEST_F(DateValidationTest, FechaOkShowsOnlyWhenAsked) {
  EXPECT_TRUE(f.FechaOk(u"", u"fecha", u"??", u"??", false, true));
  expectNoBox();
  EXPECT_FALSE(f.FechaOk(u"", u"fecha", u"??", u"??", true, false));
  expectNoBox();
  EXPECT_FALSE(f.FechaOk(u"", u"fecha", u"??", u"??", true, true));
  // Exactly one box: a failing check shows one message, not one per broken rule.
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, String(kNotValid) + u"El campo o variable 'FECHA' requiere un valor de tipo FECHA!");
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Mensaje de Validación");
  // Cleared so the next count of shown boxes starts from zero.
  box->shown.clear();
  // The year check comes first: a date after 2050 is not also checked against its limits.
  EXPECT_FALSE(f.FechaOk(u"01/01/2051", u"f", u"??", u"01/01/2024", true, true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, String(kNotValid) + u"'F' está fuera de rango!");
  box->shown.clear();
  // Not required: a late year is only held against the limits.
  EXPECT_TRUE(f.FechaOk(u"01/01/2051", u"f", u"??", u"??", false, true));
  EXPECT_FALSE(f.FechaOk(u"01/01/2051", u"f", u"??", u"31/12/2050", false, true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"Fecha fuera del rango permitido");
}

// The value and its limit texts are all read month-first here. FecIntervaloOk stores the first
// date as FecInicial even when the interval fails, and names the fields in upper case in its
// prompt.
TEST_F(DateValidationTest, DateTextsFollowTheRegionalOrder) {
  useMonthFirstDates();
  EXPECT_TRUE(f.FechaOk(u"12/31/2024", u"f", u"12/01/2024", u"??", true, true));
  EXPECT_FALSE(f.FechaOk(u"12/31/2024", u"f", u"??", u"12/30/2024", true, false));
  EXPECT_FALSE(f.FecIntervaloOk(u"03/15/2024", u"03/01/2024", u"desde", u"hasta", true));
  EXPECT_EQ(f.FecInicial(), ymd(2024, 3, 15));
  // The last box is read, since earlier calls in this test may have shown others.
  EXPECT_EQ(box->shown.back().prompt, u"HASTA no puede ser MENOR QUE DESDE");
}

// Neither member takes a show flag, and each failure shows a box. FecAnnoContabOk uses the
// accounting rule above, failing here because 1 Feb 2025 is past 31 Jan 2025.
TEST_F(DateValidationTest, AnnoFechaAndAnnoContabTellAlways) {
  EXPECT_TRUE(f.FecAnnoFechaOk(ymd(2050, 6, 1)));
  EXPECT_FALSE(f.FecAnnoFechaOk(ymd(2060, 6, 1)));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].flags, 48);
  // Cleared so the accounting failure below is counted alone.
  box->shown.clear();
  EXPECT_FALSE(f.FecAnnoContabOk(ymd(2025, 2, 1), ymd(2024, 12, 10), false));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"La Fecha está fuera del rango");
  EXPECT_EQ(box->shown[0].flags, 48);
}

TEST_F(DateValidationTest, IntervaloStoresTheDatesAndNamesTheFields) {
  f.FecInicial(ymd(2024, 1, 1));
  f.FecFinal(ymd(2024, 1, 31));
  EXPECT_TRUE(f.FecIntervaloOk(u" ?? ", u"10/01/2024 14:30", u"a", u"b", true));
  EXPECT_EQ(f.FecInicial(), ymd(2024, 1, 1));
  EXPECT_EQ(f.FecFinal(), ymd(2024, 1, 10));                              // the date part only
  // Start becomes 10 Jan and end stays 10 Jan: equal dates pass.
  EXPECT_TRUE(f.FecIntervaloOk(u"10/01/2024", u"??", u"a", u"b", true));  // equal dates
  expectNoBox();
  // The start moves to 11 Jan, after the stored end, so the call fails; with show false no box
  // appears.
  EXPECT_FALSE(f.FecIntervaloOk(u"11/01/2024", u"??", u"fecha inicial", u"fecha final", false));
  expectNoBox();
  EXPECT_FALSE(f.FecIntervaloOk(u"??", u"??", u"fecha inicial", u"fecha final", true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"FECHA FINAL no puede ser MENOR QUE FECHA INICIAL");
  EXPECT_EQ(box->shown[0].title, u"Mensaje de Validación");
  box->shown.clear();
  EXPECT_FALSE(f.FecIntervaloOk(u"??", u"??", u"fecha inicial", u" ?? ", true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"La Fecha Final del rango NO puede ser MENOR QUE que la Fecha Inicial");
  EXPECT_EQ(box->shown[0].title, u"Rango de Fecha Incorrecto");
}

// FecRangoFechaOk's outcome is read through FecRangoOk. With mismoAnno the two dates must share a
// year. The start may equal the end but not pass it. These prompts carry a lower-case "validación"
// in their title.
TEST_F(DateValidationTest, RangoFechaSetsRangoOk) {
  const String wrongOrder = u"Rango de Fechas Incorrecto!\r\nLa Fecha Inicial NO puede ser MAYOR QUE la Fecha Final";
  struct Case {
    Date ini, fin;
    bool mismoAnno;
    bool ok;
    const char16_t* prompt;
  } cases[] = {
      {ymd(2023, 12, 1), ymd(2024, 1, 31), false, true, nullptr},
      {ymd(2023, 12, 1), ymd(2024, 1, 31), true, false, u"El rango de fechas establecido deben estar en el mismo año!"},
      {ymd(2024, 5, 5), ymd(2024, 5, 5), true, true, nullptr},
      {ymd(2024, 5, 6), ymd(2024, 5, 5), true, false, wrongOrder.c_str()},
  };
  // Each row sets both stored dates before the check, so rows do not depend on each other.
  for (const auto& c : cases) {
    f.FecInicial(c.ini);
    f.FecFinal(c.fin);
    f.FecRangoFechaOk(c.mismoAnno);
    EXPECT_EQ(f.FecRangoOk(), c.ok);
    if (c.prompt) {
      ASSERT_EQ(box->shown.size(), 1u);
      EXPECT_EQ(box->shown[0].prompt, c.prompt);
      EXPECT_EQ(box->shown[0].title, u"Mensaje de validación");
      box->shown.clear();
    } else {
      expectNoBox();
    }
  }
}

// Start and end must fall in the same month of the same year. 1 Mar to 1 Apr fails, and so does
// the same month a year apart. Start after end gives the wrong-order prompt instead.
TEST_F(DateValidationTest, RangoMesWantsOneMonth) {
  struct Case {
    Date ini, fin;
    const char16_t* prompt;
  } cases[] = {
      {ymd(2024, 3, 1), ymd(2024, 3, 31), nullptr},
      {ymd(2024, 3, 1), ymd(2024, 4, 1), u"El rango de fechas establecido deben ser del mismo mes y año!"},
      {ymd(2024, 3, 1), ymd(2025, 3, 1), u"El rango de fechas establecido deben ser del mismo mes y año!"},
      {ymd(2024, 3, 2), ymd(2024, 3, 1),
       u"Rango de Fechas Incorrecto!\r\nLa Fecha Inicial NO puede ser MAYOR QUE la Fecha Final"},
  };
  for (const auto& c : cases) {
    f.FecInicial(c.ini);
    f.FecFinal(c.fin);
    EXPECT_EQ(f.FecRangoMesOk(), c.prompt == nullptr);
    if (c.prompt) {
      ASSERT_EQ(box->shown.size(), 1u);
      EXPECT_EQ(box->shown[0].prompt, c.prompt);
      EXPECT_EQ(box->shown[0].title, u"Mensaje de validación");
      box->shown.clear();
    }
  }
}

TEST_F(DateValidationTest, RangoAnnoAndPeriodoShowOnlyWhenAsked) {
  // Equal years fail, but with show false no box appears, as the box count further down confirms.
  EXPECT_FALSE(f.FecRangoAnnoOk(2024, 2024, false));
  EXPECT_TRUE(f.FecRangoAnnoOk(2023, 2024, true));
  EXPECT_FALSE(f.FecPeriodoOk(1, u"24", 2, false));
  expectNoBox();
  EXPECT_TRUE(f.FecPeriodoOk(0, u"2024", 1, true));
  // Period -1 checked with the year (kind 3) fails, and the box shows the message without a blank
  // before "!".
  EXPECT_FALSE(f.FecPeriodoOk(-1, u"2024", 3, true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"El Mes o período seleccionado es incorrecto!");
}

// FecPeriodosOk stores its arguments before checking: initial and final period, both years and the
// kind. A kind of 0 leaves PerTipo as it was (3 stays 3), while 1 replaces it. The initial period
// may not exceed the final one, so 4 against -1 fails. With distintos set, the same period in the
// same year fails, but different years pass.
TEST_F(DateValidationTest, PeriodosStoresItsArgumentsAndChecks) {
  f.PerTipo(3);
  EXPECT_TRUE(f.FecPeriodosOk(1, 3, 2024, 2024, 0, false));
  EXPECT_EQ(f.PerMesInicial(), 1);
  EXPECT_EQ(f.PerMesFinal(), 3);
  EXPECT_EQ(f.FecAnno(), 2024);
  EXPECT_EQ(f.PerAnnoFinal(), 2024);
  EXPECT_EQ(f.PerTipo(), 3);
  EXPECT_FALSE(f.FecPeriodosOk(4, -1, -1, -1, 1, false));
  EXPECT_EQ(f.PerMesInicial(), 4);
  EXPECT_EQ(f.PerTipo(), 1);
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt,
            u"Rango de períodos incorrecto!\r\nEl valor INICIAL no puede ser mayor que el valor FINAL!");
  EXPECT_EQ(box->shown[0].title, u"Mensaje de validación");
  // Cleared so the next failure is counted alone.
  box->shown.clear();
  EXPECT_FALSE(f.FecPeriodosOk(3, 3, 2024, 2024, 0, true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"Los dos períodos a comparar (MES,Bimestre,Trimestre,etc.. ) deben ser diferentes!");
  box->shown.clear();
  EXPECT_TRUE(f.FecPeriodosOk(3, 3, 2023, 2024, 0, true));  // other years
}

// FecRangoPeriodoOk takes both periods, both years, the kind, whether the two must differ, and the
// show flag. By these rows the kind names the period word: 2 BIMESTRE, 3 TRIMESTRE, 4 SEMESTRE, 9
// MES. A failure leaves that word in PerNombre, and a pass empties it. A -1 period asks the user
// to pick it. Initial greater than final passes when the years differ.
TEST_F(DateValidationTest, RangoPeriodoNamesThePeriodWord) {
  struct Case {
    int16_t ini, fin, annoIni, annoFin;
    int32_t tipo;
    bool distintos;
    const char16_t* prompt;  // nullptr: valid
    const char16_t* perNombre;
  } cases[] = {
      {3, 2, 2024, 2025, 3, true, nullptr, u""},
      {3, 3, 2024, 2024, 3, true, u"El TRIMESTRE INICIAL no puede ser Igual que el TRIMESTRE FINAL a evaluar!",
       u"TRIMESTRE"},
      {3, 3, 2024, 2024, 3, false, nullptr, u""},
      {4, 2, 2024, 2024, 2, false, u"El BIMESTRE INICIAL no puede ser Mayor que el BIMESTRE FINAL a evaluar!",
       u"BIMESTRE"},
      {-1, 2, 2024, 2024, 4, false,
       u"Debe seleccionar de la lista el SEMESTRE Inicial del intervalo de período a consultar!", u"SEMESTRE"},
      {1, -1, 2024, 2024, 9, false, u"Debe seleccionar de la lista el MES Final del intervalo de período a consultar!",
       u"MES"},
  };
  for (const auto& c : cases) {
    // Preset to x so every row shows PerNombre rewritten, including emptied on a pass.
    f.PerNombre(u"x");
    EXPECT_EQ(f.FecRangoPeriodoOk(c.ini, c.fin, c.annoIni, c.annoFin, c.tipo, c.distintos, true), !c.prompt);
    EXPECT_EQ(f.PerNombre(), c.perNombre);
    if (c.prompt) {
      ASSERT_EQ(box->shown.size(), 1u);
      EXPECT_EQ(box->shown[0].prompt, c.prompt);
      EXPECT_EQ(box->shown[0].title, u"Mensaje de Validación");
      box->shown.clear();
    } else {
      expectNoBox();
    }
  }
}

// FecFormatoOk passes only for a day-month-year short date with leading zeros. The separator is
// not checked, so the - separator passes. The show flag again only decides whether a box appears.
TEST_F(DateValidationTest, FormatoOkWantsDayMonthYearWithFullDigits) {
  EXPECT_TRUE(f.FecFormatoOk(true));
  expectNoBox();
  useMonthFirstDates();
  EXPECT_FALSE(f.FecFormatoOk(false));
  expectNoBox();
  EXPECT_FALSE(f.FecFormatoOk(true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt,
            u"El Formato de fecha del sistema No es permitido en Tarvik\r\nCambie el formato en EL PANEL DE "
            u"CONTROL opción CONFIGURACION REGIONAL-FECHA - FORMATO DE FECHA CORTA\r\n Formato permitido: "
            u"dd/mm/yyyy DIA=2 Dígitos, MES=2 dígitos, AÑO=4 Dígitos");
  EXPECT_EQ(box->shown[0].title, u"Fecha Incorrecta o no permitida");
  EXPECT_EQ(box->shown[0].flags, 48);
  // Day first but without leading zeros is not allowed either.
  RegionalSettings r = RegionalSettings::pointLocale();
  r.shortDateLeadingZeros = false;
  platform::setRegional(r);
  EXPECT_FALSE(f.FecFormatoOk(false));
  r.shortDateLeadingZeros = true;
  r.dateSeparator = u'-';
  platform::setRegional(r);
  EXPECT_TRUE(f.FecFormatoOk(true));
}

// FecDocumentoOk holds fecha against the application date by a mode letter, trimmed and read in
// either case. D is the same day with the time ignored, A the same year, M the same month and
// year, S the Sunday-to-Saturday week of hoy, and R the stored FecInicial to FecFinal range, both
// ends included. The reasons keep their own leading blanks after the shared first line.
TEST_F(DateValidationTest, DocumentoOkComparesWithTheApplicationsDate) {
  const Date hoy = ymd(2024, 3, 13);  // a Wednesday: its week runs from Sunday 10 to Saturday 16
  f.FecInicial(ymd(2024, 3, 1));
  f.FecFinal(ymd(2024, 3, 20));
  const String first = u"Fecha de elaboración de documento o comprobante incorrecta!\r\n";
  struct Case {
    Date fecha;
    const char16_t* modo;
    const char16_t* reason;  // nullptr: valid
  } cases[] = {
      {at(2024, 3, 13, 18, 0), u"D", nullptr},
      {ymd(2024, 3, 12), u" d ", u" La fecha debe ser igual a la fecha actual de la aplicación!"},
      {ymd(2024, 1, 2), u"A", nullptr},
      {ymd(2023, 12, 31), u"A", u" La fecha debe estar en el mismo año de la fecha actual de la aplicación!"},
      {ymd(2024, 3, 31), u"M", nullptr},
      {ymd(2023, 3, 13), u"M", u"La fecha debe estar en el mismo mes de la fecha actual de la aplicación!"},
      {ymd(2024, 3, 10), u"S", nullptr},
      {ymd(2024, 3, 16), u"s", nullptr},
      {ymd(2024, 3, 9), u"S", u"La fecha debe estar en la misma semana que la fecha actual de la aplicación"},
      {ymd(2024, 3, 20), u"R", nullptr},
      {ymd(2024, 3, 21), u"R", u" La fecha debe estar en el rango: 01/mar/2024 - 20/mar/2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.modo));
    // The trace names the mode, and the result must match whether a reason is expected.
    EXPECT_EQ(f.FecDocumentoOk(c.fecha, hoy, c.modo, true), c.reason == nullptr);
    if (c.reason) {
      ASSERT_EQ(box->shown.size(), 1u);
      EXPECT_EQ(box->shown[0].prompt, first + c.reason);
      EXPECT_EQ(box->shown[0].title, u"Validación de Fechas");
      EXPECT_EQ(box->shown[0].flags, 48);
      box->shown.clear();
    } else {
      expectNoBox();
    }
  }
  // An unknown mode with show false fails without a box and is reported through the fixture's
  // report check instead.
  EXPECT_FALSE(f.FecDocumentoOk(hoy, hoy, u"X", false));
  expectReport(u"Valida Fecha Doc", 5);
}

// The validators reached by name, as a host calls them.
TEST_F(DateValidationTest, ReachedByName) {
  // The object is created by its registered name, and FechaOk is reached through Invoke with six
  // values. 15/03 passes a maximum of 10/03, and with show true the box appears.
  auto o = CreateObject(u"Brelmix.clFunc");
  std::vector<Value> args{Value(String(u"15/03/2024")), Value(String(u"f")), Value(String(u"??")),
                          Value(String(u"10/03/2024")), Value(true),         Value(true)};
  EXPECT_EQ(o->Invoke(u"FechaOk", CallKind::Method, args), Value(false));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].title, u"Fecha fuera del rango permitido");
}

}  // namespace
}  // namespace brelmix::test
