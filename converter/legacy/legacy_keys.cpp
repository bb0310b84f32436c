// The table made from legacy_key_list.inc, and its two searches.
#include "converter/legacy/legacy_keys.h"

#include <array>

namespace qv::legacy {
namespace {

// Expands each row of the list into a constant table and searches it from the top, by code or by
// name.
constexpr LegacyKey kKeys[] = {
#define QV_LEGACY_KEY(name, code, number) {name, code, number},
#include "converter/legacy/legacy_key_list.inc"
#undef QV_LEGACY_KEY
};
// A row added to or taken from the list stops the build until the count is changed too.
static_assert(std::size(kKeys) == kLegacyKeyCount);

}  // namespace

std::span<const LegacyKey> legacyKeys() {
  return kKeys;
}

const LegacyKey* legacyKeyOfCode(int code) {
  for (const LegacyKey& k : kKeys)
    if (k.code == code) return &k;
  return nullptr;
}

const LegacyKey* legacyKeyNamed(std::string_view name) {
  for (const LegacyKey& k : kKeys)
    if (k.name == name) return &k;
  return nullptr;
}

}  // namespace qv::legacy
