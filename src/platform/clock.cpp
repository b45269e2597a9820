#include "platform/clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <utime.h>

#include <ctime>

namespace zav::platform {

namespace {
std::tm LocalNow(long* microseconds) {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm tm{};
  localtime_r(&tv.tv_sec, &tm);
  if (microseconds != nullptr) *microseconds = tv.tv_usec;
  return tm;
}
}  // namespace

SystemDate GetSystemDate() {
  std::tm tm = LocalNow(nullptr);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday};
}

SystemTime GetSystemTime() {
  long us = 0;
  std::tm tm = LocalNow(&us);
  return {tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(us / 10000)};
}

bool GetFileStamp(const char* path, FileStamp& stamp) {
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  std::tm tm{};
  localtime_r(&st.st_mtime, &tm);
  int year = tm.tm_year + 1900 - 1980;
  if (year < 0) year = 0;
  if (year > 127) year = 127;
  stamp.date = static_cast<std::uint16_t>(year << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
  stamp.time = static_cast<std::uint16_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
  return true;
}

bool SetFileStamp(const char* path, FileStamp stamp) {
  std::tm tm{};
  tm.tm_year = (stamp.date >> 9) + 80;
  tm.tm_mon = ((stamp.date >> 5) & 15) - 1;
  tm.tm_mday = stamp.date & 31;
  tm.tm_hour = stamp.time >> 11;
  tm.tm_min = (stamp.time >> 5) & 63;
  tm.tm_sec = (stamp.time & 31) * 2;
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return false;
  utimbuf times{t, t};
  return utime(path, &times) == 0;
}

bool GetFileTime(const char* path, FileTime& time) {
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  time = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  return true;
}

bool SetFileTime(const char* path, const FileTime& time) {
  // The access time is left as it is.
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(time.seconds), static_cast<long>(time.nanoseconds)}};
  return utimensat(AT_FDCWD, path, times, 0) == 0;
}

}  // namespace zav::platform
