#pragma once
// clFunc's working text (FunQuery): the last statement, criterion or text one of
// its builders made. The number formats, the dates, the SQL builders and the cipher write
// it through the reference the composition gives them.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>
#include <memory>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct WorkingText;
}  // namespace detail

namespace clfunc {

class BRELMIX_API WorkingText {
 public:
  // --- The working text --------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/numbers/coercion_docs.cpp.
  String FunQuery() const;
  void FunQuery(const String& valor);

 protected:
  WorkingText();
  ~WorkingText();
  WorkingText(const WorkingText&) = delete;
  WorkingText& operator=(const WorkingText&) = delete;

  // For the composition, which gives these fields to the parts that read or write them.
  detail::WorkingText& workingText() const { return *text_; }

 private:
  std::unique_ptr<detail::WorkingText> text_;
};

}  // namespace clfunc

}  // namespace brelmix
