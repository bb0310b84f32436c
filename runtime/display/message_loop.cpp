// One turn of the message loop: the event slot first, then GetMessage; which messages the
// runtime looks at, the Ctrl+Shift+Alt keys, and the dialog manager of the panel a message is for.
#include "runtime/display/message_loop.h"

#include <commctrl.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/display/message_routing.h"
#include "runtime/display/panel_timeout.h"
#include "runtime/display/runtime_boxes.h"
#include "runtime/display/window_teardown.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/records/private_messages.h"

namespace qv {
namespace {

// Keeps a waiting panel call alive by repeating turn, which takes either the event parked in
// PENDING_EVENT, rebuilt as a MSG, or the next message of the thread's queue. Messages the runtime
// has no interest in are dispatched at once; the others pass runtimeKey and then routeMessage,
// which tries time-outs, accelerators and the dialog manager before it dispatches. The outcome
// travels through s.p1->EVENT_ID, which runMessageLoop checks after each turn, while turn's return
// value only tells whether the queue still runs.
constexpr UINT kFirstKeyMessage = 0x100;
constexpr UINT kLastKeyMessage = 0x108;
constexpr UINT kFirstMouseMessage = 0x200;
constexpr UINT kLastMouseMessage = 0x209;
constexpr std::int32_t kClassNameSize = 1024;

std::int32_t item(HWND w) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(w));
}

// Widening through intptr_t extends the sign, so a handle stored by item comes back as the same
// HWND in a 64-bit process too.
HWND handle(std::int32_t w) {
  return reinterpret_cast<HWND>(static_cast<std::intptr_t>(w));
}

bool isKey(UINT message) {
  return message >= kFirstKeyMessage && message <= kLastKeyMessage;
}

// The message record of an event taken from the slot; time and point mean nothing there.
MSG fromSlot(const PendingEvent& e) {
  // Blanks remain only in the fields not assigned below; hwnd, message, wParam and lParam are
  // overwritten.
  MSG m;
  std::memset(&m, ' ', sizeof m);
  m.hwnd = handle(e.WINDOW);
  m.message = static_cast<UINT>(e.MESSAGE);
  // EVENT_ID goes in the low word and EVENT_KIND in the high word: 8901 (0x22C5) with kind 4 gives
  // 0x000422C5. toEvent unpacks in the same order, so both must change together.
  m.wParam = MAKEWPARAM(static_cast<WORD>(e.EVENT_ID), static_cast<WORD>(e.EVENT_KIND));
  m.lParam = MAKELPARAM(static_cast<WORD>(e.CELL_NUMBER), static_cast<WORD>(e.WORKING_SET));
  return m;
}

PendingEvent toEvent(const MSG& m) {
  return PendingEvent{item(m.hwnd),
                      static_cast<std::int32_t>(m.message),
                      static_cast<std::int16_t>(LOWORD(m.wParam)),
                      static_cast<std::int16_t>(HIWORD(m.wParam)),
                      static_cast<std::int16_t>(LOWORD(m.lParam)),
                      static_cast<std::int16_t>(HIWORD(m.lParam))};
}

// A stopped timer is stored as id 0, so the test for zero keeps a WM_TIMER with id 0 from matching
// it. Timers of other owners fail here and are dispatched normally.
bool runtimeTimer(const DisplayState& s, const MSG& m) {
  const std::int32_t id = static_cast<std::int32_t>(m.wParam);
  return m.message == WM_TIMER && id != 0 && (id == s.timeoutTimer || id == s.keepAliveTimer);
}

// A message refused here skips routeMessage, and with it TranslateMessage and dialog navigation.
bool concernsRuntime(const DisplayState& s, const MSG& m) {
  if (m.message >= static_cast<UINT>(PrivateMessage::kFirst)) return true;
  if (runtimeTimer(s, m)) return true;
  return isKey(m.message) || (m.message >= kFirstMouseMessage && m.message <= kLastMouseMessage);
}

bool keyHeld(DisplayState& s, std::int32_t key) {
  // The high bit says the key is down; the low bit is only the toggle state and must be masked
  // out.
  return (win::getKeyState(s.block(), key) & 0x8000) != 0;
}

// Ctrl+Shift+Alt+V shows the version box, Ctrl+Shift+Alt+L the log switch; the key is consumed.
bool runtimeKey(DisplayState& s, const MSG& m) {
  // For letter keys wParam is the virtual-key code, equal to the capital letter whatever the Shift
  // state. With Ctrl held as well as Alt, Windows sends WM_KEYDOWN and not WM_SYSKEYDOWN.
  if (m.message != WM_KEYDOWN || (m.wParam != 'V' && m.wParam != 'L')) return false;
  if (!keyHeld(s, VK_CONTROL) || !keyHeld(s, VK_SHIFT) || !keyHeld(s, VK_MENU)) return false;
  if (m.wParam == 'V') {
    versionBox(s);
  } else {
    logSwitchPrompt(s);
  }
  return true;
}

