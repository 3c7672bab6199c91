// Prices, margins, taxes and withholding, through clFunc: the worked values of the
// commercial screens, the rounding switch, the reports of the prorating members and the
// withholding question.
#include <gtest/gtest.h>

#include "brelmix/MessageBox.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/module_state.hpp"
#include "tests/support/ErrorReport.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

Currency cents(int64_t raw) { return Currency::fromRaw(raw); }

class PricesTest : public PlatformTest {
 protected:
  clFunc f;
};

TEST_F(PricesTest, SalePricesPercentagesAndSurcharges) {
  // " 02 " is trimmed and puts 30 % on the first amount, giving 1300. "01" puts it on the second,
  // giving 2600.
  EXPECT_EQ(f.CalculaPrecioUtilidad(30, Currency(1000), Currency(2000), u" 02 "), Currency(1300));
  EXPECT_EQ(f.CalculaPrecioUtilidad(30, Currency(1000), Currency(2000), u"01"), Currency(2600));
  // 16 % of 1234.5 is 197.52. Zero decimals give 198, -1 leaves it unrounded, and one decimal
  // gives 197.5.
  EXPECT_EQ(f.ValorPorciento(cents(12345000), 16, 0), Currency(198));
  EXPECT_EQ(f.ValorPorciento(cents(12345000), 16, -1), cents(1975200));
  EXPECT_EQ(f.ValorPorciento(cents(12345000), 16, 1), cents(1975000));
  EXPECT_EQ(f.CalcValSobretasa(Currency(100000), 50, 25, -1), Currency(25000));
  EXPECT_EQ(f.CalcValSobretasa(Currency(100000), 50, 1500, -1), Currency(75000));
  EXPECT_EQ(f.CalcValSobretasa(Currency(100000), 0.5, 100, -1), Currency(50));  // 100 is per unit
  EXPECT_EQ(f.CalcValSobretasa(cents(12345), 1, 10, 2), cents(1200));           // 0.12345 -> 0.12
  // A count of 0 or less returns the total unchanged instead of dividing.
  EXPECT_EQ(f.CalcVU(Currency(1000), 3), cents(3333333));
  EXPECT_EQ(f.CalcVU(Currency(1000), 0), Currency(1000));
  EXPECT_EQ(f.CalcVU(Currency(1000), -2), Currency(1000));
  // A percentage of 0 gives 7,000,000, that is 70 % of the amount.
  EXPECT_EQ(f.GetBaseSalIngegral(Currency(10000000), 0), Currency(7000000));
  EXPECT_EQ(f.GetBaseSalIngegral(Currency(10000000), 75), Currency(7500000));
}

// In the first row, (1000 - 800) / 800 gives 25 and (1000 - 800) / 1000 gives 20. A cost of 0
// yields 100. A price of 0 yields -100, 0 and -100. 3 and 4 round to two decimals (33.33). With
// false the results stay fractions, such as 0.25.
TEST_F(PricesTest, MarkupAndMargin) {
  struct Case {
    int32_t costo, precio;
    double porceUtil, utilidadVentas, porcentUtilidad;
  };
  const Case cases[] = {
      {800, 1000, 25, 20, 25},  {0, 1000, 100, 100, 100},
      {0, 0, 0, 0, 0},          {1, 200000, 100, 100, 19999900},  // beyond 10000 % the first one gives 100
      {1000, 0, -100, 0, -100}, {3, 4, 33.33, 25, 33.33},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(f.CalPorceUtil(Currency(c.costo), Currency(c.precio), true), c.porceUtil) << c.costo;
    EXPECT_DOUBLE_EQ(f.CalUtilidadVentas(Currency(c.costo), Currency(c.precio), true), c.utilidadVentas);
    EXPECT_DOUBLE_EQ(f.PorcentUtilidad(Currency(c.costo), Currency(c.precio), true), c.porcentUtilidad);
  }
  EXPECT_DOUBLE_EQ(f.CalPorceUtil(Currency(800), Currency(1000), false), 0.25);
  EXPECT_DOUBLE_EQ(f.CalUtilidadVentas(Currency(3), Currency(4), false), 0.25);
  EXPECT_DOUBLE_EQ(f.PorcentUtilidad(Currency(3), Currency(4), false), 0.33);
}

