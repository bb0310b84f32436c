// The open-panel table's operations over the runtime's global memory: every block of an entry is
// allocated movable and zeroed, and an entry that cannot have all of them is given up whole.
#include "editor/design/open_panels.h"

#include <algorithm>
#include <cstring>

#include "runtime/entries/win.h"

namespace qv::design {
namespace {

template <class T>
T* at(const OpenPanelEntry& e, PanelBlock b) {
  return blockAddress<T>(e, b);
}

// Uses the size stored at allocation; a block without an address is passed over.
void clearBlock(const OpenPanelEntry& e, int block) {
  const OpenPanelBlock& b = e.OPE_BLOCK[block];
  if (b.OPE_ADDRESS != 0) std::memset(at<unsigned char>(e, static_cast<PanelBlock>(block)), 0, static_cast<std::size_t>(b.OPE_SIZE));
}

}  // namespace

OpenPanels::OpenPanels(ProgramTrace& trace, DesignTemplate design, PointModel point)
    : trace_(trace), design_(design), point_(point) {}

// Entries past the count need no release: open() gives back a failed entry's blocks and
// closeCurrent() blanks the slot it vacates.
OpenPanels::~OpenPanels() {
  for (int k = 1; k <= count(); ++k) release(entry(k));
}

// False means at least one block is missing while others may be held, so the caller must release
// the entry. The entry must come in blank: a failed allocation leaves the address untouched, and
// release() relies on it being zero.
bool OpenPanels::allocate(OpenPanelEntry& e, std::int32_t sizes[kPanelBlockCount]) {
  bool whole = true;
  // Every block is tried, so that a failure is traced once for each block it hit.
  for (int b = 0; b < kPanelBlockCount; ++b) {
    OpenPanelBlock& block = e.OPE_BLOCK[b];
    block.OPE_SIZE = sizes[b];
    const HGLOBAL handle = win::globalAlloc(trace_.block(), kPanelBlockFlags, sizes[b]);
    block.OPE_HANDLE = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle));
    if (handle == nullptr) {
      trace_.line("Open panel: no memory (Block/Size)", TraceValue::number(b + 1), TraceValue::number(sizes[b]));
      whole = false;
      continue;
    }
    void* address = win::globalLock(trace_.block(), block.OPE_HANDLE);
    block.OPE_ADDRESS = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(address));
    if (address == nullptr) whole = false;
  }
  return whole;
}

// Copes with a partly allocated entry: a block without a handle is skipped, and one that was never
// locked is freed without an unlock. Blanking each block keeps a second release from freeing it
// twice.
void OpenPanels::release(OpenPanelEntry& e) {
  for (OpenPanelBlock& b : e.OPE_BLOCK) {
    if (b.OPE_HANDLE == 0) continue;
    if (b.OPE_ADDRESS != 0) win::globalUnlock(trace_.block(), b.OPE_HANDLE);
    win::globalFree(trace_.block(), b.OPE_HANDLE);
    b = OpenPanelBlock{};
  }
}

// Builds the panel in the first free slot, so with two panels open it fills entry 3. The count is
// raised only once all blocks are held, which leaves the table and the current panel untouched on
// Full or NoBlock.
OpenStatus OpenPanels::open() {
  if (table_.OPT_COUNT >= table_.OPT_MAXIMUM) return OpenStatus::Full;
  OpenPanelEntry& e = entry(table_.OPT_COUNT + 1);
  e = OpenPanelEntry{};
  std::int32_t sizes[kPanelBlockCount];
  std::copy(kPanelBlockSizes.begin(), kPanelBlockSizes.end(), sizes);
  // The four design areas take their sizes from the template instead of the fixed list; an empty
  // area still gets 1 byte, so that its block can be allocated.
  for (int a = 0; a < 4; ++a)
    sizes[static_cast<int>(PanelBlock::DesignPanel1) + a] =
        std::max<std::int32_t>(1, static_cast<std::int32_t>(design_.areas[a].size()));
  if (!allocate(e, sizes)) {
    // The table stays as it was: the entry's blocks go back and the count is not raised.
    release(e);
    e = OpenPanelEntry{};
    return OpenStatus::NoBlock;
  }
  // The count goes up first because switchTo() refuses an index above it.
  ++table_.OPT_COUNT;
  switchTo(table_.OPT_COUNT);
  for (int a = 0; a < 4; ++a) {
    const std::span<const unsigned char> area = design_.areas[a];
    if (!area.empty()) std::memcpy(bound_.designAreas[a], area.data(), area.size());
  }
  // Closing a panel does not lower this counter, so a number is not handed to a later panel while
  // findByWorkingSet() might still be asked for the old one.
  ++workingSets_;
  designFixed(bound_).WORKING_SET = workingSets_;
  e.OPE_WORKING_SET = workingSets_;
  // Stops at the design record, so the template just copied into the four design areas survives.
  // Everything set in the model and design records must come after this.
  for (int b = 0; b <= static_cast<int>(PanelBlock::Design); ++b) clearBlock(e, b);
  DesignRecord& d = *bound_.design;
  d.DR_NEXT_RADIO_GROUP = kFirstRadioGroup;
  for (int b = 0; b < 9; ++b) d.DR_MODEL_ADDRESSES[b] = e.OPE_BLOCK[b].OPE_ADDRESS;
  bound_.model.file->PFB_DESIGN_WINDOW = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(&d.DR_DESIGN_STATE));
  d.DR_LAST_BIND_NUMBER = 0;
  d.DR_DESIGN_STATE.DS_SNAP_X = snapX;
  d.DR_DESIGN_STATE.DS_SNAP_Y = snapY;
  bound_.model.file->PFB_LOAD_STATUS = 0;
  trace_.line("Open panel (Entry/Set)", TraceValue::number(table_.OPT_COUNT), TraceValue::number(workingSets_));
  return OpenStatus::Opened;
}

