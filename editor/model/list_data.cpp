// The list programs. A segment of LIST_LENGTH bytes lies at heap bytes LIST_OFFSET to
// LIST_OFFSET + LIST_LENGTH - 1, its entries from LIST_OFFSET + LIST_OFST_ITMS, as the runtime
// reads the list data in panel-3; so a heap used up to exactly 131068 bytes stays inside the heap.
#include "editor/model/list_data.h"

#include <algorithm>
#include <cstring>

#include "editor/model/control_types.h"
#include "editor/model/list_segments.h"
#include "editor/model/store_results.h"
#include "floor/message_boxes.h"

namespace qv::model {
namespace {

int nonNegative(int v) {
  // Negative lengths and counts become zero before sizes are summed, so a bad field can neither
  // shrink a total nor turn into a huge size_t.
  return v > 0 ? v : 0;
}

void internalError(std::string_view identifier, std::string_view text) {
  QVE_EMSG(messageLines(identifier, text));
}

constexpr std::string_view kNotAList = "Called in error - control does not use lists";

int areaEnd(const PanelHeaderRecord& h) {
  // The used length comes from the header record, so it is held to the area's real size;
  // storedDefinition uses it as the upper limit for a block.
  return std::clamp<int>(h.DEFINITION_AREA_USED, 0, kDefinitionAreaSize);
}

// Makes no range check of its own: releaseSegment calls it only for a block that storedDefinition
// has just accepted with the same length.
void writeBlock(HeapRecords& r, const ControlRecord& record, const ListDefinition& d, int length) {
  std::memcpy(r.definitions.BYTES + record.P2_C_CTRL_OFFSET, d.BYTES, static_cast<std::size_t>(length));
}

// QVE_LSSZ rewrites LIST_ITEM_SIZE for list and tree views, so it runs on a copy and the caller's
// definition stays as it was.
ListSizes sizesOf(const ControlRecord& record, const ListDefinition& d, ListDefinition* computed = nullptr) {
  ListDefinition copy = d;
  ListSizes s;
  QVE_LSSZ(record, copy, s);
  if (computed != nullptr) *computed = copy;
  return s;
}

// Whether a definition describes a segment inside the used part of the heap. Its recorded length
// tells a segment from a block that never got one (all zeros would name heap byte 0 otherwise).
bool segmentInHeap(const HeapRecords& r, const ListDefinition& d, const ListSizes& s) {
  // The recorded length must equal the one computed anew, so a definition whose sizes changed
  // without LIST_LENGTH following them does not match. The sum is taken as long long so that it
  // cannot overflow.
  return d.HEAD.LIST_OFFSET >= 0 && s.TOTAL_LENGTH > 0 && d.HEAD.LIST_LENGTH == s.TOTAL_LENGTH &&
         static_cast<long long>(d.HEAD.LIST_OFFSET) + s.TOTAL_LENGTH <= r.header.HEAP_USED;
}

// Entry i of the old segment to entry i of the new, cut or padded with spaces to the new size.
void carryEntries(HeapRecords& r, const ControlRecord& record, const ListDefinition& old,
                  const ListDefinition& fresh) {
  // Both segments exist here, the fresh one at the heap's end, so source and target do not
  // overlap. Only entries are copied; the fresh work part and selection bytes keep the zeros
  // allocateSegment gave them.
  const ListSizes os = sizesOf(record, old), ns = sizesOf(record, fresh);
  const int oldSize = nonNegative(os.ITEM_SIZE), newSize = nonNegative(ns.ITEM_SIZE);
  // The smaller count wins: going from 10 entries to 6 drops the last four, while from 6 to 10 the
  // last four stay zero bytes, not spaces.
  const int count = std::min(nonNegative(os.MAX_ITEMS), nonNegative(ns.MAX_ITEMS));
  std::uint8_t* from = r.heap.BYTES + old.HEAD.LIST_OFFSET + os.HEADER_LENGTH;
  std::uint8_t* to = r.heap.BYTES + fresh.HEAD.LIST_OFFSET + ns.HEADER_LENGTH;
  for (int i = 0; i < count; ++i, from += oldSize, to += newSize) {
    std::memcpy(to, from, static_cast<std::size_t>(std::min(oldSize, newSize)));
    if (newSize > oldSize) std::memset(to + oldSize, ' ', static_cast<std::size_t>(newSize - oldSize));
  }
}

}  // namespace

// Example: a list box with 10 items of 30 bytes has 2 + 10 = 12 header bytes and 300 entry bytes,
// 312 in total, with OFST_SELS 2 and OFST_ITMS 12.
void QVE_LSSZ(const ControlRecord& record, ListDefinition& d, ListSizes& s) {
  std::memset(&s, 0, sizeof s);
  s.OFST_SELS = 2;
  int work = 0;
  if (record.P2_C_CONTROL_TYPE == kTypeListView) {
    ListViewDefinition& v = d.LIST_VIEW;
    const int key = nonNegative(v.LVEW_KEY_LNGTH);
    // With a key of 4 and columns of 10 and 20 bytes, the work part is 21 + 20 + 10 = 51 bytes and
    // a row is 10 + 4 + 10 + 20 = 44.
    work = 21 + 5 * key + nonNegative(v.LVEW_COLUMN[0].LVEW_COL_LNGTH);
    s.OFST_CUST = 2;
    int row = 10 + key;
    // The column count is clamped because LVEW_COLUMN has only 15 elements and the stored count
    // may be larger or negative.
    for (int k = 0; k < std::clamp<int>(v.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k)
      row += nonNegative(v.LVEW_COLUMN[k].LVEW_COL_LNGTH);
    v.HEAD.LIST_ITEM_SIZE = static_cast<std::int16_t>(row);
    s.OFST_SELS = static_cast<std::int16_t>(2 + work);
  } else if (record.P2_C_CONTROL_TYPE == kTypeTreeView) {
    const TreeViewDefinition& t = d.TREE_VIEW;
    d.HEAD.LIST_ITEM_SIZE =
        static_cast<std::int16_t>(3 + nonNegative(t.TREE_DATA_LNGH) + nonNegative(t.TREE_EXRTA_LNG));
  }
  const int items = nonNegative(d.HEAD.LIST_MAX_ITEMS), size = nonNegative(d.HEAD.LIST_ITEM_SIZE);
  const int selections = record.P2_C_CONTROL_TYPE == kTypeListView ? 0 : items;
  // The count and item size are passed on unchanged, even when negative; only the lengths treat a
  // negative value as zero.
  s.MAX_ITEMS = d.HEAD.LIST_MAX_ITEMS;
  s.ITEM_SIZE = d.HEAD.LIST_ITEM_SIZE;
  s.WORK_LENGTH = static_cast<std::int16_t>(work);
  s.SELECTION_LENGTH = static_cast<std::int16_t>(selections);
  // Equals OFST_ITMS for every type, since OFST_SELS is 2 plus the work part. carryEntries depends
  // on this when it uses HEADER_LENGTH to find the first entry.
  s.HEADER_LENGTH = work + 2 + selections;
  s.ENTRIES_LENGTH = items * size;
  s.TOTAL_LENGTH = s.ENTRIES_LENGTH + s.HEADER_LENGTH;
  s.OFST_ITMS = static_cast<std::int16_t>(s.OFST_SELS + selections);
  s.OFST_FUTR = 0;
}

ListDefinition definitionFrom(std::span<const std::uint8_t> block, int length) {
  ListDefinition d;
  std::memset(d.BYTES, ' ', sizeof d.BYTES);
  // The smallest of the three lengths is copied, so a short buffer or an overlong `length`
  // overruns neither side.
  const std::size_t n =
      std::min({block.size(), sizeof d.BYTES, static_cast<std::size_t>(nonNegative(length))});
  std::memcpy(d.BYTES, block.data(), n);
  return d;
}

bool storedDefinition(const HeapRecords& r, const ControlRecord& record, int length, ListDefinition& out) {
  // On false `out` is left untouched, so callers must test the result before using it.
  if (length <= 0 || record.P2_C_CTRL_OFFSET + static_cast<long long>(length) > areaEnd(r.header))
    return false;
  out = definitionFrom(std::span(r.definitions.BYTES + record.P2_C_CTRL_OFFSET, length), length);
  return true;
}

// Changes the definition only: LIST_OFFSET stays as it is and the heap is not touched.
int applySizes(const ControlRecord& record, ListDefinition& d) {
  ListSizes s;
  QVE_LSSZ(record, d, s);
  d.HEAD.LIST_LENGTH = s.TOTAL_LENGTH;
  d.HEAD.LIST_OFST_CUST = s.OFST_CUST;
  d.HEAD.LIST_OFST_SELS = s.OFST_SELS;
  d.HEAD.LIST_OFST_ITMS = s.OFST_ITMS;
  d.HEAD.LIST_OFST_FUTR = s.OFST_FUTR;
  d.HEAD.LIST_MAX_ITEMS = s.MAX_ITEMS;
  d.HEAD.LIST_ITEM_SIZE = s.ITEM_SIZE;
  return s.TOTAL_LENGTH;
}

// A need that fills the heap exactly still fits. A refusal has already shown the warning, so
// callers only pass the result on.
bool heapRoomOrWarn(const PanelHeaderRecord& header, long long need) {
  if (header.HEAP_USED >= 0 && header.HEAP_USED + need <= kControlHeapSize) return true;
  QVE_WMSG(messageLines("QVE-LIST-60", "INTERNAL WORK SPACE EXHAUSTED. CANNOT DEFINE"));
  return false;
}

// The old segment is released only after the new one is made, so both must fit for a moment.
// Example: with 100 bytes used, an old segment of 30 at 20 and a new one of 40, the new one starts
// at 100, the release moves it to 70, and 110 bytes are used.
std::int16_t allocateSegment(HeapRecords& r, const ControlRecord& record, ListDefinition& d,
                             const ListDefinition* old) {
  d.HEAD.LIST_OFFSET = r.header.HEAP_USED;
  const ListSizes s = sizesOf(record, d);
  if (!heapRoomOrWarn(r.header, s.TOTAL_LENGTH)) return kHeapFull;
  std::memset(r.heap.BYTES + r.header.HEAP_USED, 0, static_cast<std::size_t>(s.TOTAL_LENGTH));
  r.header.HEAP_USED += s.TOTAL_LENGTH;
  // An old segment without entries is released too, so that no segment stays behind unowned.
  if (old != nullptr && segmentInHeap(r, *old, sizesOf(record, *old))) {
    // Entries must be carried before the release, which moves later heap bytes over the old
    // segment.
    if (old->HEAD.LIST_MAX_ITEMS > 0 && old->HEAD.LIST_ITEM_SIZE > 0) carryEntries(r, record, *old, d);
    // The fresh definition is not in the definition area yet, so the loop in releaseSegment would
    // not find it; it is passed along to have its offset lowered too.
    releaseSegment(r, record, *old, &d);
  }
  return kDone;
}

// Example: releasing 30 bytes at 50 with 200 in use moves bytes 80 to 199 down to 50, clears 170
// to 199, and turns an offset of 80 into 50.
void releaseSegment(HeapRecords& r, const ControlRecord& record, const ListDefinition& d,
                    ListDefinition* alsoCorrect) {
  const ListSizes s = sizesOf(record, d);
  // A definition that no longer describes a segment of the heap frees nothing.
  if (!segmentInHeap(r, d, s)) return;
  const int start = d.HEAD.LIST_OFFSET, size = s.TOTAL_LENGTH, used = r.header.HEAP_USED;
  std::memmove(r.heap.BYTES + start, r.heap.BYTES + start + size,
               static_cast<std::size_t>(used - start - size));
  std::memset(r.heap.BYTES + used - size, 0, static_cast<std::size_t>(size));
  for (int n = 1; n <= std::min<int>(r.header.P2_CONTROL_COUNT, kControlLimit); ++n) {
    const ControlRecord& other = control(r.controls, n);
    const ControlTypeCapabilities caps = capabilitiesOf(other.P2_C_CONTROL_TYPE);
    ListDefinition block;
    if (!hasListData(caps) || !storedDefinition(r, other, caps.EDITOR_BLOCK_LENGTH, block)) continue;
    // Segments before the gap do not move. The released control's own block, whose offset equals
    // `start`, is skipped as well and keeps its old offset and length.
    if (block.HEAD.LIST_OFFSET <= start) continue;
    block.HEAD.LIST_OFFSET -= size;
    writeBlock(r, other, block, caps.EDITOR_BLOCK_LENGTH);
  }
  if (alsoCorrect != nullptr && alsoCorrect->HEAD.LIST_OFFSET > start) alsoCorrect->HEAD.LIST_OFFSET -= size;
  r.header.HEAP_USED -= size;
}

// The control is identified by `record` alone; the unnamed last parameter is not used. The stored
// definition block is not rewritten here, only the caller's buffer.
std::int16_t QVE_LIST_DEFINE(PanelHeaderRecord& header, ControlTable& controls,
                             ControlDefinitionArea& definitions, ControlHeap& heap,
                             std::span<std::uint8_t> buffer, ControlRecord& record, std::int16_t) {
  const ControlTypeCapabilities caps = capabilitiesOf(record.P2_C_CONTROL_TYPE);
  if (!hasListData(caps)) {
    internalError("QVE-LIST-16-1", kNotAList);
    return kNoLists;
  }
  HeapRecords r{header, controls, definitions, heap};
  const int length = caps.EDITOR_BLOCK_LENGTH;
  ListDefinition old;
  // A control without a stored block simply gets a segment with no entries carried over.
  const bool hasOld = storedDefinition(r, record, length, old);
  ListDefinition fresh = definitionFrom(buffer, length);
  const std::int16_t rc = allocateSegment(r, record, fresh, hasOld ? &old : nullptr);
  // Copied after the allocation because releasing the old segment may have lowered the offset.
  // Only these bytes go back, which relies on LIST_OFFSET standing first in the block.
  std::memcpy(buffer.data(), &fresh.HEAD.LIST_OFFSET, std::min(buffer.size(), sizeof fresh.HEAD.LIST_OFFSET));
  return rc;
}

// `n` serves only for the check against the control count; the segment is found through `record`.
std::int16_t QVE_LIST_DELETE(PanelHeaderRecord& header, ControlTable& controls,
                             ControlDefinitionArea& definitions, ControlHeap& heap, ControlRecord& record,
                             std::int16_t n) {
  if (n > header.P2_CONTROL_COUNT) {
    internalError("QVE-LIST-20", "Found no such control.");
    return kOutOfRange;
  }
  const ControlTypeCapabilities caps = capabilitiesOf(record.P2_C_CONTROL_TYPE);
  if (!hasListData(caps)) {
    internalError("QVE-LIST-16-2", kNotAList);
    return kNoLists;
  }
  HeapRecords r{header, controls, definitions, heap};
  ListDefinition stored;
  // A control whose block lies outside the used area, or describes no segment, has nothing to free
  // and still gives kDone.
  if (storedDefinition(r, record, caps.EDITOR_BLOCK_LENGTH, stored)) releaseSegment(r, record, stored);
  return kDone;
}

}  // namespace qv::model
