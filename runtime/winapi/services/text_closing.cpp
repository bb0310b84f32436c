// Text closing for the services' parameter records.
#include "runtime/winapi/services/text_closing.h"

#include <algorithm>

namespace qv::services {
namespace {

constexpr std::size_t kWork = 1023;  // characters; the work text has one byte more for its X'00'

}  // namespace

std::string closedText(const char* field, std::size_t width) {
  std::string text(field, std::min(width, kWork));
  text.resize(kWork, ' ');
  std::size_t keep = kWork;
  while (keep > 1 && (text[keep - 1] == ' ' || text[keep - 1] == '\0')) --keep;
  text.resize(keep);
  return text;
}

std::string closedWorkText(const char* field, std::size_t width) {
  std::string text = closedText(field, width);
  text.resize(kWork + 1, '\0');
  return text;
}

void closeInPlace(char* field, std::size_t width) {
  const std::string text = closedText(field, width);
  const std::size_t kept = std::min(text.size(), width);
  std::copy_n(text.data(), kept, field);
  std::fill(field + kept, field + width, '\0');
}

}  // namespace qv::services
