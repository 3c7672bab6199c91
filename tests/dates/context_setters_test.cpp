// The setters of the date context (working month and range, previous months, months of a
// range of periods, first date after a cut-off), the month names read from it, and the
// blanking of a host's masked-edit date control.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/Value.hpp"
#include "tests/dates/DatesFixture.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::test {
namespace {

using ContextSettersTest = DatesTest;

struct Context {
  Date ini, fin;
  int16_t mes, anno, mesAnterior, mesAntConta, annoAnterior;
};

void expectContext(const clFunc& f, const Context& c) {
  EXPECT_EQ(f.FecInicial(), c.ini);
  EXPECT_EQ(f.FecFinal(), c.fin);
  EXPECT_EQ(f.FecMes(), c.mes);
  EXPECT_EQ(f.FecAnno(), c.anno);
  EXPECT_EQ(f.FecMesAnterior(), c.mesAnterior);
  EXPECT_EQ(f.FecMesAntConta(), c.mesAntConta);
  EXPECT_EQ(f.FecAnnoAnterior(), c.annoAnterior);
}

// A monthly report screen: "??" for both dates, March 2024, with the range check.
TEST_F(ContextSettersTest, MonthlyReportRequest) {
  EXPECT_EQ(f.FecMotorDb(), 1);
  f.FecFechas(u"??", u"??", 3, 2024, true, false);
  expectContext(f, {ymd(2024, 3, 1), ymd(2024, 3, 31), 3, 2024, 2, 2, 2024});
  EXPECT_TRUE(f.FecRangoOk());
  expectNoBox();
}

TEST_F(ContextSettersTest, FechasByMonthAndYear) {
  struct Case {
    int16_t mes, anno;
    Context esperado;
  } cases[] = {
      {2, 2024, {ymd(2024, 2, 1), ymd(2024, 2, 29), 2, 2024, 1, 1, 2024}},
      {13, 2023, {ymd(2023, 12, 31), ymd(2023, 12, 31), 13, 2023, 12, 12, 2023}},
      {12, 2023, {ymd(2023, 12, 1), ymd(2023, 12, 31), 12, 2023, 11, 11, 2023}},
      {1, 2024, {ymd(2024, 1, 1), ymd(2024, 1, 31), 1, 2024, 12, 13, 2023}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mes);
    f.FecFechas(u"??", u"??", c.mes, c.anno, false, false);
    expectContext(f, c.esperado);
  }
}

TEST_F(ContextSettersTest, FechasByDateTexts) {
  f.FecFechas(u"15/03/2024", u"20/04/2024 17:45", -1, -1, false, false);
  expectContext(f, {ymd(2024, 3, 15), ymd(2024, 4, 20), 3, 2024, 2, 2, 2024});
  // Month first: the same texts written the other way round.
  useMonthFirstDates();
  f.FecFechas(u"12/31/2023", u"??", -1, -1, false, false);
  expectContext(f, {ymd(2023, 12, 31), ymd(2024, 4, 20), 12, 2023, 11, 12, 2023});
  EXPECT_EQ(f.FecFmtFecha(), 1);  // the date order is recorded
}

TEST_F(ContextSettersTest, FechasKeepsTheMonthSetByProperty) {
  f.FecMes(6);
  f.FecAnno(2022);
  f.FecFechas(u"??", u"??", -1, -1, false, false);  // month and year follow FecInicial
  EXPECT_EQ(f.FecMes(), f.FecInicial().month());
  f.FecFechas(u"??", u"??", 6, 2022, false, false);
  f.FecFechas(u"??", u"??", -1, 2023, false, false);  // only the year: the range stays
  expectContext(f, {ymd(2022, 6, 1), ymd(2022, 6, 30), 6, 2022, 5, 5, 2022});
}

TEST_F(ContextSettersTest, FechasChecksTheRangeWhenAsked) {
  f.FecFechas(u"01/12/2023", u"31/01/2024", -1, -1, true, true);
  EXPECT_FALSE(f.FecRangoOk());
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"El rango de fechas establecido deben estar en el mismo año!");
  box->shown.clear();
  f.FecFechas(u"??", u"??", -1, -1, false, true);  // no check: FecRangoOk stays
  EXPECT_FALSE(f.FecRangoOk());
  expectNoBox();
}

TEST_F(ContextSettersTest, FechasReportsAMonthWithoutDays) {
  f.FecFechas(u"??", u"??", 0, 2024, false, false);
  expectReport(u"Set Fechas", 13);
  EXPECT_EQ(f.FecMes(), 0);
  EXPECT_EQ(f.FecInicial(), ymd(2023, 12, 1));  // what was set before the failure stays
}

