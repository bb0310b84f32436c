// QVE-GVNT: the event ids of a panel. Automatic ids come from three ranges, one per kind; an id
// the user typed is checked for duplicates on the current panel, with or without asking.
#pragma once

#include <cstdint>

#include "common/record_layout.h"
#include "editor/model/panel_model.h"

namespace qv::model {

#pragma pack(push, 1)
// The three counters of the automatic ids, kept in the open panel's design record (zero when the
// panel is opened).
struct EventIdCounters {
  std::int16_t MENU_COUNTER;
  std::int16_t CONTROL_COUNTER;
  std::int16_t CONTEXT_MENU_COUNTER;
};

// The data of the "Duplicate Event ID" panel PQVEMNU2: the id in question, five digits.
struct DuplicateEventPanel {
  char DUPLICATE_EVENT[5];
};
#pragma pack(pop)
QV_RECORD_SIZE(EventIdCounters, 6);
QV_RECORD_SIZE(DuplicateEventPanel, 5);

// Kinds of automatic id.
constexpr char kMenuEventId = 'M';         // menu bar, blind menu, push buttons: 1 to 999
constexpr char kControlEventId = 'C';      // list-view and tree-view events: 5001 to 5999
constexpr char kContextMenuEventId = 'c';  // context menus: 7001 to 7999

constexpr std::int16_t kDuplicateAuto = 1;
constexpr std::int16_t kDuplicatesOk = 2;

void QVE_GVNT_POINT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                    StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                    ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus,
                    EventIdCounters& counters);

// Id 0: a new automatic id of the kind. An id used more than once on the panel: the "Duplicate
// Event ID" dialog lets the user keep it or take an automatic one. A negative id stays. When the
// kind's range has no free id left the id stays as it was and a box says why.
void QVE_GVNT(std::int16_t& id, char kind);
// As QVE_GVNT, but a duplicate is replaced by an automatic id without asking.
void QVE_GVNT_PRESERVE(std::int16_t& id, char kind);

// How often the id occurs on the current panel: menu elements, list-view and tree-view ids.
int eventIdCount(std::int16_t id);

}  // namespace qv::model
