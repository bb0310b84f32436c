// The addresses of the current panel's nine model records, as the stores that are called without
// the model keep them: each such store's point entry records them, its other entries use them.
#pragma once

#include <utility>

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

// An entry that takes the nine records as its first items (the COBOL-callable programs keep them
// so) called by its C++ callers over the one object: the records by pointer or by reference, then
// the entry's other items.
template <class Entry, class... Rest>
decltype(auto) withPointers(const PanelRecords& r, Entry&& entry, Rest&&... rest) {
  return entry(r.file, r.header, r.cells, r.pool, r.controls, r.definitions, r.heap, r.pages, r.menus,
               std::forward<Rest>(rest)...);
}
template <class Entry, class... Rest>
decltype(auto) withRecords(const PanelRecords& r, Entry&& entry, Rest&&... rest) {
  return entry(*r.file, *r.header, *r.cells, *r.pool, *r.controls, *r.definitions, *r.heap, *r.pages, *r.menus,
               std::forward<Rest>(rest)...);
}

}  // namespace qv::model
