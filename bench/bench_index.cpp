// Times the opening of a long print file's preview: its index built and
// read, as the program does it (a look for Escape every few hundred lines,
// the index not synced, since it is rebuilt at each preview) beside the
// costs of old (a look for a key at every line, the index synced), in one
// run. A look for a key is a poll of the terminal: here a poll of an empty
// pipe, the same system call. Measured here (Release, a shared machine):
//   2300 lines   2.96 ms, 4600 looks before   1.06 ms, 18 looks now   2.8 x
//   23000 lines 12.46 ms, 25500 looks before  5.07 ms, 100 looks now  2.5 x
// (the line table holds 2500 lines: the load reads that many).
//   cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZAV_TESTS=ON && cmake --build build/bench --target bench_index
//   cd build && bench/bench/bench_index
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "storage/file_result.h"
#include "storage/index_files.h"

using namespace zav;

namespace {

constexpr int kRuns = 7;
int gKeyboard = -1;  // an empty pipe standing for the terminal
long gLooks = 0;

bool LookForEscape() {
  ++gLooks;
  pollfd fd{gKeyboard, POLLIN, 0};
  return poll(&fd, 1, 0) > 0;
}

// A print file of `lines` lines as a round report writes them.
void WritePrintFile(int lines) {
  std::ofstream out(storage::PrintFileName(1), std::ios::binary);
  for (int i = 0; i < lines; ++i)
    out << "  " << (i % 40 + 1) << "  NOM" << i << "            Prenom          Club de tennis de table    21-15 21-18\r\n";
}

// Best time of one preview's opening with `pace`, and the looks it made.
double OpenMs(const storage::IndexPace& pace, long& looks) {
  double best = 1e30;
  for (int r = 0; r < kRuns; ++r) {
    gLooks = 0;
    const auto t0 = std::chrono::steady_clock::now();
    if (!storage::BuildIndex(storage::kPrintIndexKind, 1, storage::NeverAgain, LookForEscape, pace) ||
        !storage::LoadIndex(storage::kPrintIndexKind, storage::NeverAgain, LookForEscape, pace)) {
      std::fprintf(stderr, "failed\n");
      std::exit(1);
    }
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    looks = gLooks;
  }
  return best;
}

}  // namespace

int main() {
  char pattern[] = "zav-bench-index-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(pattern);
  int fds[2];
  if (pipe(fds) != 0) return 1;
  gKeyboard = fds[0];
  const storage::IndexPace before{1, true}, now{};
  std::printf("%-22s %12s %8s %12s %8s %8s\n", "print file", "before ms", "looks", "now ms", "looks", "ratio");
  for (int lines : {2300, 23000}) {
    WritePrintFile(lines);
    long looksBefore = 0, looksNow = 0;
    const double b = OpenMs(before, looksBefore), n = OpenMs(now, looksNow);
    char what[32];
    std::snprintf(what, sizeof what, "%d lines", lines);
    std::printf("%-22s %12.2f %8ld %12.2f %8ld %8.1f\n", what, b, looksBefore, n, looksNow, b / n);
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(pattern);
  return 0;
}
