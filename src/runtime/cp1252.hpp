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

// The same conversions into a text or byte string the caller keeps, so reading or writing
// line after line reuses one buffer: `out` is replaced by, or extended with, the result.
void AssignFromCp1252(String& out, std::string_view bytes);
void AppendToCp1252(std::string& out, StringView text);

}  // namespace brelmix::rt
