// Applying a field's attribute to its control, and the hot-return tests.
#include "runtime/panel/controls/control_attributes.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/controls/control_calls.h"
#include "runtime/panel/panel_hooks.h"

namespace qv::controls {

namespace {

// Brings a control into the state its attribute bytes ask for, and decides whether leaving or
// changing a field raises an event. applyAttributes reads the option byte and adjusts the window's
// visibility, enabling and read-only style, while the two hot tests set the status byte to 'H' and
// post the event. blankSelector carries a fact between calls: noteBlankSelector must run before
// applyAttributes handles that selector, and the value stays until it is noted again.
bool blankSelector = false;

// The cast stops a byte from 80 up from being sign-extended where char is signed: E9 would
// otherwise be formatted as FFFFFFE9 and cut off by the small buffer.
std::string hexByte(char b) {
  char t[4];
  std::snprintf(t, sizeof t, "%02X", static_cast<unsigned char>(b));
  return t;
}

std::string statusName(char b) {
  if (b == 'C' || b == 'I' || b == 'X') return "Activate Field";
  if (b == 'E') return "Mark in error";
  if (b == '\0') return "Reset";
  return hexByte(b);
}

std::string optionName(char b) {
  if (b == 'P') return "Protected";
  if (b == 'I') return "Invisible";
  if (b == 'R') return "READONLY";
  return "Visible/Unpro";
}

bool designReadOnly(const Control& c) {
  return (c.entry->P2_C_STYLE & ES_READONLY) != 0;
}

bool canBeReadOnly(const Control& c) {
  return c.editType() && !c.outputOnly() && !c.picker();
}

// Reverses what option 'R' did, but leaves a field alone that its definition already makes
// read-only. The live window style tells whether there is anything to undo.
void undoReadOnly(ProgramTrace& trace, const Control& c) {
  if (!canBeReadOnly(c) || designReadOnly(c)) return;
  const std::int32_t style = windowLong(trace, c.window, GWL_STYLE);
  if ((style & ES_READONLY) == 0) return;
  send(trace, c.window, EM_SETREADONLY, FALSE);
  // The tab stop returns only if the definition has one. The style is read afresh because
  // EM_SETREADONLY has just changed it; writing back the earlier value would set ES_READONLY
  // again.
  if (c.entry->P2_C_STYLE & WS_TABSTOP)
    setWindowLong(trace, c.window, GWL_STYLE, windowLong(trace, c.window, GWL_STYLE) | WS_TABSTOP);
}

void showControl(ProgramTrace& trace, const Control& c) {
  if (!visible(trace, c.window)) show(trace, c.window, SW_SHOWNOACTIVATE);
}

void disable(ProgramTrace& trace, const Control& c) {
  if (enabled(trace, c.window) && !c.outputOnly()) enable(trace, c.window, false);
}

// A control defined as disabled stays so. The tab-stop count rises on each successful call, also
// when the control was enabled before.
bool enableControl(ProgramTrace& trace, WindowContext& context, const Control& c) {
  if (c.entry->P2_C_STYLE & WS_DISABLED) return false;
  if (!enabled(trace, c.window)) enable(trace, c.window, true);
  if (c.tabStop() && context.cell != nullptr) ++context.cell->WC_TABSTOP_BUTTONS;
  return true;
}

}  // namespace

void noteBlankSelector(bool blank) {
  blankSelector = blank;
}

bool applyAttributes(ProgramTrace& trace, WindowContext& context, const Control& c) {
  if (c.entry == nullptr || c.fieldNumber() <= 0 || c.window == nullptr) return false;
  trace.line(" Attr (Paint/Colr/Prot/Status/Opt) ", TraceValue::text(statusName(c.attribute(Attr::kStatus))),
             TraceValue::text(optionName(c.attribute(Attr::kOption))),
             TraceValue::text(c.attribute(Attr::kModified) == 'N'    ? "Suppress Paint"
                              : c.attribute(Attr::kModified) == '\0' ? "Reset"
                                                                     : hexByte(c.attribute(Attr::kModified))),
             TraceValue::bytes(c.flags, 16));
  bool on = false;
  switch (c.attribute(Attr::kOption)) {
    case 'P':
      disable(trace, c);
      undoReadOnly(trace, c);
      showControl(trace, c);
      break;
    case 'I':
      show(trace, c.window, SW_HIDE);
      if (c.type() == ControlType::kRadioButton)
        checkButton(trace, context.window, c.identifier, BST_UNCHECKED);
      disable(trace, c);
      break;
    // A read-only edit field stays enabled, so its text can still be selected, but the Tab key
    // passes it by. A control that cannot be read-only loses the option and is treated as a normal
    // one.
    case 'R':
      if (canBeReadOnly(c)) {
        if (!designReadOnly(c)) {
          send(trace, c.window, EM_SETREADONLY, TRUE);
          setWindowLong(trace, c.window, GWL_STYLE, windowLong(trace, c.window, GWL_STYLE) & ~WS_TABSTOP);
        }
      } else {
        c.setAttribute(Attr::kOption, '\0');
      }
      on = enableControl(trace, context, c);
      showControl(trace, c);
      break;
    default:
      c.setAttribute(Attr::kOption, '\0');
      on = enableControl(trace, context, c);
      undoReadOnly(trace, c);
      showControl(trace, c);
      break;
  }
  // This must follow the switch, whose branches other than 'I' show the control and would undo the
  // hiding. The return value is not affected: a hidden selector can still count as enabled.
  if (c.type() == ControlType::kSelector && c.flag(FieldFlag::kHideBlankSelector) && blankSelector)
    show(trace, c.window, SW_HIDE);
  // For 'P' and 'I' the window itself is asked, since disable() skips output-only controls and
  // those may still be enabled.
  return on || enabled(trace, c.window);
}

// Works as a chain of conditions, each traced as it passes: state 'H', no control in error, focus
// marked 'S' and an origin other than 'P'. Only then do the field's own flags count. A pending
// mouse press is evaluated first because it can change the origin and the state.
void hotTest(ProgramTrace& trace, WindowContext& context, const PanelParts& parts, const Control& c,
             bool flagOneAsTwo) {
  if (context.cell == nullptr || context.globals == nullptr || c.entry == nullptr) return;
  WindowCell& cell = *context.cell;
  RuntimeGlobalData& g = *context.globals;
  if (cell.WC_WINDOW_KIND == WindowKind::kSheetPage && g.MOUSE_DOWN_HWND != 0 &&
      static_cast<std::uint32_t>(g.MOUSE_DOWN_HWND) != cell.WC_REFOCUS_CONTROL) {
    const std::int32_t id = controlId(trace, windowOf(g.MOUSE_DOWN_HWND));
    if (entryOfIdentifier(id, parts.controlCount) != 0) {
      cell.WC_FOCUS_ORIGIN = 'M';
      trace.line("Focus change via mouse(1) (ID/     ", TraceValue::number(id),
                 TraceValue::textItem(cell.WC_PANEL_NAME, 8));
    } else if (id > 0) {
      char name[64] = {};
      win::getClassName(trace.block(), g.MOUSE_DOWN_HWND, name, sizeof name - 1);
      std::string cls(untilNul(name, sizeof name));
      for (char& ch : cls) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      // The mask ignores the lowest bit, so styles 0 (push button) and 1 (default push button)
      // pass, while a check box, style 2, does not. Such a button outside the panel's controls
      // sets the state to '1', which ends the test below without an event.
      if (cls == "button" && (windowLong(trace, windowOf(g.MOUSE_DOWN_HWND), GWL_STYLE) & 0x0E) == 0) {
        cell.WC_FOCUS_ORIGIN = 'M';
        trace.line("Focus change via mouse(PSbtn)      ", TraceValue::textItem(cell.WC_PANEL_NAME, 8));
        cell.WC_REFOCUS_CONTROL = 0;
        cell.WC_STATE = '1';
      }
    }
  }
  // Clearing the window here means that one mouse press is judged only once.
  g.MOUSE_DOWN_HWND = 0;
  if (cell.WC_STATE != 'H') {
    trace.line("Hot-test                (DISabled) ", TraceValue::bytes(&cell.WC_STATE, 1));
    return;
  }
  trace.line("Hot-test                 (Enabled) ");
  if (cell.WC_ERROR_CONTROL != 0) return;
  trace.line("Hot-test       (Validation passed) ");
  if (cell.WC_FOCUS_SAME != 'S') return;
  trace.line("Hot-test         (Focus hwnd same) ");
  if (cell.WC_FOCUS_ORIGIN == 'P') return;
  trace.line("Hot-test            (User changed) ");
  const bool modified = c.attribute(Attr::kModified) == 'M';
  // With flagOneAsTwo, kHotOnLeave acts like kHotOnLeaveModified: a field left unchanged posts
  // nothing, whereas without it leaving alone is enough.
  const bool one = c.flag(FieldFlag::kHotOnLeave) && !flagOneAsTwo;
  const bool two = c.flag(FieldFlag::kHotOnLeaveModified) || (flagOneAsTwo && c.flag(FieldFlag::kHotOnLeave));
  if (!(one || (two && modified))) return;
  c.setAttribute(Attr::kStatus, 'H');
  // Field 12 gives event 1012.
  const auto event = static_cast<std::int16_t>(c.fieldNumber() + 1000);
  trace.line("Hot Return   (VATDEX/hWnd/EventID) ", TraceValue::number(c.fieldNumber()),
             TraceValue::hex(itemOf(c.window)), TraceValue::number(event));
  postEvent(trace, context, event, EventKind::kHotField);
}

// Needs only state 'H'; errors, focus and the modified byte play no part. The event number is
// negative, so field 12 gives -4012 and cannot be confused with the 1012 of hotTest.
void hotSelectionChangeTest(ProgramTrace& trace, WindowContext& context, const Control& c) {
  if (context.cell == nullptr) return;
  if (context.cell->WC_STATE != 'H') {
    trace.line("Hot-test SELCHANGE      (DISabled) ", TraceValue::bytes(&context.cell->WC_STATE, 1));
    return;
  }
  trace.line("Hot-test SELCHANGE       (Enabled) ");
  c.setAttribute(Attr::kStatus, 'H');
  const auto event = static_cast<std::int16_t>(-(c.fieldNumber() + 4000));
  trace.line("Hot Selchange(VATDEX/hWnd/EventID) ", TraceValue::number(c.fieldNumber()),
             TraceValue::hex(itemOf(c.window)), TraceValue::number(event));
  postEvent(trace, context, event, EventKind::kHotField);
}

}  // namespace qv::controls