// The design areas are pointed only when the panel is not a main panel, so the type has to be
// tested before they are used, as clearSelection() does.
void OpenPanels::bind(const OpenPanelEntry& e) {
  bound_.model = entryRecords(e);
  bound_.design = at<DesignRecord>(e, PanelBlock::Design);
  if (!isMainPanel(bound_.model.header->P2_TYPE))
    for (int a = 0; a < 4; ++a)
      bound_.designAreas[a] = at<unsigned char>(e, static_cast<PanelBlock>(static_cast<int>(PanelBlock::DesignPanel1) + a));
}

// An index outside 1 to the count changes nothing, neither the binding nor the current entry.
void OpenPanels::switchTo(int k) {
  if (k < 1 || k > table_.OPT_COUNT) return;
  OpenPanelEntry& e = entry(k);
  bind(e);
  table_.OPT_CURRENT = static_cast<std::int16_t>(k);
  // The mark is used up here: it is cleared in the entry and handed on through refreshRecent, so
  // one request causes one reload.
  if (e.OPE_REFRESH == 'Y') {
    e.OPE_REFRESH = '\0';
    refreshRecent = true;
  }
  // Called last, when the binding and the current index already agree.
  if (point_ != nullptr) point_(bound_);
}

// Makes the panel that owns the working set current. Without a match the current entry is bound
// again and the result is false; with no current entry that switch does nothing.
bool OpenPanels::findByWorkingSet(std::int16_t workingSet) {
  for (int k = 1; k <= table_.OPT_COUNT; ++k) {
    if (entry(k).OPE_WORKING_SET != workingSet) continue;
    // Must run before the switch, since it clears the marks of whichever panel is still bound.
    if (k != table_.OPT_CURRENT) clearSelection();
    switchTo(k);
    return true;
  }
  switchTo(table_.OPT_CURRENT);
  return false;
}

// The panel left behind keeps no selection, so that nothing marked there is acted on later unseen;
// its window is repainted without the marks.
void OpenPanels::clearSelection() {
  const model::PanelRecords& r = bound_.model;
  if (!r.pointed()) return;
  for (int n = 1; n <= r.header->P2_CONTROL_COUNT && n <= model::kControlLimit; ++n)
    r.controls->CONTROLS[n - 1].CTL_SELECTED = '\0';
  // The marks are already gone at this point; only the repaint is left out.
  if (bound_.designAreas[0] == nullptr || isMainPanel(r.header->P2_TYPE)) return;
  const std::uint32_t window = designFixed(bound_).HWND;
  if (window != 0) win::invalidateRect(trace_.block(), static_cast<std::int32_t>(window), nullptr, TRUE);
}

// Closing entry 2 of 4 moves entries 3 and 4 down to 2 and 3, and the panel now at 3, the last
// one, becomes current.
void OpenPanels::closeCurrent() {
  const int k = table_.OPT_CURRENT;
  if (k < 1 || k > table_.OPT_COUNT) return;
  trace_.line("Close panel (Entry/Set)", TraceValue::number(k), TraceValue::number(entry(k).OPE_WORKING_SET));
  release(entry(k));
  for (int j = k; j < table_.OPT_COUNT; ++j) entry(j) = entry(j + 1);
  // After the shift the last slot is a copy of the one before it; blanking it keeps two entries
  // from owning the same blocks.
  entry(table_.OPT_COUNT) = OpenPanelEntry{};
  table_.OPT_CURRENT = 0;
  --table_.OPT_COUNT;
  // The old pointers lead into freed blocks, so they are dropped even when no panel is left to
  // bind.
  bound_ = BoundPanel{};
  if (table_.OPT_COUNT > 0) switchTo(table_.OPT_COUNT);
}

}  // namespace qv::design
