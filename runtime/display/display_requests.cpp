// The actions of the display manager, one function per DISPLAY-OPTION.
#include "runtime/display/display_requests.h"

#include <windows.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/definition_loading.h"
#include "runtime/display/message_loop.h"
#include "runtime/display/message_routing.h"
#include "runtime/display/panel_timeout.h"
#include "runtime/display/queue_clearing.h"
#include "runtime/display/window_creation.h"
#include "runtime/display/window_table.h"
#include "runtime/display/window_teardown.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/frames/property_sheet.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

constexpr std::int16_t kFirstControlCommand = -2000;

// Name, set and cell of the current call's panel, the values most request lines carry.
void panelLine(DisplayState& s, std::string_view label, const TraceValue& extra = {}) {
  s.trace.line(label, nameValue(s.active.name), TraceValue::number(s.active.workingSet),
               TraceValue::number(s.active.cell), extra);
}

std::int32_t send(DisplayState& s, std::int32_t window, std::int32_t message, std::int32_t wparam = 0,
                  std::int32_t lparam = 0) {
  // A sheet takes the runtime's own messages on its pages.
  const WindowCell* c = cellNumbered(s, s.active.cell);
  if (message >= PrivateMessage::kFirst && c != nullptr && window == static_cast<std::int32_t>(c->WC_HWND) &&
      isSheetKind(c->WC_WINDOW_KIND)) {
    MSG m{};
    m.hwnd = reinterpret_cast<HWND>(static_cast<std::intptr_t>(window));
    m.message = static_cast<UINT>(message);
    m.wParam = static_cast<WPARAM>(wparam);
    m.lParam = static_cast<LPARAM>(lparam);
    QV_PSSM(&m);
    return 0;
  }
  return win::sendMessageByContent(s.block(), window, message, wparam, lparam);
}

WindowCell* activeCell(DisplayState& s) {
  return cellNumbered(s, s.active.cell);
}

void requestFocus(DisplayState& s) {
  if (WindowCell* c = activeCell(s)) c->WC_FOCUS_REQUEST = 'P';
}

bool isBasePanel(DisplayState& s) {
  return s.panelType() == PanelType::kBase;
}

bool isMdiChild(const WindowCell& c) {
  return c.WC_WINDOW_KIND == WindowKind::kMdiChild || c.WC_WINDOW_KIND == WindowKind::kMdiPropertySheet;
}

// Showing a base panel closes the other windows of its set and every embedded panel; any other
// panel closes the windows that disable it, the latest first.
void autoClose(DisplayState& s) {
  if (isBasePanel(s)) {
    for (int i = 2; i <= s.highestCell; ++i) {
      WindowCell& c = s.cell(i);
      const auto window = static_cast<std::int32_t>(c.WC_HWND);
      if (window == 0 || window == s.active.window) continue;
      if (c.WC_WORKING_SET != s.active.workingSet && c.WC_PANEL_TYPE != PanelType::kEmbedded) continue;
      s.trace.line(">Autoclose(Base):  (Name/Set/Cell)", nameValue(c.WC_PANEL_NAME),
                   TraceValue::number(c.WC_WORKING_SET), TraceValue::number(i));
      requestFocus(s);
      const bool wasBase = c.WC_PANEL_TYPE == PanelType::kBase;
      closeWindow(s, i);
      s.active.disablingCell = 0;
      if (wasBase) s.cell(1).WC_BASE_PANEL_HWND = 0;
    }
    return;
  }
  WindowCell* self = activeCell(s);
  if (!s.found || self == nullptr) return;
  while (self->WC_DISABLED_BY != 0) {
    const int disabler = self->WC_DISABLED_BY;
    WindowCell* d = cellNumbered(s, disabler);
    if (d == nullptr) break;
    s.trace.line(">Autoclose:  (Name/Set/Cell/dCell)", nameValue(d->WC_PANEL_NAME),
                 TraceValue::number(d->WC_WORKING_SET), TraceValue::number(disabler),
                 TraceValue::number(d->WC_DISABLED_BY));
    requestFocus(s);
    closeWindow(s, disabler);                     // hands the disabler's own disabler on to this panel
    if (self->WC_DISABLED_BY == disabler) break;  // nothing was handed on: stop rather than loop
  }
}

