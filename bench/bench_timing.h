// The benchmarks' clock: seconds between two QueryPerformanceCounter readings, and the median of a
// piece of work timed over a number of runs.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace qv::bench {

inline double secondsBetween(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(f.QuadPart);
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The median time in seconds of `work`, run `runs` times.
template <class Work>
double medianSeconds(int runs, Work&& work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    work();
    QueryPerformanceCounter(&b);
    times.push_back(secondsBetween(a, b));
  }
  return median(std::move(times));
}

// One piece of work of an interleaved measurement: its median time and the median of its ratios
// to the baseline's time of the same round.
struct Timing {
  double seconds;
  double ratio;
};

// Times the pieces of work one after the other in each of `rounds` rounds, so that a change in the
// machine's load meets the baseline (the first piece) and the others alike.
inline std::vector<Timing> interleavedMedians(int rounds, const std::vector<std::function<void()>>& work) {
  std::vector<std::vector<double>> times(work.size()), ratios(work.size());
  for (int round = 0; round < rounds; ++round) {
    std::vector<double> took;
    for (const auto& w : work) took.push_back(medianSeconds(1, w));
    for (std::size_t i = 0; i < work.size(); ++i) {
      times[i].push_back(took[i]);
      ratios[i].push_back(took[0] > 0 ? took[i] / took[0] : 0);
    }
  }
  std::vector<Timing> result;
  for (std::size_t i = 0; i < work.size(); ++i) result.push_back({median(times[i]), median(ratios[i])});
  return result;
}

}  // namespace qv::bench
