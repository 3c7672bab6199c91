/*
 * Describes the file system that holds a folder as a drive, using Linux sources. statvfs gives
 * space and the file system id, /proc/self/mountinfo gives the mount point, type and source
 * device, sysfs gives the removable flag, and /dev/disk/by-label gives the label. DescribeDrive
 * canonicalises the root, finds the deepest mount holding it and classifies it with DriveTypeOf.
 * It fills the remaining fields only when the folder is a directory that statvfs can read.
 */
#include "platform/native_drives.hpp"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace brelmix::platform::detail {

namespace {

// Mount table fields escape blanks and the like as \ooo.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // The condition ensures three characters follow the backslash; only the first is checked to be
    // a digit. For example, "\040" becomes a blank.
    if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
      out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 3), nullptr, 8)));
      i += 3;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

struct Mount {
  std::string point, fsType, source;
};

// The mount that holds a (canonical) folder: the one with the deepest mount point.
Mount MountOf(const std::string& folder) {
  Mount best;
  std::ifstream in("/proc/self/mountinfo");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<std::string> f;
    std::string w;
    while (fields >> w) f.push_back(w);
    size_t dash = 0;
    while (dash < f.size() && f[dash] != "-") ++dash;
    // Field 4 is the mount point; the file system type and source follow the lone "-" separator.
    // Lines too short to hold these are skipped.
    if (f.size() < 5 || dash + 2 >= f.size()) continue;
    const std::string point = Unescape(f[4]);
    // A mount point holds the folder only as a whole-component prefix, and "/" holds everything:
    // "/mnt/a" holds "/mnt/a/b" but not "/mnt/ab".
    const bool holds =
        point == "/" || folder == point ||
        (folder.compare(0, point.size(), point) == 0 && folder.size() > point.size() && folder[point.size()] == '/');
    // With >=, a later line for the same point replaces an earlier one, so the last-listed mount
    // stacked on a point wins.
    if (holds && point.size() >= best.point.size()) best = {point, f[dash + 1], Unescape(f[dash + 2])};
  }
  return best;
}

std::string Canonical(const std::string& p) {
  char buffer[PATH_MAX];
  // If realpath fails, for example on a missing path, the path comes back unchanged.
  return ::realpath(p.c_str(), buffer) ? std::string(buffer) : p;
}

bool Removable(const std::string& device) {
  // /dev/sdb1 -> /sys/class/block/sdb1; a partition's disk holds the flag.
  const std::string name = device.substr(device.rfind('/') + 1);
  // The partition's own flag is tried first, then its parent disk's; if neither can be read, the
  // device is not removable.
  for (const std::string& flag :
       {"/sys/class/block/" + name + "/removable", "/sys/class/block/" + name + "/../removable"}) {
    std::ifstream in(flag);
    int value = 0;
    if (in >> value) return value == 1;
  }
  return false;
}

// The label udev lists for a device (/dev/disk/by-label/<label> -> the device).
std::string LabelOf(const std::string& device) {
  std::string label;
  if (device.rfind("/dev/", 0) != 0) return label;
  // Both the device and each link target are canonicalised so that the symlinks compare by what
  // they point to.
  const std::string wanted = Canonical(device);
  if (DIR* d = ::opendir("/dev/disk/by-label")) {
    while (const dirent* e = ::readdir(d)) {
      if (e->d_name[0] == '.') continue;
      if (Canonical(std::string("/dev/disk/by-label/") + e->d_name) == wanted) {
        // udev escapes blanks in the link's name as \x20.
        std::string raw = e->d_name;
        for (size_t i = 0; i < raw.size(); ++i) {
          // The check ensures two hex digits follow "\x"; for example, "My\x20Disk" becomes "My
          // Disk".
          if (raw.compare(i, 2, "\\x") == 0 && i + 3 < raw.size()) {
            label.push_back(static_cast<char>(std::stoi(raw.substr(i + 2, 2), nullptr, 16)));
            i += 3;
          } else {
            label.push_back(raw[i]);
          }
        }
        break;
      }
    }
    ::closedir(d);
  }
  return label;
}

}  // namespace

// The order matters: network types come first, then RAM and optical types, then a /dev source
// whose sysfs flag is 1. An empty type, meaning no mount was found, is unknown; everything else is
// fixed. For example, ext4 on /dev/sdb1 with flag 1 is removable.
int32_t DriveTypeOf(const std::string& fsType, const std::string& source) {
  static const char* const kNetwork[] = {"nfs",  "nfs4",      "cifs", "smb3",       "smbfs", "ncpfs", "afs",
                                         "ceph", "glusterfs", "9p",   "fuse.sshfs", "sshfs", "davfs", "fuse.davfs"};
  for (const char* n : kNetwork)
    if (fsType == n) return kDriveNetwork;
  if (fsType == "tmpfs" || fsType == "ramfs") return kDriveRam;
  if (fsType == "iso9660" || fsType == "udf") return kDriveCdRom;
  if (source.rfind("/dev/", 0) == 0 && Removable(source)) return kDriveRemovable;
  if (fsType.empty()) return kDriveUnknown;
  return kDriveFixed;
}

void DescribeDrive(const std::string& root, DriveInfo& drive) {
  struct stat st;
  struct statvfs vfs;
  const std::string folder = Canonical(root);
  // The type is set even when the drive is not ready; the space fields are left as they were.
  drive.ready = ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::statvfs(folder.c_str(), &vfs) == 0;
  const Mount mount = MountOf(folder);
  drive.type = DriveTypeOf(mount.fsType, mount.source);
  if (!drive.ready) return;
  // statvfs counts blocks in f_frsize units, and f_bsize is used when that is zero. For example,
  // 1000 available blocks of 4096 give 4096000 bytes.
  const double unit = static_cast<double>(vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize);
  drive.availableSpace = static_cast<double>(vfs.f_bavail) * unit;
  drive.freeSpace = static_cast<double>(vfs.f_bfree) * unit;
  drive.totalSize = static_cast<double>(vfs.f_blocks) * unit;
  drive.fileSystem = fromUtf8(mount.fsType);
  drive.volumeName = fromUtf8(LabelOf(mount.source));
  // The serial number is the low 32 bits of f_fsid, read as a signed value.
  drive.serialNumber = static_cast<int32_t>(static_cast<uint32_t>(vfs.f_fsid & 0xFFFFFFFFu));
}

}  // namespace brelmix::platform::detail
