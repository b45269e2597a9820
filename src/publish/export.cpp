/*
 * Reads the tournament into a view, renders every page and table in memory, then puts them on disk
 * in two passes, temporaries first and renames second. Rendering is complete before the first
 * write, so input that cannot be read leaves the target directory untouched. The writing helpers
 * return an empty string for success and an explanation otherwise; ExportOnce turns that into an
 * outcome, and RunExport turns the outcome into a message, an exit status or continued watching.
 */
#include "publish/export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "core/category_table.h"
#include "publish/csv.h"
#include "publish/pages.h"
#include "publish/read_tournament.h"
#include "publish/watch.h"

namespace zav::publish {

namespace {

struct OutputFile {
  std::string name;
  std::string bytes;
};

// The errors a folder of pages meets, said in French.
std::string ErrorText(int error) {
  switch (error) {
    case ENOENT: return "dossier introuvable";
    case ENOTDIR: return "ce n'est pas un dossier";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOSPC:
    case EDQUOT: return "disque plein";
    case EROFS: return "support protégé en écriture";
    case EISDIR: return "c'est un dossier";
    case EIO: return "erreur d'entrée-sortie";
    default: return std::strerror(error);
  }
}

// Reads errno, so it must be called right after the failing call, before anything else can change
// it.
std::string Why(const std::string& path) { return path + " : " + ErrorText(errno); }

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the buffer, so done keeps the position; a call interrupted by a
    // signal is repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `file` whole and synced as `temp`; empty or why not.
std::string WriteTemporary(const std::string& temp, const OutputFile& file) {
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Why(temp);
  const bool written = WriteAll(fd, file.bytes) && ::fsync(fd) == 0;
  // The reason is taken before close, which could overwrite errno. A close that fails after a good
  // write is still an error, but it does not hide an earlier one.
  const std::string why = written ? std::string() : Why(temp);
  if (::close(fd) != 0 && written) return Why(temp);
  return why;
}

// Every file under its temporary name, then each renamed into place: a
// failure before the renames leaves DIR as it was.
std::string Publish(const std::string& dir, const std::vector<OutputFile>& files) {
  // Only the last component is created, so a missing parent fails here with ENOENT.
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return Why(dir);
  std::vector<std::string> temps;
  auto removeTemps = [&temps] {
    for (const std::string& t : temps) ::unlink(t.c_str());
  };
  for (const OutputFile& f : files) {
    // In the same directory as the target, so that rename can replace the old file in one step.
    // The name is recorded before the write, so that a half-written temporary is removed too.
    temps.push_back(dir + "/." + f.name + ".tmp");
    if (std::string why = WriteTemporary(temps.back(), f); !why.empty()) {
      removeTemps();
      return why;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string target = dir + "/" + files[i].name;
    if (::rename(temps[i].c_str(), target.c_str()) != 0) {
      const std::string why = Why(target);
      // Temporaries already renamed no longer exist under these names, so unlinking them does
      // nothing; files replaced before the failure stay replaced.
      removeTemps();
      return why;
    }
  }
  // Syncing the directory asks for the renames themselves to reach the disk; a failure here is not
  // reported.
  if (const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return {};
}

// The page of a category no longer in use goes with it.
void RemoveStalePages(const std::string& dir, const TournamentView& view) {
  std::vector<bool> inUse(core::kCategoryCount + 1, false);
  for (const CategoryView& c : view.categories) inUse[static_cast<std::size_t>(c.number)] = true;
  for (int n = 1; n <= core::kCategoryCount; ++n)
    if (!inUse[static_cast<std::size_t>(n)]) ::unlink((dir + "/" + CategoryPageName(n)).c_str());
}

}  // namespace

ExportResult ExportOnce(const std::string& dir, int refreshSeconds) {
  TournamentView view;
  if (std::string why = ReadTournament(view); !why.empty()) return {ExportOutcome::kBadInput, why};
  const PageOptions options{refreshSeconds};
  std::vector<OutputFile> files;
  files.push_back({"index.html", IndexPage(view, options)});
  for (const CategoryView& c : view.categories) files.push_back({CategoryPageName(c.number), CategoryPage(c, options)});
  files.push_back({"hall.html", HallPage(view, options)});
  files.push_back({"players.csv", PlayersCsv(view)});
  files.push_back({"matches.csv", MatchesCsv(view)});
  files.push_back({"standings.csv", StandingsCsv(view)});
  if (std::string why = Publish(dir, files); !why.empty())
    return {ExportOutcome::kCannotWrite, "impossible d'écrire les pages dans " + dir + " (" + why + ")"};
  // Runs after the new index is in place, so that the old index is not left linking to a removed
  // page.
  RemoveStalePages(dir, view);
  return {};
}

int RunExport(const std::string& dir, bool watch) {
  constexpr int kRefreshSeconds = 30;
  auto report = [](const ExportResult& r) {
    if (r.outcome != ExportOutcome::kDone) std::fprintf(stderr, "zav: %s.\n", r.message.c_str());
  };
  const ExportResult first = ExportOnce(dir, watch ? kRefreshSeconds : 0);
  report(first);
  // Bad input ends a single export with status 1 but lets watching begin; a directory that cannot
  // be written ends both.
  if (!watch || first.outcome == ExportOutcome::kCannotWrite) return first.outcome == ExportOutcome::kDone ? 0 : 1;
  // Watching: a folder without a good save set yet is published at its
  // next save.
  return WatchFolder([&] {
    const ExportResult again = ExportOnce(dir, kRefreshSeconds);
    report(again);
    return again.outcome != ExportOutcome::kCannotWrite;
  });
}

}  // namespace zav::publish
