// Classification of reported events.
#include "runtime/display/message_routing.h"

#include <windows.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/help_launch.h"
#include "runtime/display/window_table.h"
#include "runtime/display/window_teardown.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {


// Decides what a reported event means for the current call. routeEvent resets the panel-1 event
// fields, settles which cell and set the event belongs to and asks classify whether the id is
// returned or discarded. On the way classify may show help, close a finished wizard or, through
// switchSets, pass the event to another panel's panel-1 and park an inactivation in PENDING_EVENT.
// The ACTIVATING_ fields in the globals say which panel is taking over, so they are read before
// forgetActivatingPanel blanks them. takePendingEvent feeds the same path from the slot for calls
// that do not wait.
const char* kindLabel(std::int16_t kind) {
  static const char* const kLabels[] = {"Sysmenu",       "Menu",        "Toolbar",
                                        "Internal",      "Pushbutton",  "Field - Hot",
                                        "Field - Other", "Accelerator", "Null"};
  return kind >= 1 && kind <= 9 ? kLabels[kind - 1] : "Unknown type";
}

// A COBOL comparison of a name with SPACES: greater when its first byte other than a blank is.
bool greaterThanSpaces(const char (&field)[8]) {
  for (char ch : field) {
    // The unsigned cast keeps bytes from 0x80 up above a blank. A name led by X'00' counts as
    // empty, just like one of eight blanks.
    if (ch != ' ') return static_cast<unsigned char>(ch) > ' ';
  }
  return false;
}

// A working copy of the slot's event: routeEvent may change cell and set, and classify may change
// the id that is finally returned.
struct Event {
  std::int16_t id, kind, cell, set;
};

// The panel the user activated, for 8901 and 8903 of the active panel's set.
void noteActivatedPanel(DisplayState& s, const Event& e) {
  const RuntimeGlobalData& g = s.globals;
  Panel1Fixed& p1 = *s.p1;
  // For another set the values from clearEventFields stand: the active panel's name and set 0.
  if (s.active.workingSet != e.set) return;
  const std::int16_t type = s.panelType();
  // With no activating panel named, the panel holding the focus is reported, as set 1. This needs
  // a blank ACTIVATING_PANEL_NAME, so it and the next block exclude each other.
  if (g.ACTIVATING_WORKING_SET == 0 && !greaterThanSpaces(g.ACTIVATING_PANEL_NAME) &&
      type != PanelType::kMdiChild && type != 10 && greaterThanSpaces(g.FOCUS_PANEL_NAME)) {
    std::memcpy(p1.ACTIVATED_PANEL_NAME, g.FOCUS_PANEL_NAME, 8);
    p1.ACTIVATED_WORKING_SET = 1;
  }
  if (greaterThanSpaces(g.ACTIVATING_PANEL_NAME)) {
    std::memcpy(p1.ACTIVATED_PANEL_NAME, g.ACTIVATING_PANEL_NAME, 8);
    // When the activating set is 0, ACTIVATED_WORKING_SET keeps the 0 from clearEventFields.
    if (g.ACTIVATING_WORKING_SET > 0) p1.ACTIVATED_WORKING_SET = g.ACTIVATING_WORKING_SET;
  }
}

void forgetActivatingPanel(RuntimeGlobalData& g) {
  std::memset(g.ACTIVATING_PANEL_NAME, ' ', sizeof g.ACTIVATING_PANEL_NAME);
  g.ACTIVATING_WORKING_SET = 0;
}

// The tests run from the general to the particular. A closing call accepts any inactivation;
// otherwise it is passed over when the whole application is inactive or the activation stays
// within the set. Example: active set 2, activating set 1 and an event from the active cell
// returns true.
bool inactivationReturned(DisplayState& s, const Event& e) {
  const RuntimeGlobalData& g = s.globals;
  if (s.p1->DISPLAY_OPTION == DisplayOption::kClose) return true;
  if (g.APPLICATION_ACTIVE_STATE == 'I') return false;
  if (s.active.workingSet == g.ACTIVATING_WORKING_SET) return false;
  if (s.panelType() == PanelType::kPopup && s.active.workingSet == 1 && g.ACTIVATING_WORKING_SET == 0)
    return false;
  return s.active.cell == e.cell;
}

