// Line by line, so that CR LF and LF copybooks compare alike.
#include "editor/generator/copybook_comparison.h"

#include <sstream>

namespace qv::generator {

std::string comparableCopybook(const std::string& text) {
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("*:+") != std::string::npos) continue;
    for (const char* label : {"Generated:", "Machine..:", "Edited by.:", "Loader Rev:"}) {
      const std::size_t at = line.find(label);
      if (at == std::string::npos) continue;
      // The value and what follows it on the line: values of other lengths compare alike.
      line = line.substr(0, at + std::string(label).size()) + "...";
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace qv::generator
