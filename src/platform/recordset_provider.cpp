// The recordset provider seam: by default there is no provider, and opening fails as the
// data-access objects fail for a provider that is not installed.
#include "brelmix/RecordsetProvider.hpp"

#include <mutex>

#include "platform/recordset_errors.hpp"
#include "runtime/thread_seam.hpp"

namespace brelmix {

RecordsetProvider::~RecordsetProvider() = default;

namespace {

class NoProvider final : public RecordsetProvider {
 public:
  RecordsetRows read(StringView, StringView) override { platform::raiseRecordsetFailure(platform::kProviderNotFound); }
};

using Seam = rt::detail::ThreadSeam<RecordsetProvider, NoProvider>;

// The provider of the threads that install none, shared by all of them.
struct SharedProvider {
  std::mutex lock;
  std::shared_ptr<RecordsetProvider> provider;
};

SharedProvider& shared() {
  static SharedProvider s;
  return s;
}

thread_local bool installedHere = false;
// Keeps the shared provider alive while this thread reads with it, even if it is replaced.
thread_local std::shared_ptr<RecordsetProvider> sharedInUse;

}  // namespace

namespace platform {

RecordsetProvider& recordsetProvider() {
  if (!installedHere) {
    SharedProvider& s = shared();
    std::lock_guard<std::mutex> guard(s.lock);
    sharedInUse = s.provider;
  }
  if (!installedHere && sharedInUse) return *sharedInUse;
  return Seam::current();
}

void setRecordsetProvider(std::shared_ptr<RecordsetProvider> provider) {
  installedHere = provider != nullptr;
  Seam::install(std::move(provider));
}

void setSharedRecordsetProvider(std::shared_ptr<RecordsetProvider> provider) {
  std::shared_ptr<RecordsetProvider> previous;
  SharedProvider& s = shared();
  std::lock_guard<std::mutex> guard(s.lock);
  previous.swap(s.provider);
  s.provider = std::move(provider);
}

// The thread's own provider, or else the shared default: what a provider that takes over
// some texts hands the others to.
std::shared_ptr<RecordsetProvider> installedRecordsetProvider() {
  if (installedHere) return Seam::installed();
  return sharedRecordsetProvider();
}

std::shared_ptr<RecordsetProvider> sharedRecordsetProvider() {
  SharedProvider& s = shared();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.provider;
}

}  // namespace platform

}  // namespace brelmix
