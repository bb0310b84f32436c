// The lines the tests' job programs write to their results file, read again until the last one
// is the one awaited: the three client tests follow a job's progress by it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/bounded_wait.h"

namespace qv::test {

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// The lines as `read` gives them once `isLast` holds for the last one, or as they stand when the
// wait ends.
template <class Read, class IsLast>
std::vector<std::string> jobLinesUntil(Read read, IsLast isLast, DWORD timeoutMs) {
  std::vector<std::string> lines;
  waitUntil(
      [&] {
        lines = linesOf(read());
        return !lines.empty() && isLast(lines.back());
      },
      timeoutMs);
  return lines;
}

}  // namespace qv::test
