#pragma once
// Starting a file by name, as the runtime's Shell does: in a normal window with the
// focus, without waiting for it to end.
#include <cstdint>

#include "brelmix/String.hpp"

namespace brelmix::files {

// A batch file (".bat" or ".cmd", any case) runs through the batch interpreter; any other
// file runs as a native program in the caller's working folder. Failure 53 when the file or its
// program cannot be found, 70 when it may not be run. Returns the task id.
int64_t StartFile(StringView file);

}  // namespace brelmix::files
