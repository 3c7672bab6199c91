#pragma once
// A program start that runs nothing: it records every run it is asked to start.
#include <vector>

#include "brelmix/ProgramStart.hpp"

namespace brelmix::test {

class RecordingProgramStart : public ProgramStart {
 public:
  int64_t start(const ProgramRun& run) override {
    runs.push_back(run);
    return static_cast<int64_t>(runs.size());
  }
  std::vector<ProgramRun> runs;
};

}  // namespace brelmix::test
