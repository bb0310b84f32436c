// The ten records of a save, in the order QVE-SAVE receives them, held by reference so that the
// generator's steps share one argument instead of ten.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "editor/model/panel_model.h"

namespace qv::generator {

struct SaveRecords {
  model::PanelFileBlock& file;
  model::PanelHeaderRecord& header;
  model::StringPointerTable& strings;
  model::StringTextPool& pool;
  model::ControlTable& controls;
  model::ControlDefinitionArea& definitions;
  model::ControlHeap& heap;
  model::PropertySheetPageTable& pages;
  model::MenuTable& menus;
  model::NamedColorTable& colors;

  static SaveRecords of(model::PanelModel& m) {
    return {m.file,        m.header, m.strings, m.pool,  m.controls,
            m.definitions, m.heap,   m.pages,   m.menus, m.colors};
  }
  int controlCount() const;
  int menuCount() const;
  int pageCount() const;
};

inline int SaveRecords::controlCount() const {
  return header.P2_CONTROL_COUNT < 0 ? 0 : std::min<int>(header.P2_CONTROL_COUNT, model::kControlLimit);
}
inline int SaveRecords::menuCount() const {
  return header.P2_MENU_ITEM_COUNT < 0 ? 0
                                       : std::min<int>(header.P2_MENU_ITEM_COUNT, model::kMenuElementLimit);
}
inline int SaveRecords::pageCount() const {
  return header.P2_PAGE_COUNT < 0 ? 0 : std::min<int>(header.P2_PAGE_COUNT, 32);
}

// A named colour as the copybook and panel-1 hold it: its first number in the first byte and its
// second in the second, as the reader takes them apart again.
inline std::array<std::uint8_t, 2> namedColourCode(const model::NamedColorEntry& e) {
  return {static_cast<std::uint8_t>(e.FOREGROUND_VALUE), static_cast<std::uint8_t>(e.BACKGROUND_VALUE)};
}

}  // namespace qv::generator
