// Lines end with CR LF or LF; the last one may have no end.
#include "editor/generator/companion_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "common/text_lines.h"

namespace qv::generator {

std::vector<std::string> companionHistory(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  for (const std::string_view line : textLines(text)) lines.emplace_back(line);
  if (!lines.empty() && lines.front().rfind("++++>", 0) == 0) lines.erase(lines.begin());
  return lines;
}

void deleteCompanion(const std::string& path) {
  std::remove(path.c_str());
}

}  // namespace qv::generator
