#pragma once
// The per-thread installation every seam shares: an implementation installed for the
// calling thread, or the seam's default (one per thread) when none is.
#include <memory>

namespace brelmix::rt::detail {

template <class Interface, class Default>
class ThreadSeam {
 public:
  static Interface& current() {
    if (auto& installed = slot()) return *installed;
    thread_local Default fallback;
    return fallback;
  }
  // nullptr restores the default.
  static void install(std::shared_ptr<Interface> implementation) { slot() = std::move(implementation); }
  // The implementation installed, nullptr when the default is in force.
  static std::shared_ptr<Interface> installed() { return slot(); }

 private:
  static std::shared_ptr<Interface>& slot() {
    thread_local std::shared_ptr<Interface> installed;
    return installed;
  }
};

}  // namespace brelmix::rt::detail
