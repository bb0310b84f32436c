// Line by line, so that CR LF and LF copybooks compare alike.
#include "tools/panelforge/copybook_comparison.h"

#include <sstream>

namespace qv::forge {

std::string comparableCopybook(const std::string& text) {
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("*:+") != std::string::npos) continue;
    for (const char* label : {"Generated:", "Machine..:", "Edited by.:"}) {
      const std::size_t at = line.find(label);
      if (at == std::string::npos) continue;
      const std::size_t from = at + std::string(label).size();
      // The value runs from just behind the label to the last character that is neither a blank
      // nor an asterisk, so a closing border stays: " PC1" becomes four dots. With no value, `to`
      // lies before `from` and the line is left as it is.
      const std::size_t to = line.find_last_not_of(" *");
      if (to != std::string::npos && to >= from) line.replace(from, to + 1 - from, to + 1 - from, '.');
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace qv::forge
