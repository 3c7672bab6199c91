// The transport, fuel and document rules through clFunc: the boxes they show (texts,
// titles, flags), the answers that let the user go on, meters that roll over, volumes,
// account levels and the code lists.
#include <gtest/gtest.h>

#include <limits>

#include "brelmix/MessageBox.hpp"
#include "brelmix/clFunc.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// Each test gets its own clFunc and reads the message boxes recorded in box->shown; the helpers
// below clear that list, so every check counts only the boxes raised since the previous one.
class TransportTest : public PlatformTest {
 protected:
  // Exactly one box with these texts and flags; the boxes seen are cleared.
  void expectBox(StringView prompt, int32_t flags, StringView title) {
    // A failed ASSERT here returns from the helper only, not from the test, so the list is then
    // left uncleared and the later checks still run against it.
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].prompt, prompt);
    EXPECT_EQ(box->shown[0].flags, flags);
    EXPECT_EQ(box->shown[0].title, title);
    box->shown.clear();
  }
  void expectNoBox() {
    EXPECT_TRUE(box->shown.empty());
    box->shown.clear();
  }
  clFunc f;
};

// The fourth argument asks whether the user may go on: without it a missing freight gives a box
// with flags 48 and false; with it the box gets flags 307, the question appended, and the recorded
// answer decides the result.
TEST_F(TransportTest, FreightMustBeOnTheInvoice) {
  EXPECT_FALSE(f.FletesOk(true, Currency(0), u"Cali", false));
  expectBox(u"Falta incluir el valor del flete en la factura \r\n para Cali", 48, u"Verificación de fletes");
  box->answers = {vbYes};
  // A negative freight counts as missing too, and the queued vbYes turns the check into true.
  EXPECT_TRUE(f.FletesOk(true, Currency(-1), u"Cali", true));
  expectBox(u"Falta incluir el valor del flete en la factura \r\n para Cali\r\n ¿ Desea continuar de todas maneras ?",
            307, u"Verificación de fletes");
  box->answers = {vbNo};
  EXPECT_FALSE(f.FletesOk(true, Currency(0), u"Cali", true));
  box->shown.clear();
  // A false first argument skips the check even with zero freight, and the smallest positive raw
  // amount is enough to pass; neither shows a box.
  EXPECT_TRUE(f.FletesOk(false, Currency(0), u"Cali", false));
  EXPECT_TRUE(f.FletesOk(true, Currency::fromRaw(1), u"Cali", false));
  expectNoBox();
}

TEST_F(TransportTest, FreightWeightOfALine) {
  // The weight is scaled by the ratio of the two amounts: 1000 × 5 / 50 = 100, and 10 × 1 / 3
  // comes back as exactly 3.333, so the result is rounded to three decimals; a zero in either
  // amount returns the weight unchanged.
  EXPECT_DOUBLE_EQ(f.PesoFlete(1000, Currency(50), Currency(5)), 100);
  EXPECT_DOUBLE_EQ(f.PesoFlete(1000, Currency(0), Currency(5)), 1000);
  EXPECT_DOUBLE_EQ(f.PesoFlete(1000, Currency(50), Currency(0)), 1000);
  EXPECT_DOUBLE_EQ(f.PesoFlete(10, Currency(3), Currency(1)), 3.333);
}

TEST_F(TransportTest, WeightsInTonnes) {
  // Only the unit written exactly "TONELADAS" is range-checked: 120 fails, 100 passes, and the
  // lowercase spelling and kilos are never checked.
  EXPECT_FALSE(f.ValidaPesoTon(120, u"TONELADAS"));
  expectBox(u"El valor está fuera del rango para la capacidad de peso en toneladas", 48, u"Valor Incorrecto");
  EXPECT_TRUE(f.ValidaPesoTon(120, u"toneladas"));
  EXPECT_TRUE(f.ValidaPesoTon(100, u"TONELADAS"));
  EXPECT_TRUE(f.ValidaPesoTon(5000, u"KILOS"));
  expectNoBox();
}

