// QVE-PASTE-FROM-CLIP: the controls of a "QVCL" block added to a panel, each through the control
// store with new links, new event ids and its strings, context menu and list data from the block.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "editor/model/clipboard_entries.h"
#include "editor/model/cobol_words.h"
#include "editor/model/control_table.h"
#include "editor/model/control_types.h"
#include "editor/model/event_ids.h"
#include "editor/model/list_records.h"
#include "editor/model/menu_table.h"
#include "editor/model/pasted_items.h"
#include "editor/model/store_results.h"
#include "floor/program_trace.h"

namespace qv::model {
namespace {

ProgramTrace& program() {
  static ProgramTrace p = editorTrace("QVE-CLIP");
  return registered(p);
}

constexpr int kPropertySheet = 5;

enum class MenuMode { None, ContextMenu, PushButton };

// The control record of an item, blank-padded.
ControlRecord recordOf(const BlockReader::Item& item) {
  ControlRecord r;
  std::memset(&r, ' ', sizeof r);
  std::memcpy(&r, item.data.data(), std::min(item.data.size(), sizeof r));
  return r;
}

// The record with everything that tied it to its first panel or to that run of the editor
// cleared (links, numbers, window and object handles, help texts) and its texts checked.
ControlRecord pastedRecord(ControlRecord r, const PanelRecords& p, const ClipboardBlockHeader& h,
                           const PastePoint& point) {
  r.P2_C_CTRL_OFFSET = 0;
  r.P2_C_DATA_POINTER = 0;
  r.CTL_DESIGN_WINDOW = 0;
  r.CTL_DESIGN_NUMBER = 0;
  r.P2_C_ATTRIB_NUMB = 0;
  r.CTL_ORDER_KEY = 0;
  r.P2_C_MENU_ELEMENT = 0;
  std::memset(r.P2_C_SUBCLASS_WNDPROC, 0, sizeof r.P2_C_SUBCLASS_WNDPROC);
  r.FONT_ENTRY.FNT_HFONT = 0;
  r.FIRST_COLOR.OBJECT = 0;
  r.SECOND_COLOR.OBJECT = 0;
  r.CTL_HELP_NUMBER = 0;
  r.P2_C_PSPAGEID = p.header->P2_TYPE == kPropertySheet
                        ? static_cast<std::uint16_t>(std::abs(p.file->PFB_CURRENT_PAGE))
                        : 0;
  // The group keeps its shape with its top-left corner on the paste point; positions wrap as
  // 4-byte numbers do.
  r.P2_C_X = static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(r.P2_C_X)) -
                                        h.SMALLEST_X + point.X);
  r.P2_C_Y = static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(r.P2_C_Y)) -
                                        h.SMALLEST_Y + point.Y);
  if (const int cleared = keepCobolFields(r); cleared > 0)
    program().line("Pasted text cleared (count)", TraceValue::number(cleared));
  return r;
}

MenuMode menuModeOf(const ControlRecord& item, const ControlTypeCapabilities& caps) {
  // The menu link is read from the block before the record's links are cleared.
  if (item.P2_C_MENU_ELEMENT == 0) return MenuMode::None;
  if (caps.CONTEXT_MENU == 'Y') return MenuMode::ContextMenu;
  return item.P2_C_CONTROL_TYPE == kTypePushButton ? MenuMode::PushButton : MenuMode::None;
}

// The definition of the block when it is the type's, made ready for the store: no segment yet,
// no column titles yet, new event ids. All zeros otherwise (a list view's column count included).
std::vector<std::uint8_t> pastedDefinition(PasteTarget& t, int type, const ControlTypeCapabilities& caps) {
  std::vector<std::uint8_t> buffer(kDefinitionBufferSize, 0);
  if (caps.DEFINITION_BLOCK != 'Y') return buffer;
  const auto item = t.reader.nextWithTag(kTagDefinition);
  const int length = caps.EDITOR_BLOCK_LENGTH;
  if (item && length > 0 && item->data.size() == static_cast<std::size_t>(length))
    std::memcpy(buffer.data(), item->data.data(), item->data.size());
  if (!hasListData(caps)) return buffer;
  ListDefinition d;
  std::memcpy(d.BYTES, buffer.data(), sizeof d.BYTES);
  d.HEAD.LIST_OFFSET = 0;
  if (type == kTypeListView) {
    ListViewDefinition& v = d.LIST_VIEW;
    if (v.LVEW_COLUMNS < 0 || v.LVEW_COLUMNS > kListViewColumnLimit) std::memset(d.BYTES, 0, sizeof d.BYTES);
    for (int k = 0; k < v.LVEW_COLUMNS; ++k) {
      v.LVEW_COLUMN[k].LVEW_COL_STRNG = 0;
      v.LVEW_COLUMN[k].LVEW_COL_EVENT = newEventId(kControlEventId);
    }
    for (std::int16_t* id : {&v.LVEW_EVNT_GET, &v.LVEW_EVNT_STRT, &v.LVEW_EVNT_COL1, &v.LVEW_EVNT_SELL})
      *id = newEventId(kControlEventId);
  } else if (type == kTypeTreeView) {
    TreeViewDefinition& tv = d.TREE_VIEW;
    for (std::int16_t* id : {&tv.TREE_EVNT_TPBT, &tv.TREE_EVNT_SNGL, &tv.TREE_EVNT_DBLC})
      *id = newEventId(kControlEventId);
  }
  std::memcpy(buffer.data(), d.BYTES, static_cast<std::size_t>(length));
  return buffer;
}

