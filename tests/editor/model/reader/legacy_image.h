// Definition images as older editors stored them, for the reader's conversions of old packer
// revisions: a header without the packed length before revision 12, control blocks of the
// lengths their revision had, and the title as the only string.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/records/control_entries.h"

namespace qv::test {

struct LegacyControl {
  ControlOffsetEntry entry{};
  std::vector<std::uint8_t> block;  // as the revision stored it; its offset is set by the builder
};

struct LegacyPanel {
  std::int16_t type = 2;
  std::int32_t width = 60, height = 26;
  int titleLength = 9;  // the title's cell: offset 1 and this length
  std::vector<LegacyControl> controls;
};

// The image of the panel as an editor of `revision` stored it.
std::vector<std::uint8_t> legacyImage(const LegacyPanel& panel, int revision);

}  // namespace qv::test
