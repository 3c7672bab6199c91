#pragma once
// Names of variables, classes and keywords match without regard to case, as the host
// family's language matches them (ASCII and Latin-1 letters).
#include "brelmix/String.hpp"

namespace brelmix::cli {

String foldName(StringView name);
bool sameName(StringView a, StringView b);

}  // namespace brelmix::cli
