#pragma once
// A recordset over rows read in full when it is opened: the record count is exact, moves
// never reach the database again, and clones share the rows. Created by name as
// "ADODB.Recordset", it answers the data-access names the host applications script with
// (Open, EOF, BOF, RecordCount, MoveFirst, MoveNext, Fields, Clone, Close, State); its
// Open asks the recordset provider of the thread for the rows (RecordsetProvider.hpp).
//
// Failures carry the data-access numbers: 3265 a field the recordset does not have, 3021
// no current record (reading or moving at EOF), 3704 the recordset is closed, 3705 it is
// already open, 3706 no provider to open it.
//
// Example:
//
//   brelmix::SnapshotRecordset rs({{u"Sucursal", u"Valor"}, {{u"Norte", 1500.0}, {u"Sur", 2500.0}}});
//   rs.RecordCount();                     // 2
//   rs.Fields(u"sucursal")->name();       // u"Sucursal"
//   auto valor = rs.Fields(u"Valor");     // follows the current record
//   rs.moveNext();
//   brelmix::CDbl(valor->value());        // 2500
//   rs.moveNext();
//   rs.eof();                             // true
//   rs.bof();                             // false: BOF only without records
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "brelmix/Recordset.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// The rows of a statement: the column names in order, and each record's values in the
// same order (Null for a null column).
struct BRELMIX_API RecordsetRows {
  std::vector<String> names;
  std::vector<std::vector<Value>> records;
};

class RecordsetField;

class BRELMIX_API SnapshotRecordset : public Recordset {
 public:
  // Closed, as "ADODB.Recordset" creates it.
  SnapshotRecordset();
  // Open over the rows, on the first record. A record whose length differs from the names'
  // is failure 5.
  explicit SnapshotRecordset(RecordsetRows rows);
  // A copy would share the position; Clone gives a recordset of its own.
  SnapshotRecordset(const SnapshotRecordset&) = delete;
  SnapshotRecordset& operator=(const SnapshotRecordset&) = delete;

  // The recordset operations (Recordset.hpp). A closed recordset fails 3704 in all of them
  // except isOpen and close, which does nothing then. moveFirst on a recordset without
  // records stays at eof.
  std::shared_ptr<Recordset> cloneReadOnly() override;
  int32_t recordCount() override;
  void moveFirst() override;
  void moveNext() override;
  bool eof() const override;
  Value field(StringView name) const override;
  void close() override;
  bool isOpen() const override;

  // The late-bound face. Open reads the statement's rows through the thread's recordset
  // provider; the cursor type, lock type and options are taken and not used, as this
  // recordset is always a static, read-only snapshot. Open on an open recordset fails 3705.
  void Open(const String& source, const String& activeConnection, int32_t cursorType, int32_t lockType,
            int32_t options);
  // BOF is true only for a recordset without records: there is no moving backwards.
  bool bof() const;
  int32_t RecordCount() const;
  // The field named (any case) or numbered from 0; 3265 when there is none.
  std::shared_ptr<RecordsetField> Fields(const Value& index) const;
  // A new recordset over the same rows, on its first record.
  std::shared_ptr<SnapshotRecordset> Clone(int32_t lockType);
  // Closes; closing a closed recordset fails 3704, as the data-access objects do.
  void Close();
  // 0 closed, 1 open.
  int32_t State() const;

  // What a field object and the recordset share: the rows while open, and the position.
  struct Cursor {
    std::shared_ptr<const RecordsetRows> rows;  // nullptr once closed
    size_t position = 0;
  };

 private:
  const RecordsetRows& openRows() const;  // 3704 when closed
  size_t column(StringView name) const;   // 3265 when there is no such field

  std::shared_ptr<Cursor> cursor_;
};

// One column of a recordset, following the recordset's current record: Value reads the
// column in the record the recordset is on now (3021 at EOF, 3704 once it is closed).
class BRELMIX_API RecordsetField : public Object {
 public:
  RecordsetField(std::shared_ptr<const SnapshotRecordset::Cursor> cursor, size_t column);

  String name() const;
  Value value() const;

 private:
  std::shared_ptr<const SnapshotRecordset::Cursor> cursor_;
  size_t column_;
};

}  // namespace brelmix