// An event of a window of another set: the application hears 8901 now, and the other window's
// panel call gets the event itself through its own panel-1.
bool switchSets(DisplayState& s, Event& e) {
  Panel1Fixed& p1 = *s.p1;
  // clearEventFields has just set ACTIVATED_WORKING_SET to 0, so an event with set 0 is discarded
  // here.
  if (e.set == p1.ACTIVATED_WORKING_SET) return false;
  WindowCell* other = cellNumbered(s, e.cell);
  if (other == nullptr) return false;
  std::memcpy(p1.ACTIVATED_PANEL_NAME, other->WC_PANEL_NAME, 8);
  p1.ACTIVATED_WORKING_SET = e.set;
  auto* otherP1 = reinterpret_cast<Panel1Fixed*>(static_cast<std::uintptr_t>(other->WC_PANEL_1));
  const std::int32_t length = sizeof(Panel1Fixed);
  // Starting at 1 makes a null panel-1 pointer skip the copy without a separate branch.
  std::int32_t bad = 1;
  if (otherP1 != nullptr) QX_ISBADWRITEPTR(&s.block(), otherP1, &length, &bad);
  if (bad == 0) {
    // The original id must be copied before e.id is replaced below, or the other call would
    // receive 8901 instead of its own event.
    otherP1->EVENT_ID = e.id;
    std::memcpy(otherP1->ACTIVATED_PANEL_NAME, p1.ACTIVATED_PANEL_NAME, 8);
    otherP1->ACTIVATED_WORKING_SET = p1.ACTIVATED_WORKING_SET;
  }
  // The parked inactivation carries the active window, but the cell and set of the other panel.
  s.globals.PENDING_EVENT = PendingEvent{s.active.window,
                                         PrivateMessage::kReturnEvent,
                                         EventId::kInactivated,
                                         EventKind::kInternal,
                                         e.cell,
                                         e.set};
  e.id = EventId::kInactivated;
  return true;
}

// The decision for one event: true when it goes back to the application.
bool classify(DisplayState& s, Event& e) {
  RuntimeGlobalData& g = s.globals;
  // Help is answered here and the event discarded, so asking for help does not end the call.
  if (isHelpEvent(e.id)) {
    showHelp(s, e.id);
    return false;
  }
  if (e.id == EventId::kActivated) return false;
  if (e.id == EventId::kMinimized) {
    noteActivatedPanel(s, e);
    forgetActivatingPanel(g);
    return true;
  }
  if (e.id == EventId::kInactivated) {
    noteActivatedPanel(s, e);
    // The decision is stored first because it reads ACTIVATING_WORKING_SET, which the next line
    // resets.
    const bool returned = inactivationReturned(s, e);
    forgetActivatingPanel(g);
    return returned;
  }
  if (e.id == EventId::kWizardFinished) {
    closeWindow(s, s.active.cell);
    // The application gets the same id as for a property sheet closed with OK; the window is
    // already gone by then.
    e.id = EventId::kPropertySheetOk;
    return true;
  }
  if (e.cell == s.active.cell) {
    std::memcpy(s.p1->ACTIVATED_PANEL_NAME, s.active.name, 8);
    return true;
  }
  return switchSets(s, e);
}

}  // namespace

void clearEventFields(DisplayState& s) {
  Panel1Fixed& p1 = *s.p1;
  std::memcpy(p1.ACTIVATED_PANEL_NAME, s.active.name, 8);
  // Zero stands for no set noted yet, and switchSets and noteActivatedPanel both build on it.
  p1.ACTIVATED_WORKING_SET = 0;
  p1.EVENT_ID = 0;
}

