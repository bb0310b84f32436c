// QVE-CONTROL-GET, -SWAP and -DEL, and the helpers the control table's entries share.
#include "editor/model/control_table.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>

#include "editor/model/control_blocks.h"
#include "editor/model/help_text_link.h"
#include "editor/model/menu_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/message_boxes.h"

namespace qv::model {

// Reads, exchanges and deletes controls by number, keeping the side tables that refer to a control
// in step with its record. Get copies the record and its definition block out; swap trades two
// records with their labels and points their menu elements at the new numbers. Delete first saves
// the record, block and list data, then uses those copies to clear the dependent data before the
// later records slide down. A control's number is its position in the table, so a move must be
// followed by relinking.
void removeBlock(ControlRecords& r, std::uint32_t offset, int length) {
  const int used = std::clamp<int>(r.header.DEFINITION_AREA_USED, 0, kDefinitionAreaSize);
  // The sum is formed in 64 bits so a large offset cannot wrap, and a block that is not wholly
  // inside the used part leaves everything unchanged.
  if (length <= 0 || offset + static_cast<long long>(length) > used) return;
  std::memmove(r.definitions.BYTES + offset, r.definitions.BYTES + offset + length,
               static_cast<std::size_t>(used - offset - length));
  std::memset(r.definitions.BYTES + used - length, 0, static_cast<std::size_t>(length));
  r.header.DEFINITION_AREA_USED = used - length;
  for (int n = 1; n <= r.count(); ++n) {
    ControlRecord& other = control(r.controls, n);
    // Blocks behind the gap follow their bytes: removing 61 bytes at offset 100 turns offset 161
    // into 100, while 60 stays. Types without a block are skipped, and so is the removed block's
    // own control, whose offset is equal, not greater.
    if (capabilitiesOf(other.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH > 0 && other.P2_C_CTRL_OFFSET > offset)
      other.P2_C_CTRL_OFFSET -= static_cast<std::uint32_t>(length);
  }
}

void putString(ControlRecords& r, char cls, int number, std::string_view text) {
  StringKey key = stringKey(cls, number);
  QVE_STRING_PUT(r.header, r.cells, r.pool, key, text);
}

void deleteString(ControlRecords& r, char cls, int number) {
  StringKey key = stringKey(cls, number);
  QVE_STRING_DEL(r.header, r.cells, r.pool, r.controls, r.definitions, key);
}

// Collects the title numbers in a descending set, so a string shared by several columns is deleted
// once and the highest number goes first: titles 4, 7, 4 delete 7, then 4. The column range is cut
// to 1 up to the table's limit.
void deleteColumnTitles(ControlRecords& r, const ListViewDefinition& view, int from, int to) {
  std::set<int, std::greater<int>> titles;
  for (int k = std::max(from, 1); k <= std::min(to, kListViewColumnLimit); ++k)
    if (view.LVEW_COLUMN[k - 1].LVEW_COL_STRNG > 0) titles.insert(view.LVEW_COLUMN[k - 1].LVEW_COL_STRNG);
  for (int title : titles) deleteString(r, kClassExtra, title);
}

// Writes the control's present number into its menu element; an element number outside 1 to the
// panel's item count is ignored.
void linkMenuElement(ControlRecords& r, const ControlRecord& record, int n) {
  const int e = record.P2_C_MENU_ELEMENT;
  if (e >= 1 && e <= std::min<int>(r.header.P2_MENU_ITEM_COUNT, kMenuElementLimit))
    element(r.menus, e).OWNER_CONTROL = static_cast<std::int16_t>(n);
}

void refuse(std::string_view identifier, std::string_view text) {
  QVE_XMSG(messageLines(identifier, text));
}

namespace {

// Copies no more than the buffer holds and leaves the rest of the buffer as it was. A zero length
// or a block reaching past the area copies nothing.
void copyBlockOut(const ControlDefinitionArea& definitions, const ControlRecord& record, int length,
                  std::span<std::uint8_t> buffer) {
  if (length <= 0 || record.P2_C_CTRL_OFFSET + static_cast<long long>(length) > kDefinitionAreaSize) return;
  std::memcpy(buffer.data(), definitions.BYTES + record.P2_C_CTRL_OFFSET,
              std::min(buffer.size(), static_cast<std::size_t>(length)));
}

}  // namespace

std::int16_t QVE_CONTROL_GET(PanelHeaderRecord& header, ControlTable& controls,
                             ControlDefinitionArea& definitions, ControlRecord& record, std::int16_t n,
                             std::span<std::uint8_t> buffer) {
  if (!isControl(header, n)) return kOutOfRange;
  record = control(controls, n);
  copyBlockOut(definitions, record, capabilitiesOf(record.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH, buffer);
  return kDone;
}

std::int16_t QVE_CONTROL_SWAP(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                              ControlTable& controls, ControlDefinitionArea& definitions, MenuTable& menus,
                              std::int16_t n, std::int16_t m) {
  if (!isControl(header, n) || !isControl(header, m)) return kOutOfRange;
  ControlRecords r{header, cells, pool, controls, definitions, nullptr, menus};
  // Each record takes its block offset along, so the definition blocks themselves need not move.
  std::swap(control(controls, n), control(controls, m));
  StringKey key{static_cast<std::uint16_t>(n), kClassLabel, static_cast<std::uint16_t>(m), 0};
  QVE_STRING_SWAP(header, cells, pool, key);
  linkMenuElement(r, control(controls, n), n);
  linkMenuElement(r, control(controls, m), m);
  return kDone;
}

std::int16_t QVE_CONTROL_DEL(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                             ControlTable& controls, ControlDefinitionArea& definitions, ControlHeap& heap,
                             MenuTable& menus, ControlRecord& record, std::int16_t n,
                             std::span<std::uint8_t> buffer) {
  if (!isControl(header, n)) return kOutOfRange;
  ControlRecords r{header, cells, pool, controls, definitions, &heap, menus};
  // The later steps work from this copy, because slot n is overwritten when the table closes up.
  record = control(controls, n);
  const ControlTypeCapabilities caps = capabilitiesOf(record.P2_C_CONTROL_TYPE);
  const int length = caps.EDITOR_BLOCK_LENGTH;
  copyBlockOut(definitions, record, length, buffer);
  HeapRecords heapRecords = r.heapRecords();
  ListDefinition list;
  // The list data must be read while the block is still in place; the column titles and the heap
  // segment are released from this copy.
  const bool hasList = hasListData(caps) && storedDefinition(heapRecords, record, length, list);

  if (record.P2_C_MENU_ELEMENT > 0)
    QVE_MENU_DEL_CONTEXT(header, cells, pool, controls, definitions, menus,
                         static_cast<std::int16_t>(record.P2_C_MENU_ELEMENT));
  const int field = record.P2_C_ATTRIB_NUMB;
  if (hasDataItem(caps) && field > 0) {
    deleteString(r, kClassFieldHelp, field);
    // Closes the gap in the field numbers: with field 3 gone, 4 and 5 become 3 and 4. The deleted
    // control's own number is equal, so it stays.
    for (int c = 1; c <= r.count(); ++c)
      if (control(controls, c).P2_C_ATTRIB_NUMB > field) --control(controls, c).P2_C_ATTRIB_NUMB;
  }
  if (hasList) {
    if (record.P2_C_CONTROL_TYPE == kTypeListView)
      deleteColumnTitles(r, list.LIST_VIEW, 1, list.LIST_VIEW.LVEW_COLUMNS);
    releaseSegment(heapRecords, record, list);
  }
  if (length > 0) removeBlock(r, record.P2_C_CTRL_OFFSET, length);
  deleteHelpTexts(header, kHelpOfField, record.CTL_HELP_NUMBER);
  const int last = r.count();
  // With n 2 and last 5, records 3 to 5 move to 2 to 4, and the loop below then gives their menu
  // elements the new owners. Deleting the last control moves nothing.
  std::memmove(&control(controls, n), &control(controls, n + 1), sizeof(ControlRecord) * (last - n));
  for (int c = n; c < last; ++c) linkMenuElement(r, control(controls, c), c);
  deleteString(r, kClassLabel, n);
  return kDone;
}

}  // namespace qv::model
