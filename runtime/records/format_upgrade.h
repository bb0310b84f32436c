// Bringing a definition image of an older layout (formats 6 and 7) to the current one: the header
// is widened, the offsets into the body shifted and the area lengths recomputed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace qv {

// Status of QV_REFMT and QV_REFMT_SIZE.
constexpr std::int32_t kUpgradeDone = 0;
constexpr std::int32_t kUpgradeRefused = 20;  // a format above 9, or an image that cannot be upgraded

// The layout version of an image from its first word: -word for -7 and below, else 6.
int definitionFormat(std::int16_t structureType);

// The size the image will have after the upgrade, from its first 6 bytes (packed or not);
// nothing when it cannot be upgraded, or its 2-LENGTH is shorter than its header or longer than
// the largest image.
std::optional<std::uint32_t> upgradedLength(std::span<const std::uint8_t, 6> start);

// Upgrades the unpacked image at the start of `area` in place. The area must hold the upgraded
// length; the image is left untouched when it cannot be upgraded.
std::int32_t upgradeDefinition(std::span<std::uint8_t> area);

}  // namespace qv
