// Reading back what the line writer wrote: the copybook's records without their CR LF ends.
#pragma once

#include <string>
#include <vector>

namespace qv::test {

inline std::vector<std::string> copybookLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The text of columns `from` to `to` (1-based) of a line, blank-padded.
inline std::string columns(const std::string& line, int from, int to) {
  std::string padded = line;
  padded.resize(static_cast<std::size_t>(to), ' ');
  return padded.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

}  // namespace qv::test
