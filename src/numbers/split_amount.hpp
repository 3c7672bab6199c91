#pragma once
// The amount a clFunc last split (FunValor, FunDecimales) and the decimal separator it
// found or was given (FunSeparador).
#include "brelmix/String.hpp"

namespace brelmix::detail {

struct SplitAmount {
  String funSeparador = u".";
  String funValor;
  String funDecimales;

  // A new clFunc assumes the point; the split parts start empty.
  void reset() { funSeparador = u"."; }
};

}  // namespace brelmix::detail
