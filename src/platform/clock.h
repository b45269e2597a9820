// The system date and time, and files' modification times.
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

// A file's modification time as the user reads it: in local time, to the
// minute. False when the file cannot be read.
bool GetFileLocalTime(const char* path, SystemDate& date, SystemTime& time);

}  // namespace zav::platform
