// The snapshot recordset: rows held in memory, a position over them, and field objects
// that follow the position.
#include "brelmix/SnapshotRecordset.hpp"

#include <cstdint>
#include <utility>

#include "binding/class_info.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/RecordsetProvider.hpp"
#include "platform/recordset_errors.hpp"

namespace brelmix {

using platform::raiseRecordsetFailure;

namespace {

// Clones take the rows the original holds; records shorter or longer than the names
// would be read out of bounds.
std::shared_ptr<const RecordsetRows> checked(RecordsetRows rows) {
  for (const auto& record : rows.records)
    if (record.size() != rows.names.size()) raise(errInvalidCall);
  return std::make_shared<const RecordsetRows>(std::move(rows));
}

}  // namespace

SnapshotRecordset::SnapshotRecordset() : cursor_(std::make_shared<Cursor>()) {}

SnapshotRecordset::SnapshotRecordset(RecordsetRows rows) : SnapshotRecordset() {
  cursor_->rows = checked(std::move(rows));
}

const RecordsetRows& SnapshotRecordset::openRows() const {
  if (!cursor_->rows) raiseRecordsetFailure(platform::kObjectClosed);
  return *cursor_->rows;
}

size_t SnapshotRecordset::column(StringView name) const {
  const RecordsetRows& rows = openRows();
  const String key = automation::upperName(name);
  for (size_t c = 0; c < rows.names.size(); ++c)
    if (automation::sameName(rows.names[c], key)) return c;
  raiseRecordsetFailure(platform::kItemNotFound);
}

std::shared_ptr<Recordset> SnapshotRecordset::cloneReadOnly() { return Clone(-1); }

int32_t SnapshotRecordset::recordCount() { return RecordCount(); }

void SnapshotRecordset::moveFirst() {
  openRows();
  cursor_->position = 0;
}

void SnapshotRecordset::moveNext() {
  if (eof()) raiseRecordsetFailure(platform::kNoCurrentRecord);
  ++cursor_->position;
}

bool SnapshotRecordset::eof() const { return cursor_->position >= openRows().records.size(); }

Value SnapshotRecordset::field(StringView name) const {
  const size_t c = column(name);
  if (eof()) raiseRecordsetFailure(platform::kNoCurrentRecord);
  return cursor_->rows->records[cursor_->position][c];
}

// The field objects share the cursor: they see the recordset closed too.
void SnapshotRecordset::close() { cursor_->rows.reset(); }

bool SnapshotRecordset::isOpen() const { return cursor_->rows != nullptr; }

void SnapshotRecordset::Open(const String& source, const String& activeConnection, int32_t, int32_t, int32_t) {
  if (isOpen()) raiseRecordsetFailure(platform::kObjectOpen);
  auto rows = checked(platform::recordsetProvider().read(source, activeConnection));
  // A new cursor: field objects of an earlier opening stay closed.
  cursor_ = std::make_shared<Cursor>();
  cursor_->rows = std::move(rows);
}

bool SnapshotRecordset::bof() const { return openRows().records.empty(); }

int32_t SnapshotRecordset::RecordCount() const {
  const size_t n = openRows().records.size();
  if (n > static_cast<size_t>(INT32_MAX)) raise(errOverflow);
  return static_cast<int32_t>(n);
}

std::shared_ptr<RecordsetField> SnapshotRecordset::Fields(const Value& index) const {
  const RecordsetRows& rows = openRows();
  if (const String* name = index.get<String>()) return std::make_shared<RecordsetField>(cursor_, column(*name));
  // A number: the field's ordinal, from 0.
  const int32_t ordinal = CLng(index);
  if (ordinal < 0 || static_cast<size_t>(ordinal) >= rows.names.size()) raiseRecordsetFailure(platform::kItemNotFound);
  return std::make_shared<RecordsetField>(cursor_, static_cast<size_t>(ordinal));
}

std::shared_ptr<SnapshotRecordset> SnapshotRecordset::Clone(int32_t) {
  openRows();
  auto copy = std::make_shared<SnapshotRecordset>();
  copy->cursor_->rows = cursor_->rows;
  return copy;
}

void SnapshotRecordset::Close() {
  openRows();
  close();
}

int32_t SnapshotRecordset::State() const { return isOpen() ? 1 : 0; }

RecordsetField::RecordsetField(std::shared_ptr<const SnapshotRecordset::Cursor> cursor, size_t column)
    : cursor_(std::move(cursor)), column_(column) {}

String RecordsetField::name() const {
  if (!cursor_->rows) raiseRecordsetFailure(platform::kObjectClosed);
  return cursor_->rows->names[column_];
}

Value RecordsetField::value() const {
  const auto& rows = cursor_->rows;
  if (!rows) raiseRecordsetFailure(platform::kObjectClosed);
  if (cursor_->position >= rows->records.size()) raiseRecordsetFailure(platform::kNoCurrentRecord);
  return rows->records[cursor_->position][column_];
}

}  // namespace brelmix
