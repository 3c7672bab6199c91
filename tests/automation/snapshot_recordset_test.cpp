// The snapshot recordset: reading and moving over rows held in memory, clones, closing,
// and "ADODB.Recordset" reached by name with its rows from a provider the tests install.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/RecordsetProvider.hpp"
#include "brelmix/SnapshotRecordset.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/LateBound.hpp"

namespace brelmix::test {
namespace {

// Branches and their sales; the second has no amount.
RecordsetRows sales() {
  // The second record holds Null in Valor and the third holds an int32 rather than a double, so
  // the tests can check that each value keeps its own kind.
  return {{u"Sucursal", u"Valor"},
          {{Value(u"Norte"), Value(1500.25)}, {Value(u"Sur"), Value(Null)}, {Value(u"Centro"), Value(int32_t{7})}}};
}

std::vector<String> branches(Recordset& rs) {
  std::vector<String> out;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(CStr(rs.field(u"SUCURSAL")));
  return out;
}

TEST(SnapshotRecordsetTest, ReadsEveryRecordInOrderWithNullsAndNamesInAnyCase) {
  SnapshotRecordset rs(sales());
  ASSERT_TRUE(rs.isOpen());
  EXPECT_EQ(rs.recordCount(), 3);
  EXPECT_FALSE(rs.eof());
  EXPECT_EQ(rs.field(u"valor"), Value(1500.25));
  rs.moveNext();
  EXPECT_TRUE(rs.field(u"Valor").isNull());
  EXPECT_EQ(branches(rs), (std::vector<String>{u"Norte", u"Sur", u"Centro"}));
  // moveFirst starts over after reaching the end.
  rs.moveFirst();
  EXPECT_EQ(rs.field(u"sucursal"), Value(u"Norte"));
}

TEST(SnapshotRecordsetTest, NoCurrentRecordAndUnknownFieldsFail) {
  SnapshotRecordset rs(sales());
  // An unknown name fails with 3265 even while a record is current, so it stays apart from 3021,
  // which means there is no current record.
  EXPECT_EQ(failureNumber([&] { rs.field(u"Ciudad"); }), 3265);
  // Three moves from the first of three records pass the last one and land on eof.
  for (int i = 0; i < 3; ++i) rs.moveNext();
  ASSERT_TRUE(rs.eof());
  EXPECT_EQ(failureNumber([&] { rs.field(u"Valor"); }), 3021);
  // Moving past eof fails instead of being ignored, and the position stays at eof.
  EXPECT_EQ(failureNumber([&] { rs.moveNext(); }), 3021);
  EXPECT_TRUE(rs.eof());

  // A table with names but no records is at bof and eof at once, and moveFirst leaves it there.
  SnapshotRecordset empty(RecordsetRows{{u"Sucursal"}, {}});
  EXPECT_EQ(empty.recordCount(), 0);
  EXPECT_TRUE(empty.eof());
  EXPECT_TRUE(empty.bof());
  empty.moveFirst();  // nothing to move to: stays at the end
  EXPECT_TRUE(empty.eof());
  EXPECT_EQ(failureNumber([&] { empty.field(u"Sucursal"); }), 3021);
}

TEST(SnapshotRecordsetTest, RecordsOfAnotherLengthThanTheNamesAreRefused) {
  // Two names and a record of one value: construction itself fails, with number 5.
  EXPECT_EQ(failureNumber([] { SnapshotRecordset({{u"A", u"B"}, {{Value(int32_t{1})}}}); }), 5);
}

TEST(SnapshotRecordsetTest, ClonesMoveOnTheirOwnAndOutliveTheOriginal) {
  SnapshotRecordset rs(sales());
  rs.moveNext();
  std::shared_ptr<Recordset> clone = rs.cloneReadOnly();
  EXPECT_EQ(clone->field(u"Sucursal"), Value(u"Norte"));  // on its first record
  clone->moveNext();
  clone->moveNext();
  EXPECT_EQ(rs.field(u"Sucursal"), Value(u"Sur"));  // the original did not move
  rs.close();
  EXPECT_FALSE(rs.isOpen());
  ASSERT_TRUE(clone->isOpen());
  EXPECT_EQ(clone->recordCount(), 3);
  EXPECT_EQ(clone->field(u"Sucursal"), Value(u"Centro"));
}

// After close, every member fails with 3704 except close itself, which may be repeated. The
// scripted Close does fail on an already-closed recordset. A default-constructed SnapshotRecordset
// counts as closed.
TEST(SnapshotRecordsetTest, AClosedRecordsetFailsEveryOperationButClose) {
  SnapshotRecordset rs(sales());
  rs.close();
  rs.close();  // closing again does nothing
  EXPECT_EQ(failureNumber([&] { rs.recordCount(); }), 3704);
  EXPECT_EQ(failureNumber([&] { rs.moveFirst(); }), 3704);
  EXPECT_EQ(failureNumber([&] { rs.moveNext(); }), 3704);
  EXPECT_EQ(failureNumber([&] { rs.eof(); }), 3704);
  EXPECT_EQ(failureNumber([&] { rs.field(u"Valor"); }), 3704);
  EXPECT_EQ(failureNumber([&] { rs.cloneReadOnly(); }), 3704);
  EXPECT_EQ(failureNumber([&] { rs.Close(); }), 3704);  // the scripted Close says so
  EXPECT_EQ(failureNumber([] { SnapshotRecordset().eof(); }), 3704);
}

// Hands out fixed rows and keeps what it was asked.
class FixedProvider : public RecordsetProvider {
 public:
  // Records each statement and connection in call order so tests can check exactly what Open
  // passed, then returns the same sales rows every time.
  RecordsetRows read(StringView statement, StringView connection) override {
    statements.emplace_back(statement);
    connections.emplace_back(connection);
    return sales();
  }
  std::vector<String> statements, connections;
};

class AdodbRecordsetTest : public LateBoundTest {
 protected:
  // The provider is installed through platform::setRecordsetProvider before each test and reset to
  // nullptr in the destructor, so it does not stay set for the tests that follow.
  AdodbRecordsetTest() : LateBoundTest(u"ADODB.Recordset") {
    provider = std::make_shared<FixedProvider>();
    platform::setRecordsetProvider(provider);
  }
  ~AdodbRecordsetTest() override { platform::setRecordsetProvider(nullptr); }

