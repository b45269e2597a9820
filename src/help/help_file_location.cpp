/*
 * Chooses which help text to open and which index path goes with it. LocateHelpFile tries its
 * folders in order and stops at the first readable text; Found then pairs that text with the index
 * beside it, or with a path in the user's cache when that index is not current. The cache name is
 * a hash of the text's absolute path, so texts in different folders do not share an index. Nothing
 * is created here: the functions just test files and build paths, and an empty index path means
 * that no cache folder was found.
 */
#include "help/help_file_location.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

#ifndef ZAV_DATA_FOLDER
#define ZAV_DATA_FOLDER "/usr/local/share/zav"
#endif
#ifndef ZAV_DATA_FROM_PROGRAM
#define ZAV_DATA_FROM_PROGRAM "../share/zav"
#endif

namespace zav::help {

namespace {

constexpr const char* kTextName = "ZAV.HLP";
constexpr const char* kIndexName = "ZAVHLP.NDX";

// Asks for read permission and not mere existence, so a copy the user cannot read is passed over
// and the search goes on.
bool IsFile(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

// "/usr/bin/zav" gives "/usr/bin", "/zav" gives "/" and a bare "zav" gives ".".
std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// An index that carries its text's modification time belongs to it.
bool IndexIsCurrent(const std::string& text, const std::string& index) {
  // The times must be equal: an index newer than its text is refused too. A zero time is refused,
  // so two unset times do not count as a match.
  platform::FileTime textTime, indexTime;
  return platform::GetFileTime(text.c_str(), textTime) && platform::GetFileTime(index.c_str(), indexTime) &&
         !textTime.IsZero() && textTime == indexTime;
}

HelpFilePaths Found(const std::string& text, const std::string& folder) {
  HelpFilePaths paths;
  paths.text = text;
  const std::string beside = folder + "/" + kIndexName;
  paths.index = IndexIsCurrent(text, beside) ? beside : CachedIndexPath(text);
  return paths;
}

std::string AbsolutePath(const std::string& path) {
  // With a null buffer realpath allocates the result, which must be freed here. It fails for a
  // file that does not exist, and the path is then built from the current directory.
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    std::string absolute(real);
    std::free(real);
    return absolute;
  }
  if (!path.empty() && path.front() == '/') return path;
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) + "/" + path : path;
}

// FNV-1a, 64 bits: short, stable across builds and machines.
std::uint64_t PathHash(const std::string& path) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : path) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash between machines.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

HelpFilePaths LocateHelpFile(const std::string& programPath) {
  if (IsFile(kTextName)) return Found(kTextName, ".");
  if (!programPath.empty()) {
    const std::string bin = Folder(programPath);
    // For "/opt/bin/zav" the first folder tried is "/opt/bin/../share/zav", then "/opt/bin", then
    // the configured one.
    for (const std::string& folder : {bin + "/" + ZAV_DATA_FROM_PROGRAM, bin, std::string(ZAV_DATA_FOLDER)}) {
      const std::string text = folder + "/" + kTextName;
      if (IsFile(text)) return Found(text, folder);
    }
  }
  HelpFilePaths paths;
  paths.index = CachedIndexPath(paths.text);
  return paths;
}

std::string UserCacheFolder() {
  // A relative value is ignored here and for HOME; the password entry is the last resort.
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/zav";
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') {
    home = h;
  } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr &&
                                                            user->pw_dir[0] == '/') {
    home = user->pw_dir;
  }
  return home.empty() ? std::string() : home + "/.cache/zav";
}

std::string CachedIndexPath(const std::string& textPath) {
  const std::string cache = UserCacheFolder();
  if (cache.empty()) return {};
  // The name takes 7 + 16 + 4 = 27 characters and its final null, well within 40.
  char name[40];
  std::snprintf(name, sizeof name, "ZAVHLP-%016llx.NDX",
                static_cast<unsigned long long>(PathHash(AbsolutePath(textPath))));
  return cache + "/" + name;
}

std::string ProgramPath() {
  char buffer[PATH_MAX];
  // readlink adds no final null, so the string is built from the length it returns.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace zav::help
