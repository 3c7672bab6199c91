#pragma once
// The working text of a clFunc (FunQuery): the last statement, criterion or text that one of
// its builders made. Number formats, periods and the SQL builders all overwrite it.
#include "brelmix/String.hpp"

namespace brelmix::detail {

struct WorkingText {
  String funQuery;

  void reset() { funQuery.clear(); }
};

}  // namespace brelmix::detail
