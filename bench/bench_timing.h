// The benchmarks' clock: a piece of work run a number of times and timed with
// QueryPerformanceCounter, of which the median run counts.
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

template <class Work>
double medianSeconds(int runs, Work work) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    work();
    QueryPerformanceCounter(&b);
    times.push_back(secondsBetween(a, b));
  }
  std::sort(times.begin(), times.end());
  return times[runs / 2];
}

}  // namespace qv::bench
