// The size and copy entries of QVE-CLIP. A size entry runs the same walk as its copy with a
// writer that only counts, so the room it asks for always holds what the copy writes.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/display_number.h"
#include "editor/model/block_writer.h"
#include "editor/model/clipboard_entries.h"
#include "editor/model/control_types.h"
#include "editor/model/current_panel.h"
#include "editor/model/list_segments.h"
#include "editor/model/store_results.h"
#include "editor/model/string_store.h"
#include "floor/message_boxes.h"
#include "floor/program_trace.h"

namespace qv::model {
namespace {

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-CLIP");
  return registered(p);
}

int languagesOf(const PanelHeaderRecord& h) {
  return std::clamp<int>(h.P2_LANGUAGE_COUNT, 1, kLanguageLimit);
}
int menuCount(const PanelHeaderRecord& h) {
  return std::clamp<int>(h.P2_MENU_ITEM_COUNT, 0, kMenuElementLimit);
}
int controlCount(const PanelHeaderRecord& h) {
  return std::clamp<int>(h.P2_CONTROL_COUNT, 0, kControlLimit);
}

// One string item per language of the panel, each the string of the tag's class and the number.
void stringGroup(BlockWriter& w, const PanelRecords& p, std::int16_t tag, int number) {
  for (int language = 1; language <= languagesOf(*p.header); ++language)
    w.stringItem(tag, stringText(*p.header, *p.cells, *p.pool, classOfTag(tag), number, language));
}

void menuElementItems(BlockWriter& w, const PanelRecords& p, int e) {
  w.item(kTagMenuElement, &element(*p.menus, e), sizeof(MenuElement));
  stringGroup(w, p, kTagMenuText, e);
  stringGroup(w, p, kTagMenuTooltip, e);
}

// A control's menu run: its first element and the following elements of the same kind that belong
// to no other control; a push button's element alone.
int runLength(const PanelRecords& p, int first) {
  const MenuElement& f = element(*p.menus, first);
  if (f.P2_ME_TYPE == kMenuPushButton) return 1;
  int end = first + 1;
  while (end <= menuCount(*p.header)) {
    const MenuElement& e = element(*p.menus, end);
    if ((e.OWNER_CONTROL != 0 && e.OWNER_CONTROL != f.OWNER_CONTROL) || e.P2_ME_TYPE != f.P2_ME_TYPE) break;
    ++end;
  }
  return end - first;
}

// A menu branch: the root and the following elements of its kind and toolbar field that lie
// deeper than the root; a push button's element alone.
int branchLength(const PanelRecords& p, int root) {
  if (root < 1 || root > menuCount(*p.header)) return 0;
  const MenuElement& r = element(*p.menus, root);
  if (r.P2_ME_TYPE == kMenuPushButton) return 1;
  int end = root + 1;
  while (end <= menuCount(*p.header)) {
    const MenuElement& e = element(*p.menus, end);
    if (e.P2_ME_TOOLBAR != r.P2_ME_TOOLBAR || e.P2_ME_LEVEL <= r.P2_ME_LEVEL || e.P2_ME_TYPE != r.P2_ME_TYPE)
      break;
    ++end;
  }
  return end - root;
}

// The control's definition block, all zeros when it does not lie inside the used area.
std::vector<std::uint8_t> definitionOf(const PanelRecords& p, const ControlRecord& c, int length) {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(std::max(length, 0)), 0);
  const long long used = std::clamp<long long>(p.header->DEFINITION_AREA_USED, 0, kDefinitionAreaSize);
  if (length > 0 && c.P2_C_CTRL_OFFSET + static_cast<long long>(length) <= used)
    std::memcpy(block.data(), p.definitions->BYTES + c.P2_C_CTRL_OFFSET, block.size());
  return block;
}

// The control's list-data segment at the size QVE-LSSZ gives it; empty when it does not lie
// inside the used heap.
std::span<const std::uint8_t> segmentOf(const PanelRecords& p, const ControlRecord& c, ListDefinition d) {
  const int total = applySizes(c, d);
  const long long start = d.HEAD.LIST_OFFSET;
  const long long used = std::clamp<long long>(p.header->HEAP_USED, 0, kControlHeapSize);
  if (start < 0 || total <= 0 || start + total > used) return {};
  return std::span<const std::uint8_t>(p.heap->BYTES + start, static_cast<std::size_t>(total));
}

