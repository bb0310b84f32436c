// The mouse and focus side of the control subclass: focus bookkeeping in the panel areas and the
// cell, clicks, check states kept in panel-4 and the selection rule of fields being entered.
#include <windows.h>
// After windows.h, whose types it uses.
#include <prsht.h>

#include <cstring>

#include "runtime/entries/internal/win.h"
#include "runtime/panel/menus/panel_focus.h"
#include "runtime/panel/subclass/control_subclass.h"
#include "runtime/records/private_messages.h"

namespace qv::subclass {
namespace {

// Keeps the panel's record of which control has the focus, and turns clicks, check changes and
// selection requests into panel data and events. A click leaves its marks in the cell (WC_STATE
// '1', WC_FOCUS_ORIGIN 'M') and is then forwarded; the focus change that follows reaches
// gainFocus, which reads the marks and resets them. gainFocus and onKillFocus work as a pair on
// the overtype mode. The handlers share the window's cell, the runtime globals and the field
// attributes in panel-1.
constexpr std::int16_t kEnteringEventBase = 3000;
// The field number is subtracted from this base: a click on the image of field 5 reports event
// -6005.
constexpr std::int16_t kImageClickBase = -6000;

const DebugBlock& block() {
  return subclassTrace().block();
}

// The active attributes of the window's fields go, except a hot return already waiting in the slot.
void clearActiveAttributes(ControlContext& c) {
  Panel1Fixed& p1 = *c.panel.p1;
  p1.ACTIVE_FIELD_ID = 0;
  p1.INSERT_POINT = -1;
  const PendingEvent& slot = c.panel.globals->PENDING_EVENT;
  // A waiting return event carries 1000 plus the field number, so event 1007 spares field 7.
  // Without one the value is 0, which matches no field because n starts at 1.
  const int waiting = slot.MESSAGE == PrivateMessage::kReturnEvent ? slot.EVENT_ID - 1000 : 0;
  for (int n = 1; n <= c.header().P2_FIELD_COUNT; ++n) {
    unsigned char* a = c.attributeOf(n);
    // Attributes lie in field order, so once one falls outside panel-1 the later ones do too.
    if (a == nullptr) break;
    if ((a[0] == 'F' || a[0] == 'H') && n != waiting) a[0] = 0;
    if (a[0] == 'A') a[0] = 0;
  }
}

}  // namespace

// The bookkeeping for a control that becomes the active one, reached from WM_SETFOCUS and from the
// runtime's own focus request. The order matters: the marks left by a click and the error control
// are tested before they are reset, and the control is stored as active only after the entering
// event has been decided.
void gainFocus(ControlContext& c) {
  ProgramTrace& trace = subclassTrace();
  WindowCell& cell = *c.panel.cell;
  RuntimeGlobalData& g = *c.panel.globals;
  if (cell.WC_STATE == '1') {
    cell.WC_STATE = 'H';
    trace.line("Re-enable HOT after pushbutton.", TraceValue::hex(c.item()));
  }
  cell.WC_CHAR_COUNT = 0;
  // A button-like control with flag 2 that was clicked with the mouse leaves the attributes of the
  // other fields alone, as does a focus request 'P'.
  const bool keepsOthers = c.isButtonLike() && cell.WC_FOCUS_ORIGIN == 'M' && c.flag(2);
  if (!keepsOthers && cell.WC_FOCUS_REQUEST != 'P') clearActiveAttributes(c);
  cell.WC_FOCUS_ORIGIN = ' ';
  const int field = c.entry->P2_C_ATTRIB_NUMB;
  unsigned char* a = c.attribute();
  if (field > 0 && cell.WC_FOCUS_REQUEST == 'C' && a != nullptr) {
    a[0] = 'A';
    c.panel.p1->ACTIVE_FIELD_ID = static_cast<std::int16_t>(field);
  }
  // The entering event is the field number plus 3000, so field 12 reports 3012. While any control
  // is in error no entering event is posted. When this block and the one above both apply, 'F'
  // replaces the 'A' just written.
  if (field > 0 && c.flag(4) && !c.isActive() && cell.WC_ERROR_CONTROL == 0) {
    if (a != nullptr) a[0] = 'F';
    postControlEvent(c, static_cast<std::int16_t>(field + kEnteringEventBase), EventKind::kHotField);
  }
  cell.WC_REFOCUS_CONTROL = static_cast<std::uint32_t>(c.item());
  g.ACTIVE_CONTROL_HWND = c.item();
  // Cleared only after the test above, so the control in error takes the focus back without
  // reporting that it was entered.
  if (cell.WC_ERROR_CONTROL == static_cast<std::uint32_t>(c.item())) cell.WC_ERROR_CONTROL = 0;
  if (c.flag(15)) {
    // The mode in force is saved before overtype is forced on; onKillFocus puts it back under the
    // same flag.
    cell.WC_SAVED_OVERTYPE = g.OVERTYPE_MODE;
    g.OVERTYPE_MODE = 'O';
  }
}

LRESULT onSetFocus(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  // A control that is already active skips the bookkeeping, so its attributes and events are not
  // repeated when the focus returns to it.
  if (!c.isActive() && c.header().P2_CONTROL_COUNT > 0) {
    c.panel.globals->ACTIVE_EDIT_ID = 0;
    gainFocus(c);
  }
  c.panel.cell->WC_FOCUS_ORIGIN = ' ';
  return forward(c, message, wparam, lparam);
}

LRESULT onKillFocus(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowCell& cell = *c.panel.cell;
  std::memcpy(c.panel.globals->HELP_CONTROL_NUMBER, "0000", 4);
  // For a sheet page the test is made against the whole sheet, so a move to one of the sheet's own
  // buttons still counts as the same window.
  const std::int32_t within = static_cast<std::int32_t>(
      cell.WC_WINDOW_KIND == WindowKind::kSheetPage ? cell.WC_OWNER_HWND : cell.WC_HWND);
  const auto next = static_cast<std::int32_t>(wparam);
  const bool child = win::isChild(block(), within, next);
  cell.WC_FOCUS_SAME = child ? 'S' : 'D';
  subclassTrace().line(
      child ? "Hot Return is Valid    (Same hWnd)" : "Hot Return is Invalid   (New hWnd)",
      TraceValue::hex(next));
  if (c.flag(15)) c.panel.globals->OVERTYPE_MODE = cell.WC_SAVED_OVERTYPE;
  return forward(c, message, wparam, lparam);
}

LRESULT onDoubleClick(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  // A check box takes the second click of a double click as a click of its own.
  if (c.type == ControlType::kCheckBox) return forward(c, WM_LBUTTONDOWN, wparam, lparam);
  return forward(c, message, wparam, lparam);
}

LRESULT onClick(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowCell& cell = *c.panel.cell;
  if (c.type == ControlType::kListView) {
    const auto record = c.image().typeRecordBytes(*c.entry);
    // Each click resets the list view's key-down byte in the control's type record.
    if (!record.empty()) record[ListviewField::kKeyDown] = 0;
  }
  // An image is no focus stop here, so the control still active is asked for its text before the
  // click is reported; otherwise the program could see the event with the field's old contents.
  // With no active control the identifier passed is 0.
  if (c.type == ControlType::kStaticImage && (c.entry->P2_C_STYLE & SS_NOTIFY) != 0) {
    if (!c.isActive()) {
      cell.WC_STATE = '1';
      const std::int32_t active = c.panel.globals->ACTIVE_CONTROL_HWND;
      const std::int32_t identifier = active != 0 ? win::getDlgCtrlId(block(), active) : 0;
      notifyPanel(block(), c.panelItem(), active, identifier, SubclassNotice::kGetText);
    }
    postControlEvent(c, static_cast<std::int16_t>(kImageClickBase - c.entry->P2_C_ATTRIB_NUMB),
                     EventKind::kPushButton);
  }
  // Both marks must be in the cell before the message is forwarded, since a button's own procedure
  // takes the focus while it handles the press and gainFocus then runs inside that call.
  if (!c.isActive()) {
    if (c.isButtonLike()) {
      cell.WC_STATE = '1';
      subclassTrace().line("Suppress next HOT event      (Via)", TraceValue::hex(c.item()));
    }
    cell.WC_FOCUS_ORIGIN = 'M';
  }
  return forward(c, message, wparam, lparam);
}

LRESULT onSetCheck(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const std::span<char> field = c.field();
  // The states 0, 1 and 2 (unchecked, checked, indeterminate) are kept as a digit followed by
  // blanks: state 1 in a field of 3 bytes is "1  ". Only a real difference is written and marked
  // 'M', so setting the same state again does not make the field modified or enable the sheet's
  // Apply button.
  if (wparam <= 2 && !field.empty()) {
    const char state = static_cast<char>('0' + wparam);
    bool same = field[0] == state;
    for (std::size_t i = 1; same && i < field.size(); ++i) same = field[i] == ' ';
    if (!same) {
      field[0] = state;
      std::memset(field.data() + 1, ' ', field.size() - 1);
      if (unsigned char* a = c.attribute()) a[4] = 'M';
      const WindowCell& cell = *c.panel.cell;
      if (cell.WC_WINDOW_KIND == WindowKind::kSheetPage) {
        win::postMessage(block(), cell.WC_OWNER_HWND, PSM_CHANGED, cell.WC_HWND, 0);
      }
    }
  }
  return forward(c, message, wparam, lparam);
}

LRESULT onSetSelection(ControlContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  RuntimeGlobalData& g = *c.panel.globals;
  WindowCell& cell = *c.panel.cell;
  if (g.CARET_REQUEST_HWND == c.item() || cell.WC_INSERT_CONTROL == static_cast<std::uint32_t>(c.item())) {
    // Flag 'C' lets one selection through with its own values and keeps the request for the next.
    // Any other flag uses the request up and replaces the selection with the requested start and
    // end.
    if (g.CARET_REQUEST_FLAG == 'C') {
      g.CARET_REQUEST_FLAG = '\0';
    } else {
      g.CARET_REQUEST_HWND = 0;
      cell.WC_INSERT_CONTROL = 0;
      g.CARET_REQUEST_FLAG = '\0';
      // Going through a signed 32-bit value keeps the sign, so a requested -1 reaches EM_SETSEL as
      // -1.
      wparam = static_cast<WPARAM>(static_cast<std::int32_t>(g.CARET_REQUEST_START));
      lparam = static_cast<LPARAM>(static_cast<std::int32_t>(g.CARET_REQUEST_END));
    }
  } else {
    wparam = 0;
    // Without a request the range 0 to -1 selects the whole text; with flag 5 the range 0 to 0
    // only puts the caret at the start.
    lparam = c.flag(5) ? 0 : -1;
  }
  subclassTrace().line("Insert point      (hwnd/Start/End)", TraceValue::hex(c.item()),
                       TraceValue::number(static_cast<std::int32_t>(wparam)),
                       TraceValue::number(static_cast<std::int32_t>(lparam)));
  return forward(c, message, wparam, lparam);
}

LRESULT onButtonQuery(ControlContext& c, UINT, WPARAM, LPARAM) {
  if ((c.type == ControlType::kComboBox || c.type == ControlType::kListView) && !c.isActive())
    sendSelf(c, WM_SETFOCUS, 0, 0);
  return 0;
}

LRESULT onFocusRequest(ControlContext& c, UINT, WPARAM, LPARAM) {
  // Runs the bookkeeping alone: nothing is forwarded, so the control's previous procedure does not
  // see this request.
  if (!c.isActive()) gainFocus(c);
  return 0;
}

LRESULT onTestFull(ControlContext& c, UINT, WPARAM, LPARAM) {
  testFullField(c);
  return 0;
}

}  // namespace qv::subclass