TEST_F(PricesTest, ProratingByDaysWorked) {
  // Only "SB" and "SM", after trimming and matched case-sensitively, are prorated over 30 days;
  // any other type returns the full amount. 1000 × 7 / 30 is 233.3333 unrounded.
  EXPECT_EQ(f.CalcBaseNeto(Currency(900000), 15, u"SB", 0), Currency(450000));
  EXPECT_EQ(f.CalcBaseNeto(Currency(900000), 15, u" SM ", 0), Currency(450000));
  EXPECT_EQ(f.CalcBaseNeto(Currency(900000), 30, u"SB", 0), Currency(900000));
  EXPECT_EQ(f.CalcBaseNeto(Currency(900000), 15, u"XX", 0), Currency(900000));
  EXPECT_EQ(f.CalcBaseNeto(Currency(900000), 15, u"sb", 0), Currency(900000));  // case-sensitive
  EXPECT_EQ(f.CalcBaseNeto(Currency(1000), 7, u"SB", -1), cents(2333333));
  // 8.33 % of 1,000,000 is 83,300, and 15 days make it 41,650. Zero days give 0, while 31 or
  // negative days give the full 83,300.
  EXPECT_EQ(f.CalcValorOnBase(Currency(1000000), 8.33, 15, 0), Currency(41650));
  EXPECT_EQ(f.CalcValorOnBase(Currency(1000000), 8.33, 0, 0), Currency(0));
  EXPECT_EQ(f.CalcValorOnBase(Currency(1000000), 8.33, 31, 0), Currency(83300));
  EXPECT_EQ(f.CalcValorOnBase(Currency(1000000), 8.33, -5, 0), Currency(83300));
  // "SM" divides by 30. An empty type divides by the days (900000 / 20 = 45000), and 0 days falls
  // back on 30.
  EXPECT_EQ(f.CalcBaseUnitario(Currency(900000), 20, u"SM"), Currency(30000));
  EXPECT_EQ(f.CalcBaseUnitario(Currency(900000), 20, u""), Currency(45000));
  EXPECT_EQ(f.CalcBaseUnitario(Currency(900000), 0, u""), Currency(30000));
  EXPECT_TRUE(box->shown.empty());
}

// With "%", 116000 / 1.16 gives 100000. With " $ " the rate is an amount: 116000 - 16000. A rate
// of -100 % leaves the value as it is. 100 / 1.19 gives 84.0336 unrounded.
TEST_F(PricesTest, ValueBeforeTaxAndTheRateOfATax) {
  EXPECT_EQ(f.ValorAntesIVA(Currency(116000), 16, u"%", 0), Currency(100000));
  EXPECT_EQ(f.ValorAntesIVA(Currency(116000), 16000, u" $ ", 0), Currency(100000));
  EXPECT_EQ(f.ValorAntesIVA(Currency(116000), -100, u"%", 0), Currency(116000));
  EXPECT_EQ(f.ValorAntesIVA(Currency(100), 19, u"%", -1), cents(840336));
  // Tax over base × 100 with the sign dropped: 16000 / 100000 gives 16. A tax of 200 on a base of
  // 1, or any tax on a base of 0, gives 0. 1 / 3 gives 33.33.
  EXPECT_DOUBLE_EQ(f.SetTarifaBase(Currency(100000), Currency(16000)), 16);
  EXPECT_DOUBLE_EQ(f.SetTarifaBase(Currency(100000), Currency(-16000)), 16);
  EXPECT_DOUBLE_EQ(f.SetTarifaBase(Currency(1), Currency(200)), 0);
  EXPECT_DOUBLE_EQ(f.SetTarifaBase(Currency(0), Currency(200)), 0);
  EXPECT_DOUBLE_EQ(f.SetTarifaBase(Currency(3), Currency(1)), 33.33);
  EXPECT_TRUE(box->shown.empty());
}

