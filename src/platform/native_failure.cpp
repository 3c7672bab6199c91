/*
 * Turns errno values into the runtime's classic error numbers and raises them. Several errno
 * values share one number, and any errno not listed becomes device I/O.
 */
#include "platform/native_failure.hpp"

#include <cerrno>

#include "brelmix/Error.hpp"

namespace brelmix::platform::detail {

int32_t FailureOfErrno(int err) {
  switch (err) {
    case ENOENT: return errFileNotFound;
    case ENOTDIR: return errPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY: return errPermissionDenied;
    case EEXIST: return errFileExists;
    // ENOTEMPTY and EISDIR both map to path/file access, the same number that a folder in use
    // gets.
    case ENOTEMPTY: return errPathFileAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return errDiskFull;
    case EISDIR: return errPathFileAccess;
    case EMFILE:
    case ENFILE: return 67;  // too many files
    case ENAMETOOLONG:
    case EINVAL: return errBadFileName;
    case ENXIO:
    case ENODEV: return 68;  // device unavailable
    default: return errDeviceIo;
  }
}

void RaiseErrno(int err) { raise(FailureOfErrno(err)); }

}  // namespace brelmix::platform::detail
