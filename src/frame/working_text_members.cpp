// clFunc: the working text property.
#include "brelmix/clfunc/WorkingText.hpp"
#include "frame/working_text.hpp"

namespace brelmix {

// A new clFunc starts with no working text.
clfunc::WorkingText::WorkingText() : text_(std::make_unique<detail::WorkingText>()) { text_->reset(); }
clfunc::WorkingText::~WorkingText() = default;

String clfunc::WorkingText::FunQuery() const { return text_->funQuery; }
void clfunc::WorkingText::FunQuery(const String& valor) { text_->funQuery = valor; }

}  // namespace brelmix
