// Text closing for the services' parameter records.
#include "runtime/winapi/services/text_closing.h"

#include <algorithm>
#include <cstring>

namespace qv::services {
namespace {

constexpr std::size_t kWork = 1023;  // characters; the work text has one byte more for its X'00'

}  // namespace

std::string closedText(const char* field, std::size_t width) {
  std::string text(field, std::min(width, kWork));
  // The fill comes before the cut so that even a field of width 0 yields one character, a space.
  // "AB" followed by spaces and NULs yields 2 characters; a NUL between other characters stays.
  text.resize(kWork, ' ');
  std::size_t keep = kWork;
  while (keep > 1 && (text[keep - 1] == ' ' || text[keep - 1] == '\0')) --keep;
  text.resize(keep);
  return text;
}

void closeInPlace(char* field, std::size_t width, std::size_t first, Closing rule) {
  auto closes = [rule](char c) {
    if (rule == Closing::Padding) return c == ' ' || c == '\0';
    // The cast keeps bytes from X'80' up as text; as signed characters they would be negative and
    // pass for control characters. Under Name, spaces and backslashes may be mixed at the end.
    return static_cast<unsigned char>(c) <= 0x20 || (rule == Closing::Name && c == '\\');
  };
  for (std::size_t i = width; i > first && closes(field[i - 1]); --i) field[i - 1] = '\0';
}

bool allNul(const char* field, std::size_t width) {
  return std::all_of(field, field + width, [](char c) { return c == '\0'; });
}

std::string closedWorkText(const char* field, std::size_t width) {
  std::string text = closedText(field, width);
  text.resize(kWork + 1, '\0');
  return text;
}

std::string closeWrittenBack(char* field, std::size_t width) {
  std::string text = closedWorkText(field, width);
  // Bytes of the field beyond the work text's 1024 stay as they were.
  std::memcpy(field, text.data(), std::min(width, text.size()));
  return text;
}

}  // namespace qv::services
