// The notifications of a tree view: selection by the user, double click and label editing.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/controls/control_attributes.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/field_move.h"
#include "runtime/panel/controls/notify_routines.h"

namespace qv::controls {

// Turns what the user does in a tree view into changes of the program's data or into posted
// events. An item's lParam carries its 1-based slot number, which links the control to the list
// block, while the runtime record decides whether a click posts an event. A selection updates the
// slots' marks and the stored number; a finished label edit is parsed under the record's form and
// written into the item's value. Without a record the default handling applies.
MessageAnswer treeNotify(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                         const Control& c, NMHDR& header) {
  const auto* r = c.record<TreeviewRuntimeRecord>();
  if (r == nullptr) return kDefault;
  switch (static_cast<std::int32_t>(header.code)) {
    case static_cast<std::int32_t>(NM_DBLCLK):
      if (r->TREE_EVNT_DBLC != 0) {
        trace.line("Posting event(12)    (Panel/Event) ",
                   TraceValue::textItem(context.cell->WC_PANEL_NAME, 8),
                   TraceValue::number(r->TREE_EVNT_DBLC));
        postEvent(trace, context, r->TREE_EVNT_DBLC, EventKind::kOtherField);
      }
      return kHandled;
    case static_cast<std::int32_t>(TVN_SELCHANGEDA):
    case static_cast<std::int32_t>(TVN_SELCHANGEDW): {
      auto& n = reinterpret_cast<NMTREEVIEWA&>(header);
      // Selection changes that come from neither mouse nor keyboard are left alone, so a selection
      // set by code does not write back to the slots or post an event.
      if (n.action != TVC_BYMOUSE && n.action != TVC_BYKEYBOARD) return kDefault;
      trace.line("Clearing/Setting Selection         ");
      const auto oldSlot = static_cast<int>(n.itemOld.lParam), newSlot = static_cast<int>(n.itemNew.lParam);
      // The old mark is cleared before the new one is set, so if both slots are the same the item
      // ends up selected. An lParam outside 1 to slots() touches nothing.
      if (oldSlot >= 1 && oldSlot <= c.list.slots()) *c.list.selection(oldSlot) = kItemNotSelected;
      if (newSlot >= 1 && newSlot <= c.list.slots()) {
        *c.list.selection(newSlot) = kItemSelected;
        storeNumber(c, newSlot, 4);
      }
      MessageAnswer a = answerZero(context);
      a.toDefault = true;
      // When nothing was selected before, the marks above are still stored, but the field is not
      // marked modified and no event is posted.
      if (n.itemOld.hItem != nullptr) {
        if (r->TREE_EVNT_SNGL == 0) {
          markModified(trace, context, c);
          if (c.flag(FieldFlag::kHotSelectionChange)) hotSelectionChangeTest(trace, context, c);
        } else {
          trace.line("Posting event(13)    (Panel/Event) ",
                     TraceValue::textItem(context.cell->WC_PANEL_NAME, 8),
                     TraceValue::number(r->TREE_EVNT_SNGL));
          postEvent(trace, context, r->TREE_EVNT_SNGL, EventKind::kOtherField);
        }
      }
      return a;
    }
    case static_cast<std::int32_t>(TVN_BEGINLABELEDITA):
    case static_cast<std::int32_t>(TVN_BEGINLABELEDITW): {
      const HWND edit = windowOf(send(trace, c.window, TVM_GETEDITCONTROL));
      if (edit != nullptr) subclassLabelEdit(trace, context, edit);
      return answerZero(context);
    }
    case static_cast<std::int32_t>(TVN_ENDLABELEDITA):
    case static_cast<std::int32_t>(TVN_ENDLABELEDITW): {
      auto& d = reinterpret_cast<NMTVDISPINFOA&>(header);
      // A null text means that the edit was cancelled, so the stored value stays.
      if (d.item.pszText == nullptr) return answerZero(context);
      std::string text;
      // The wide notification is read through the ANSI structure, so its pszText really points to
      // UTF-16 and has to be converted first.
      if (header.code == static_cast<UINT>(TVN_ENDLABELEDITW)) {
        char converted[1024] = {};
        std::int32_t used = 0;
        win::wideCharToMultiByte(trace.block(), CP_ACP, 0, d.item.pszText, -1, converted, sizeof converted - 1,
                                 nullptr, &used);
        text = untilNul(converted, sizeof converted);
      } else {
        text = untilNul(d.item.pszText, 1024);
      }
      const int slot = static_cast<int>(d.item.lParam);
      if (slot < 1 || slot > c.list.slots()) return answerTrue(context);
      MutableTreeItem item(c.list.item(slot), *r);
      const ValueForm form{r->TREE_DATA_TYPE, r->TREE_MASK_NUMB, r->TREE_DATA_LNGH};
      const std::string value = parseText(trace, context, parts, c, form, text);
      trace.line("TVLabelEdit         (DemaskString) ", TraceValue::text(value.substr(0, 20)));
      if (item.valid()) {
        const auto v = item.value();
        // Blanks first, then the shorter of the two lengths: a value of 2 bytes in a field of 5
        // ends in 3 blanks, and a longer one is cut to the field.
        std::memset(v.data(), ' ', v.size());
        const std::string kept(untilNul(value.data(), value.size()));
        std::memcpy(v.data(), kept.data(), std::min(kept.size(), v.size()));
        trace.line("ENDLABELEDIT   (Txt/Msk/Max/User)  ",
                   TraceValue::text(formatValue(trace, context, parts, form, v).substr(0, 20)));
      }
      return answerTrue(context);
    }
    default:
      return kDefault;
  }
}

}  // namespace qv::controls
