// The brushes and fonts a panel's image holds the handles of, shared by every page of a sheet:
// made by the first page the sheet makes (the page it opens on, which need not be the first) and
// given back by the pages as they end.
#pragma once

#include <cstdint>

#include "runtime/records/definition_view.h"

namespace qv {

inline bool brushesMade(const MutableDefinitionView& image) {
  for (const std::uint32_t slot : image.brushSlots())
    if (slot != 0) return true;
  return false;
}

inline bool fontsMade(const MutableDefinitionView& image) {
  for (const FontEntry& font : image.fonts())
    if (font.FNT_HFONT != 0) return true;
  return false;
}

}  // namespace qv