TEST_F(ContextSettersTest, MonthNames) {
  f.FecFechas(u"??", u"??", 3, 2024, false, false);
  EXPECT_EQ(f.FecFmtoMes(), u"Marzo");
  EXPECT_EQ(f.PerNombre(), u"Marzo");
  EXPECT_EQ(f.FecMesNombre(), u"Mar");
  EXPECT_EQ(f.FecMesAntName(), u"Feb");
  EXPECT_EQ(f.FecFmtoMesAnt(), u"Febrero");
  EXPECT_EQ(f.FecFmtoMesAntConta(), u"Febrero");
  EXPECT_EQ(f.FecMesAntSigla(), u"Feb");
  EXPECT_EQ(f.FecMesAntContaSigla(), u"Feb");

  f.FecFechas(u"??", u"??", 1, 2024, false, false);
  f.PerNombre(u"x");
  EXPECT_EQ(f.FecMesAntSigla(), u"SAN");
  EXPECT_EQ(f.FecMesAntContaSigla(), u"SAN");
  EXPECT_EQ(f.PerNombre(), u"x");
  EXPECT_EQ(f.FecMesAntContaName(), u"CIE");
  EXPECT_EQ(f.FecMesAntName(), u"Dic");

  f.FecFechas(u"??", u"??", 13, 2023, false, false);
  f.PerNombre(u"x");
  EXPECT_EQ(f.FecMesAntContaSigla(), u"DIC");
  EXPECT_EQ(f.PerNombre(), u"x");
  EXPECT_EQ(f.FecMesAntSigla(), u"Dic");
  EXPECT_EQ(f.FecFmtoMesAntConta(), u"Diciembre");
}

TEST_F(ContextSettersTest, SetMesAnterior) {
  struct Case {
    int32_t mes, anno;
    const char16_t* fecha;
    bool contable;
    int16_t mesAnterior, annoAnterior;
  } cases[] = {
      {1, 2024, u"??", true, 13, 2023},           {1, 2024, u"??", false, 12, 2023},
      {12, 2024, u"31/12/2024", true, 12, 2024},  {12, 2024, u"01/12/2024", true, 11, 2024},
      {12, 2024, u"31/12/2024", false, 11, 2024}, {7, 2024, u"??", true, 6, 2024},
  };
  f.FecFechas(u"??", u"??", 5, 2020, false, false);  // FecMesAntConta 4, untouched below
  for (const auto& c : cases) {
    f.FecSetMesAnterior(c.mes, c.anno, c.fecha, c.contable);
    EXPECT_EQ(f.FecMesAnterior(), c.mesAnterior);
    EXPECT_EQ(f.FecAnnoAnterior(), c.annoAnterior);
    EXPECT_EQ(f.FecMesAntConta(), 4);
  }
  f.FecSetMesAnterior(3, -1, u"15/03/2024 10:00", false);
  EXPECT_EQ(f.FecInicial(), ymd(2024, 3, 15));
  EXPECT_EQ(f.FecAnno(), 2024);
  EXPECT_EQ(failureNumber([&] { f.FecSetMesAnterior(40000, 2024, u"??", false); }), 6);
  EXPECT_EQ(failureNumber([&] { f.FecSetMesAnterior(2, std::numeric_limits<int32_t>::min(), u"??", false); }), 6);
}

TEST_F(ContextSettersTest, MesesPeriodos) {
  struct Case {
    int16_t ini, fin;
    int32_t tipo;
    int16_t desde, hasta;
  } cases[] = {
      {1, 1, 3, 1, 3}, {2, 4, 3, 4, 12}, {1, 2, 2, 1, 4},  {2, 2, 4, 7, 12},
      {1, 1, 4, 1, 6}, {3, 5, 1, 3, 5},  {2, 3, 5, 1, 12}, {4, 3, 3, 10, 9},
  };
  for (const auto& c : cases) {
    f.FecMesesPeriodos(c.ini, c.fin, 2024, c.tipo, false);
    EXPECT_EQ(f.PerMesInicial(), c.desde);
    EXPECT_EQ(f.PerMesFinal(), c.hasta);
  }
  EXPECT_EQ(f.FecAnno(), 2024);
  f.FecMesesPeriodos(2, 3, -1, 3, true);
  expectContext(f, {ymd(2024, 4, 1), ymd(2024, 4, 30), 4, 2024, 3, 3, 2024});
  EXPECT_TRUE(f.FecRangoOk());
}

