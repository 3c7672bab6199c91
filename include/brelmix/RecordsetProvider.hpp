#pragma once
// Where "ADODB.Recordset" gets its rows: the provider installed on the thread reads a
// statement on the database a connection text names. The core library has none (opening
// fails 3706, provider not found); brelmix::sqlite installs one for SQLite databases.
#include <memory>

#include "brelmix/SnapshotRecordset.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API RecordsetProvider {
 public:
  virtual ~RecordsetProvider();
  // Every row of the statement, read now. Failures reach the caller of Open.
  virtual RecordsetRows read(StringView statement, StringView connection) = 0;
};

namespace platform {
// The provider in force on this thread: the one installed, else the shared one, else one
// that opens nothing.
BRELMIX_API RecordsetProvider& recordsetProvider();
// Installs a provider for this thread; nullptr restores the default.
BRELMIX_API void setRecordsetProvider(std::shared_ptr<RecordsetProvider> provider);
// The default of every thread that installs no provider of its own (nullptr: one that
// opens nothing). It is called from any thread, at the same time, so it must be safe to
// use concurrently.
BRELMIX_API void setSharedRecordsetProvider(std::shared_ptr<RecordsetProvider> provider);
}  // namespace platform

}  // namespace brelmix
