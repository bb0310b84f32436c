// The lines of a text as the system's text files hold them: each ended by LF or CR LF, the last
// one perhaps without its end. The views point into the text.
#pragma once

#include <string_view>
#include <vector>

namespace qv {

inline std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

}  // namespace qv
