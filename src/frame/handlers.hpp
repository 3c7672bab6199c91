#pragma once
// The error handlers members use: report and return a default, clear silently, or run a
// member as steps under the retry/skip protocol.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "brelmix/Error.hpp"
#include "brelmix/String.hpp"

namespace brelmix::detail {

// The failure in flight as the library's Error (out-of-memory becomes 7; any other
// standard exception 5). Call only inside a catch block.
Error currentFailure();

// Runs body; on failure reports it through MsgErrorModulo with the label and flags and
// returns defecto.
template <class T, class Body>
T reported(StringView etiqueta, int32_t botones, T defecto, Body&& body);

// Runs body; on failure returns defecto without a message.
template <class T, class Body>
T silent(T defecto, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return defecto;
  }
}

// The retry/skip protocol: runs the steps in order; a failing step is reported with the
// label and flags; the answer 0 runs that step again, 1 goes on with the next step, any
// other abandons. Returns true when the last step was reached (run or skipped).
bool runSteps(StringView etiqueta, int32_t botones, std::initializer_list<std::function<void()>> pasos);

// Reports the failure in flight (inside a catch block) and returns the answer.
int32_t reportCurrent(StringView etiqueta, int32_t botones);

// The members that tell a failure in their own box instead of MsgErrorModulo: prompt =
// texto followed by the failure's description, flags 16, title "No." (or the members'
// own title, such as "Error No.") followed directly by the failure's number. Call only
// inside a catch block.
void showOwnBox(StringView texto, StringView titulo = u"No.");

// Runs body; on failure shows the own box with texto and returns false.
template <class Body>
bool ownBox(StringView texto, Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (...) {
    showOwnBox(texto);
    return false;
  }
}

template <class T, class Body>
T reported(StringView etiqueta, int32_t botones, T defecto, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    reportCurrent(etiqueta, botones);
    return defecto;
  }
}

}  // namespace brelmix::detail