std::string classOf(DisplayState& s, std::int32_t window) {
  // The zeroed buffer makes a failed call yield an empty name, which matches none of the class
  // names compared.
  char name[kClassNameSize] = {};
  win::getClassName(s.block(), window, name, kClassNameSize);
  return std::string(untilNul(name, kClassNameSize));
}

// Window class names are not case-sensitive, so the comparison ignores case.
bool sameClass(const std::string& name, const char* wanted) {
  return _stricmp(name.c_str(), wanted) == 0;
}

// A key for a static text goes to the panel itself, a key for the edit of a list or combo box to
// the box, a click in a picture to its host window.
void readdressControlPart(DisplayState& s, MSG& m, std::int32_t panelWindow) {
  const std::int32_t window = item(m.hwnd), parent = win::item(win::getParent(s.block(), window));
  const bool key = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
  // For a direct child of the panel only the static text case applies; the tests below are for
  // windows nested deeper, such as the edit inside a combo box.
  if (parent == panelWindow) {
    if (key && sameClass(classOf(s, window), "Static")) m.hwnd = handle(panelWindow);
    return;
  }
  if (key) {
    const std::string name = classOf(s, parent);
    if (sameClass(name, "ListBox") || sameClass(name, "ComboBox")) m.hwnd = handle(parent);
  } else if (m.message == WM_LBUTTONDOWN && sameClass(classOf(s, parent), "QV_04P")) {
    m.hwnd = handle(parent);
  }
}

// The cell of the panel window that the message's window is or lies in; 0 when none.
int owningCell(DisplayState& s, MSG& m) {
  const RuntimeGlobalData& g = s.globals;
  const std::int32_t window = item(m.hwnd);
  if (window == 0) return 0;
  if (window == s.active.window && s.active.cell != 0) return s.active.cell;
  // The MDI client, toolbar and status bar are shared by the panels and have no dialog navigation
  // of their own.
  if (window == g.MDI_CLIENT_HWND || window == g.MAIN_TOOLBAR_HWND || window == g.MAIN_STATUSBAR_HWND)
    return 0;
  // Starting at 2 means cell 1 is found only by the active-window test above.
  for (int i = 2; i <= s.highestCell; ++i) {
    const std::int32_t cellWindow = static_cast<std::int32_t>(s.cell(i).WC_HWND);
    if (cellWindow == 0) continue;
    if (cellWindow == window) return i;
    if (!win::isChild(s.block(), cellWindow, window)) continue;
    readdressControlPart(s, m, cellWindow);
    return i;
  }
  return 0;
}

// Keyboard navigation of the panel that owns the message; true when the dialog manager took it.
bool dialogProcessed(DisplayState& s, MSG& m) {
  const int number = owningCell(s, m);
  if (number == 0) return false;
  const WindowCell& c = s.cell(number);
  const std::int32_t dialog = static_cast<std::int32_t>(c.WC_HWND);
  if (c.WC_WINDOW_KIND == WindowKind::kMdiChild) {
    // Menu keys of a child reach the frame, whose menu they belong to.
    if (m.message == WM_SYSKEYDOWN && m.wParam != VK_MENU) {
      // Only the target changes; returning false lets routeMessage translate and dispatch the
      // message to the frame. The Alt key itself stays with the child.
      m.hwnd = handle(s.globals.MAIN_HWND);
      return false;
    }
  }
  if (isSheetKind(c.WC_WINDOW_KIND)) {
    // The runtime's own messages go to the sheet's page, which is where the panel's cell is.
    if (m.message > 0x600) {
      QV_PSSM(&m);
      return true;
    }
    // A property sheet does its own navigation between pages, so it is asked by message. Nonzero
    // means it handled the message, which must then not be dispatched again.
    return win::sendMessage(s.block(), dialog, PSM_ISDIALOGMESSAGE, 0, &m) != 0;
  }
  return win::isDialogMessage(s.block(), dialog, &m);
}

void traceOpenWindows(DisplayState& s) {
  for (int i = 1; i <= s.highestCell; ++i) {
    const WindowCell& c = s.cell(i);
    if (c.WC_HWND == 0) continue;
    s.trace.line("Open window (Name/Set/Cell/dC/hWnd)", nameValue(c.WC_PANEL_NAME),
                 TraceValue::number(c.WC_WORKING_SET), TraceValue::number(i),
                 TraceValue::number(c.WC_DISABLED_BY), TraceValue::hex(static_cast<std::int32_t>(c.WC_HWND)));
  }
  s.trace.line("Active panel (Name/Set/Cell/hWnd) ", nameValue(s.active.name),
               TraceValue::number(s.active.workingSet), TraceValue::number(s.active.cell),
               TraceValue::hex(s.active.window));
}

