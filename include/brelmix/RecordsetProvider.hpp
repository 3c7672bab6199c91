#pragma once
// Where "ADODB.Recordset" gets its rows: the provider installed on the thread reads a
// statement on the database a connection text names. The core library has none (opening
// fails 3706, provider not found); brelmix::sqlite installs one for SQLite databases.
//
// Example:
//
//   struct OneRow : brelmix::RecordsetProvider {   // a test's provider: one row for any statement
//     brelmix::RecordsetRows read(brelmix::StringView, brelmix::StringView) override {
//       return {{u"Total"}, {{brelmix::Value(1500.0)}}};
//     }
//   };
//   brelmix::platform::setRecordsetProvider(std::make_shared<OneRow>());   // this thread only
//   brelmix::SnapshotRecordset rs;   // as CreateObject("ADODB.Recordset") makes it
//   rs.Open(u"SELECT Total FROM Ventas", u"Data Source=ventas.db", 0, 1, -1);
//   rs.RecordCount();                // 1
#include <cstdint>
#include <memory>

#include "brelmix/SnapshotRecordset.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// The failures every provider raises, with the numbers the data-access layer gives them
// (E_FAIL, DB_E_ERRORSINCOMMAND and DB_E_PERMISSIONDENIED as signed 32-bit numbers).
inline constexpr int32_t kProviderDatabaseFailure = -2147467259;   // the database cannot be opened or read
inline constexpr int32_t kProviderStatementFailure = -2147217900;  // the statement is refused, missing, or not alone
inline constexpr int32_t kProviderWriteRefused = -2147217911;      // the statement would change the database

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
// The provider installed on this thread (nullptr when none is), so that a provider can
// take over some connection texts and hand the others to the one it replaces.
BRELMIX_API std::shared_ptr<RecordsetProvider> installedRecordsetProvider();
// The default of every thread that installs no provider of its own (nullptr: one that
// opens nothing). It is called from any thread, at the same time, so it must be safe to
// use concurrently.
BRELMIX_API void setSharedRecordsetProvider(std::shared_ptr<RecordsetProvider> provider);
// The shared default (nullptr when none is set).
BRELMIX_API std::shared_ptr<RecordsetProvider> sharedRecordsetProvider();
}  // namespace platform

}  // namespace brelmix
