// Fixed-width text helpers: padding, cutting, trimming.
#include "common/fixed_text.h"

#include <algorithm>
#include <cstring>

namespace qv {

void setText(std::span<char> field, std::string_view text) {
  const std::size_t n = std::min(field.size(), text.size());
  std::memcpy(field.data(), text.data(), n);
  std::fill(field.begin() + n, field.end(), ' ');
}

void fillText(std::span<char> field, char fill) { std::fill(field.begin(), field.end(), fill); }

std::string_view untilNul(const char* text, std::size_t max) {
  // Byte by byte: the text may end well before `max` at the end of readable memory.
  std::size_t n = 0;
  while (n < max && text[n] != '\0') ++n;
  return std::string_view(text, n);
}

std::string_view trimmed(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return text.substr(0, n);
}

std::string_view firstWord(std::string_view text) {
  // A plain loop: the library's search for a set of characters calls into the C library per step.
  std::size_t n = 0;
  while (n < text.size() && text[n] != ' ' && text[n] != '\0') ++n;
  return text.substr(0, n);
}

bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

bool holdsText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string_view::npos && static_cast<unsigned char>(text[first]) > ' ';
}

void copyTerminated(std::span<char> buffer, std::string_view text) {
  if (buffer.empty()) return;
  const std::size_t n = std::min(buffer.size() - 1, text.size());
  std::memcpy(buffer.data(), text.data(), n);
  buffer[n] = '\0';
}

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace qv