// Mouse movement and button releases do not count, so a moving pointer alone does not extend an
// inactivity time-out.
bool userActivity(UINT message) {
  return isKey(message) || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
}

std::int32_t turn(DisplayState& s) {
  RuntimeGlobalData& g = s.globals;
  PendingEvent& slot = g.PENDING_EVENT;
  // An inactive application leaves its slot untouched, so a closing call first activates the main
  // window. The state is read again below, after that activation.
  if (slot.MESSAGE != 0 && g.APPLICATION_ACTIVE_STATE == 'I' &&
      s.p1->DISPLAY_OPTION == DisplayOption::kClose) {
    win::setActiveWindow(s.block(), s.cell(1).WC_HWND);
  }
  MSG m{};
  std::int32_t result = 0;
  if (slot.MESSAGE != 0 && g.APPLICATION_ACTIVE_STATE != 'I') {
    m = fromSlot(slot);
    // The slot is emptied before routing because switchSets may park a new event in it; clearing
    // later would lose that event.
    std::memset(&slot, 0, sizeof slot);
    result = 1;
  } else {
    result = win::getMessage(s.block(), &m, 0, 0, 0);
    if (m.message == WM_LBUTTONDOWN) g.MOUSE_DOWN_HWND = item(m.hwnd);
    if (m.message == WM_LBUTTONUP) g.MOUSE_DOWN_HWND = 0;
  }
  // Zero is WM_QUIT and a negative value a failure; neither leaves a message to route.
  if (result <= 0) return result;
  if (!concernsRuntime(s, m)) {
    win::dispatchMessage(s.block(), &m);
    return result;
  }
  if (!runtimeKey(s, m)) {
    if (m.message == static_cast<UINT>(PrivateMessage::kCancelWindow)) {
      // The cell sits in the low word of lParam, where fromSlot puts CELL_NUMBER.
      const int cell = LOWORD(m.lParam);
      s.trace.line("Closing CANCELed window(1)  (Cell)", TraceValue::number(cell));
      closeWindow(s, cell);
      result = 1;
    } else {
      routeMessage(s, m);
    }
  }
  // This runs after routing so that a turn which produced an event does not start the period
  // again. The 8 only marks this caller in the trace.
  if (userActivity(m.message) && s.p1->HWND != 0 && s.p1->EVENT_ID == 0 &&
      timeoutArmed(s, TimeoutType::kInactivity)) {
    restartTimeout(s, 8);
  }
  return result;
}

}  // namespace

void routeMessage(DisplayState& s, MSG& m) {
  const RuntimeGlobalData& g = s.globals;
  const bool event = m.message == static_cast<UINT>(PrivateMessage::kReturnEvent);
  if (event) {
    // Reported events go past accelerators and dialog manager; routeEvent clears the event fields
    // itself.
    routeEvent(s, toEvent(m));
    return;
  }
  // Clearing must come before any dispatch, so that an EVENT_ID found afterwards stems from this
  // message and not from an earlier one.
  clearEventFields(s);
  if (g.MDI_CLIENT_HWND != 0) {
    if (win::translateMdiSysAccel(s.block(), g.MDI_CLIENT_HWND, &m)) return;
  }
  if (runtimeTimer(s, m)) {
    // runtimeTimer let only two ids through, so whatever is not the keep-alive is the time-out.
    // Both have no window, so dispatching them would reach no window procedure.
    if (static_cast<std::int32_t>(m.wParam) == s.keepAliveTimer) {
      keepAliveTick(s);
    } else {
      s.trace.line("Timer fired", TraceValue::hex(s.timeoutTimer), nameValue(s.active.name));
      s.eventLabel = "Timer fired";
      s.p1->EVENT_ID = EventId::kTimeout;
    }
    return;
  }
  if (dialogProcessed(s, m)) return;
  // Translation turns key-down messages into WM_CHAR. It is reached only when the dialog manager
  // declined, since that translates and dispatches for itself.
  win::translateMessage(s.block(), &m);
  win::dispatchMessage(s.block(), &m);
}

void runMessageLoop(DisplayState& s) {
  traceOpenWindows(s);
  std::int32_t result = 0;
  for (;;) {
    result = turn(s);
    if (result == 0) break;
    const std::int16_t id = s.p1->EVENT_ID;
    // An activation (8900) is not a result for the application, so the loop goes on.
    if (id != 0 && id != EventId::kActivated) break;
  }
  const std::int16_t id = s.p1->EVENT_ID;
  s.trace.line("GetMessage exiting     (Event/Int)", TraceValue::number(id), TraceValue::number(result));
  if (result == 0 && (id == 0 || id == EventId::kCloseAndStop))
    s.trace.line("GetMessage is CLOSing  (Event/Int)", TraceValue::number(id), TraceValue::number(result));
}

}  // namespace qv