void display(DisplayState& s) {
  autoClose(s);
  if (!s.found) {
    createWindow(s);
    requestFocus(s);
    if (s.createdThisCall && timeoutArmed(s, TimeoutType::kFirstDisplay)) startTimeout(s, 2);
  }
  WindowCell* c = activeCell(s);
  if (c == nullptr) return;  // the window could not be made
  s.image = addressIn<std::uint8_t>(c->WC_PANEL_2);
  // A sheet's pages have cells of their own: they hear the hold on hot events through the sheet.
  const bool sheet = isSheetKind(c->WC_WINDOW_KIND);
  if (s.found) {
    c->WC_STATE = '3';
    s.trace.line("Disable Hot events");
    s.trace.line("Update Window (Name/Set/Cell/hWnd)", nameValue(s.active.name),
                 TraceValue::number(s.active.workingSet), TraceValue::number(s.active.cell),
                 TraceValue::hex(s.active.window));
    if (sheet) send(s, s.active.window, PrivateMessage::kDisableHot);
    // Every page of a sheet shows its fields from the areas again, not only the page in front.
    if (sheet)
      updateSheetPages(reinterpret_cast<HWND>(static_cast<std::intptr_t>(s.active.window)));
    else
      send(s, s.active.window, PrivateMessage::kPanelUpdate);
  }
  const std::int16_t option = s.p1->DISPLAY_OPTION;
  // The update is done. A call that returns at once has no wait in which the user's input could
  // reach the panel: what came meanwhile is dispatched with hot events on, so that a click of a
  // hot field becomes this call's event instead of being lost.
  const bool returning = option == DisplayOption::kDisplayAndReturn && !sheet;
  if (returning) c->WC_STATE = 'H';
  clearQueue(s);
  s.trace.line(sheet ? "ENable Hot events via PSSM" : "ENable Hot events");
  // The sheet's own cell keeps the state too: a page made later starts from it.
  c->WC_STATE = 'H';
  if (sheet) send(s, s.active.window, PrivateMessage::kEnableHot);
  if (option != DisplayOption::kDisplayAndReturn && option != DisplayOption::kSetPropertySheetMode) {
    s.trace.line("Set Normal Cursor for display");
    win::setCursor(s.block(), s.globals.ARROW_CURSOR);
  }
  if (s.createdThisCall) send(s, s.active.window, PrivateMessage::kMessageUpdate);
}

void waitingSteps(DisplayState& s) {
  WindowCell* c = activeCell(s);
  if (c == nullptr) return;
  RuntimeGlobalData& g = s.globals;
  // The window is made the active child again, unless the user moved to another meanwhile: the
  // loop then returns that change instead of undoing it.
  if (isMdiChild(*c) && !activationMovedAway(s)) {
    const std::int32_t window = s.active.window;
    win::setFocus(s.block(), window);
    send(s, g.MDI_CLIENT_HWND, WM_MDIACTIVATE, window);
  }
  PendingEvent& e = g.PENDING_EVENT;
  if (e.MESSAGE != 0 && e.CELL_NUMBER == s.active.cell && e.WINDOW != s.active.window) {
    // An event left by an earlier window of the same cell.
    s.trace.line("Global msg/void (Evnt/Cell/hWm/hP)", TraceValue::number(e.EVENT_ID),
                 TraceValue::number(e.CELL_NUMBER), TraceValue::hex(e.WINDOW),
                 TraceValue::hex(s.active.window));
    std::memset(&e, 0, sizeof e);
  }
  if (timeoutArmed(s, TimeoutType::kInactivity, TimeoutType::kEachDisplay)) restartTimeout(s, 1);
  if (s.p1->DISPLAY_OPTION == DisplayOption::kClientDisplay) restartKeepAlive(s);
  runMessageLoop(s);
  refreshCopies(s, s.active.cell);
}

