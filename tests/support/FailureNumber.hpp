#pragma once
// The number of the library failure an action raises, 0 when it raises none.
#include "brelmix/Error.hpp"

namespace brelmix::test {

template <class Action>
int32_t failureNumber(Action&& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace brelmix::test
