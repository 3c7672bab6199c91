/*
 * Flush repeats partial writes until everything is written; if a write throws, only the unwritten
 * tail stays buffered.
 */
#include "files/buffered_output.hpp"

namespace brelmix::files {

void BufferedOutput::Flush() {
  size_t done = 0;
  try {
    while (done < pending_.size()) done += stream_.write(pending_.data() + done, pending_.size() - done);
  } catch (...) {
    pending_.erase(0, done);
    written_ += done;
    throw;
  }
  written_ += done;
  pending_.clear();
}

}  // namespace brelmix::files
