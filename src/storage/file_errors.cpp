/*
 * Maps an errno to the error box's code by a fixed switch, with no state; the transfer matters for
 * EIO alone.
 */
#include "storage/file_errors.h"

#include <errno.h>

namespace zav::storage {

std::uint16_t ErrorCode(int error, Transfer transfer) {
  switch (error) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EEXIST: return 5;
    case EBADF: return 6;
    case ENOMEM: return 8;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 101;
    case EROFS: return 150;
    case ENXIO:
    case ENODEV: return 152;
    case EIO: return transfer == Transfer::kWrite ? 160 : 161;
    // An errno outside 1 to 699 adds nothing, so the result stays within 200 to 899: EPIPE (32)
    // gives 232, a negative value 200.
    default: return static_cast<std::uint16_t>(kUnknownErrorBase + (error > 0 && error < 700 ? error : 0));
  }
}

}  // namespace zav::storage
