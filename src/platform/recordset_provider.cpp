// The recordset provider seam: by default there is no provider, and opening fails as the
// data-access objects fail for a provider that is not installed.
#include "brelmix/RecordsetProvider.hpp"

#include "platform/recordset_errors.hpp"
#include "platform/thread_seam.hpp"

namespace brelmix {

RecordsetProvider::~RecordsetProvider() = default;

namespace {

class NoProvider final : public RecordsetProvider {
 public:
  RecordsetRows read(StringView, StringView) override { platform::raiseRecordsetFailure(platform::kProviderNotFound); }
};

using Seam = platform::detail::ThreadSeam<RecordsetProvider, NoProvider>;

}  // namespace

namespace platform {

RecordsetProvider& recordsetProvider() { return Seam::current(); }
void setRecordsetProvider(std::shared_ptr<RecordsetProvider> provider) { Seam::install(std::move(provider)); }
std::shared_ptr<RecordsetProvider> installedRecordsetProvider() { return Seam::installed(); }

}  // namespace platform

}  // namespace brelmix
