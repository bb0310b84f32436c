// The table of the 173 keys that may serve as accelerators: key number, flag and name, in the
// order the accelerator dialog lists them. The first 125 keys have no Alt modifier.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qv::model {

struct KeyEquivalent {
  std::int16_t number;    // the value stored as an accelerator
  char flag;              // ' ' usable, 'S' some Windows functionality lost, 'R' critical keys lost
  std::string_view name;  // at most 17 characters
};

constexpr int kKeyCount = 173;
constexpr int kKeysWithoutAlt = 125;
constexpr std::string_view kAltPrefix = "ALT+";

std::span<const KeyEquivalent, kKeyCount> keyTable();

// The key's place in the table, from 0; -1 when the number is not in it.
int keyIndexOf(int number);

inline bool isAltKey(int index) {
  return index >= kKeysWithoutAlt;
}

}  // namespace qv::model