// The block's list data into the segment the store gave the new control, no more than it holds.
void pasteListData(PasteTarget& t, const ListDefinition& d) {
  const auto item = t.reader.nextWithTag(kTagHeapData);
  if (!item) return;
  const long long start = d.HEAD.LIST_OFFSET;
  const long long end =
      std::min<long long>(start + std::max(d.HEAD.LIST_LENGTH, 0),
                          std::clamp<long long>(t.p.header->HEAP_USED, 0, kControlHeapSize));
  if (start < 0 || end <= start) return;
  const std::size_t n = std::min(item->data.size(), static_cast<std::size_t>(end - start));
  std::memcpy(t.p.heap->BYTES + start, item->data.data(), n);
}

// The control's menu run: its first element linked both ways with the new control, the following
// ones (a context menu's) placed after it.
std::int16_t pasteMenuRun(PasteTarget& t, std::int16_t n, MenuMode mode) {
  const char kind = mode == MenuMode::PushButton ? kMenuPushButton : kMenuControlContext;
  const char idKind = mode == MenuMode::PushButton ? kMenuEventId : kContextMenuEventId;
  MenuRun run;
  for (bool first = true;; first = false) {
    const auto item = t.reader.nextWithTag(kTagMenuElement);
    if (!item) return kDone;
    int noted = 1;
    const MenuElement given = pastedElement(blockElement(*item), noted);
    std::int16_t m = 0;
    const std::int16_t rc =
        first ? QVE_MENU_ADD(*t.p.header, *t.p.cells, *t.p.pool, *t.p.controls, *t.p.menus, m, given, "", "")
              : run.place(t, given, noted, m);
    if (rc != kDone) return rc;
    MenuElement& e = element(*t.p.menus, m);
    if (first) {
      run.start(m, 1, noted);
      control(*t.p.controls, n).P2_C_MENU_ELEMENT = static_cast<std::uint16_t>(m);
      e.OWNER_CONTROL = n;
      e.P2_ME_LEVEL = '1';
    }
    e.P2_ME_TYPE = kind;
    e.P2_ME_ID = newEventId(idKind);
    if (mode == MenuMode::ContextMenu) e.P2_ME_TOOLBAR = n;
    keepConditionName(e, m);
    t.readMenuStrings(m);
    if (mode == MenuMode::PushButton) return kDone;  // a push button's run is its one element
  }
}

// One control group; the store's code when it refuses the control.
std::int16_t pasteControl(PasteTarget& t, const BlockReader::Item& item, const PastePoint& point) {
  const ControlRecord fromBlock = recordOf(item);
  const int type = fromBlock.P2_C_CONTROL_TYPE;
  if (type < 1 || type > kTypeLimit) {
    program().line("Pasted control of no type skipped", TraceValue::number(type));
    return kDone;  // its other items are passed over with the items of no control
  }
  const ControlTypeCapabilities caps = capabilitiesOf(type);
  const MenuMode mode = menuModeOf(fromBlock, caps);
  ControlRecord record = pastedRecord(fromBlock, t.p, t.reader.header(), point);
  std::vector<std::uint8_t> buffer = pastedDefinition(t, type, caps);
  std::int16_t n = 0;
  const std::int16_t rc = QVE_CONTROL_PUT(*t.p.header, *t.p.cells, *t.p.pool, *t.p.controls, *t.p.definitions,
                                          *t.p.heap, *t.p.menus, record, n, buffer);
  if (rc != kDone) return rc;
  QVE_CONTROL_GET(*t.p.header, *t.p.controls, *t.p.definitions, record, n, buffer);
  ListDefinition d;
  std::memcpy(d.BYTES, buffer.data(), sizeof d.BYTES);
  if (hasListData(caps)) pasteListData(t, d);
  if (type == kTypeListView && hasListData(caps)) {
    for (int k = 0; k < std::clamp<int>(d.LIST_VIEW.LVEW_COLUMNS, 0, kListViewColumnLimit); ++k) {
      StringNumbers numbers;
      numbers.columnTitle = d.LIST_VIEW.LVEW_COLUMN[k].LVEW_COL_STRNG;
      t.readStringGroup(numbers);
    }
  }
  StringNumbers numbers;
  numbers.label = n;
  numbers.fieldHelp = hasDataItem(caps) ? record.P2_C_ATTRIB_NUMB : 0;
  if (hasCaption(caps)) t.readStringGroup(numbers);
  if (hasDataItem(caps)) t.readStringGroup(numbers);
  return mode == MenuMode::None ? kDone : pasteMenuRun(t, n, mode);
}

}  // namespace

std::int16_t QVE_PASTE_FROM_CLIP(PanelFileBlock& file, PanelHeaderRecord& header, StringPointerTable& cells,
                                 StringTextPool& pool, ControlTable& controls,
                                 ControlDefinitionArea& definitions, ControlHeap& heap,
                                 PropertySheetPageTable& pages, MenuTable& menus,
                                 std::span<const std::uint8_t> block, const PastePoint& point) {
  PasteTarget t{
      panelRecords(file, header, cells, pool, controls, definitions, heap, pages, menus), {}, kDone};
  const std::int16_t opened = t.reader.open(block, kControlsMagic);
  if (opened != kDone) return opened;
  while (const auto item = t.reader.next()) {
    if (item->tag != kTagControl || item->data.empty()) continue;
    const std::int16_t rc = pasteControl(t, *item, point);
    if (rc != kDone) return rc;
  }
  if (t.reader.cut()) return kBlockCut;
  return t.stringResult;
}

}  // namespace qv::model
