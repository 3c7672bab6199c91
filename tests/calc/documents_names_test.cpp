// The table of a document code, the split of given names and the authorization number,
// through clFunc.
#include <gtest/gtest.h>

#include "brelmix/clFunc.hpp"
#include "calc/authorization.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// Each test gets a fresh clFunc. The box and clock used below come from PlatformTest.
class DocumentsTest : public PlatformTest {
 protected:
  clFunc f;
};

// Codes are trimmed and case is ignored: " com " maps like ENT. Unknown codes run after a
// successful one, so seeing "¿?" proves that a failed lookup replaces the previous table, number
// and type. Lists such as "ENT,COM" and fragments such as "NT," are refused.
TEST_F(DocumentsTest, DocQueryLeavesTheTableAndItsFields) {
  struct Case {
    StringView codigo, tabla, numero, tipo;
  };
  const Case cases[] = {
      {u"ENT", u"Trn_Entradas", u"Entrada", u"TipDoc"},     {u" com ", u"Trn_Entradas", u"Entrada", u"TipDoc"},
      {u"DEI", u"Trn_DevEnt", u"Devolucion", u"TipDev"},    {u"AUT", u"Trn_Autoriza", u"Autoriza", u"TipAut"},
      {u"FC3", u"Trn_Facturas", u"Factura", u"TipDoc"},     {u"DF5", u"Trn_DevFcr", u"Devolucion", u"TipDev"},
      {u"FO1", u"Trn_Factcon", u"Factura", u"TipDoc"},      {u"DO2", u"Trn_DevFco", u"Devolucion", u"TipDev"},
      {u"NCR", u"Trn_Notas", u"NumNota", u"TipDoc"},        {u"OCT", u"Trn_TraPedido", u"Pedido", u"TipDoc"},
      {u"IVG", u"Trn_JurInvestiga", u"CasoID", u"TipDoc"},  {u"NC2", u"Trn_FinNotas", u"NumNota", u"TipDoc"},
      {u"DIS", u"Trn_Disciplinario", u"Numero", u"TipDoc"},
  };
  for (const Case& c : cases) {
    // The code is appended to any failure message, converted to UTF-8.
    EXPECT_TRUE(f.DocQuery(String(c.codigo))) << toUtf8(String(c.codigo));
    EXPECT_EQ(f.FunQryTable(), c.tabla);
    EXPECT_EQ(f.FunQryNumero(), c.numero);
    EXPECT_EQ(f.FunQryTipo(), c.tipo);
  }
  for (StringView desconocido : {u"XYZ", u"", u"FC6", u"ENT,COM", u"NT,"}) {
    EXPECT_FALSE(f.DocQuery(String(desconocido))) << toUtf8(String(desconocido));
    EXPECT_EQ(f.FunQryTable(), u"¿?");
    EXPECT_EQ(f.FunQryNumero(), u"¿?");
    EXPECT_EQ(f.FunQryTipo(), u"¿?");
  }
}

