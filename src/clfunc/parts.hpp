#pragma once
// The parts of clFunc as its member table reaches them: a late-bound call finds the part
// that declares the member from the object through the one cast defined here (a fixed
// adjustment of the pointer, no search), so each subsystem registers its own part's
// members without seeing the whole class.
#include <type_traits>

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix::clfunc {

template <class Part>
void* partOf(Object& self) {
  static_assert(std::is_base_of_v<Part, clFunc>, "a part of clFunc");
  return static_cast<Part*>(&static_cast<clFunc&>(self));
}

// Enters every part, so that the subsystems' registrations can add their members.
inline void enterParts(automation::Members<clFunc>& m) {
  m.part<WorkingText>(&partOf<WorkingText>)
      .part<Coercion>(&partOf<Coercion>)
      .part<NumberFormats>(&partOf<NumberFormats>)
      .part<Rounding>(&partOf<Rounding>)
      .part<TextHelpers>(&partOf<TextHelpers>)
      .part<Validation>(&partOf<Validation>)
      .part<TaxId>(&partOf<TaxId>)
      .part<Dates>(&partOf<Dates>)
      .part<Files>(&partOf<Files>)
      .part<Sql>(&partOf<Sql>)
      .part<Calculations>(&partOf<Calculations>)
      .part<Cipher>(&partOf<Cipher>)
      .part<ClipboardGrids>(&partOf<ClipboardGrids>);
}

}  // namespace brelmix::clfunc
