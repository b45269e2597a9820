// The system date and time, and file date stamps in the DOS packed form.
#pragma once
#include <cstdint>

namespace zav::platform {

struct SystemDate {
  int year = 1980, month = 1, day = 1;
  int dayOfWeek = 0;  // 0 = Sunday
};

struct SystemTime {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

SystemDate GetSystemDate();
SystemTime GetSystemTime();

// DOS packed stamp: date = (year - 1980) << 9 | month << 5 | day,
// time = hour << 11 | minute << 5 | second / 2.
struct FileStamp {
  std::uint16_t date = 0;
  std::uint16_t time = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// False when the file does not exist or cannot be read.
bool GetFileStamp(const char* path, FileStamp& stamp);
bool SetFileStamp(const char* path, FileStamp stamp);

// A file's modification time exactly as the file system keeps it, for
// telling whether one file was made from the present version of another:
// copied as it is, never through the local time.
struct FileTime {
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
  bool IsZero() const { return seconds == 0 && nanoseconds == 0; }
  friend bool operator==(const FileTime&, const FileTime&) = default;
};

bool GetFileTime(const char* path, FileTime& time);
bool SetFileTime(const char* path, const FileTime& time);

}  // namespace zav::platform