// The module name is read before the calls because each report includes it.
TEST_F(PricesTest, TheProratingMembersReportAFailureAndReturnWhatTheyReached) {
  const String module = detail::mdTool().gNomModulo;
  // A count of decimals below -1 cannot round: the value computed so far comes back.
  EXPECT_EQ(f.CalcBaseNeto(Currency(900000), 15, u"SB", -2), Currency(900000));
  EXPECT_EQ(f.CalcValorOnBase(Currency(1000000), 8.33, 15, -2), cents(416500000));
  EXPECT_EQ(f.ValorAntesIVA(Currency(116000), 16, u"%", -2), Currency(100000));
  const Currency enorme = Currency::fromRaw(INT64_MAX);
  // Overflow yields 0 and is reported with errOverflow. The four reports come in call order, and
  // their titles follow the error.
  EXPECT_EQ(f.ValorAntesIVA(enorme, 1e30, u"$", 0), Currency(0));
  ASSERT_EQ(box->shown.size(), 4u);
  EXPECT_EQ(box->shown[0].prompt, errorReport(errInvalidCall, u"Calc Base neto", module));
  EXPECT_EQ(box->shown[0].title, errorReportTitle(errInvalidCall));
  EXPECT_EQ(box->shown[0].flags, 17);
  EXPECT_EQ(box->shown[1].prompt, errorReport(errInvalidCall, u"Calc valor on base", module));
  EXPECT_EQ(box->shown[2].prompt, errorReport(errInvalidCall, u"vr antes de iva", module));
  EXPECT_EQ(box->shown[3].prompt, errorReport(errOverflow, u"vr antes de iva", module));
}

// 25 % of 1,000,000 is 250,000. It is taken off when it does not exceed the limit (300,000, or
// exactly 250,000), when the limit is 0, or when the last flag is true. A limit of 200,000 keeps
// the full amount. A negative amount comes back unchanged.
TEST_F(PricesTest, WithholdingBase) {
  EXPECT_EQ(f.GetBaseRetencion(Currency(1000000), 25, Currency(300000), false), Currency(750000));
  EXPECT_EQ(f.GetBaseRetencion(Currency(1000000), 25, Currency(200000), false), Currency(1000000));
  EXPECT_EQ(f.GetBaseRetencion(Currency(1000000), 25, Currency(200000), true), Currency(750000));
  EXPECT_EQ(f.GetBaseRetencion(Currency(1000000), 25, Currency(0), false), Currency(750000));
  EXPECT_EQ(f.GetBaseRetencion(Currency(1000000), 25, Currency(250000), false), Currency(750000));  // at the limit
  EXPECT_EQ(f.GetBaseRetencion(Currency(-5), 25, Currency(1), false), Currency(-5));
}

// A positive base passes without any message.
TEST_F(PricesTest, AMissingWithholdingBaseIsToldOrAsked) {
  EXPECT_TRUE(f.BaseRetencionOk(Currency(1), u"ICA", false));
  EXPECT_TRUE(box->shown.empty());

  // " ICA " is trimmed and named in the message. "ica" does not match and gets the "en la fuente"
  // text, so the code is case-sensitive. Both messages use flags 48.
  EXPECT_FALSE(f.BaseRetencionOk(Currency(0), u" ICA ", false));
  EXPECT_FALSE(f.BaseRetencionOk(Currency(-1), u"ica", false));
  ASSERT_EQ(box->shown.size(), 2u);
  EXPECT_EQ(box->shown[0].prompt, u"Falta ingresar el valor de la base de retención  ICA.");
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Base de Retenciones");
  EXPECT_EQ(box->shown[1].prompt, u"Falta ingresar el valor de la base de retención  en la fuente.");
  box->shown.clear();

  // Answers are used in order: vbYes gives true, while vbNo and vbCancel give false. Asking adds a
  // question line and uses flags 307.
  box->answers = {vbYes, vbNo, vbCancel};
  EXPECT_TRUE(f.BaseRetencionOk(Currency(0), u"RTF", true));
  EXPECT_FALSE(f.BaseRetencionOk(Currency(0), u"RTF", true));
  EXPECT_FALSE(f.BaseRetencionOk(Currency(0), u"RTF", true));
  ASSERT_EQ(box->shown.size(), 3u);
  EXPECT_EQ(box->shown[0].prompt,
            u"Falta ingresar el valor de la base de retención  en la fuente.\r\n"
            u"¿ Desea continuar y guardar el documento sin retenciones ?");
  EXPECT_EQ(box->shown[0].flags, 307);
  EXPECT_EQ(box->shown[0].title, u"Base de Retenciones");
}

}  // namespace
}  // namespace brelmix::test
