#pragma once
// Runs an action in a child process whose address space is held to what it already uses
// plus `room` bytes, and returns the child's exit code (-1 when a signal ended it, a
// crash). The action's own return value is the exit code. Builds under AddressSanitizer or
// ThreadSanitizer reserve far more address space than they use and cannot run under such
// a limit: memoryLimitWorks() tells whether this build can.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace brelmix::test {

inline bool memoryLimitWorks() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

// The address space the process holds now, in bytes (0 when it cannot be read).
inline size_t addressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string key;
  size_t kilobytes = 0;
  while (status >> key) {
    if (key == "VmSize:") {
      status >> kilobytes;
      return kilobytes * 1024;
    }
    std::getline(status, key);
  }
  return 0;
}

template <class Action>
int withinMemory(size_t room, Action&& action) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{addressSpaceInUse() + room, addressSpaceInUse() + room};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(100);
    const int code = action();
    std::fflush(nullptr);
    _exit(code);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace brelmix::test
