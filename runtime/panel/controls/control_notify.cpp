// The notifications of a panel's controls (WM_COMMAND and WM_NOTIFY): the user's input moves into
// panel-4 and panel-3, and push buttons, selectors, hot fields and tree views report their events.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/controls/control_attributes.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/controls/field_move.h"
#include "runtime/panel/controls/notify_routines.h"
#include "runtime/panel/listview/listview.h"

namespace qv {

using namespace controls;

namespace {

// Handles what a panel's controls report. controlCommand and controlNotify both check the context,
// build the area views, look the control up and branch on its type. The edit routines move the
// user's input into the panel data before hotTest runs. A click on a push button or selector first
// reads back the field that has the focus, then clears the message cells and posts its event last,
// so the event finds current data. The routines share the active-control values of the globals and
// the state bytes of the window cell.
MessageAnswer editCommand(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                          const Control& c, int code) {
  RuntimeGlobalData* g = context.globals;
  switch (code) {
    case EN_SETFOCUS:
      if (g != nullptr) {
        g->ACTIVE_CONTROL_HWND = itemOf(c.window);
        // Only the last four digits are kept, so 10023 becomes 23 and the value always fits 16
        // bits.
        g->ACTIVE_EDIT_ID = static_cast<std::int16_t>(c.identifier % 10000);
      }
      return kDefault;
    case EN_KILLFOCUS:
      // When sameProcess says no, the field is not read and the globals go on naming this edit as
      // the active one.
      if (!sameProcess(trace, context)) return kDefault;
      if (g != nullptr) g->ACTIVE_DIALOG_HWND = g->ACTIVE_CONTROL_HWND = g->ACTIVE_EDIT_ID = 0;
      // The contents must be read back first, or the hot test would work on the value from before
      // the user's typing.
      getContents(trace, context, parts, c);
      hotTest(trace, context, parts, c);
      return kDefault;
    // Reads the field back on request, without a hot test.
    case kUserGetText:
      getContents(trace, context, parts, c);
      return kDefault;
    case kUserFull:
    case kUserHot:
      return fullOrHot(trace, context, parts, c, code, true);
    default:
      return kDefault;
  }
}

// The field of the control that has the focus (or of its parent, the edit of a combo box) is
// read back before a button reports.
void readFocusedField(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, HWND button) {
  // GetFocus gives null when the focus belongs to another thread's window, and then there is no
  // field to read.
  const HWND focus = focusWindow(trace);
  if (focus == nullptr || focus == button) return;
  int n = entryOfIdentifier(controlId(trace, focus), parts.controlCount);
  if (n == 0) {
    const std::int32_t parent = win::item(win::getParent(trace.block(), focus));
    n = entryOfIdentifier(controlId(trace, windowOf(parent)), parts.controlCount);
    trace.line("Derivative control!     (hPar/ID)  ", TraceValue::hex(parent), TraceValue::number(entryIdentifier(n)));
  }
  // Neither the focus window nor its parent is a control of this panel.
  if (n == 0) return;
  const Control f = controlOfEntry(trace, context, parts, n);
  getContents(trace, context, parts, f);
  hotTest(trace, context, parts, f);
}

void pushButtonClick(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
                     HWND button) {
  const auto* element = parts.image.menuElement(c.entry->P2_C_MENU_ELEMENT);
  // A button without a menu element still posts, with event 0.
  const std::int16_t event = element != nullptr ? element->P2_ME_ID : 0;
  trace.line("Posting event(11)    (Panel/Event) ", TraceValue::textItem(context.cell->WC_PANEL_NAME, 8),
             TraceValue::number(event));
  trace.line("Suppress Hot on BN_CLICKED         ");
  // Set before readFocusedField, because the hot test in there has to run with this state already
  // in place.
  context.cell->WC_STATE = '1';
  if (focusWindow(trace) == button) {
    context.cell->WC_REFOCUS_CONTROL = static_cast<std::uint32_t>(itemOf(button));
    trace.line("Button had focus            (hWnd) ", TraceValue::hex(itemOf(button)));
  } else {
    // A button pressed by the Enter key or a mnemonic need not take the focus. The edit then gets
    // no EN_KILLFOCUS, and without this call its last typing would be missing from the data the
    // event works on.
    readFocusedField(trace, context, parts, button);
  }
  bars::clearMessageCellsForCommand(trace, context);
  postEvent(trace, context, event, EventKind::kPushButton);
}

MessageAnswer buttonCommand(ProgramTrace& trace, WindowContext& context, const PanelParts& parts,
                            const Control& c, int code, HWND button) {
  const auto t = c.type();
  const bool checkOrRadio = t == ControlType::kCheckBox || t == ControlType::kRadioButton;
  if (code == BN_KILLFOCUS) {
    if (t == ControlType::kSelector) {
      if (sameProcess(trace, context)) {
        trace.line("WM_COMMAND (KillFocus)             ");
        hotTest(trace, context, parts, c);
      }
    } else if (checkOrRadio && parts.image.header().P2_STRUCTURE_TYPE < -8) {
      // Check boxes and radio buttons are tested on leaving only for structure types of -9 and
      // below; with -8 nothing happens here.
      context.cell->WC_FOCUS_SAME = 'S';
      hotTest(trace, context, parts, c);
    }
    return kDefault;
  }
  if (code != BN_CLICKED || c.identifier <= 0) return kDefault;
  if (t == ControlType::kPushButton) {
    pushButtonClick(trace, context, parts, c, button);
  } else if (t == ControlType::kSelector) {
    // Selector events are numbered from the field: field 12 posts 6012.
    const auto event = static_cast<std::int16_t>(c.fieldNumber() + 6000);
    trace.line("BN_CLICKED (Selector)   (Event ID) ", TraceValue::number(event));
    readFocusedField(trace, context, parts, button);
    bars::clearMessageCellsForCommand(trace, context);
    postEvent(trace, context, event, EventKind::kPushButton);
  } else if (checkOrRadio) {
    // Structure types from -8 upwards get no test when the focus leaves, so a check box flagged
    // kHotOnLeave passes that flag on with the click instead. Radio buttons pass false.
    const bool older = parts.image.header().P2_STRUCTURE_TYPE >= -8 && t == ControlType::kCheckBox;
    context.cell->WC_FOCUS_SAME = 'S';
    hotTest(trace, context, parts, c, older && c.flag(FieldFlag::kHotOnLeave));
  }
  return kDefault;
}

}  // namespace

MessageAnswer controlCommand(ProgramTrace& trace, WindowContext& context, WPARAM wparam, LPARAM lparam) {
  if (!context.usable()) return kDefault;
  // Both halves are read as signed 16-bit numbers, so an identifier of 40000 arrives as -25536.
  const int identifier = static_cast<std::int16_t>(LOWORD(wparam));
  const int code = static_cast<std::int16_t>(HIWORD(wparam));
  const PanelParts parts = panelParts(context);
  Control c = lookUpControl(trace, context, parts, identifier);
  // lookUpControl has already shown the error box by now, so the message just goes on to default
  // handling.
  if (c.number == 0) return kDefault;
  const HWND sender = reinterpret_cast<HWND>(lparam);
  // controlOfEntry looks up no window for a control without a field number, so the sender stands
  // in.
  if (c.window == nullptr) c.window = sender;
  trace.line("WM_COMMAND Control  (hWnd/ID/Code) ", TraceValue::hex(itemOf(sender)),
             TraceValue::number(identifier), TraceValue::number(code), TraceValue::text(controlTypeFacts(c.type()).name));
  switch (c.type()) {
    case ControlType::kEdit:
    case ControlType::kMultiLineEdit:
    case ControlType::kValidatedEdit:
      return editCommand(trace, context, parts, c, code);
    case ControlType::kCheckBox:
    case ControlType::kRadioButton:
    case ControlType::kPushButton:
    // A group box matches no branch of buttonCommand and ends in default handling.
    case ControlType::kGroupBox:
    case ControlType::kSelector:
      return buttonCommand(trace, context, parts, c, code, sender);
    case ControlType::kListBox:
      return listBoxCommand(trace, context, parts, c, code);
    case ControlType::kComboBox:
      return comboBoxCommand(trace, context, parts, c, code);
    case ControlType::kStaticText:
    case ControlType::kStaticImage:
    case ControlType::kDateTime:
    case ControlType::kHorizontalLine:
    case ControlType::kVerticalLine:
    case ControlType::kTreeView:
    case ControlType::kListView:
      return kHandled;
    default:
      return kDefault;
  }
}

MessageAnswer controlNotify(ProgramTrace& trace, WindowContext& context, std::int32_t controlNumber,
                            NMHDR& header, const SYSTEMTIME*) {
  if (!context.usable()) return kDefault;
  const PanelParts parts = panelParts(context);
  // The caller passes an entry number, which is turned into an identifier so that a wrong one is
  // reported in the same way as for WM_COMMAND.
  Control c = lookUpControl(trace, context, parts, entryIdentifier(controlNumber));
  if (c.number == 0) return kDefault;
  if (c.window == nullptr) c.window = header.hwndFrom;
  trace.line("WM_NOTIFY  Control       (ID/Code) ", TraceValue::number(c.identifier),
             TraceValue::number(static_cast<int>(header.code)), TraceValue::text(controlTypeFacts(c.type()).name));
  switch (c.type()) {
    case ControlType::kEdit:
    case ControlType::kMultiLineEdit:
    case ControlType::kValidatedEdit:
      // Only edits that show a date or time picker have notifications to act on.
      if (!c.picker()) return kDefault;
      trace.line("Edit control notify       (Type)   ", TraceValue::number(static_cast<int>(header.code)));
      getContents(trace, context, parts, c);
      // The field is read at every picker notification, but the hot test is left out when the
      // picker merely gains the focus, unless its flag asks for it. Both codes are cast to signed
      // so that the comparison is between equal types.
      if (!(static_cast<std::int32_t>(header.code) == static_cast<std::int32_t>(NM_SETFOCUS) &&
            !c.flag(FieldFlag::kHotOnPickerFocus)))
        hotTest(trace, context, parts, c);
      return kDefault;
    case ControlType::kSelector:
      trace.line("WM_NOTIFY  (Selector)              ");
      return kHandled;
    case ControlType::kTreeView:
      return treeNotify(trace, context, parts, c, header);
    case ControlType::kListView:
      return listViewNotify(trace, context, parts, c, header);
    // Unlike in controlCommand, a type without a case of its own counts as handled.
    default:
      return kHandled;
  }
}

}  // namespace qv