void closeRequest(DisplayState& s) {
  if (!s.found) {
    s.trace.line(">Close:   Not found:    (Name/Set)", nameValue(s.active.name),
                 TraceValue::number(s.active.workingSet));
    return;
  }
  panelLine(s, ">Close:       (Name/Set/Cell/hWnd)", TraceValue::hex(s.active.window));
  RuntimeGlobalData& g = s.globals;
  WindowCell& c = s.cell(s.active.cell);
  if (c.WC_DISABLED_BY == 0) {
    std::int32_t window = s.active.window;
    if (isMdiChild(c)) {
      send(s, g.MDI_CLIENT_HWND, WM_MDIACTIVATE, window);
    } else {
      const std::int32_t previous = win::item(win::setActiveWindow(s.block(), window));
      // When the main window closes, no window is left to take the activation back.
      const bool mainCloses = isMainPanelType(s.panelType());
      const int p = previous != window && !mainCloses ? cellOfWindow(s, previous) : 0;
      if (p != 0) {
        // The window that was active gets the activation back: the application hears 8901 for it.
        const WindowCell& pc = s.cell(p);
        s.p1->EVENT_ID = EventId::kActivated;
        g.PENDING_EVENT = PendingEvent{window,
                                       PrivateMessage::kReturnEvent,
                                       EventId::kInactivated,
                                       EventKind::kInternal,
                                       static_cast<std::int16_t>(p),
                                       pc.WC_WORKING_SET};
        s.trace.line(">Focus msg set:    (Name/Set/Cell)", nameValue(pc.WC_PANEL_NAME),
                     TraceValue::number(pc.WC_WORKING_SET), TraceValue::number(p));
      }
    }
  }
  closeWindow(s, s.active.cell);
  s.p1->HWND = 0;
  clearQueue(s);
  if (!isMainPanelType(s.panelType()) && g.PENDING_EVENT.MESSAGE == PrivateMessage::kReturnEvent)
    runMessageLoop(s);
}

// Requests 3 to 5: a base panel's request goes to the main window.
void windowCommand(DisplayState& s, std::string_view label, std::int32_t command) {
  panelLine(s, label);
  std::int32_t target = s.active.window;
  if (isBasePanel(s)) {
    s.trace.line(">" + std::string(label.substr(1, label.find(' ') - 1)) + " rerouted to main >>>");
    target = s.globals.MAIN_HWND;
  }
  send(s, target, WM_SYSCOMMAND, command);
}

