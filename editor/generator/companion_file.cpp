// Lines end with CR LF or LF; the last one may have no end.
#include "editor/generator/companion_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace qv::generator {

std::vector<std::string> companionHistory(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  if (!lines.empty() && lines.front().rfind("++++>", 0) == 0) lines.erase(lines.begin());
  return lines;
}

void deleteCompanion(const std::string& path) {
  std::remove(path.c_str());
}

}  // namespace qv::generator
