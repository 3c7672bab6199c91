#pragma once
// The flag words of the library's message boxes, each named once and built from the
// classic parts (buttons + icon + default button).
#include <cstdint>

#include "brelmix/MessageBox.hpp"

namespace brelmix::detail {

// A stop icon and OK: the boxes that tell a failure in their own words.
inline constexpr int32_t kBoxStop = vbCritical;
// A stop icon, OK and Cancel: the common error report of most members.
inline constexpr int32_t kBoxReport = vbCritical | vbOKCancel;
// A stop icon, Retry and Cancel: reports that offer the failed step again.
inline constexpr int32_t kBoxRetryCancel = vbCritical | vbRetryCancel;
// A warning icon and OK: validation messages.
inline constexpr int32_t kBoxWarning = vbExclamation;
// A stop icon, Abort, Retry and Ignore, Retry by default: the retry/skip reports.
inline constexpr int32_t kBoxAbortRetryIgnore = vbCritical | vbAbortRetryIgnore | vbDefaultButton2;
// A question icon, Yes, No and Cancel, No by default.
inline constexpr int32_t kBoxQuestionYesNoCancel = vbQuestion | vbYesNoCancel | vbDefaultButton2;
// A warning icon, Yes, No and Cancel, No by default.
inline constexpr int32_t kBoxWarningYesNoCancel = vbExclamation | vbYesNoCancel | vbDefaultButton2;

static_assert(kBoxStop == 16 && kBoxReport == 17 && kBoxRetryCancel == 21 && kBoxWarning == 48 &&
              kBoxAbortRetryIgnore == 274 && kBoxQuestionYesNoCancel == 291 && kBoxWarningYesNoCancel == 307);

}  // namespace brelmix::detail