TEST_F(TransportTest, VehiclePlates) {
  // Six characters, the last three digits and the first not a digit: "A-C123" and "   123" pass,
  // while "1BC123" (digit first), "AB1234" (digit third) and "ABC12 " (space last) fail.
  for (StringView bien : {u"ABC123", u"A-C123", u"abc123", u"   123"}) {
    EXPECT_TRUE(f.PlacaVehOk(String(bien))) << toUtf8(String(bien));
  }
  expectNoBox();
  for (StringView mal : {u"ABC12", u"AB1234", u"ABC12 ", u"", u"ABC1234", u"1BC123"}) {
    EXPECT_FALSE(f.PlacaVehOk(String(mal))) << toUtf8(String(mal));
    ASSERT_EQ(box->shown.size(), 1u);
    box->shown.clear();
  }
  EXPECT_FALSE(f.PlacaVehOk(u"ab1234"));
  // The message shows the plate uppercased, "ab1234" appearing as 'AB1234'.
  expectBox(
      u"La placa o matrícula del vehículo 'AB1234' es incorrecta !\r\n"
      u"Se requiere un valor de 3 caracteres y 3 dígitos. (Formato válido: XXX000) ",
      48, u"Mensaje de Validación");
}

TEST_F(TransportTest, TrailerPlatesBeginWithR) {
  // Only the first character is checked, in either case, so "R" alone passes; " R1" fails because
  // a leading space is not trimmed.
  EXPECT_TRUE(f.PlacaRemqOk(u"r12345", false));
  EXPECT_TRUE(f.PlacaRemqOk(u"R", false));
  expectNoBox();
  EXPECT_FALSE(f.PlacaRemqOk(u"S12345", false));
  expectBox(u"Formato de placa de Trailer/Semiremolque 'S12345' incorrecto !\r\nEl valor debe comenzar con la letra R",
            48, u"Mensaje de Validación");
  EXPECT_FALSE(f.PlacaRemqOk(u" R1", false));
  box->shown.clear();
  box->answers = {vbYes};
  // An empty plate fails the same way, but with the continue option and a vbYes answer the result
  // is true.
  EXPECT_TRUE(f.PlacaRemqOk(u"", true));
  expectBox(
      u"Formato de placa de Trailer/Semiremolque '' incorrecto !\r\nEl valor debe comenzar con la letra R"
      u"\r\n¿ Desea continuar de todas maneras ?",
      307, u"Mensaje de Validación");
}

