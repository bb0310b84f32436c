// A record's fixed fields as the tool's dialogs show them and take them back: X'00' bytes shown as
// blanks, and a dialog's text of the field's width copied into the field.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

namespace qv::config {

template <std::size_t N>
std::string shown(const char (&field)[N]) {
  std::string t(field, N);
  std::replace(t.begin(), t.end(), '\0', ' ');
  return t;
}

template <std::size_t N>
void copyInto(char (&target)[N], const std::string& text) {
  std::memcpy(target, text.data(), std::min(N, text.size()));
}

}  // namespace qv::config
