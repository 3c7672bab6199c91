// SQLite recordsets as C++ hosts open them, and as "ADODB.Recordset" opens them once the
// provider is installed.
#include <memory>

#include "brelmix/RecordsetProvider.hpp"
#include "brelmix/sqlite/Recordsets.hpp"

namespace brelmix::sqlite {

namespace {

class SqliteProvider final : public RecordsetProvider {
 public:
  RecordsetRows read(StringView statement, StringView connection) override { return readRows(statement, connection); }
};

}  // namespace

std::shared_ptr<SnapshotRecordset> open(StringView statement, StringView connection) {
  return std::make_shared<SnapshotRecordset>(readRows(statement, connection));
}

void install() { platform::setRecordsetProvider(std::make_shared<SqliteProvider>()); }
void uninstall() { platform::setRecordsetProvider(nullptr); }
// The provider holds no state: one object serves every thread at once.
void installShared() { platform::setSharedRecordsetProvider(std::make_shared<SqliteProvider>()); }

}  // namespace brelmix::sqlite
