#pragma once
// Reads the statements of a text (see syntax.hpp).
#include <memory>
#include <optional>
#include <vector>

#include "syntax.hpp"

namespace brelmix::cli {

// Throws SyntaxError at the first statement that cannot be read.
std::vector<Statement> parse(StringView source);

// The statements of a text read one at a time (a block with all it holds is one): a long
// script is never held whole. The text must outlive the reader.
class StatementReader {
 public:
  explicit StatementReader(StringView source);
  ~StatementReader();
  StatementReader(const StatementReader&) = delete;
  StatementReader& operator=(const StatementReader&) = delete;
  // The next statement, nullopt at the end of the text. Throws SyntaxError.
  std::optional<Statement> next();

 private:
  struct Reader;
  std::unique_ptr<Reader> reader_;
};

// Whether a text typed at the prompt is whole: false while a For, Do, While or block If
// it opens still waits for its Next, Loop, Wend or End If.
bool isComplete(StringView source);

}  // namespace brelmix::cli
