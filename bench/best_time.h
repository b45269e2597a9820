// The best time of several runs of a step, in milliseconds; a step that
// fails (returns false) ends the benchmark.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace zav::bench {

template <class F>
double BestMs(int runs, F f) {
  double best = 1e30;
  for (int r = 0; r < runs; ++r) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!f()) {
      std::fprintf(stderr, "failed\n");
      std::exit(1);
    }
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

}  // namespace zav::bench
