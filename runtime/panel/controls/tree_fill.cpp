// The tree-view fill: the item slots of the list block become nodes by their levels, the field
// names the selected item.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <string>

#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/control_fill.h"
#include "runtime/panel/controls/field_move.h"
#include "runtime/panel/panel_hooks.h"

namespace qv::controls {

namespace {

// Accepted levels end at 99 and a node is noted as parent for the level below it, so index 100
// must exist; hence the array of kLevels + 1.
constexpr int kLevels = 100;

// With 'F' each node goes in front of its earlier siblings, so they appear in reverse slot order.
HTREEITEM insertPosition(char sort) {
  if (sort == 'F') return TVI_FIRST;
  if (sort == 'A') return TVI_SORT;
  return TVI_LAST;  // 'L', and switches that name no position: keeps the order of the slots
}

// The field's last four bytes as a number, blanks counting as '0'.
int selectedNumber(const Control& c) {
  int v = 0;
  const std::size_t n = c.field.size();
  // "000123" gives 123 and "12" followed by two blanks gives 1200. A blank field gives 0, which
  // matches no slot because slots start at 1.
  for (std::size_t i = n > 4 ? n - 4 : 0; i < n; ++i) {
    const char ch = static_cast<char>(c.field[i]);
    v = v * 10 + (ch >= '0' && ch <= '9' ? ch - '0' : 0);
  }
  return v;
}

}  // namespace

// Builds the tree in one pass over the slots. parents[n] holds the node under which level n hangs,
// that is, the last node added one level higher. For levels 1, 2, 2, 1 the first goes to the root,
// the next two under it, and the last to the root again.
void fillTree(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c) {
  const auto* r = c.record<TreeviewRuntimeRecord>();
  if (r == nullptr || !c.list.valid() || c.window == nullptr) return;
  // Stays off until the redrawOn at the end; a return added in between would leave the tree
  // without painting.
  redrawOff(trace, c.window);
  trace.line("Clearing treeview       (hWndTree) ", TraceValue::hex(itemOf(c.window)));
  send(trace, c.window, TVM_DELETEITEM, 0,
       static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(TVI_ROOT)));
  const HTREEITEM position = insertPosition(r->TREE_SORT_SWIT);
  const int selected = selectedNumber(c);
  if (c.list.maxWord() != c.list.slots()) {
    trace.line("TREEVIEW-MAX corrupt (Actual/User) ", TraceValue::number(c.list.slots()),
               TraceValue::number(c.list.maxWord()));
    c.list.setMaxWord(static_cast<std::int16_t>(c.list.slots()));
  }
  HTREEITEM parents[kLevels + 1];
  for (auto& p : parents) p = TVI_ROOT;
  int current = 0, next = 1;
  const ValueForm form{r->TREE_DATA_TYPE, r->TREE_MASK_NUMB, r->TREE_DATA_LNGH};
  for (int i = 1; i <= c.list.slots(); ++i) {
    const MutableTreeItem item(c.list.item(i), *r);
    if (!item.valid()) continue;
    const int level = item.level();
    HTREEITEM parent;
    // Such an item goes to the root and resets the level to 0, so it becomes parents[1] and the
    // level 1 items after it hang under it.
    if (level < 1 || level > 99) {
      parent = TVI_ROOT;
      current = 0;
    } else if (level < current) {
      current = level;
      parent = parents[current];
    } else if (level == current) {
      parent = parents[current];
    } else if (level == next) {
      parent = parents[next];
      current = next;
    } else {
      parent = parents[current];
      current = next;
    }
    next = current + 1;
    // An empty slot adds no node, but its level has already moved current and next for the slots
    // that follow.
    if (item.empty()) continue;
    std::string text = formatValue(trace, context, parts, form, item.value());
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = position;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
    insert.item.stateMask = 0xFF;
    insert.item.state = item.expand() == kTreeNodeExpanded ? TVIS_EXPANDED : 0;
    // Points into the local string, which has to live until the insert message has returned.
    insert.item.pszText = text.data();
    // The slot number ties the node back to its item, whatever place sorting gives it.
    insert.item.lParam = i;
    trace.line("Tree Insert   (String/Level/Mask)  ", TraceValue::text(text.substr(0, 20)),
               TraceValue::number(level), TraceValue::number(r->TREE_MASK_NUMB));
    const auto handle = reinterpret_cast<HTREEITEM>(
        static_cast<std::intptr_t>(sendAddress(trace, c.window, TVM_INSERTITEMA, 0, &insert)));
    if (next <= kLevels) parents[next] = handle;
    std::uint8_t* flag = c.list.selection(i);
    // Selected by its flag or by the number in the field. A tree has one caret, so if slots 2 and
    // 5 both qualify, both keep the selected flag and slot 5 ends up with the caret.
    if (*flag == 'S' || *flag == 'Y' || i == selected) {
      *flag = kItemSelected;
      send(trace, c.window, TVM_SELECTITEM, TVGN_CARET,
           static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(handle)));
    }
  }
  redrawOn(trace, c.window);
}

}  // namespace qv::controls
