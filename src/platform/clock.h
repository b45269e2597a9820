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

}  // namespace zav::platform
