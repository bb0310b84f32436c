// The texts the editor's dialogs take from their fields: a field's text up to its first gap of so
// many blanks (the whole text when it has none), and a text without the blanks and X'00's after it.
#pragma once

#include <string>
#include <string_view>

namespace qv::dialogs {

inline std::string beforeGap(std::string_view text, std::size_t blanks) {
  const std::size_t gap = text.find(std::string(blanks, ' '));
  return std::string(gap == std::string_view::npos ? text : text.substr(0, gap));
}

inline std::string withoutTrailing(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

}  // namespace qv::dialogs
