// The addresses of the current panel's nine model records, as the stores that are called without
// the model keep them: each such store's point entry records them, its other entries use them.
#pragma once

#include "editor/model/panel_model.h"

namespace qv::model {

struct PanelRecords {
  PanelFileBlock* file = nullptr;
  PanelHeaderRecord* header = nullptr;
  StringPointerTable* cells = nullptr;
  StringTextPool* pool = nullptr;
  ControlTable* controls = nullptr;
  ControlDefinitionArea* definitions = nullptr;
  ControlHeap* heap = nullptr;
  PropertySheetPageTable* pages = nullptr;
  MenuTable* menus = nullptr;

  // Whether a panel has been made current.
  bool pointed() const { return header != nullptr; }
};

inline PanelRecords panelRecords(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                                 StringTextPool& pool, ControlTable& controls,
                                 ControlDefinitionArea& definitions, ControlHeap& heap,
                                 PropertySheetPageTable& pages, MenuTable& menus) {
  return PanelRecords{&file, &header, &cells, &pool, &controls, &definitions, &heap, &pages, &menus};
}

}  // namespace qv::model
