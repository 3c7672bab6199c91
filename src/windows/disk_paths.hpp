#pragma once
// The picture and clip files the windows name, in the Windows form the hosts write
// ("C:\fotos\ana.jpg", folders separated by "\"), looked up on this system's disk.
#include "brelmix/String.hpp"

namespace brelmix::windows {

// The path as this system names it, mapped as every file of the library is (see
// brelmix/FileSystem.hpp); a path on no drive keeps its form with "/" for "\".
String NativePath(StringView path);
// An ordinary file: it exists and is neither a folder, nor hidden (a name that begins with
// "."), nor a device or other special file.
bool IsOrdinaryFile(StringView path);
// A folder or file of that name exists (a final separator is allowed).
bool PathExists(StringView path);

}  // namespace brelmix::windows
