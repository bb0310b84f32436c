// Text closing for the services' parameter records.
#include "runtime/winapi/services/text_closing.h"

#include <algorithm>

namespace qv::services {

std::string closedText(const char* field, std::size_t width) {
  constexpr std::size_t kWork = 1023;
  std::string text(field, std::min(width, kWork));
  text.resize(kWork, ' ');
  std::size_t keep = kWork;
  while (keep > 1 && (text[keep - 1] == ' ' || text[keep - 1] == '\0')) --keep;
  text.resize(keep);
  return text;
}

}  // namespace qv::services