  void open() { call(u"Open", {Value(u"SELECT * FROM Ventas"), Value(u"Data Source=ventas.db")}); }
  Value get(StringView member) { return call(member, {}, CallKind::PropertyGet); }
  // Fields is called as a method with one argument, a column name or an ordinal, and its result is
  // unwrapped as an object.
  std::shared_ptr<Object> fieldObject(Value index) {
    return *call(u"Fields", {std::move(index)}).get<std::shared_ptr<Object>>();
  }
  // Reads a property straight off a returned object, such as a Field, without going through the
  // fixture's own object.
  static Value read(const std::shared_ptr<Object>& o, StringView member) {
    return o->Invoke(member, CallKind::PropertyGet, {});
  }

  std::shared_ptr<FixedProvider> provider;
};

// State is 0 before Open and 1 after it. A Field object taken on the first record follows later
// moves: its Value turns Null after MoveNext, fails with 3021 at EOF and with 3704 after Close.
// Name gives the declared case "Valor" although "VALOR" was asked.
TEST_F(AdodbRecordsetTest, OpensThroughTheProviderAndReadsAsScriptsDo) {
  EXPECT_EQ(object->TypeName(), u"Recordset");
  EXPECT_EQ(get(u"State"), Value(int32_t{0}));
  open();
  EXPECT_EQ(provider->statements, std::vector<String>{u"SELECT * FROM Ventas"});
  EXPECT_EQ(provider->connections, std::vector<String>{u"Data Source=ventas.db"});
  EXPECT_EQ(get(u"State"), Value(int32_t{1}));
  EXPECT_EQ(get(u"RecordCount"), Value(int32_t{3}));
  EXPECT_EQ(get(u"BOF"), Value(false));

  // A field object follows the recordset's current record.
  auto valor = fieldObject(Value(u"VALOR"));
  EXPECT_EQ(valor->TypeName(), u"Field");
  EXPECT_EQ(read(valor, u"Name"), Value(u"Valor"));
  EXPECT_EQ(read(valor, u"Value"), Value(1500.25));
  call(u"MoveNext");
  EXPECT_TRUE(read(valor, u"Value").isNull());
  // Ordinal 0 is the first column, Sucursal, read on the current record, Sur.
  EXPECT_EQ(read(fieldObject(Value(int16_t{0})), u"Value"), Value(u"Sur"));  // by ordinal
  call(u"MoveNext");
  call(u"MoveNext");
  EXPECT_EQ(get(u"EOF"), Value(true));
  EXPECT_EQ(failureNumber([&] { read(valor, u"Value"); }), 3021);
  call(u"MoveFirst");
  EXPECT_EQ(get(u"EOF"), Value(false));

  // A clone is a recordset of its own that hosts hand on (clGraph takes it as one).
  Value clone = call(u"Clone");
  // The clone unwraps and casts to Recordset, so C++ code can use it directly. It still reads its
  // own first record after the original is closed.
  auto cloned = std::dynamic_pointer_cast<Recordset>(*clone.get<std::shared_ptr<Object>>());
  ASSERT_NE(cloned, nullptr);
  call(u"Close");
  EXPECT_EQ(failureNumber([&] { read(valor, u"Value"); }), 3704);
  EXPECT_EQ(cloned->field(u"Sucursal"), Value(u"Norte"));
}

// EOF before Open fails with 3704, and Open while already open fails with 3705. Ordinals 2 and -1
// fall outside the two columns and fail with 3265, like an unknown name. A second Close fails with
// 3704.
TEST_F(AdodbRecordsetTest, FailuresCarryTheDataAccessNumbers) {
  EXPECT_EQ(failureNumber([&] { get(u"EOF"); }), 3704);
  open();
  EXPECT_EQ(failureNumber([&] { open(); }), 3705);
  EXPECT_EQ(failureNumber([&] { fieldObject(Value(u"Ciudad")); }), 3265);
  EXPECT_EQ(failureNumber([&] { fieldObject(Value(int32_t{2})); }), 3265);
  EXPECT_EQ(failureNumber([&] { fieldObject(Value(int32_t{-1})); }), 3265);
  call(u"Close");
  EXPECT_EQ(failureNumber([&] { call(u"Close"); }), 3704);

  // Without a provider nothing can be opened, and the text says why.
  platform::setRecordsetProvider(nullptr);
  const test::Failure f = test::failureOf([&] { open(); });
  EXPECT_EQ(f.number, 3706);
  EXPECT_EQ(f.description, u"No se encuentra el proveedor. Es posible que no esté instalado correctamente.");
  EXPECT_EQ(f.source, u"ADODB.Recordset");
  EXPECT_EQ(get(u"State"), Value(int32_t{0}));
}

}  // namespace
}  // namespace brelmix::test
