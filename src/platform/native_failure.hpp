#pragma once
// The classic failure a system call's errno stands for.
#include <cstdint>

namespace brelmix::platform::detail {

// 53 file not found, 76 path not found, 70 permission denied, 58 already exists, 61 disk
// full, 75 path/file access, 67 too many files, 52 bad file name, 57 device I/O.
int32_t FailureOfErrno(int err);
[[noreturn]] void RaiseErrno(int err);

}  // namespace brelmix::platform::detail
