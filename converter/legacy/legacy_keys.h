// LEGACY-KEY-TABLE: the 103 keys of the legacy screen manager, shared by the steps that map the
// keys programs test to the editor's keys. Searches go first row first.
#pragma once

#include <span>
#include <string_view>

namespace qv::legacy {

struct LegacyKey {
  std::string_view name;  // KEY-NAME, at most 17 characters
  int code;               // LEGACY-KEY-CODE, 0 to 999
  int keyNumber;          // KEY-NUMBER in the editor's key numbering
};

constexpr int kLegacyKeyCount = 103;

std::span<const LegacyKey> legacyKeys();
// The first row with the code, or null.
const LegacyKey* legacyKeyOfCode(int code);
// The first row whose name is exactly `name` (upper case as the table holds it), or null.
const LegacyKey* legacyKeyNamed(std::string_view name);

}  // namespace qv::legacy
