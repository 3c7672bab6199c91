#pragma once
// The flag words of the library's message boxes, each named once and built from the
// classic parts (buttons + icon + default button), with the tables of the parts, of the
// answers and of the library's boxes (runtime/code_names.hpp).
#include <cstdint>

#include "brelmix/MessageBox.hpp"
#include "runtime/code_names.hpp"

namespace brelmix::detail {

// The parts of a flags word: add one value of each group.
inline constexpr auto kBoxFlagNames = rt::CodeNamesOf<MsgBoxFlags>({
    {vbOKOnly, "vbOKOnly", "OK only"},
    {vbOKCancel, "vbOKCancel", "OK and Cancel"},
    {vbAbortRetryIgnore, "vbAbortRetryIgnore", "Abort, Retry and Ignore"},
    {vbYesNoCancel, "vbYesNoCancel", "Yes, No and Cancel"},
    {vbYesNo, "vbYesNo", "Yes and No"},
    {vbRetryCancel, "vbRetryCancel", "Retry and Cancel"},
    {vbCritical, "vbCritical", "critical icon"},
    {vbQuestion, "vbQuestion", "question icon"},
    {vbExclamation, "vbExclamation", "exclamation icon"},
    {vbInformation, "vbInformation", "information icon"},
    {vbDefaultButton2, "vbDefaultButton2", "the second button is the default"},
    {vbDefaultButton3, "vbDefaultButton3", "the third button is the default"},
});

// The button a box was answered with.
inline constexpr auto kBoxAnswerNames = rt::CodeNamesOf<MsgBoxResult>({
    {vbOK, "vbOK", "OK"},
    {vbCancel, "vbCancel", "Cancel"},
    {vbAbort, "vbAbort", "Abort"},
    {vbRetry, "vbRetry", "Retry"},
    {vbIgnore, "vbIgnore", "Ignore"},
    {vbYes, "vbYes", "Yes"},
    {vbNo, "vbNo", "No"},
});

// The boxes the library shows.
enum class Box : int32_t {
  // A stop icon and OK: the boxes that tell a failure in their own words.
  Stop = vbCritical,
  // A stop icon, OK and Cancel: the common error report of most members.
  Report = vbCritical | vbOKCancel,
  // A stop icon, Retry and Cancel: reports that offer the failed step again.
  RetryCancel = vbCritical | vbRetryCancel,
  // A stop icon, Abort, Retry and Ignore, Retry by default: the retry/skip reports.
  AbortRetryIgnore = vbCritical | vbAbortRetryIgnore | vbDefaultButton2,
  // A warning icon and OK: validation messages.
  Warning = vbExclamation,
  // A question icon, Yes, No and Cancel, No by default.
  QuestionYesNoCancel = vbQuestion | vbYesNoCancel | vbDefaultButton2,
  // A warning icon, Yes, No and Cancel, No by default.
  WarningYesNoCancel = vbExclamation | vbYesNoCancel | vbDefaultButton2,
};

inline constexpr auto kBoxNames = rt::CodeNamesOf<Box>({
    {Box::Stop, "Stop", "own box of a member: stop icon, OK; the member then returns its default"},
    {Box::Report, "Report",
     "`MsgErrorModulo` report: stop icon, OK/Cancel; the failure is cleared and the member returns its default"},
    {Box::RetryCancel, "RetryCancel",
     "`MsgErrorModulo` report: stop icon, Retry/Cancel; Retry runs the failed step again, Cancel returns"},
    {Box::AbortRetryIgnore, "AbortRetryIgnore",
     "`MsgErrorModulo` report: stop icon, Abort/Retry/Ignore, second button default; Retry runs the failed step "
     "again, Ignore goes on with the next step, Abort returns the default"},
    {Box::Warning, "Warning", "validation message: warning icon, OK; the check returns False"},
    {Box::QuestionYesNoCancel, "QuestionYesNoCancel",
     "question: question icon, Yes/No/Cancel, second button default; only Yes goes on"},
    {Box::WarningYesNoCancel, "WarningYesNoCancel",
     "question: warning icon, Yes/No/Cancel, second button default; only Yes goes on"},
});

// The flags word of each box, as the members pass it.
inline constexpr int32_t kBoxStop = static_cast<int32_t>(Box::Stop);
inline constexpr int32_t kBoxReport = static_cast<int32_t>(Box::Report);
inline constexpr int32_t kBoxRetryCancel = static_cast<int32_t>(Box::RetryCancel);
inline constexpr int32_t kBoxWarning = static_cast<int32_t>(Box::Warning);
inline constexpr int32_t kBoxAbortRetryIgnore = static_cast<int32_t>(Box::AbortRetryIgnore);
inline constexpr int32_t kBoxQuestionYesNoCancel = static_cast<int32_t>(Box::QuestionYesNoCancel);
inline constexpr int32_t kBoxWarningYesNoCancel = static_cast<int32_t>(Box::WarningYesNoCancel);

static_assert(kBoxStop == 16 && kBoxReport == 17 && kBoxRetryCancel == 21 && kBoxWarning == 48 &&
              kBoxAbortRetryIgnore == 274 && kBoxQuestionYesNoCancel == 291 && kBoxWarningYesNoCancel == 307);

}  // namespace brelmix::detail
