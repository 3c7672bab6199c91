#pragma once
// The library failure an action raises: its number, description and source, with number
// 0 when it raises none. One helper for every test that checks a failure.
#include <cstdint>

#include "brelmix/Error.hpp"
#include "brelmix/String.hpp"

namespace brelmix::test {

struct Failure {
  int32_t number = 0;
  String description;
  String source;
};

template <class Action>
Failure failureOf(Action&& action) {
  try {
    action();
  } catch (const Error& e) {
    return {e.number(), e.description(), e.source()};
  }
  return {};
}

// The number alone.
template <class Action>
int32_t failureNumber(Action&& action) {
  return failureOf(static_cast<Action&&>(action)).number;
}

}  // namespace brelmix::test
