// QVE-CONTROL-PUT: a new control, a changed control of the same type, or a type change. Every
// limit is checked before the first write, and a type change never leaves a block or a list-data
// segment behind unreferenced.
#include <algorithm>
#include <cstring>

#include "common/display_number.h"
#include "common/fixed_text.h"
#include "editor/model/control_blocks.h"
#include "editor/model/control_table.h"
#include "editor/model/store_results.h"
#include "editor/model/string_layout.h"
#include "floor/message_boxes.h"

namespace qv::model {
namespace {

// Stores one control in the panel's table and settles the definition block, list-data segment and
// strings that go with it. The entry point picks a path: append, rewrite in place when the block
// length stays, or remove and reallocate when it changes. Each path works out the room it needs
// before it changes those stores, and ends in store. The header's counts are shared state that the
// helpers read as they go, so the order of steps matters. The caller's record is also an output,
// as is the buffer for list types.
constexpr int kColumnTitleLength = 6;  // "Col-01"

int areaUsed(const ControlRecords& r) {
  // Held to 0 to 32767, so that a bad count in the header cannot lead a block copy outside the
  // area.
  return std::clamp<int>(r.header.DEFINITION_AREA_USED, 0, kDefinitionAreaSize);
}

bool blockInArea(const ControlRecords& r, std::uint32_t offset, int length) {
  // Summed in 64 bits: an offset of 4294967280 with length 32 would wrap to 16 in 32 bits and pass
  // as inside.
  return offset + static_cast<long long>(length) <= areaUsed(r);
}

void writeBlock(ControlRecords& r, std::uint32_t offset, const void* bytes, int length) {
  std::memcpy(r.definitions.BYTES + offset, bytes, static_cast<std::size_t>(length));
}

void copyToBuffer(std::span<std::uint8_t> buffer, const ListDefinition& d, int length) {
  std::memcpy(buffer.data(), d.BYTES, std::min(buffer.size(), static_cast<std::size_t>(length)));
}

int columnCount(const ListViewDefinition& v) {
  return std::clamp<int>(v.LVEW_COLUMNS, 0, kListViewColumnLimit);
}

int untitledColumns(const ListViewDefinition& v, int from) {
  int n = 0;
  // Counts by the same test that numberColumns uses, a string number of 0, so the room checked for
  // matches the titles it will put.
  for (int k = std::max(from, 1); k <= columnCount(v); ++k) n += v.LVEW_COLUMN[k - 1].LVEW_COL_STRNG == 0;
  return n;
}

// Column positions from 1 + the key length, and a "Col-nn" title for each column without one.
void numberColumns(ControlRecords& r, ListViewDefinition& v, bool positions, bool titles) {
  // With a key length of 4 and columns of 10 and 5, the columns start at 5 and 15.
  int position = 1 + v.LVEW_KEY_LNGTH;
  for (int k = 1; k <= columnCount(v); ++k) {
    ListViewColumn& column = v.LVEW_COLUMN[k - 1];
    if (titles && column.LVEW_COL_STRNG == 0) {
      // The title goes one past the last extra string; the count is read again for each column,
      // since two titles must not share a number.
      const int number = r.header.P2_EXTRA_STRING_COUNT + 1;
      putString(r, kClassExtra, number, "Col-" + zeroPadded(k, 2));
      column.LVEW_COL_STRNG = static_cast<std::int16_t>(number);
    }
    if (positions) {
      column.LVEW_COL_POINT = static_cast<std::int16_t>(position);
      position += column.LVEW_COL_LNGTH;
    }
  }
}

bool stringRoomOrRefuse(const ControlRecords& r, int cellsPerLanguage, int poolBytes) {
  if (stringRoom(r.header, cellsPerLanguage, poolBytes)) return true;
  refuse("QVE-CTLG-30-3", "The panel's strings are full: no room for the control's texts.");
  return false;
}

bool areaRoomOrRefuse(long long used) {
  if (used <= kDefinitionAreaSize) return true;
  refuse("QVE-CTLG-30-2", "The control definition area is full: no room for the control's definition.");
  return false;
}

bool blank(const char* field, std::size_t width) {
  return isBlank(std::string_view(field, width));
}

// The data item of a new control, from the caller's record and the type.
void settleDataItem(ControlRecords& r, ControlRecord& c, const ControlTypeCapabilities& caps) {
  if (!hasDataItem(caps)) {
    setText(c.CTL_DATA_NAME, "");
    setText(c.CTL_PICTURE, "");
    setText(c.CTL_VALUE, "");
    c.P2_C_ATTRIB_NUMB = 0;
    c.P2_C_MENU_ELEMENT = 0;
    c.P2_C_DATA_LENGTH = 0;
    c.P2_C_DATA_POINTER = 0;
    return;
  }
  putString(r, kClassFieldHelp, r.header.P2_FIELD_COUNT + 1, "");
  const auto item = [&c](const char* picture, int length, const char* value) {
    setText(c.CTL_PICTURE, picture);
    c.P2_C_DATA_LENGTH = static_cast<std::uint16_t>(length);
    setText(c.CTL_VALUE, value);
  };
  // These types dictate their item whatever the caller sent, and come first so that the
  // blank-picture fallback below does not touch them.
  if (c.P2_C_CONTROL_TYPE == kTypeListBox || c.P2_C_CONTROL_TYPE == kTypeTreeView) item("9(4)", 4, "ZERO");
  if (c.P2_C_CONTROL_TYPE == kTypeListView) item("9(9)", 9, "ZERO");
  // The marker name replaces the caller's own, so the missing picture shows in the data name; a
  // picture without a length is marked likewise below.
  if (blank(c.CTL_PICTURE, sizeof c.CTL_PICTURE)) {
    setText(c.CTL_PICTURE, "X");
    c.P2_C_DATA_LENGTH = 1;
    setText(c.CTL_DATA_NAME, "NO-PIC-CLAUSE-SUPPLIED");
  }
  if (c.P2_C_DATA_LENGTH == 0) {
    c.P2_C_DATA_LENGTH = 1;
    setText(c.CTL_DATA_NAME, "NO-DATA-LENGTH-SUPPLIED");
  }
  c.P2_C_MENU_ELEMENT = 0;
  // The first picture symbol chooses the default: "S9(4)" gets ZERO, "X(10)" gets SPACE.
  if (blank(c.CTL_VALUE, sizeof c.CTL_VALUE))
    setText(c.CTL_VALUE,
            std::string_view("S9V").find(c.CTL_PICTURE[0]) != std::string_view::npos ? "ZERO" : "SPACE");
  if (hasOneDigitData(caps)) item("9", 1, "0");
  // Comes last, so that the marker names set above stand and only a still blank name becomes
  // OMITTED.
  if (blank(c.CTL_DATA_NAME, sizeof c.CTL_DATA_NAME)) setText(c.CTL_DATA_NAME, "OMITTED");
}

// Step S: the record goes into the table and its menu element names it.
std::int16_t store(ControlRecords& r, const ControlRecord& record, int n) {
  control(r.controls, n) = record;
  linkMenuElement(r, record, n);
  return kDone;
}

// A fresh list definition from the buffer with its sizes, and the heap it needs.
ListDefinition listFromBuffer(const ControlRecord& record, std::span<const std::uint8_t> buffer, int length,
                              int& need) {
  ListDefinition d = definitionFrom(buffer, length);
  need = applySizes(record, d);
  return d;
}

// Allocates the new block at the end of the area: the buffer's bytes, or for a list type its list
// definition with a new segment and, for a list view, column titles.
void allocateBlock(ControlRecords& r, ControlRecord& record, std::span<std::uint8_t> buffer,
                   const ControlTypeCapabilities& caps, ListDefinition* list) {
  const int length = caps.EDITOR_BLOCK_LENGTH;
  // The block starts at the present end of the area, which is why the used count is raised only
  // after the block is written.
  record.P2_C_CTRL_OFFSET = static_cast<std::uint32_t>(areaUsed(r));
  // A buffer shorter than the block then leaves the block's tail at zero.
  std::memset(r.definitions.BYTES + record.P2_C_CTRL_OFFSET, 0, static_cast<std::size_t>(length));
  if (list != nullptr) {
    if (record.P2_C_CONTROL_TYPE == kTypeListView) numberColumns(r, list->LIST_VIEW, true, true);
    HeapRecords heap = r.heapRecords();
    if (allocateSegment(heap, record, *list, nullptr) == kDone) {
      copyToBuffer(buffer, *list, length);
      writeBlock(r, record.P2_C_CTRL_OFFSET, list->BYTES, length);
    }
  } else {
    writeBlock(r, record.P2_C_CTRL_OFFSET, buffer.data(),
               static_cast<int>(std::min<std::size_t>(buffer.size(), length)));
  }
  r.header.DEFINITION_AREA_USED += length;
}

std::int16_t putNew(ControlRecords& r, ControlRecord& record, int n, std::span<std::uint8_t> buffer,
                    const ControlTypeCapabilities& caps) {
  const int length = caps.EDITOR_BLOCK_LENGTH;
  if (r.count() >= kControlLimit) {
    refuse("QVE-CTLG-30-1", "The panel already holds 2000 controls.");
    return kNoRoom;
  }
  int need = 0;
  ListDefinition list;
  if (hasListData(caps)) list = listFromBuffer(record, buffer, length, need);
  if (r.header.HEAP_USED + static_cast<long long>(need) > kControlHeapSize) {
    QVE_WMSG(messageLines("QVE-CTLG-88-1", "Requires " + commaGrouped(r.header.HEAP_USED + need, 11) +
                                               " Bytes workspace only " + commaGrouped(kControlHeapSize, 11) +
                                               " Available"));
    return kListNotDefined;
  }
  if (!areaRoomOrRefuse(areaUsed(r) + static_cast<long long>(length))) return kNoRoom;
  const int titles =
      record.P2_C_CONTROL_TYPE == kTypeListView && hasListData(caps) ? untitledColumns(list.LIST_VIEW, 1) : 0;
  // One cell for the label, one for the field help and one per title; only titles have text. A
  // list view with a data item and three untitled columns needs 5 cells and 18 bytes.
  if (!stringRoomOrRefuse(r, 1 + (hasDataItem(caps) ? 1 : 0) + titles, titles * kColumnTitleLength))
    return kNoRoom;

  putString(r, kClassLabel, n, "");
  settleDataItem(r, record, caps);
  if (record.CTL_ORDER_KEY <= 0) record.CTL_ORDER_KEY = static_cast<std::int16_t>(n);
  // Must follow settleDataItem: the help string went in at the old count plus one, and the field
  // number has to name that string. With 7 fields before, both are 8.
  if (hasDataItem(caps) && record.P2_C_ATTRIB_NUMB == 0)
    record.P2_C_ATTRIB_NUMB = static_cast<std::uint16_t>(r.header.P2_FIELD_COUNT);
  if (length > 0)
    allocateBlock(r, record, buffer, caps, hasListData(caps) ? &list : nullptr);
  else
    record.P2_C_CTRL_OFFSET = 0;
  return store(r, record, n);
}

// A changed control of the same type: its block rewritten in place, its list data kept when the
// segment's shape stays, otherwise moved into a new segment with the entries carried over.
std::int16_t replaceSameType(ControlRecords& r, ControlRecord& record, int n, std::span<std::uint8_t> buffer,
                             const ControlTypeCapabilities& caps) {
  const int length = caps.EDITOR_BLOCK_LENGTH;
  // The stored offset counts, not the one in the caller's record; storedDefinition below is given
  // the record only after it holds this offset.
  const std::uint32_t offset = control(r.controls, n).P2_C_CTRL_OFFSET;
  record.P2_C_CTRL_OFFSET = length > 0 ? offset : 0;
  if (length == 0) return store(r, record, n);
  if (!blockInArea(r, offset, length)) return kOutOfRange;
  if (!hasListData(caps)) {
    // A buffer shorter than the block leaves the old tail bytes in place, unlike a new block,
    // which is zeroed first.
    writeBlock(r, offset, buffer.data(), static_cast<int>(std::min<std::size_t>(buffer.size(), length)));
    return store(r, record, n);
  }
  HeapRecords heap = r.heapRecords();
  ListDefinition old;
  storedDefinition(heap, record, length, old);
  int need = 0;
  ListDefinition fresh = listFromBuffer(record, buffer, length, need);
  const bool listView = record.P2_C_CONTROL_TYPE == kTypeListView;
  // Only positions for now; titles would enter strings before the room for them is checked.
  if (listView) numberColumns(r, fresh.LIST_VIEW, true, false);
  const int oldColumns = listView ? columnCount(old.LIST_VIEW) : 0;
  const int newColumns = listView ? columnCount(fresh.LIST_VIEW) : 0;
  // applySizes writes into its definition, so it works on a copy and old stays as stored.
  ListDefinition oldSized = old;
  const int oldTotal = applySizes(record, oldSized);
  const bool keep = old.HEAD.LIST_MAX_ITEMS == fresh.HEAD.LIST_MAX_ITEMS &&
                    oldSized.HEAD.LIST_ITEM_SIZE == fresh.HEAD.LIST_ITEM_SIZE && oldTotal == need;
  if (!keep && !heapRoomOrWarn(r.header, need)) return kListNotDefined;
  // Going from 3 to 5 columns with only the new ones untitled needs 2 strings and 12 bytes; an
  // unchanged or lower count enters no titles.
  const int titles = newColumns > oldColumns ? untitledColumns(fresh.LIST_VIEW, 1) : 0;
  if (!stringRoomOrRefuse(r, titles, titles * kColumnTitleLength)) return kNoRoom;

  if (newColumns < oldColumns) {
    // Deleting extra strings renumbers the titles held in the blocks, this one's too.
    writeBlock(r, offset, fresh.BYTES, length);
    // The old definition still lists the dropped columns: going from 5 to 3, the titles of columns
    // 4 and 5 are deleted.
    deleteColumnTitles(r, old.LIST_VIEW, newColumns + 1, oldColumns);
    // Read back to pick up the renumbered titles; otherwise the final write would restore the
    // stale numbers.
    storedDefinition(heap, record, length, fresh);
  }
  if (titles > 0) numberColumns(r, fresh.LIST_VIEW, false, true);
  if (keep) {
    // The caller's buffer need not hold the right segment offset, so the stored one is carried
    // over.
    fresh.HEAD.LIST_OFFSET = old.HEAD.LIST_OFFSET;
  } else if (allocateSegment(heap, record, fresh, &old) != kDone) {
    return kListNotDefined;
  }
  copyToBuffer(buffer, fresh, length);
  writeBlock(r, offset, fresh.BYTES, length);
  return store(r, record, n);
}

// A type change that changes the block length: the old block and list data go, the new block is
// allocated at the end of the area with list data of its own.
std::int16_t replaceWithNewType(ControlRecords& r, ControlRecord& record, int n,
                                std::span<std::uint8_t> buffer, const ControlTypeCapabilities& caps) {
  // A copy, since the steps below change the table while the old type and offset are still needed.
  const ControlRecord stored = control(r.controls, n);
  const ControlTypeCapabilities oldCaps = capabilitiesOf(stored.P2_C_CONTROL_TYPE);
  const int oldLength = oldCaps.EDITOR_BLOCK_LENGTH, length = caps.EDITOR_BLOCK_LENGTH;
  HeapRecords heap = r.heapRecords();
  ListDefinition old;
  const bool oldList = hasListData(oldCaps) && storedDefinition(heap, stored, oldLength, old);
  const bool oldBlock = oldLength > 0 && blockInArea(r, stored.P2_C_CTRL_OFFSET, oldLength);

  // The old block's bytes count as free: 30000 used, 200 removed and 500 added makes 30300.
  if (!areaRoomOrRefuse(areaUsed(r) - (oldBlock ? oldLength : 0) + static_cast<long long>(length)))
    return kNoRoom;
  int need = 0;
  ListDefinition fresh;
  int titles = 0;
  if (hasListData(caps)) {
    fresh = listFromBuffer(record, buffer, length, need);
    ListDefinition oldSized = old;
    const int freed = oldList ? applySizes(stored, oldSized) : 0;
    // Only the difference is asked for: a need of 1000 against 1500 freed comes to -500.
    if (!heapRoomOrWarn(r.header, need - static_cast<long long>(freed))) return kListNotDefined;
    if (record.P2_C_CONTROL_TYPE == kTypeListView) titles = untitledColumns(fresh.LIST_VIEW, 1);
  }
  if (!stringRoomOrRefuse(r, titles, titles * kColumnTitleLength)) return kNoRoom;

  // The area and heap checks counted this room as free, so the old segment and block must go
  // before allocateBlock takes its offset from the area's end.
  if (oldList) {
    if (stored.P2_C_CONTROL_TYPE == kTypeListView)
      deleteColumnTitles(r, old.LIST_VIEW, 1, columnCount(old.LIST_VIEW));
    releaseSegment(heap, stored, old);
  }
  if (oldBlock) removeBlock(r, stored.P2_C_CTRL_OFFSET, oldLength);
  if (length > 0)
    allocateBlock(r, record, buffer, caps, hasListData(caps) ? &fresh : nullptr);
  else
    record.P2_C_CTRL_OFFSET = 0;
  return store(r, record, n);
}

}  // namespace

std::int16_t QVE_CONTROL_PUT(PanelHeaderRecord& header, StringPointerTable& cells, StringTextPool& pool,
                             ControlTable& controls, ControlDefinitionArea& definitions, ControlHeap& heap,
                             MenuTable& menus, ControlRecord& record, std::int16_t& n,
                             std::span<std::uint8_t> buffer) {
  if (record.P2_C_CONTROL_TYPE < 1 || record.P2_C_CONTROL_TYPE > kTypeLimit) return kOutOfRange;
  ControlRecords r{header, cells, pool, controls, definitions, &heap, menus};
  const ControlTypeCapabilities caps = capabilitiesOf(record.P2_C_CONTROL_TYPE);
  // A number beyond the count appends, so that no unused record comes between.
  if (n <= 0 || n > r.count()) {
    // Written back so that the caller learns the number: with 5 controls, a request for 9 becomes
    // 6.
    n = static_cast<std::int16_t>(r.count() + 1);
    return putNew(r, record, n, buffer, caps);
  }
  const ControlRecord& stored = control(controls, n);
  const int oldLength = capabilitiesOf(stored.P2_C_CONTROL_TYPE).EDITOR_BLOCK_LENGTH;
  // Block length decides as well as type: a change between types of equal length, such as two
  // without a block, is also rewritten in place.
  if (stored.P2_C_CONTROL_TYPE == record.P2_C_CONTROL_TYPE || oldLength == caps.EDITOR_BLOCK_LENGTH)
    return replaceSameType(r, record, n, buffer, caps);
  return replaceWithNewType(r, record, n, buffer, caps);
}

}  // namespace qv::model