// Both names are empty before any split. SeparaNombres returns true for every case here, even an
// empty one, and collapses runs of spaces. A leading DE, DEL, DE LA, DE LO and so on joins the
// word after it into the first name. When the particle follows a first name, as in "maría del
// carmen", it goes to the second name.
TEST_F(DocumentsTest, SeparaNombresSplitsTheGivenNames) {
  EXPECT_EQ(f.FunPrimerNombre(), u"");
  EXPECT_EQ(f.FunSegundoNombre(), u"");
  struct Case {
    StringView nombres, primero, segundo;
  };
  const Case cases[] = {
      {u"JUAN CARLOS", u"JUAN", u"CARLOS"},
      {u"  Juan   Carlos  Andrés ", u"Juan", u"Carlos Andrés"},
      {u"MARIA DE LOS ANGELES", u"MARIA", u"DE LOS ANGELES"},
      {u"maría del carmen", u"maría", u"del carmen"},
      {u"DEL CARMEN", u"DEL CARMEN", u""},
      {u"DE LA CRUZ ANTONIO", u"DE LA CRUZ", u"ANTONIO"},
      {u"DE LO ALTO", u"DE LO ALTO", u""},
      {u"LO PEREZ", u"LO", u"PEREZ"},  // LO is a particle only after DE
      {u"PEDRO", u"PEDRO", u""},
      {u"DE", u"DE", u""},
      {u"", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(f.SeparaNombres(String(c.nombres)));
    EXPECT_EQ(f.FunPrimerNombre(), c.primero) << toUtf8(String(c.nombres));
    EXPECT_EQ(f.FunSegundoNombre(), c.segundo) << toUtf8(String(c.nombres));
  }
  // Not one input, the empty one included, brings up a message box.
  EXPECT_TRUE(box->shown.empty());
}

// The helper fixes the branch to "SUC-015" and the user to "U7". The type and role are trimmed and
// case is ignored. Changing any single input changes the number, except a type of the same
// ClaseDocumento (FC1 against FCR) or a role with the same ValorRol.
TEST_F(DocumentsTest, TheAuthorizationNumberDependsOnEveryInput) {
  const Date dia = Date::fromParts(2024, 3, 15);
  auto numero = [&](Date d, StringView tipo, StringView rol, StringView emp, StringView doc, int16_t factor) {
    return f.GetNumAutoriza(d, String(tipo), String(rol), String(emp), u"SUC-015", u"U7", String(doc), factor);
  };
  const int32_t base = numero(dia, u"FCR", u"ADMIN", u"001", u"1234", 5);
  EXPECT_EQ(base, numero(dia, u" fcr ", u"admin", u"X001", u"A1234", 5));  // trimmed, last three digits
  EXPECT_EQ(base / 100000000, 5);                                          // the factor leads
  EXPECT_GE(base, 0);
  EXPECT_NE(base, numero(Date::fromParts(2024, 3, 16), u"FCR", u"ADMIN", u"001", u"1234", 5));
  EXPECT_NE(base, numero(dia, u"ODB", u"ADMIN", u"001", u"1234", 5));
  EXPECT_NE(base, numero(dia, u"FCR", u"SUPERVISOR", u"001", u"1234", 5));
  EXPECT_NE(base, numero(dia, u"FCR", u"ADMIN", u"002", u"1234", 5));
  EXPECT_NE(base, numero(dia, u"FCR", u"ADMIN", u"001", u"1235", 5));
  EXPECT_NE(base, numero(dia, u"FCR", u"ADMIN", u"001", u"1234", 6));
  EXPECT_EQ(numero(dia, u"FC1", u"ADMIN", u"001", u"1234", 5), base);  // same class of document
  EXPECT_EQ(numero(dia, u"FCR", u"OPERADOR", u"001", u"1234", 5),
            numero(dia, u"FCR", u"CAJERO", u"001", u"1234", 5));  // same value of role
  // Without a factor a digit from 3 to 9 is drawn from the clock's generator.
  clock->draws = {0.0, 0.99};
  const int32_t sorteado = numero(dia, u"FCR", u"ADMIN", u"001", u"1234", -1);
  EXPECT_EQ(sorteado, numero(dia, u"FCR", u"ADMIN", u"001", u"1234", 3));
  EXPECT_EQ(numero(dia, u"FCR", u"ADMIN", u"001", u"1234", -1) / 100000000, 9);
}

// A code with no digits gives 0. The week values fit (day of year - 1) / 7 + 1: day 60 gives 59 /
// 7 = 8, plus 1 is 9, and day 366 gives 52 + 1 = 53.
TEST(AuthorizationParts, RolesClassesCodesAndWeeks) {
  using namespace brelmix::calc;
  EXPECT_EQ(ValorRol(u" admin"), 3);
  EXPECT_EQ(ValorRol(u"SUPERVISOR"), 2);
  EXPECT_EQ(ValorRol(u"VENDEDOR"), 1);
  for (StringView t : {u"FCR", u"FC1", u"FC5", u"FVC"}) EXPECT_EQ(ClaseDocumento(t), 1);
  for (StringView t : {u"DFO", u"DO1", u"DO5"}) EXPECT_EQ(ClaseDocumento(t), 2);
  EXPECT_EQ(ClaseDocumento(u"NDB"), 3);
  EXPECT_EQ(ClaseDocumento(u"ODB"), 4);
  for (StringView t : {u"FC6", u"DO0", u"REM", u""}) EXPECT_EQ(ClaseDocumento(t), 5);
  EXPECT_EQ(ValorCodigo(u"SUC-015"), 15);
  EXPECT_EQ(ValorCodigo(u"7"), 7);
  EXPECT_EQ(ValorCodigo(u"ABC"), 0);
  EXPECT_EQ(ValorCodigo(u"12A4"), 24);
  EXPECT_EQ(WeekOfYear(Date::fromParts(2024, 1, 1)), 1);
  EXPECT_EQ(WeekOfYear(Date::fromParts(2024, 1, 8)), 2);
  EXPECT_EQ(WeekOfYear(Date::fromParts(2024, 12, 31)), 53);  // day 366
  EXPECT_EQ(WeekOfYear(Date::fromParts(2023, 3, 1)), 9);     // day 60
}

}  // namespace
}  // namespace brelmix::test