void routeEvent(DisplayState& s, const PendingEvent& slot) {
  RuntimeGlobalData& g = s.globals;
  Panel1Fixed& p1 = *s.p1;
  clearEventFields(s);
  Event e{slot.EVENT_ID, slot.EVENT_KIND, slot.CELL_NUMBER, slot.WORKING_SET};
  // An event reported by the main window belongs to the active panel.
  if (e.cell == 1 && e.id != EventId::kInactivated) {
    // Without this, cell 1 would differ from the active cell and classify would treat the event as
    // one from another set. An inactivation keeps cell 1, because inactivationReturned compares
    // the cell.
    e.cell = s.active.cell;
    e.set = s.active.workingSet;
  }
  // This is provisional: classify writes the active panel's name over it when the event belongs to
  // the active cell.
  if (g.MDI_CLIENT_HWND != 0 && slot.WINDOW == g.MDI_CLIENT_HWND)
    std::memcpy(p1.ACTIVATED_PANEL_NAME, s.cell(1).WC_PANEL_NAME, 8);
  s.eventLabel = kindLabel(e.kind);
  if (!classify(s, e)) {
    s.trace.line(">Discard:    (Name/Set/Cell/Event)", nameValue(s.active.name),
                 TraceValue::number(s.active.workingSet), TraceValue::number(e.cell),
                 TraceValue::number(e.id));
    // Zero keeps runMessageLoop turning after a discarded event.
    p1.EVENT_ID = 0;
    return;
  }
  p1.EVENT_ID = e.id;
}

bool activationMovedAway(DisplayState& s) {
  const RuntimeGlobalData& g = s.globals;
  const PendingEvent& e = g.PENDING_EVENT;
  if (e.MESSAGE != PrivateMessage::kReturnEvent || e.EVENT_ID != EventId::kInactivated) return false;
  if (e.CELL_NUMBER != s.active.cell || e.WINDOW != s.active.window || g.MDI_CLIENT_HWND == 0) return false;
  const std::int32_t now = win::sendMessage(s.block(), g.MDI_CLIENT_HWND, WM_MDIGETACTIVE, 0, nullptr);
  // If the call's own window is still the active child, or there is none, the activation has not
  // moved.
  if (now == 0 || now == s.active.window) return false;
  const WindowCell* c = cellNumbered(s, cellOfWindow(s, now));
  // The newly active child must belong to another set and match both the set and name noted as
  // activating; a partial match does not count.
  return c != nullptr && c->WC_WORKING_SET != s.active.workingSet &&
         c->WC_WORKING_SET == g.ACTIVATING_WORKING_SET &&
         std::memcmp(c->WC_PANEL_NAME, g.ACTIVATING_PANEL_NAME, sizeof c->WC_PANEL_NAME) == 0;
}

bool takePendingEvent(DisplayState& s, bool waiting) {
  RuntimeGlobalData& g = s.globals;
  // A waiting call leaves the slot alone here, because its message loop takes it in turn.
  if (g.PENDING_EVENT.MESSAGE == 0 || g.APPLICATION_ACTIVE_STATE == 'I' || waiting) return false;
  // A call that does not wait would pass the change of window over; the next call that waits returns it.
  if (activationMovedAway(s)) {
    s.trace.line("Window change kept (Event ID/Cell)", TraceValue::number(g.PENDING_EVENT.EVENT_ID),
                 TraceValue::number(g.PENDING_EVENT.CELL_NUMBER));
    return false;
  }
  const PendingEvent e = g.PENDING_EVENT;
  // Copied and cleared before acting, since routeEvent may fill the slot again.
  std::memset(&g.PENDING_EVENT, 0, sizeof g.PENDING_EVENT);
  s.trace.line("Global message(2)  (Event ID/Cell)", TraceValue::number(e.EVENT_ID),
               TraceValue::number(e.CELL_NUMBER));
  if (e.MESSAGE == PrivateMessage::kCancelWindow) {
    s.trace.line("Closing CANCELed window(1)  (Cell)", TraceValue::number(e.CELL_NUMBER));
    closeWindow(s, e.CELL_NUMBER);
  } else {
    routeEvent(s, e);
  }
  // True means the slot was emptied; EVENT_ID may still be 0 when the event was discarded.
  return true;
}

}  // namespace qv