TEST_F(TransportTest, TheNumberADocumentRequires) {
  struct Case {
    StringView codigo;
    StringView prompt;
  };
  // Codes are trimmed (" PED", "REM ") but matched in case, so "odc" falls to the generic message
  // like the empty code; PDT shares PED's text and OCT shares OCC's.
  const Case cases[] = {
      {u"ODC", u"El número de orden de compra es requerido en este documento !"},
      {u" PED", u"El número de pedido es requerido en este documento !"},
      {u"PDT", u"El número de pedido es requerido en este documento !"},
      {u"GUI", u"El número de Guía es requerido en este documento !"},
      {u"OCC", u"El número de Orden de cargue es requerido en este documento !"},
      {u"OCT", u"El número de Orden de cargue es requerido en este documento !"},
      {u"REM ", u"El número de Remisión es requerido en este documento !"},
      {u"REQ", u"El número de Requisición es obligatorio en este documento !"},
      {u"CTT", u"El número de cotización es obligatorio en este documento !"},
      {u"odc", u"El número de orden es requerido !"},
      {u"", u"El número de orden es requerido !"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(f.RequierePedido(String(c.codigo), false));
    expectBox(c.prompt, 48, u"Mensaje de Validación");
  }
  // The first call takes vbYes and returns true; the second takes vbCancel and returns false,
  // leaving its box in the list.
  box->answers = {vbYes, vbCancel};
  EXPECT_TRUE(f.RequierePedido(u"ODC", true));
  expectBox(u"El número de orden de compra es requerido en este documento !\r\n¿ Desea continuar de todas maneras ?",
            307, u"Validación de número de Orden");
  EXPECT_FALSE(f.RequierePedido(u"ODC", true));
}

TEST_F(TransportTest, PumpMetersRollOverNearTheirCapacity) {
  struct Case {
    double inicial, final, capacidad, galones;
  };
  // A lower final reading is taken as a rollover only from a threshold near the capacity on:
  // 99950→30 gives 99999 − 99950 + 30 + 1 = 80, while 90000 is below 94999 and gives the plain 30
  // − 90000 = −89970.
  const Case cases[] = {
      {100, 250, 99999, 150},
      {99950, 30, 99999, 80},      // threshold 94999
      {90000, 30, 99999, -89970},  // too far from the capacity
      {94999, 0, 99999, 5001},     // exactly at the threshold
      {95, 5, 100, -90},           // up to 100 the threshold is the capacity
      {100, 5, 100, 6},
      {950, 10, 999, 60},     // 899
      {9500, 10, 9999, 510},  // 9099
      {9000, 10, 9999, -8990},
      {999.5, 1, 999.5, 2},          // between the ranges: capacity - 20000
      {990000, 10, 1000000, 10011},  // 990000
      {950000, 10, 1000000, -949990},
      {50, 10, 0, -40},      // no capacity
      {200, 10, 150, -190},  // a reading beyond the capacity
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(f.GalonesSurtidor(c.inicial, c.final, c.capacidad), c.galones) << c.inicial;
}

TEST_F(TransportTest, Volumes) {
  EXPECT_DOUBLE_EQ(f.VolRectangulo(2, 3, 4), 24);
  // The first argument acts as a diameter: π × (2/2)² × 10 ≈ 31.4159.
  EXPECT_DOUBLE_EQ(f.VolCilindro(2, 10), 31.4159265358979);
  const double big = std::numeric_limits<double>::max();
  // A product that overflows to infinity comes back as 0, without a box.
  EXPECT_EQ(f.VolRectangulo(big, big, 1), 0);
  EXPECT_EQ(f.VolCilindro(big, big), 0);
  expectNoBox();
}

TEST_F(TransportTest, NaturalPersonsAreNotLargeTaxpayers) {
  // Both codes are trimmed, and only an uppercase N is a natural person: "n" with regime 0003
  // passes.
  EXPECT_FALSE(f.ValidaRegimen(u" 0003 ", u" N "));
  expectBox(u"Las personas naturales no se pueden clasificar en el régimen GRAN CONTRIBUYENTE !", 48,
            u"Mensaje de validación");
  EXPECT_TRUE(f.ValidaRegimen(u"0003", u"J"));
  EXPECT_TRUE(f.ValidaRegimen(u"0002", u"N"));
  EXPECT_TRUE(f.ValidaRegimen(u"0003", u"n"));
  expectNoBox();
}

TEST_F(TransportTest, AccountLevelsAndCodeLists) {
  struct Case {
    StringView cuenta;
    int16_t nivel;
  };
  // The level depends on the trimmed length: 1→0, 2→1, 4→2, 6→4, 9→6, 12→9, 13 to 16→12, and 10,
  // 17 or empty give 0.
  const Case cases[] = {{u"1", 0},
                        {u"11", 1},
                        {u"1105", 2},
                        {u"110505", 4},
                        {u" 110505 ", 4},
                        {u"110505010", 6},
                        {u"110505010101", 9},
                        {u"1105050101011", 12},
                        {u"1105050101010101", 12},
                        {u"1105050101", 0},
                        {u"", 0},
                        {u"11050501010101011", 0}};
  for (const Case& c : cases) EXPECT_EQ(f.NivelCuentaPuc(String(c.cuenta)), c.nivel) << toUtf8(String(c.cuenta));
  // Each list is quoted codes joined by commas with no spaces.
  EXPECT_EQ(f.GetTipoDocNoInvent(), u"'ODC','PED','REM','COT','GUI','ODS','OCC'");
  EXPECT_EQ(f.GetTipoDocFco(), u"'FCO','FO1','FO2','FO3','FO4','FO5'");
  EXPECT_EQ(f.GetTipoDocDfo(), u"'DFO','DO1','DO2','DO3','DO4','DO5'");
  EXPECT_EQ(f.GetTipoDocFcr(), u"'FCR','FC1','FC2','FC3','FC4','FC5'");
  EXPECT_EQ(f.GetTipoDocDfc(), u"'DFC','DF1','DF2','DF3','DF4','DF5'");
}

}  // namespace
}  // namespace brelmix::test