// Requests 6 and 7 bring the main window up; it stays an ordinary window, never topmost.
void raiseMainWindow(DisplayState& s) {
  win::setWindowPos(s.block(), s.globals.MAIN_HWND, HWND_TOP, 0, 0, 0, 0,
                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Requests 9 and 11 hide and show the main window, for main and base panels only.
void mainVisibility(DisplayState& s, bool hide) {
  panelLine(s, hide ? ">HIDE Window   (Name/Set/Cell)" : ">UNHIDE Window   (Name/Set/Cell)");
  const std::int16_t type = s.panelType();
  if (type != PanelType::kBase && !isMainPanelType(type)) {
    s.trace.line(hide ? ">HIDE ignored: not main/base >>>" : ">UNHIDE ignored: not main/base >>>");
    return;
  }
  s.trace.line(hide ? ">HIDE rerouted to main >>>" : ">UNHIDE rerouted to main >>>");
  const std::int32_t command = hide ? SW_HIDE : SW_SHOWNORMAL;
  win::showWindow(s.block(), s.globals.MAIN_HWND, command);
  s.currentShowCommand = command;
  if (WindowCell* c = s.found ? activeCell(s) : nullptr) c->WC_SAVED_SHOW_CMD = command;
}

}  // namespace

std::string requestName(std::int16_t option) {
  switch (option) {
    case DisplayOption::kDisplay:
    case DisplayOption::kClientDisplay:
      return "Display";
    case DisplayOption::kDisplayAndReturn:
      return "Display/Return";
    case DisplayOption::kSetPropertySheetMode:
      return "Wizard->PS";
    case DisplayOption::kClose:
      return "Close";
    case DisplayOption::kMinimize:
      return "Minimize";
    case DisplayOption::kMaximize:
      return "Maximize";
    case DisplayOption::kRestore:
      return "Restore";
    case DisplayOption::kActivate:
      return "Activate";
    case DisplayOption::kUpdateMenuItems:
      return "Menu Update";
    case DisplayOption::kUpdateMarked:
      return "Update Marked";
    case DisplayOption::kChangeLanguage:
      return "Change Language";
    default:
      break;
  }
  if (option >= kFirstControlCommand && option <= -1) return "Control Cmd";
  return std::to_string(option);
}

void carryOutRequest(DisplayState& s) {
  const std::int16_t option = s.p1->DISPLAY_OPTION;
  switch (option) {
    case DisplayOption::kClose:
      closeRequest(s);
      return;
    case DisplayOption::kDisplay:
    case DisplayOption::kClientDisplay:
      requestFocus(s);
      display(s);
      s.trace.line(">Display      (Name/Set/Cell/Type)", nameValue(s.active.name),
                   TraceValue::number(s.active.workingSet), TraceValue::number(s.active.cell),
                   TraceValue::number(s.active.panelType));
      waitingSteps(s);
      return;
    case DisplayOption::kDisplayAndReturn:
    case DisplayOption::kSetPropertySheetMode:
      requestFocus(s);
      display(s);
      if (activeCell(s) != nullptr) refreshCopies(s, s.active.cell);
      panelLine(s, ">Display/Return:   (Name/Set/Cell)");
      return;
    case DisplayOption::kMinimize:
      windowCommand(s, ">Minimize Window   (Name/Set/Cell)", SC_MINIMIZE);
      return;
    case DisplayOption::kMaximize:
      windowCommand(s, ">Maximize Window   (Name/Set/Cell)", SC_MAXIMIZE);
      display(s);
      return;
    case DisplayOption::kRestore:
      windowCommand(s, ">Restore Window    (Name/Set/Cell)", SC_RESTORE);
      display(s);
      return;
    case DisplayOption::kActivate: {
      panelLine(s, ">Activate     (Name/Set/Cell/Type)", TraceValue::number(s.active.panelType));
      raiseMainWindow(s);
      win::setForegroundWindow(s.block(), s.active.window);
      return;
    }
    case DisplayOption::kShowNoActivate:
      panelLine(s, ">NoActivate   (Name/Set/Cell/Type)", TraceValue::number(s.active.panelType));
      raiseMainWindow(s);
      return;
    case DisplayOption::kUpdateMenuItems:
      if (s.found) {
        send(s, s.active.window, PrivateMessage::kMenuUpdate);
        panelLine(s, ">Menu update:      (Name/Set/Cell)");
      } else {
        s.trace.line(">Menu:    Not found:    (Name/Set)", nameValue(s.active.name),
                     TraceValue::number(s.active.workingSet));
      }
      return;
    case DisplayOption::kHideTaskButton:
      mainVisibility(s, true);
      return;
    case DisplayOption::kUnhideTaskButton:
      mainVisibility(s, false);
      return;
    case DisplayOption::kChangeLanguage:
      send(s, s.active.window, PrivateMessage::kPanelUpdate);
      return;
    default:
      break;
  }
  if (option >= kFirstControlCommand && option <= -1) {
    send(s, s.active.window, PrivateMessage::kControlCommand, -option);
    runMessageLoop(s);
    return;
  }
  s.trace.line(">Unknown action:        (Name/Set)", nameValue(s.active.name),
               TraceValue::number(s.active.workingSet));
}

}  // namespace qv
