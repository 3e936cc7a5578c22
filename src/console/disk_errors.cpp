/*
 * Translates errno values into the disk services' result codes and cuts names at their first
 * character 0. The mapping reads only its arguments, so a caller passes errno in itself, and one
 * that wants kPathNotFound for a missing folder must test ENOENT separately, because here it gives
 * kFileNotFound.
 */
#include "console/disk_errors.h"

#include <cerrno>

#include "console/disk.h"

namespace veldrix::console::disk_internal {

int ResultForErrno(int error, Transfer transfer) {
  switch (error) {
    case 0:
      return kDiskDone;
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EEXIST:
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
      return kAccessDenied;
    case EBADF:
      return kDeviceGeneralFailure;
    case EROFS:
      return kDeviceWriteProtected;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return kDeviceWriteFault;
    // The one error that depends on transfer: with kRead it is a read fault, with the default
    // kNone a general failure.
    case EIO:
      if (transfer == Transfer::kRead) return kDeviceReadFault;
      if (transfer == Transfer::kWrite) return kDeviceWriteFault;
      return kDeviceGeneralFailure;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return kDeviceNotReady;
    default:
      return kDeviceGeneralFailure;
  }
}

std::string_view CutAtTerminator(std::string_view text) {
  size_t end = text.find('\0');
  return end == std::string_view::npos ? text : text.substr(0, end);
}

}  // namespace veldrix::console::disk_internal
