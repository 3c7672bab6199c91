#pragma once
// Reads the statements of a text (see syntax.hpp).
#include <vector>

#include "syntax.hpp"

namespace brelmix::cli {

// Throws SyntaxError at the first statement that cannot be read.
std::vector<Statement> parse(StringView source);

// Whether a text typed at the prompt is whole: false while a For, Do, While or block If
// it opens still waits for its Next, Loop, Wend or End If.
bool isComplete(StringView source);

}  // namespace brelmix::cli
