// clFunc: the working text property.
#include "frame/working_text.hpp"

namespace brelmix {

String clFunc::FunQuery() const { return slice<detail::WorkingText>().funQuery; }
void clFunc::FunQuery(const String& valor) { slice<detail::WorkingText>().funQuery = valor; }

}  // namespace brelmix