TEST_F(ContextSettersTest, MesesPeriodosTellsAFailureInItsOwnBox) {
  f.FecMesesPeriodos(20000, 1, 2024, 2, false);  // 2 x 20000 - 1 is beyond a month field
  expectOwnBox(u"Meses / Periodos: Desbordamiento", 6);
}

TEST_F(ContextSettersTest, SetFechaInicial) {
  struct Case {
    Date corte;
    const char16_t* propuesta;
    Date esperada;
  } cases[] = {
      {ymd(2023, 2, 28), u"??", ymd(2023, 3, 1)},
      {ymd(2024, 2, 29), u"??", ymd(2024, 3, 1)},
      {ymd(2024, 2, 28), u"??", ymd(2024, 3, 1)},
      {ymd(2024, 2, 27), u"??", ymd(2024, 2, 28)},
      {ymd(2024, 4, 30), u"??", ymd(2024, 5, 1)},
      {ymd(2024, 3, 30), u"??", ymd(2024, 4, 1)},
      {ymd(2024, 12, 31), u"??", ymd(2025, 1, 1)},
      {ymd(2024, 3, 15), u"??", ymd(2024, 3, 16)},
      {ymd(2024, 3, 15), u"20/03/2024", ymd(2024, 3, 20)},
      {ymd(2024, 3, 15), u"10/03/2024", ymd(2024, 3, 16)},
      {ymd(2024, 3, 15), u"15/03/2024 09:00", ymd(2024, 3, 15)},
      {at(2024, 3, 15, 12, 0), u"x", ymd(2024, 3, 16)},
  };
  for (const auto& c : cases) EXPECT_EQ(f.SetFechaInicial(c.corte, c.propuesta), c.esperada);
  expectNoBox();
  EXPECT_EQ(f.SetFechaInicial(ymd(9999, 12, 31), u"??"), ymd(9999, 12, 31));
  expectReport(u"Set fecha inicial", 13);
}

// A host's masked-edit control: answers Mask and Text by name and records each change.
class MaskedEdit : public Object {
 public:
  Value Invoke(StringView name, CallKind kind, std::span<Value> args) override {
    String* field = name == u"Mask" ? &mask : name == u"Text" ? &text : nullptr;
    if (!field) raise(errNoSuchMember);
    if (kind == CallKind::PropertyLet) {
      *field = CStr(args.back());
      changes.push_back(String(name) + u"=" + *field);
      return Value();
    }
    return Value(*field);
  }
  String mask = u"##/##/####";
  String text = u"15/03/2024";
  std::vector<String> changes;
};

class TextOnly : public Object {
 public:
  Value Invoke(StringView name, CallKind, std::span<Value>) override {
    if (name != u"Text") raise(errNoSuchMember);
    return Value(String(u"x"));
  }
};

TEST_F(ContextSettersTest, ClearVarFechaBlanksTheTextUnderNoMask) {
  auto control = std::make_shared<MaskedEdit>();
  f.ClearVarFecha(control);
  EXPECT_EQ(control->changes, (std::vector<String>{u"Mask=", u"Text=", u"Mask=##/##/####"}));
  EXPECT_EQ(control->text, u"");
  expectNoBox();

  f.ClearVarFecha(std::make_shared<TextOnly>());
  expectReport(u"Limpia Var Fecha", 438);
  f.ClearVarFecha(nullptr);
  expectReport(u"Limpia Var Fecha", 91);
}

TEST_F(ContextSettersTest, ReachedByName) {
  auto o = CreateObject(u"Brelmix.clFunc");
  std::vector<Value> args{Value(String(u"??")), Value(String(u"??")), Value(int16_t{1}),
                          Value(int16_t{2024}), Value(true),          Value(false)};
  o->Invoke(u"FecFechas", CallKind::Method, args);
  EXPECT_EQ(o->Invoke(u"FecMesAntContaSigla", CallKind::PropertyGet, {}), Value(String(u"SAN")));
  EXPECT_EQ(o->Invoke(u"FecMesAntConta", CallKind::PropertyGet, {}), Value(int16_t{13}));
  auto control = std::make_shared<MaskedEdit>();
  std::vector<Value> arg{Value(std::shared_ptr<Object>(control))};
  o->Invoke(u"ClearVarFecha", CallKind::Method, arg);
  EXPECT_EQ(control->text, u"");
}

}  // namespace
}  // namespace brelmix::test
