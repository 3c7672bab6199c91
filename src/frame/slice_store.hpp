#pragma once
// The working fields of one clFunc, kept in slices: each subsystem owns the type of its
// slice (the date context, the query texts, the split amount, ...) and its members reach it
// as slice<detail::DateContext>(). The store knows no slice type, so a subsystem adds one
// without anything above it changing: a slice is made on first use and lives as long as
// its clFunc.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>

#include "brelmix/clFunc.hpp"

namespace brelmix::detail {

inline constexpr std::size_t kMaxSlices = 16;

// A number for each slice type, handed out once when the library loads.
inline std::size_t nextSliceNumber() {
  static std::atomic<std::size_t> next{0};
  const std::size_t n = next++;
  if (n >= kMaxSlices) std::abort();  // raise kMaxSlices with the new slice type
  return n;
}

template <class Slice>
inline const std::size_t sliceNumber = nextSliceNumber();

// A slice owned without its type: the store deletes each as the type it was made with.
struct SliceDrop {
  void (*drop)(void*) = nullptr;
  void operator()(void* p) const { drop(p); }
};
struct OwnedSlice : std::unique_ptr<void, SliceDrop> {
  template <class Slice>
  void make() {
    std::unique_ptr<void, SliceDrop>::reset(new Slice());
    get_deleter().drop = [](void* p) { delete static_cast<Slice*>(p); };
  }
};

struct clFuncState {
  template <class Slice>
  Slice& get() {
    OwnedSlice& slot = slots[sliceNumber<Slice>];
    if (!slot) slot.make<Slice>();
    return *static_cast<Slice*>(slot.get());
  }

 private:
  std::array<OwnedSlice, kMaxSlices> slots;
};

}  // namespace brelmix::detail

namespace brelmix {

template <class Slice>
Slice& clFunc::slice() const {
  return state_->get<Slice>();
}

}  // namespace brelmix
