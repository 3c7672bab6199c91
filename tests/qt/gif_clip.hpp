#pragma once
// A small animated GIF written for the tests: a ring of dots whose bright dot goes round.
#include <string>

namespace brelmix::test {

// Writes the clip; false when the file cannot be written.
bool writeSpinnerGif(const std::string& path);

}  // namespace brelmix::test
