#pragma once
// The file and folder operations of the scripting runtime's file system object, on
// Windows paths through the file system seam. Failures: 53 file not found, 76 path not
// found, 58 already exists, 70 permission denied (read-only files without force, a
// destination that is a folder), 5 invalid argument.
#include "brelmix/FileSystem.hpp"
#include "brelmix/String.hpp"

namespace brelmix::files::fso {

// A file (not a folder) of that name exists; no wildcards.
bool FileExists(StringView path);
bool FolderExists(StringView path);

// Copies files. The last part of the source may hold wildcards ("*", "?"): then, or when
// the destination ends in "\", the destination is an existing folder that receives the
// files under their names; otherwise it is the new file's name. A source that matches no
// file is 53; an existing destination file is 58 without overwrite and 70 when read-only.
void CopyFile(StringView source, StringView destination, bool overwrite);
// Moves files the same way; an existing destination is 58.
void MoveFile(StringView source, StringView destination);
// Deletes the files a name (wildcards allowed in its last part) matches; 53 when none;
// read-only files are deleted only with force (70 otherwise, before anything is deleted).
void DeleteFile(StringView spec, bool force);

// Creates one folder: 58 when it exists, 76 when its parent does not.
void CreateFolder(StringView path);
// Copies folders with everything in them. Wildcards in the source's last part, or a
// destination ending in "\", copy into an existing destination folder; otherwise the
// destination is the copy's name (merged with a folder already there). A source that
// matches no folder is 76; a destination that is a file 58; a file already in the
// destination 58 without overwrite.
void CopyFolder(StringView source, StringView destination, bool overwrite);
// Moves folders the same way; an existing destination is 58.
void MoveFolder(StringView source, StringView destination);
// Deletes the folders a name matches, with their contents; 76 when none; read-only files
// inside only with force (70 otherwise, before anything is deleted).
void DeleteFolder(StringView spec, bool force);

// The drive part of a path: "C:" of "C:\DATOS", "\\server\share" of a network path, ""
// when it has none.
String GetDriveName(StringView path);
// The drive of a drive name; 5 for an empty name, 68 (device unavailable) for a drive that
// has no root.
DriveInfo GetDrive(StringView name);

}  // namespace brelmix::files::fso
