// The query-building members called by name, as hosts that create "Brelmix.clFunc" call
// them: omitted optional arguments take their documented values.
#include <gtest/gtest.h>

#include <vector>

#include "brelmix/Automation.hpp"
#include "tests/support/LateBound.hpp"

namespace brelmix::test {
namespace {

using SqlLateBindingTest = LateBoundTest;

// Each call passes only its leading arguments, and the rest take their values for omission.
// qrySelect's text is also left as FunQuery.
TEST_F(SqlLateBindingTest, OmittedOptionalsTakeTheirValues) {
  EXPECT_EQ(CStr(call(u"qrySelect", {Value(u"a"), Value(u"t")})), u"SELECT a FROM t");
  EXPECT_EQ(CStr(call(u"FunQuery", {}, CallKind::PropertyGet)), u"SELECT a FROM t");
  // Kind 5 quotes the text and doubles its apostrophe. Neither call restarts, so the second joins
  // with AND.
  call(u"QryAddWhere", {Value(u"Nombre"), Value(u"O'Brien"), Value(int32_t{5}), Value(int32_t{1}), Value(u"AND")});
  call(u"QryAddWhere", {Value(u"Valor"), Value(u"1"), Value(int32_t{4}), Value(int32_t{8}), Value(u"AND")});
  // With no second value, BETWEEN writes the first one raw.
  EXPECT_EQ(CStr(call(u"FunWhere", {}, CallKind::PropertyGet)), u"Nombre='O''Brien' AND Valor BETWEEN 1");
  EXPECT_EQ(CStr(call(u"qryEliminar", {Value(u"t")})), u"DELETE FROM t");
  EXPECT_EQ(CStr(call(u"qryDBJetExterna", {Value(int32_t{1}), Value(u"C:\\B.mdb")})), u" IN 'C:\\B.mdb'");
  // Thirteen arguments end with an integer, and the result must come back as a String value.
  Value r =
      call(u"qryInsertInto", {Value(u"T"), Value(u"f"), Value(u"V"), Value(u""), Value(u""), Value(u""), Value(u"S"),
                              Value(u"f"), Value(u""), Value(u""), Value(u""), Value(u""), Value(int32_t{2})});
  EXPECT_EQ(r.kind(), ValueKind::String);
  EXPECT_EQ(CStr(r), u"INSERT INTO V.T (f)  SELECT f FROM S");
}

TEST_F(SqlLateBindingTest, FilePartsAreReadAndAssignedByName) {
  // CnnxString splits its folder and name into file parts: the folder gains a trailing backslash
  // and the name gains .mdb.
  call(u"CnnxString", {Value(u"C:\\Datos"), Value(u"Base"), Value(u""), Value(u""), Value(u""), Value(int32_t{1}),
                       Value(int32_t{0}), Value(u""), Value(u""), Value(false)});
  EXPECT_EQ(CStr(call(u"FileRuta", {}, CallKind::PropertyGet)), u"C:\\Datos\\");
  EXPECT_EQ(CStr(call(u"FileNombre", {}, CallKind::PropertyGet)), u"Base.mdb");
  // FileNombre can also be assigned by name, and the new value reads back unchanged.
  call(u"FileNombre", {Value(u"otro.mdb")}, CallKind::PropertyLet);
  EXPECT_EQ(CStr(call(u"FileNombre", {}, CallKind::PropertyGet)), u"otro.mdb");
}

}  // namespace
}  // namespace brelmix::test
