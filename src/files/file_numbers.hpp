#pragma once
// The process-wide table of open file numbers, 1 to 255, shared by every object that
// opens a numbered file (clFile, the backups' batch file). A number is taken when a file
// is opened under it and freed when that file is closed.
#include <cstdint>
#include <memory>

#include "files/sequential_file.hpp"

namespace brelmix::files {

inline constexpr int16_t kFirstFileNumber = 1;
inline constexpr int16_t kLastFileNumber = 255;

// The lowest number not in use; failure 67 (too many files) when every one is.
int16_t FreeFile();
// Opens the file under the lowest free number and returns the number. Failures of the
// opening reach the caller and take no number.
int16_t OpenNumbered(StringView path, SequentialMode mode);
// The file open under a number; failure 52 (bad file name or number) when none is.
std::shared_ptr<SequentialFile> FileNumbered(int16_t number);
// Closes the file under a number and frees the number; 52 when none is open under it.
// When the waiting bytes cannot be written, the failure is raised and the file stays open
// under its number, so that closing can be tried again.
void CloseNumbered(int16_t number);

// Frees a number whatever becomes of its file: the file is closed if it can be, and what
// could not be written is dropped. For a file whose failed close was already told.
void DiscardNumbered(int16_t number);

}  // namespace brelmix::files
