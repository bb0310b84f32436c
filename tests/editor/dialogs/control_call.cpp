// The controller's part around a control's property dialog: the record and text area copied, the
// list entries of the heap segment turned into values each ended by X'FF' and back, the model's
// services pointed at the panel, and the result stored with QVE-CONTROL-PUT.
#include "tests/editor/dialogs/control_call.h"

#include <algorithm>
#include <cstring>

#include "common/fixed_text.h"
#include "editor/dialogs/combo_box_dialog.h"
#include "editor/dialogs/list_box_dialog.h"
#include "editor/dialogs/list_view_dialog.h"
#include "editor/dialogs/model_dialogs.h"
#include "editor/dialogs/selector_dialog.h"
#include "editor/dialogs/value_edit.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/event_ids.h"
#include "editor/model/extra_strings.h"
#include "editor/model/key_equivalents.h"
#include "editor/model/list_data.h"
#include "editor/model/list_records.h"
#include "tests/support/guarded_area.h"

namespace qv::test {
namespace {

constexpr int kTypeSelector = 22;

// Where control n's list entries lie in the heap, and how many of what size.
struct Entries {
  // A byte offset into heap.BYTES, already past the list's own header, so entry k starts at at + k
  // * size.
  std::int32_t at = 0;
  int count = 0;
  int size = 0;
};

// Copies the control's definition block out of the model and lets QVE_LSSZ derive the sizes from
// it and the record. Both therefore have to describe the same state of the list when this is
// called.
Entries entriesOf(model::PanelModel& m, const model::ControlRecord& r) {
  model::ListDefinition d{};
  const int length = model::capabilitiesOf(r.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
  std::memcpy(d.BYTES, m.definitions.BYTES + r.P2_C_CTRL_OFFSET, static_cast<std::size_t>(length));
  model::ListSizes s{};
  model::QVE_LSSZ(r, d, s);
  return {d.HEAD.LIST_OFFSET + s.HEADER_LENGTH, s.MAX_ITEMS, s.ITEM_SIZE};
}

// The entries that hold a value, each followed by X'FF'; false when there is none.
bool valuesOut(model::PanelModel& m, const model::ControlRecord& r, std::uint8_t* area, std::int32_t size) {
  const Entries e = entriesOf(m, r);
  std::int32_t at = 0;
  bool any = false;
  for (int k = 0; k < e.count; ++k) {
    const std::uint8_t* entry = m.heap.BYTES + e.at + k * e.size;
    // An entry of nothing but zero bytes counts as unused and is left out, so the values close up:
    // entries 0 and 2 in use come out as the first and second value.
    if (std::all_of(entry, entry + e.size, [](std::uint8_t b) { return b == 0; })) continue;
    // The value and its X'FF' must both fit. With entries of 8 bytes and an area of 18, the second
    // goes in at 9 and ends exactly at 18; a third is dropped.
    if (at + e.size + 1 > size) break;
    std::memcpy(area + at, entry, static_cast<std::size_t>(e.size));
    area[at + e.size] = 0xFF;
    at += e.size + 1;
    any = true;
  }
  return any;
}

// The way back from valuesOut. With "AB" FF "C" FF in the area, entry 0 gets AB, reading goes on
// at 3, entry 1 gets C, and reading goes on at 5.
void valuesIn(model::PanelModel& m, const model::ControlRecord& r, const std::uint8_t* area, std::int32_t size) {
  const Entries e = entriesOf(m, r);
  std::int32_t at = 0;
  for (int k = 0; k < e.count; ++k) {
    std::uint8_t* entry = m.heap.BYTES + e.at + k * e.size;
    std::memset(entry, 0, static_cast<std::size_t>(e.size));
    // Goes on instead of stopping, so that the entries left over are still cleared and valuesOut
    // later takes them as unused.
    if (at >= size) continue;
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(area + at, 0xFF, static_cast<std::size_t>(size - at)));
    // Without a closing X'FF' the rest of the area is one value, which puts at beyond size and
    // ends the reading.
    const std::int32_t n = end ? static_cast<std::int32_t>(end - (area + at)) : size - at;
    // A longer value is cut to the entry; a shorter one keeps the zero bytes set above behind it.
    std::memcpy(entry, area + at, static_cast<std::size_t>(std::min(n, e.size)));
    at += n + 1;
  }
}

// The record of a control just placed, as the controller presets it for its dialog.
void presetPlaced(model::ControlRecord& r) {
  // Only the caller's copy of the record is changed. List box and list view start as four digits,
  // the other types as X with length 0.
  const int type = r.P2_C_CONTROL_TYPE;
  const bool digits = type == model::kTypeListBox || type == model::kTypeListView;
  r.P2_C_DATA_LENGTH = digits ? 4 : 0;
  setText(r.CTL_DATA_NAME, "FILLER");
  setText(r.CTL_PICTURE, digits ? "9(4)" : "X");
  setText(r.CTL_VALUE, type == model::kTypeListBox ? std::string(160, '0') : type == model::kTypeListView ? "ZERO" : "");
}

}  // namespace

// Control numbers count from 1. The types accepted are the ones callControlDialog has a case for,
// so the two must be changed together.
bool hasListDialog(const model::PanelModel& m, int n) {
  if (n < 1 || n > m.header.P2_CONTROL_COUNT) return false;
  const int type = m.controls.CONTROLS[n - 1].P2_C_CONTROL_TYPE;
  return type == model::kTypeListBox || type == model::kTypeComboBox || type == model::kTypeListView ||
         type == kTypeSelector;
}

std::vector<std::string> callControlDialog(model::PanelModel& m, int n, std::int32_t listSize, bool placed) {
  std::vector<std::string> lines;
  if (n < 1 || n > m.header.P2_CONTROL_COUNT) return {"no control " + std::to_string(n)};
  // Static, so the counters outlive this call and the next one carries on with them.
  static model::EventIdCounters counters{};
  model::QVE_GVNT_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus,
                        counters);
  model::QVE_ESTG_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
  model::QVE_KEQV_POINT(m.file, m.header, m.strings, m.pool, m.controls, m.definitions, m.heap, m.pages, m.menus);
  QVE_TIPS_POINT(&m.file, &m.header, &m.strings, &m.pool, &m.controls, &m.definitions, &m.heap, &m.pages, &m.menus);
  model::ControlRecord record = model::control(m.controls, n);
  const int type = record.P2_C_CONTROL_TYPE;
  const int length = model::capabilitiesOf(type).EDITOR_BLOCK_LENGTH;
  std::vector<std::uint8_t> text(static_cast<std::size_t>(type == model::kTypeListView ? dialogs::kListViewTextAreaLength
                                                                                         : dialogs::kListTextAreaLength),
                                 0);
  // A placed control keeps an all-zero text area; for an existing one the block's length must not
  // exceed that area, as the copy does not check it.
  if (placed) presetPlaced(record);
  else if (length > 0) std::memcpy(text.data(), m.definitions.BYTES + record.P2_C_CTRL_OFFSET, static_cast<std::size_t>(length));
  GuardedArea guard(8);
  std::uint8_t* values = guard.place(static_cast<std::size_t>(listSize));
  std::memset(values, 0, static_cast<std::size_t>(listSize));
  // 'N' means no values in the area and 'Y' that valuesOut put some there; 'D' coming back has
  // them stored. List view and selector are not handed this state, so it stays 'N' for them.
  char listState = 'N';
  if (!placed && (type == model::kTypeListBox || type == model::kTypeComboBox))
    listState = valuesOut(m, record, values, listSize) ? 'Y' : 'N';
  // The digit '0' goes in for a placed control, whereas the letter 'O' or 'o' coming out is what
  // leads to storing. A state left at '0' stores nothing.
  char state = placed ? '0' : 'I';
  switch (type) {
    case model::kTypeListBox: QVECTL05(&record, text.data(), &listState, values, &listSize, &state); break;
    case model::kTypeComboBox: QVECTL06(&record, text.data(), &listState, values, &listSize, &state); break;
    case model::kTypeListView: QVECTL16(&record, text.data(), &state); break;
    case kTypeSelector: QVECTL22(&record, text.data(), &state); break;
    default: return {"no dialog for type " + std::to_string(type)};
  }
  lines.push_back(std::string("state ") + state);
  lines.push_back(std::string("list-state ") + listState);
  lines.push_back(std::string("canary ") + (guard.canaryIntact() ? "kept" : "broken"));
  if (state != 'O' && state != 'o') return lines;
  std::vector<std::uint8_t> block(model::kDefinitionBufferSize, 0);
  std::memcpy(block.data(), text.data(), std::min(text.size(), block.size()));
  std::int16_t number = static_cast<std::int16_t>(n);
  lines.push_back("put " + std::to_string(model::QVE_CONTROL_PUT(m.header, m.strings, m.pool, m.controls,
                                                                 m.definitions, m.heap, m.menus, record, number,
                                                                 block)));
  // Comes after the put because entriesOf works from the definition block in the model, and with
  // the record read anew from there, so the values land in the list as now stored.
  if (listState == 'D') valuesIn(m, model::control(m.controls, n), values, listSize);
  return lines;
}

}  // namespace qv::test
