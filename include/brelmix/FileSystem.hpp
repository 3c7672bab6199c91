#pragma once
// The file system as the library reaches it: paths in the Windows form the hosts use
// ("C:\DATOS\clientes.mdb"), turned into native paths only here. Directory searches with
// attributes and wildcards, entries with their times, copies, moves, deletions, folders,
// drives and open files as byte streams.
//
// Paths: "\" is a separator ("/" too); a drive prefix such as "C:" stands for the native
// folder configured as that drive's root; a network path "\\server\share\..." lies under
// the configured network root; a native absolute path ("/srv/datos") keeps its root and
// a relative path stays relative to the working folder. A path stays under the root it
// names: ".." goes up one folder, and one that would climb above a drive's root (or a
// share's) fails with 76, path not found; a name holding a NUL fails with 52, bad file
// name, wherever it is given. Names match without regard to case, as on the hosts' own
// platform: an existing file or folder is found whatever the case of the name given, and
// a new one is created with the name as given.
//
// Example:
//
//   brelmix::FileSystem& fs = brelmix::platform::fileSystem();   // the native one by default
//   fs.nativePath(u"C:\\DATOS\\clientes.mdb");   // "/DATOS/clientes.mdb" (C: is "/")
//   fs.nativePath(u"\\\\server\\datos\\a.txt");  // "/mnt/server/datos/a.txt"
//   fs.entry(u"C:\\TMP")->name;                  // u"tmp": names match without regard to case
//   brelmix::NativeFileSystem::Roots roots;
//   roots.drives[u'D'] = "/media/datos";
//   brelmix::NativeFileSystem(roots).nativePath(u"d:\\ventas.db");   // "/media/datos/ventas.db"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// File attributes, numbered as the classic runtime numbers them.
enum FileAttribute : int32_t {
  vbNormal = 0,
  vbReadOnly = 1,
  vbHidden = 2,
  vbSystem = 4,
  vbVolume = 8,
  vbDirectory = 16,
  vbArchive = 32,
};

// One entry of a folder. On Linux a name beginning with "." is hidden, an entry that is
// neither a regular file nor a folder (device, socket, pipe) is a system file, and a file
// the owner may not write is read-only. An ordinary file is neither a folder, nor hidden,
// nor a system file.
struct BRELMIX_API FileEntry {
  String name;             // as stored in its folder
  int32_t attributes = 0;  // FileAttribute bits
  Date modified;           // local date and time of the last change
  uint64_t size = 0;       // bytes

  bool isFolder() const { return (attributes & vbDirectory) != 0; }
  bool isOrdinaryFile() const { return (attributes & (vbDirectory | vbHidden | vbSystem)) == 0; }
  bool isReadOnly() const { return (attributes & vbReadOnly) != 0; }
};

// Drive type codes: 0 unknown, 1 removable, 2 fixed, 3 network, 4 CD-ROM, 5 RAM disk.
enum DriveTypeCode : int32_t { kDriveUnknown = 0, kDriveRemovable, kDriveFixed, kDriveNetwork, kDriveCdRom, kDriveRam };

// A drive as Linux can report it: the file system that holds the drive's root folder.
struct BRELMIX_API DriveInfo {
  String path;    // "C:", or "\\server\share"
  String letter;  // "C"; "" for a network share
  int32_t type = kDriveUnknown;
  bool ready = false;         // the root folder is there; the figures below only when ready
  double availableSpace = 0;  // bytes the current user may still write
  double freeSpace = 0;       // bytes free
  double totalSize = 0;       // bytes
  String volumeName;          // the file system's label, "" when it has none
  String fileSystem;          // "ext4", "xfs", "tmpfs", "nfs", ...
  int32_t serialNumber = 0;   // the file system's identifier, as a signed 32-bit number
};

// How a file is opened.
enum class FileOpenMode {
  Read,       // from the start; a missing file is failure 53
  Write,      // created, or emptied when it exists
  Append,     // created when missing, written at its end
  CreateNew,  // created; an existing file is failure 58
};

// An open file as bytes. Failures carry the classic numbers (57 device I/O, 61 disk full,
// 54 bad file mode for reading a file opened for writing and the reverse).
class BRELMIX_API FileStream {
 public:
  virtual ~FileStream();
  // Up to `size` bytes; 0 at the end of the file.
  virtual size_t read(char* buffer, size_t size) = 0;
  // Writes from the start of data and returns the count written: all of it, or the part
  // written before a failure stopped the writing (the failure is raised only when
  // nothing could be written), so a caller knows exactly what is still to write.
  virtual size_t write(const char* data, size_t size) = 0;
  // The file's length in bytes now.
  virtual uint64_t length() = 0;
  // Releases the file; a failure to do so is reported (the file is released either way).
  // Closing again does nothing.
  virtual void close() = 0;
};

