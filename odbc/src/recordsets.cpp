// ODBC recordsets as C++ hosts open them, and as "ADODB.Recordset" opens them once the
// provider is installed: the texts this module opens are read here, the others go to the
// provider installed before it.
#include <memory>
#include <utility>

#include "brelmix/RecordsetProvider.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "failures.hpp"
#include "target.hpp"

namespace brelmix::odbc {

namespace {

class OdbcProvider final : public RecordsetProvider {
 public:
  explicit OdbcProvider(std::shared_ptr<RecordsetProvider> before) : before_(std::move(before)) {}

  RecordsetRows read(StringView statement, StringView connection) override {
    if (std::optional<detail::Target> target = detail::targetOf(connection))
      return detail::readTarget(statement, *target);
    if (before_) return before_->read(statement, connection);
    return readRows(statement, connection);  // fails: no provider for this text
  }

  const std::shared_ptr<RecordsetProvider>& before() const { return before_; }

 private:
  std::shared_ptr<RecordsetProvider> before_;
};

}  // namespace

std::shared_ptr<SnapshotRecordset> open(StringView statement, StringView connection) {
  return std::make_shared<SnapshotRecordset>(readRows(statement, connection));
}

void install() {
  std::shared_ptr<RecordsetProvider> current = platform::installedRecordsetProvider();
  if (std::dynamic_pointer_cast<OdbcProvider>(current)) return;
  platform::setRecordsetProvider(std::make_shared<OdbcProvider>(std::move(current)));
}

void installShared() {
  std::shared_ptr<RecordsetProvider> current = platform::sharedRecordsetProvider();
  if (std::dynamic_pointer_cast<OdbcProvider>(current)) return;
  platform::setSharedRecordsetProvider(std::make_shared<OdbcProvider>(std::move(current)));
}

void uninstall() {
  if (auto ours = std::dynamic_pointer_cast<OdbcProvider>(platform::installedRecordsetProvider()))
    platform::setRecordsetProvider(ours->before());
}

}  // namespace brelmix::odbc
