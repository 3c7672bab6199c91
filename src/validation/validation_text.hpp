#pragma once
// The validation text of a clFunc (FunMsgeError): the prompt of the last value that the
// field validators ValorDatoOk and ValidarCampo found wrong, "" when the last one passed.
#include "brelmix/String.hpp"

namespace brelmix::detail {

struct ValidationText {
  String funMsgeError;

  void reset() { funMsgeError.clear(); }
};

}  // namespace brelmix::detail
