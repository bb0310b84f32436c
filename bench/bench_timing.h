// The benchmarks' clock: seconds between two QueryPerformanceCounter readings, and the median of a
// piece of work timed over a number of runs.
#pragma once

#include <windows.h>

#include <algorithm>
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

}  // namespace qv::bench
