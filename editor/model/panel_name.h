// The form of a panel name that may become part of a file path: one to eight characters of
// A-Z, 0-9 and "-", so that no name taken from a file can reach another folder or a device.
#pragma once

#include <algorithm>
#include <string_view>

namespace qv::model {

constexpr std::size_t kPanelNameLimit = 8;

inline bool isPanelName(std::string_view name) {
  const auto allowed = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; };
  return !name.empty() && name.size() <= kPanelNameLimit && std::all_of(name.begin(), name.end(), allowed);
}

}  // namespace qv::model
