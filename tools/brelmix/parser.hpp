#pragma once
// Reads the statements of a text (see syntax.hpp).
#include <vector>

#include "syntax.hpp"

namespace brelmix::cli {

// Throws SyntaxError at the first statement that cannot be read.
std::vector<Statement> parse(StringView source);

}  // namespace brelmix::cli
