#pragma once
// Recordsets: the rows a query returns, read forwards, the way the host applications'
// data-access objects give them. The chart controller reads them through these operations
// only; brelmix::sqlite supplies recordsets over SQLite databases, and a host may hand any
// other implementation.
//
// Example:
//
//   std::shared_ptr<brelmix::Recordset> rs = std::make_shared<brelmix::SnapshotRecordset>(
//       brelmix::RecordsetRows{{u"Sucursal", u"Valor"}, {{u"Norte", 1500.0}, {u"Sur", 2500.0}}});
//   double total = 0;
//   for (rs->moveFirst(); !rs->eof(); rs->moveNext()) total += brelmix::CDbl(rs->field(u"valor"));
//   total;                 // 4000
//   rs->recordCount();     // 2
//   rs->field(u"Valor");   // throws brelmix::Error, number() 3021: no current record
#include <cstdint>
#include <memory>

#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/Value.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// A recordset is also an Object, so it travels in a Value to the late-bound members that
// take one (clGraph.IniciarGraficos) and a host script can call it by name.
class BRELMIX_API Recordset : public Object {
 public:
  ~Recordset() override;

  // A copy over the same rows that cannot change them, positioned on its first record;
  // it stays usable when this recordset is closed.
  virtual std::shared_ptr<Recordset> cloneReadOnly() = 0;
  // The number of records.
  virtual int32_t recordCount() = 0;
  virtual void moveFirst() = 0;
  // Past the last record eof() becomes true; moving on from there fails (3021).
  virtual void moveNext() = 0;
  virtual bool eof() const = 0;
  // The value of the named field (any case) in the current record: Null for a null
  // column. A name the recordset does not have fails (3265); so does reading at eof (3021).
  virtual Value field(StringView name) const = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
};

}  // namespace brelmix
