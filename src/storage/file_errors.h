// Linux errors as the codes the error box explains.
#pragma once
#include <cstdint>

namespace zav::storage {

inline constexpr std::uint16_t kReadPastEnd = 100;  // a short read: the file ends inside a record
inline constexpr std::uint16_t kNotOpen = 103;
inline constexpr std::uint16_t kWriteProtected = 150;  // EROFS: read-only media
// Not an error of the file: the user stopped the work (Escape). No box.
inline constexpr std::uint16_t kStoppedByUser = 0xFFFF;
// An error the box has no text for shows as this base plus errno, with the
// box's generic text and the retry buttons.
inline constexpr std::uint16_t kUnknownErrorBase = 200;

enum class Transfer { kOther, kRead, kWrite };

// The error box's code for errno `error` met during `transfer`: ENOENT 2,
// ENOTDIR/ENAMETOOLONG/ELOOP 3, EMFILE/ENFILE 4, EACCES/EPERM/EISDIR/
// ETXTBSY/EEXIST 5, EBADF 6, ENOMEM 8, ENOSPC/EDQUOT/EFBIG 101, EROFS 150,
// ENXIO/ENODEV 152, EIO 160 on write and 161 otherwise.
std::uint16_t ErrorCode(int error, Transfer transfer);

}  // namespace zav::storage