void controlGroup(BlockWriter& w, const PanelRecords& p, int n) {
  ControlRecord record = control(*p.controls, n);
  record.FONT_ENTRY.FNT_HFONT = 0;  // a handle means nothing outside this run of the editor
  if (!w.item(kTagControl, &record, sizeof record)) return;
  w.position(static_cast<std::int32_t>(record.P2_C_X), static_cast<std::int32_t>(record.P2_C_Y));
  const ControlTypeCapabilities caps = capabilitiesOf(record.P2_C_CONTROL_TYPE);
  const std::vector<std::uint8_t> definition = definitionOf(p, record, caps.EDITOR_BLOCK_LENGTH);
  if (caps.DEFINITION_BLOCK == 'Y') w.item(kTagDefinition, definition);
  if (hasListData(caps)) {
    const ListDefinition list = definitionFrom(definition, caps.EDITOR_BLOCK_LENGTH);
    w.item(kTagHeapData, segmentOf(p, record, list));
    if (record.P2_C_CONTROL_TYPE == kTypeListView)
      for (int k = 0; k < std::clamp<int>(list.LIST_VIEW.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k)
        stringGroup(w, p, kTagColumnTitle, list.LIST_VIEW.LVEW_COLUMN[k].LVEW_COL_STRNG);
  }
  if (hasCaption(caps)) stringGroup(w, p, kTagLabel, n);
  if (hasDataItem(caps)) stringGroup(w, p, kTagFieldHelp, record.P2_C_ATTRIB_NUMB);
  const int first = record.P2_C_MENU_ELEMENT;
  const bool mayOwnMenu = caps.CONTEXT_MENU == 'Y' || record.P2_C_CONTROL_TYPE == kTypePushButton;
  if (first >= 1 && first <= menuCount(*p.header) && mayOwnMenu) {
    const int length = runLength(p, first);
    for (int e = first; e < first + length; ++e) menuElementItems(w, p, e);
  }
}

void writeControls(BlockWriter& w, const PanelRecords& p) {
  w.begin(kControlsMagic, languagesOf(*p.header));
  for (int n = 1; n <= controlCount(*p.header) && !w.overran(); ++n)
    if (control(*p.controls, n).CTL_SELECTED == 'Y') controlGroup(w, p, n);
}

void writeBranch(BlockWriter& w, const PanelRecords& p, int root) {
  w.begin(kMenuMagic, languagesOf(*p.header));
  const int length = branchLength(p, root);
  for (int e = root; e < root + length && !w.overran(); ++e) menuElementItems(w, p, e);
}

template <class Walk>
std::int32_t sizeOf(Walk walk) {
  BlockWriter counter;
  walk(counter);
  return static_cast<std::int32_t>(counter.finish() + kBlockSpare);
}

// The room the caller gave and the bytes the block needs, in the box the caller cannot miss.
void reportOverrun(std::size_t room, std::int64_t needed) {
  program().line("BUFFER OVERRUN (needed)", TraceValue::number(needed));
  const std::string sizes =
      "Requested " + zeroPadded(static_cast<std::int64_t>(room), 9) + " Used " + zeroPadded(needed, 9);
  editorBox("BUFFER OVERRUN IN QVE-CLIP", kIconStop,
            {sizes, "MEMORY INTEGRITY COMPROMISED", "", "PRESS OK, This panel will be saved."});
}

template <class Walk>
std::int16_t copy(std::span<std::uint8_t> block, Walk walk) {
  BlockWriter w(block);
  walk(w);
  w.finish();
  if (!w.overran()) return kDone;
  BlockWriter counter;
  walk(counter);
  reportOverrun(block.size(), counter.finish());
  return kBlockOverrun;
}

}  // namespace

std::int16_t QVE_CALC_CLIP_SIZE(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                                StringTextPool& pool, ControlTable& controls,
                                ControlDefinitionArea& definitions, ControlHeap& heap,
                                PropertySheetPageTable& pages, MenuTable& menus, std::int32_t& size) {
  const PanelRecords p = panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus);
  size = sizeOf([&p](BlockWriter& w) { writeControls(w, p); });
  return kDone;
}

std::int16_t QVE_CALC_STICK_SIZE(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                                 StringTextPool& pool, ControlTable& controls,
                                 ControlDefinitionArea& definitions, ControlHeap& heap,
                                 PropertySheetPageTable& pages, MenuTable& menus, std::int32_t& size,
                                 std::int16_t root) {
  const PanelRecords p = panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus);
  size = sizeOf([&p, root](BlockWriter& w) { writeBranch(w, p, root); });
  return kDone;
}

std::int16_t QVE_COPY_TO_CLIP(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                              StringTextPool& pool, ControlTable& controls,
                              ControlDefinitionArea& definitions, ControlHeap& heap,
                              PropertySheetPageTable& pages, MenuTable& menus,
                              std::span<std::uint8_t> block) {
  const PanelRecords p = panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus);
  return copy(block, [&p](BlockWriter& w) { writeControls(w, p); });
}

std::int16_t QVE_COPY_STICK(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                            StringTextPool& pool, ControlTable& controls, ControlDefinitionArea& definitions,
                            ControlHeap& heap, PropertySheetPageTable& pages, MenuTable& menus,
                            std::span<std::uint8_t> block, std::int16_t root) {
  const PanelRecords p = panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus);
  return copy(block, [&p, root](BlockWriter& w) { writeBranch(w, p, root); });
}

}  // namespace qv::model
