#pragma once
// Windows-1252, the ANSI code page of the text files the library reads and writes.
#include <string>
#include <string_view>

#include "brelmix/String.hpp"

namespace brelmix::rt {

// Every byte maps to one UTF-16 unit (the five undefined bytes to the C1 controls of the
// same value).
String FromCp1252(std::string_view bytes);
// Characters the code page lacks become "?".
std::string ToCp1252(StringView text);

}  // namespace brelmix::rt
