/*
 * Reads the local clock and reads or sets files' modification times through POSIX calls.
 * GetSystemDate and GetSystemTime each take their own reading through LocalNow, so a date and a
 * time fetched in turn can lie on either side of midnight. The functions that read a file's time
 * return false on failure and leave their output arguments untouched.
 */
#include "platform/clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>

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
  // The C library counts years from 1900 and months from 0; its weekday already has Sunday as 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday};
}

SystemTime GetSystemTime() {
  long us = 0;
  std::tm tm = LocalNow(&us);
  // The microseconds go up to 999999, so the division gives 0 to 99.
  return {tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(us / 10000)};
}

bool GetFileTime(const char* path, FileTime& time) {
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  time = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  return true;
}

bool GetFileLocalTime(const char* path, SystemDate& date, SystemTime& time) {
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  std::tm local{};
  if (localtime_r(&st.st_mtime, &local) == nullptr) return false;
  date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
  time = {local.tm_hour, local.tm_min, local.tm_sec, 0};
  return true;
}

bool SetFileTime(const char* path, const FileTime& time) {
  // The access time is left as it is.
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(time.seconds), static_cast<long>(time.nanoseconds)}};
  return utimensat(AT_FDCWD, path, times, 0) == 0;
}

}  // namespace zav::platform