class BRELMIX_API FileSystem {
 public:
  virtual ~FileSystem();

  // The native path of a Windows path; nullopt when it names a drive that has no root.
  // A ".." above the drive's root fails with 76, a NUL in the path with 52.
  virtual std::optional<std::string> nativePath(StringView path) = 0;
  // The Windows form of a native path ("C:\..." under a drive root, the native path with
  // "\" separators under no root).
  virtual String windowsPath(std::string_view native) = 0;
  // The folder the library itself is installed in, in the Windows form with its final
  // "\"; "" when it lies under no drive root.
  virtual String libraryFolder() = 0;

  // The entries a pattern matches, folders included only with vbDirectory, hidden and
  // system entries only with vbHidden and vbSystem. The last part of the pattern may hold
  // the wildcards "*" and "?" ("*.*" matches every name); an empty last part ("C:\DATOS\")
  // matches every entry of the folder, and then, with vbDirectory, the folder's own "."
  // and "..". Entries come "." and ".." first, then by name without regard to case. A
  // folder that is not there, or a drive without a root, gives no entries.
  virtual std::vector<FileEntry> search(StringView pattern, int32_t attributes) = 0;
  // The entry a path names (no wildcards), nullopt when there is none.
  virtual std::optional<FileEntry> entry(StringView path) = 0;

  // Copies a file's bytes, permissions and time of last change. With replace false an
  // existing destination is failure 58. A missing source is 53, a missing destination
  // folder 76.
  virtual void copyFile(StringView from, StringView to, bool replace) = 0;
  // Moves (renames) a file or folder, across file systems too; an existing destination is
  // failure 58.
  virtual void move(StringView from, StringView to) = 0;
  // Removes one file (53 when missing).
  virtual void removeFile(StringView path) = 0;
  // Creates one folder; its parent must exist (76), the folder must not (58).
  virtual void makeFolder(StringView path) = 0;
  // Removes one empty folder.
  virtual void removeFolder(StringView path) = 0;
  // Marks a file read-only or writable.
  virtual void setReadOnly(StringView path, bool readOnly) = 0;

  // The drive of a drive name ("C:", "\\server\share"); nullopt for a drive that has no
  // root.
  virtual std::optional<DriveInfo> drive(StringView name) = 0;

  virtual std::unique_ptr<FileStream> open(StringView path, FileOpenMode mode) = 0;
};

// The file system on the native disk. Drive roots are configured per letter; a letter
// without a root names no drive.
class BRELMIX_API NativeFileSystem : public FileSystem {
 public:
  struct Roots {
    std::map<char16_t, std::string> drives;  // upper-case letter -> native folder
    std::string network = "/mnt";            // "\\server\share\x" -> <network>/server/share/x
    // The library's own folder in the Windows form; empty: the folder of the loaded
    // library, as its native path maps back.
    String libraryFolder;
  };

  // Drive C: at "/" and the network root "/mnt", unless the environment says otherwise:
  // BRELMIX_DRIVE_<letter> (BRELMIX_DRIVE_D=/media/datos) gives a letter its root and
  // BRELMIX_NETWORK_ROOT the network root.
  NativeFileSystem();
  explicit NativeFileSystem(Roots roots);

  std::optional<std::string> nativePath(StringView path) override;
  String windowsPath(std::string_view native) override;
  String libraryFolder() override;
  std::vector<FileEntry> search(StringView pattern, int32_t attributes) override;
  std::optional<FileEntry> entry(StringView path) override;
  void copyFile(StringView from, StringView to, bool replace) override;
  void move(StringView from, StringView to) override;
  void removeFile(StringView path) override;
  void makeFolder(StringView path) override;
  void removeFolder(StringView path) override;
  void setReadOnly(StringView path, bool readOnly) override;
  std::optional<DriveInfo> drive(StringView name) override;
  std::unique_ptr<FileStream> open(StringView path, FileOpenMode mode) override;

  const Roots& roots() const { return roots_; }

 private:
  // The native path, or failure 68 (device unavailable) for a drive without a root.
  std::string requirePath(StringView path);
  Roots roots_;
};

namespace platform {
// The file system in force on this thread (the native one unless one was installed).
BRELMIX_API FileSystem& fileSystem();
// Installs a file system for this thread; nullptr restores the native one.
BRELMIX_API void setFileSystem(std::shared_ptr<FileSystem> fs);
}  // namespace platform

}  // namespace brelmix
