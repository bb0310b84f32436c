// The event ids of the current panel: where they live, the counters of the automatic ids, each
// held inside its range, and the duplicate dialog.
#include "editor/model/event_ids.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <optional>
#include <string>

#include "common/display_number.h"
#include "editor/model/control_blocks.h"
#include "editor/model/current_panel.h"
#include "editor/model/dialog_call.h"
#include "floor/program_trace.h"

namespace qv::model {
namespace {

struct IdRange {
  char kind;
  std::int16_t first;
  std::int16_t last;
  std::int16_t EventIdCounters::*counter;
};

// The ranges stop short of the hot returns (1000 plus a field number), of the selector returns
// (6000 plus a field number, after the list and tree view events), of the context menus and
// of the runtime's own events (8003 window closed, 8010 close and stop, 8020 on).
constexpr IdRange kRanges[] = {
    {kMenuEventId, 1, 999, &EventIdCounters::MENU_COUNTER},
    {kControlEventId, 5001, 5999, &EventIdCounters::CONTROL_COUNTER},
    {kContextMenuEventId, 7001, 7999, &EventIdCounters::CONTEXT_MENU_COUNTER},
};

constexpr std::int16_t kControlCounterFloor = 5000;
constexpr std::int16_t kContextCounterFloor = 7000;
constexpr std::string_view kDuplicatePanel = "PQVEMNU2";

struct CurrentPanel {
  PanelRecords records;
  EventIdCounters* counters = nullptr;
};

CurrentPanel& current() {
  static CurrentPanel c;
  return c;
}

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-GVNT");
  return registered(p);
}

const IdRange* rangeOf(char kind) {
  for (const IdRange& r : kRanges)
    if (r.kind == kind) return &r;
  return nullptr;
}

enum class IdPlace { Menu, View };

// Calls f(id, place) for every event id of the panel.
template <class F>
void forEachEventId(const PanelRecords& p, F f) {
  const int elements = std::clamp<int>(p.header->P2_MENU_ITEM_COUNT, 0, kMenuElementLimit);
  for (int e = 1; e <= elements; ++e) f(element(*p.menus, e).P2_ME_ID, IdPlace::Menu);
  const int controls = std::clamp<int>(p.header->P2_CONTROL_COUNT, 0, kControlLimit);
  for (int n = 1; n <= controls; ++n) {
    const ControlRecord& c = control(*p.controls, n);
    const long long offset = c.P2_C_CTRL_OFFSET;
    if (c.P2_C_CONTROL_TYPE == kTypeListView && offset + sizeof(ListViewDefinition) <= kDefinitionAreaSize) {
      ListViewDefinition v;
      std::memcpy(&v, p.definitions->BYTES + offset, sizeof v);
      for (std::int16_t id : {v.LVEW_EVNT_GET, v.LVEW_EVNT_STRT, v.LVEW_EVNT_COL1, v.LVEW_EVNT_SELL})
        f(id, IdPlace::View);
      for (int k = 0; k < std::clamp<int>(v.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k)
        f(v.LVEW_COLUMN[k].LVEW_COL_EVENT, IdPlace::View);
    } else if (c.P2_C_CONTROL_TYPE == kTypeTreeView &&
               offset + sizeof(TreeViewDefinition) <= kDefinitionAreaSize) {
      TreeViewDefinition t;
      std::memcpy(&t, p.definitions->BYTES + offset, sizeof t);
      for (std::int16_t id : {t.TREE_EVNT_TPBT, t.TREE_EVNT_SNGL, t.TREE_EVNT_DBLC}) f(id, IdPlace::View);
    }
  }
}

// The counters start from the panel's highest id of each range.
void recount(const PanelRecords& p, EventIdCounters& c) {
  c.MENU_COUNTER = 0;
  c.CONTROL_COUNTER = std::max(c.CONTROL_COUNTER, kControlCounterFloor);
  c.CONTEXT_MENU_COUNTER = std::max(c.CONTEXT_MENU_COUNTER, kContextCounterFloor);
  forEachEventId(p, [&c](std::int16_t id, IdPlace place) {
    if (place == IdPlace::View) {
      c.CONTROL_COUNTER = std::max(c.CONTROL_COUNTER, id);
    } else if (id <= 999) {
      c.MENU_COUNTER = std::max(c.MENU_COUNTER, id);
    } else if (id > kContextCounterFloor && id <= 7999) {
      c.CONTEXT_MENU_COUNTER = std::max(c.CONTEXT_MENU_COUNTER, id);
    }
  });
}

// The next id of the range behind its counter that nothing on the panel uses, else the first
// free one from the range's start; nothing when every id of the range is taken.
std::optional<std::int16_t> freeId(const PanelRecords& p, const IdRange& r, int counter) {
  std::bitset<32768> used;
  forEachEventId(p, [&used](std::int16_t id, IdPlace) {
    if (id > 0) used.set(id);
  });
  const int from = std::clamp(counter + 1, static_cast<int>(r.first), r.last + 1);
  for (int id = from; id <= r.last; ++id)
    if (!used[id]) return static_cast<std::int16_t>(id);
  for (int id = r.first; id < from; ++id)
    if (!used[id]) return static_cast<std::int16_t>(id);
  return std::nullopt;
}

// A new automatic id of the kind into `id`; false, `id` unchanged, when there is none.
bool automaticId(std::int16_t& id, char kind) {
  CurrentPanel& cp = current();
  const IdRange* range = rangeOf(kind);
  if (!cp.records.pointed() || range == nullptr) return false;
  EventIdCounters& c = *cp.counters;
  if (c.MENU_COUNTER == 0 || c.CONTROL_COUNTER == 0 || c.CONTEXT_MENU_COUNTER == 0) recount(cp.records, c);
  const std::optional<std::int16_t> next = freeId(cp.records, *range, c.*(range->counter));
  if (!next) {
    refuse("QVE-GVNT", "Every event id from " + std::to_string(range->first) + " to " +
                           std::to_string(range->last) + " is in use on this panel.");
    return false;
  }
  c.*(range->counter) = *next;
  id = *next;
  return true;
}

// The "Duplicate Event ID" dialog, shown until one of its buttons is pressed. A panel that cannot
// be shown keeps the id, as "Duplicates OK" would.
bool userAsksForAutomaticId(std::int16_t id) {
  if (!dialogCallInstalled()) {
    program().line("Duplicate kept, no dialog", TraceValue::number(id));
    return false;
  }
  DuplicateEventPanel panel;
  setDigits(panel.DUPLICATE_EVENT, id);
  std::int16_t event = 0;
  do {
    event = callDialog(kDuplicatePanel, &panel, kShowAndWait);
  } while (event != kDuplicateAuto && event != kDuplicatesOk && event != 0);
  callDialog(kDuplicatePanel, &panel, kCloseWindow);
  return event == kDuplicateAuto;
}

void checkId(std::int16_t& id, char kind, bool ask) {
  if (id == 0) {
    automaticId(id, kind);
    return;
  }
  if (id < 0 || eventIdCount(id) <= 1) return;
  if (!ask || userAsksForAutomaticId(id)) automaticId(id, kind);
}

}  // namespace

void QVE_GVNT_POINT(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                    StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                    ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus,
                    EventIdCounters& counters) {
  current() = CurrentPanel{panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus),
                           &counters};
}

void QVE_GVNT(std::int16_t& id, char kind) {
  checkId(id, kind, true);
}

void QVE_GVNT_PRESERVE(std::int16_t& id, char kind) {
  checkId(id, kind, false);
}

int eventIdCount(std::int16_t id) {
  const CurrentPanel& cp = current();
  if (!cp.records.pointed()) return 0;
  int count = 0;
  forEachEventId(cp.records, [&count, id](std::int16_t other, IdPlace) { count += other == id; });
  return count;
}

}  // namespace qv::model
