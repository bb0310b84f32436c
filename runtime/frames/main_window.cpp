// QV_02P: the main window of a single-document application (class "QV_02P"). It holds the menu
// bar, the status bar and the scrolling client in which base panels are shown, reports its close
// box, menu commands, accelerators and help key, keeps its placement, and answers the
// single-instance question of a second copy of the application.
#include "runtime/frames/main_window.h"

#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <cstring>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/frames/help_closing.h"
#include "runtime/frames/main_window_menu.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/menu_commands.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/string_request.h"
#include "runtime/winapi/gdiplus_session.h"

namespace qv::main_window {

// The function-local static is built on the first call, so the trace exists before any handler
// uses it. Its block() is what the win:: calls in these handlers take as their first argument.
ProgramTrace& trace() {
  static ProgramTrace trace("QV_02P", "101", QV_BUILD_STAMP);
  return trace;
}

// Only c.window is used here, so this also works for a context whose cell is not set up yet, as
// onCreate needs when it gives up early.
LRESULT byDefault(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  return procedure::callDefault<procedure::Default::Window>(trace().block(), c.window, message, wparam,
                                                            lparam);
}

}  // namespace qv::main_window

namespace qv {
namespace {

using main_window::byDefault;
using main_window::header;

// Besides shortening the name, this function is the template argument through which MainWindowKind
// hands over its trace.
ProgramTrace& mainTrace() {
  return main_window::trace();
}

// For a child window the menu argument of CreateWindowEx is the control id, which is where
// createScrollingClient passes this number.
constexpr std::int32_t kScrollingClientId = 9990;
constexpr std::int32_t kEditCommit = 0x201;  // asks the panel window to take the control's text

std::int32_t send(std::int32_t window, std::int32_t message, std::int32_t wparam, std::int32_t lparam) {
  return win::sendMessageByContent(mainTrace().block(), window, message, wparam, lparam);
}

// A main panel without menu elements gets a "&File" menu with "&Exit", which reports 8010.
void createDefaultMenu(WindowCell& cell) {
  const DebugBlock& b = mainTrace().block();
  const HMENU bar = win::createMenu(b), popup = win::createMenu(b);
  // The popup is filled first and then hung into the bar, with its handle in the place of a
  // command id because of MF_POPUP. From then on the bar owns the popup, and destroying the bar
  // destroys both.
  win::appendMenu(b, popup, MF_STRING, menuCommandOf(EventId::kCloseAndStop), "&Exit");
  win::appendMenu(b, bar, MF_POPUP, popup, "&File");
  cell.WC_MENU = static_cast<std::uint32_t>(win::item(bar));
  cell.WC_POPUP_MENU = static_cast<std::uint32_t>(win::item(popup));
}

// Used at creation, after a language change and on kMenuUpdate. Both branches are expected to
// leave the bar's handle in WC_MENU, which is read back afterwards, attached to the window and
// published as MAIN_MENU.
void attachMenu(WindowContext& c) {
  const DebugBlock& b = mainTrace().block();
  WindowCell& cell = *c.cell;
  if (header(c).P2_MENU_ITEM_COUNT == 0) {
    createDefaultMenu(cell);
  } else {
    buildMainMenuBar(mainTrace(), c);
  }
  const std::int32_t menu = static_cast<std::int32_t>(cell.WC_MENU);
  win::setMenu(b, c.window, menu);
  win::drawMenuBar(b, c.window);
  c.globals->MAIN_MENU = menu;
}

// Call this after attachMenu, since the menu bar takes space from the client rectangle measured
// here, and after MAX_WINDOW_WIDTH and MAX_WINDOW_HEIGHT are set in the globals.
void createScrollingClient(WindowContext& c, const CREATESTRUCTA& cs, std::uint32_t* cellItem) {
  const DebugBlock& b = mainTrace().block();
  WindowCell& cell = *c.cell;
  RuntimeGlobalData& g = *c.globals;
  RECT client{};
  win::getClientRect(b, c.window, &client);
  // The window size minus its client size is the frame, and the largest client is the largest
  // window less that frame. With a maximum of 800, cs.cx 640 and a client width of 624 the frame
  // is 16, giving 800 - 640 + 624 = 784. The height also gives up the status bar.
  cell.WC_MAX_CLIENT_WIDTH = g.MAX_WINDOW_WIDTH - cs.cx + client.right;
  cell.WC_MAX_CLIENT_HEIGHT = g.MAX_WINDOW_HEIGHT - cs.cy + client.bottom - g.STATUSBAR_HEIGHT;
  // The client is created at its largest size; onSize later fits it to the real one. It receives
  // the same cell item as this window as its create parameter.
  g.MAIN_CLIENT_HWND = win::item(win::createWindowEx(
      b, 0, "QV_03P", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, cell.WC_MAX_CLIENT_WIDTH,
      cell.WC_MAX_CLIENT_HEIGHT, c.window, kScrollingClientId, g.INSTANCE_HANDLE, cellItem));
}

// A window created at the desktop's origin is moved to its middle.
void centre(WindowContext& c) {
  const DebugBlock& b = mainTrace().block();
  RECT d{}, w{};
  win::getWindowRect(b, win::getDesktopWindow(b), &d);
  win::getWindowRect(b, c.window, &w);
  // The right and bottom edges stand in for width and height, which holds while the window's left
  // and top are zero. A desktop 1920 wide and a window 800 wide give x = (1920 - 800) / 2 = 560.
  win::moveWindow(b, c.window, (d.right - w.right) / 2, (d.bottom - w.bottom) / 2, w.right - w.left,
                  w.bottom - w.top, FALSE);
}

// A placement restored from the saved state carries its length; a new cell has none.
bool restoredPlacement(const WindowCell& cell) {
  // The length is the first member of WINDOWPLACEMENT, so the first bytes of the saved area are
  // enough. They are copied out because the field is not declared as that structure. Any value but
  // the exact size counts as no placement.
  UINT length = 0;
  std::memcpy(&length, cell.WC_PLACEMENT, sizeof length);
  return length == sizeof(WINDOWPLACEMENT);
}

// The context arrives with nothing but its window to rely on. The cell comes through the create
// parameter, and the rest of the context is filled from the cell before any helper runs, because
// the helpers dereference it unchecked.
LRESULT onCreate(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const DebugBlock& b = mainTrace().block();
  const auto& cs = *reinterpret_cast<const CREATESTRUCTA*>(lparam);
  auto* cellItem = static_cast<std::uint32_t*>(cs.lpCreateParams);
  if (cellItem == nullptr || !cellReadable(b, *cellItem)) return byDefault(c, message, wparam, lparam);
  // The whole context is replaced, so only the window handle is carried over; globals, class data
  // and both panel records must be set again from the cell.
  c = WindowContext{c.window, recordAt<WindowCell>(*cellItem)};
  WindowCell& cell = *c.cell;
  c.globals = recordAt<RuntimeGlobalData>(cell.WC_GLOBAL_DATA);
  c.classData = recordAt<WindowClassData>(cell.WC_CLASS_DATA);
  c.p1 = recordAt<Panel1Fixed>(cell.WC_PANEL_1);
  c.image = recordAt<const std::uint8_t>(cell.WC_PANEL_2);
  RuntimeGlobalData& g = *c.globals;

  cell.WC_MAX_WIDTH = header(c).P2_MAX_WIDTH;
  cell.WC_MAX_HEIGHT = header(c).P2_MAX_HEIGHT;
  cell.WC_WINDOW_KIND = WindowKind::kMainWindow;
  cell.WC_HWND = static_cast<std::uint32_t>(c.item());
  cell.WC_OWNER_HWND = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cs.hwndParent));
  // The count is kept as two digit characters without a terminator, so exactly two bytes are
  // written.
  std::memcpy(c.classData->NESTING_COUNT, "01", 2);
  c.nested = true;  // this call is the one in progress; leaving lowers the count again
  if (!win::isWindow(b, c.window)) return byDefault(c, message, wparam, lparam);
  // Among the messages routed here, WM_CREATE alone brings the cell in its parameter, so the item
  // is stored with the window for later ones.
  win::setWindowLong(b, c.window, GWL_USERDATA, *cellItem);

  attachMenu(c);
  // The globals must hold the panel's largest size now, because createScrollingClient computes
  // with them. They are written again at the end, since restoring the saved state may change the
  // cell's values.
  g.MAX_WINDOW_WIDTH = cell.WC_MAX_WIDTH;
  g.MAX_WINDOW_HEIGHT = cell.WC_MAX_HEIGHT;
  main_window::createStatusBar(c);
  createScrollingClient(c, cs, cellItem);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  win::getWindowPlacement(b, c.window, &placement);
  // This snapshot is taken before centring and before the saved state is applied, so it holds the
  // placement the window was created with.
  std::memcpy(g.DEFERRED_PLACEMENT, &placement, sizeof g.DEFERRED_PLACEMENT);
  // Centring comes before the saved placement, so a restored position wins over the centred one.
  if ((header(c).P2_PRIVATE_STYLES & PrivateStyle::kCentred) != 0) centre(c);
  main_window::restoreSavedState(c);
  if (g.MAIN_DEFERRED == 'D') {
    mainTrace().line("Main is deferred; hide it.");
    // A deferred window is not hidden by a style: it gets zero size at -50, -50, outside the
    // primary screen. A restored placement is not applied in this case, as it would bring the
    // window back into view.
    win::setWindowPos(b, c.window, 0, -50, -50, 0, 0, 0);
    g.MAIN_DEFERRED_HIDDEN = 'Z';
  } else if (restoredPlacement(cell)) {
    win::setWindowPlacement(b, c.window, cell.WC_PLACEMENT);
  }
  mainTrace().line("PANEL-2-WINDOW-MAX  (Width/Height) ", TraceValue::number(cell.WC_MAX_WIDTH),
                   TraceValue::number(cell.WC_MAX_HEIGHT));
  g.MAX_WINDOW_WIDTH = cell.WC_MAX_WIDTH;
  g.MAX_WINDOW_HEIGHT = cell.WC_MAX_HEIGHT;
  return byDefault(c, message, wparam, lparam);
}

// Two globals carry the state: APPLICATION_ACTIVE_STATE is 'A' or 'I', and LAST_ACTIVE_HWND names
// the window that was active when the application lost activation. Both outcomes still go to
// default processing.
LRESULT onActivateApp(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  RuntimeGlobalData& g = *c.globals;
  ProgramTrace& trace = mainTrace();
  const std::int32_t window = c.item();
  if (wparam == FALSE) {
    // A repeated deactivation must not overwrite LAST_ACTIVE_HWND, which an earlier one may have
    // set to another window.
    if (g.APPLICATION_ACTIVE_STATE == 'I') {
      trace.line("Inactivating in process:     (hWnd)", TraceValue::hex(window));
    } else {
      g.LAST_ACTIVE_HWND = window;
      g.APPLICATION_ACTIVE_STATE = 'I';
      trace.line("Inactivating window:         (hWnd)", TraceValue::hex(window));
    }
  } else {
    trace.line("Activating window(0):        (hWnd)", TraceValue::hex(g.LAST_ACTIVE_HWND),
               TraceValue::hex(window));
    // Activation is accepted if this window was the last active one or none was recorded. With
    // 0x1234 recorded and this window 0x5678 it is refused, and the state stays as it was.
    if (g.LAST_ACTIVE_HWND == window || g.LAST_ACTIVE_HWND == 0) {
      trace.line("Activating window(1):        (hWnd)", TraceValue::hex(window));
      g.APPLICATION_ACTIVE_STATE = 'A';
      win::setActiveWindow(trace.block(), window);
    } else {
      trace.line(">Activating window(3)REFUSE: (hWnd)", TraceValue::hex(window),
                 TraceValue::text("Mismatch"));
    }
  }
  return byDefault(c, message, wparam, lparam);
}

// The panel dialog with the focus takes its pending input before the menu event is reported.
void commitFocusedInput(RuntimeGlobalData& g) {
  const DebugBlock& b = mainTrace().block();
  // Without both a dialog and a control there is no input to take, and the dialog is not told of
  // the menu event either.
  if (g.ACTIVE_DIALOG_HWND == 0 || g.ACTIVE_CONTROL_HWND == 0) return;
  if (g.ACTIVE_EDIT_ID != 0) {
    mainTrace().line("EDIT CONTROL IS ACTIVE");
    // The sum packs a WM_COMMAND wparam: the notification in the high word, the control id in the
    // low word. For id 101 it is 513 * 65536 + 101 = 33620069, or 0x02010065.
    send(g.ACTIVE_DIALOG_HWND, WM_COMMAND, g.ACTIVE_EDIT_ID + kEditCommit * 65536, g.ACTIVE_CONTROL_HWND);
  } else {
    char name[1024] = {};
    win::getClassName(b, g.ACTIVE_CONTROL_HWND, name, sizeof name);
    mainTrace().line("CLASSNAME:", TraceValue::text(untilNul(name, 20)));
    const std::int32_t id = win::getDlgCtrlId(b, g.ACTIVE_CONTROL_HWND);
    // With no edit id recorded, the class name decides. The prefix test takes "ComboBox" and other
    // classes starting with "Combo"; other controls get no commit request.
    if (std::strncmp(name, "Combo", 5) == 0) {
      send(g.ACTIVE_DIALOG_HWND, WM_COMMAND, id + kEditCommit * 65536, g.ACTIVE_CONTROL_HWND);
    }
  }
  // This goes out whichever kind of control was found, and after the commit request, so the dialog
  // already has the input when it learns of the menu event.
  send(g.ACTIVE_DIALOG_HWND, PrivateMessage::kMainMenuEvent, 0, 0);
}

// A control notification belongs to the active MDI child, when there is an MDI client.
void forwardToActiveChild(WindowContext& c, WPARAM wparam, LPARAM lparam) {
  const RuntimeGlobalData& g = *c.globals;
  if (g.MDI_CLIENT_HWND == 0) return;
  // WM_MDIGETACTIVE returns the active child, or zero when there is none, and then the
  // notification is not forwarded.
  const std::int32_t child = send(g.MDI_CLIENT_HWND, WM_MDIGETACTIVE, 0, 0);
  if (child != 0)
    send(child, WM_COMMAND, static_cast<std::int32_t>(wparam), static_cast<std::int32_t>(lparam));
}

LRESULT onCommand(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  ProgramTrace& trace = mainTrace();
  RuntimeGlobalData& g = *c.globals;
  // The high word is 0 for a menu item, 1 for an accelerator and a notification code for a
  // control. Toolbar buttons send 0 too, so the first case has to tell them apart by lparam.
  switch (HIWORD(wparam)) {
    case 0: {
      const std::int32_t command = LOWORD(wparam);
      // For a menu item lparam is zero; for a button it is the sender's handle. That handle may
      // match either the cell's own toolbar or the global one.
      const bool toolbar = lparam != 0 && (static_cast<std::int32_t>(lparam) ==
                                               static_cast<std::int32_t>(c.cell->WC_TOOLBAR_HWND) ||
                                           static_cast<std::int32_t>(lparam) == g.MAIN_TOOLBAR_HWND);
      // Arrange commands are swallowed before the focused input is committed, so they neither
      // disturb a field nor report an event.
      if (isArrangeCommand(command)) {
        trace.line(eventTraceName(command));
        return 0;  // no MDI children here
      }
      trace.line("WM_COMMAND   (Menu/Toolbar item)   ", TraceValue::number(command));
      trace.line("HWNDACTIVEDIALOG/ACTIVECONTROL )   ", TraceValue::hex(g.ACTIVE_DIALOG_HWND),
                 TraceValue::hex(g.ACTIVE_CONTROL_HWND));
      // Input must be committed before the event is reported, or the application would act on the
      // old contents of the field.
      commitFocusedInput(g);
      const std::int32_t id = eventOfCommand(command);
      reportFrameEvent(trace, c, static_cast<std::int16_t>(id),
                       toolbar ? EventKind::kToolbar : EventKind::kMenu);
      return 0;
    }
    case 1:
      trace.line("Accelerator");
      return byDefault(c, message, wparam, lparam);
    default:
      trace.line("Control Notification");
      forwardToActiveChild(c, wparam, lparam);
      return byDefault(c, message, wparam, lparam);
  }
}

// The bars are placed first and the scrolling client takes what is left. A client height of 600
// with a toolbar of 28 and a status bar of 20 leaves 552.
LRESULT onSize(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  WindowCell& cell = *c.cell;
  RuntimeGlobalData& g = *c.globals;
  main_window::positionStatusBar(c, LOWORD(lparam), HIWORD(lparam));
  if (cell.WC_TOOLBAR_HWND != 0) {
    const std::int32_t toolbar = static_cast<std::int32_t>(cell.WC_TOOLBAR_HWND);
    send(toolbar, TB_AUTOSIZE, 0, 0);
  }
  cell.WC_CLIENT_WIDTH = LOWORD(lparam);
  cell.WC_CLIENT_HEIGHT = HIWORD(lparam) - g.TOOLBAR_HEIGHT - g.STATUSBAR_HEIGHT;
  // WM_SIZE can arrive while the window is still being created, before the scrolling client
  // exists.
  if (g.MAIN_CLIENT_HWND != 0) {
    win::moveWindow(mainTrace().block(), g.MAIN_CLIENT_HWND, 0, g.TOOLBAR_HEIGHT + 1, cell.WC_CLIENT_WIDTH,
                    cell.WC_CLIENT_HEIGHT, TRUE);
  }
  return byDefault(c, message, wparam, lparam);
}

// The screen position is read from the window because lparam gives the client area's origin, not
// the outer corner. Panel and cell receive the same values, so onPanelUpdate sees a difference
// only after something else changed the panel's position.
LRESULT onMove(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  RECT r{};
  win::getWindowRect(mainTrace().block(), c.window, &r);
  c.p1->X_POSITION = c.cell->WC_LAST_X = r.left;
  c.p1->Y_POSITION = c.cell->WC_LAST_Y = r.top;
  return byDefault(c, message, wparam, lparam);
}

LRESULT onSysCommand(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  // The system uses the low four bits of the command itself, so they are masked off: 0xF063 still
  // counts as SC_CLOSE, 0xF060.
  if ((wparam & 0xFFF0) != SC_CLOSE) return byDefault(c, message, wparam, lparam);
  // The window does not close by itself: the application decides on 8010.
  reportFrameEvent(mainTrace(), c, EventId::kCloseAndStop, EventKind::kMenu);
  return 0;
}

// MA_ACTIVATE activates the window and lets the click through. The context is not touched, so the
// route needs no cell.
LRESULT onMouseActivate(WindowContext&, UINT, WPARAM, LPARAM) {
  return MA_ACTIVATE;
}

// The application showed the main panel again: the window follows a changed position and title.
LRESULT onPanelUpdate(WindowContext& c, UINT, WPARAM, LPARAM) {
  const DebugBlock& b = mainTrace().block();
  WindowCell& cell = *c.cell;
  // Equal positions mean the panel did not ask for a move. Otherwise the window keeps its size,
  // and the WM_MOVE that follows brings WC_LAST_X and WC_LAST_Y up to date through onMove.
  if (c.p1->X_POSITION != cell.WC_LAST_X || c.p1->Y_POSITION != cell.WC_LAST_Y) {
    RECT r{};
    win::getWindowRect(b, c.window, &r);
    win::moveWindow(b, c.window, c.p1->X_POSITION, c.p1->Y_POSITION, r.right - r.left, r.bottom - r.top,
                    TRUE);
  }
  const RuntimeGlobalData& g = *c.globals;
  if (g.LANGUAGE_INDEX != cell.WC_LANGUAGE_SHOWN && cell.WC_LANGUAGE_SHOWN <= header(c).P2_LANGUAGE_COUNT) {
    // The buffer is static to keep 32001 bytes off the stack. It is emptied before each request
    // and its last byte is forced to zero after it, so the title is terminated whatever was
    // written.
    static char title[32001];
    const StringRequest request = stringRequest(g.LANGUAGE_INDEX, StringKind::kTitle, 1);
    title[0] = '\0';
    QV_GETSTRING(&request, title, c.p1, c.image);
    title[sizeof title - 1] = '\0';
    win::setWindowText(b, g.MAIN_HWND, title);
    // Menu texts depend on the language, so the bar is built again. The default menu has fixed
    // texts and stays as it is.
    if (header(c).P2_MENU_ITEM_COUNT != 0) attachMenu(c);
    cell.WC_LANGUAGE_SHOWN = g.LANGUAGE_INDEX;
  }
  main_window::showPanelMessage(c);
  return 0;
}

// A panel without menu elements keeps the default menu made at creation, as there is nothing to
// rebuild it from.
LRESULT onMenuUpdate(WindowContext& c, UINT, WPARAM, LPARAM) {
  if (header(c).P2_MENU_ITEM_COUNT != 0) attachMenu(c);
  return 0;
}

// The area a panel may take: the client area without the toolbar and the status bar.
LRESULT onGetClientRect(WindowContext& c, UINT, WPARAM, LPARAM lparam) {
  const DebugBlock& b = mainTrace().block();
  auto* area = reinterpret_cast<RECT*>(lparam);
  // The address comes from the sender of the message, so it is checked before the rectangle is
  // written through it.
  if (area == nullptr || win::isBadWritePtr(b, area, sizeof(RECT))) return 0;
  win::getClientRect(b, c.window, area);
  const RuntimeGlobalData& g = *c.globals;
  area->top += g.TOOLBAR_HEIGHT;
  area->bottom -= g.TOOLBAR_HEIGHT + 1 + g.STATUSBAR_HEIGHT;
  return 0;
}

// The window cannot be dragged larger than its largest panel with bars and menu.
LRESULT onGetMinMaxInfo(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const DebugBlock& b = mainTrace().block();
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  win::getWindowPlacement(b, c.window, &placement);
  // A maximized window is left with the limits the system filled in, so the panel's size does not
  // restrict it.
  if (placement.showCmd == SW_SHOWMAXIMIZED) return 0;
  WindowCell& cell = *c.cell;
  const RuntimeGlobalData& g = *c.globals;
  RECT client{};
  win::getClientRect(b, c.window, &client);
  // The client size is measured afresh here, because the scroll bar tests below compare it with
  // the content.
  cell.WC_CLIENT_WIDTH = client.right - client.left;
  cell.WC_CLIENT_HEIGHT = client.bottom - client.top - g.STATUSBAR_HEIGHT;
  auto& info = *reinterpret_cast<MINMAXINFO*>(lparam);
  info.ptMaxTrackSize.x = g.MAX_WINDOW_WIDTH;
  // The limit grows by each part that takes room. With a maximum height of 600, a status bar of 20
  // and a menu of 19 it is 600 + 20 + 1 + 19 = 640, and a horizontal scroll bar of 17 makes it
  // 657.
  info.ptMaxTrackSize.y = g.MAX_WINDOW_HEIGHT + g.STATUSBAR_HEIGHT + 1;
  if (cell.WC_MENU != 0) info.ptMaxTrackSize.y += g.MENU_BAR_HEIGHT;
  // The two directions cross: content too wide needs a horizontal bar, which costs height, and
  // content too high needs a vertical bar, which costs width.
  if (cell.WC_CLIENT_WIDTH < g.CONTENT_WIDTH) info.ptMaxTrackSize.y += g.HSCROLL_HEIGHT;
  if (cell.WC_CLIENT_HEIGHT < g.CONTENT_HEIGHT) info.ptMaxTrackSize.x += g.VSCROLL_WIDTH;
  return byDefault(c, message, wparam, lparam);
}

// Help counts as configured when any of the three settings is nonzero. The key is then reported as
// an event and TRUE marks it as handled; otherwise the system's own processing gets it.
LRESULT onHelp(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const RuntimeGlobalData& g = *c.globals;
  const bool configured = g.HELP_SETTINGS[0] != 0 || g.HELP_SETTINGS[1] != 0 || g.HELP_SETTINGS[2] != 0;
  if (!configured) return byDefault(c, message, wparam, lparam);
  mainTrace().line("Posting QVID-HELPKEY (Panel/Event) ", TraceValue::text(textOf(c.cell->WC_PANEL_NAME)),
                   TraceValue::number(EventId::kHelpKey));
  reportFrameEvent(mainTrace(), c, EventId::kHelpKey, EventKind::kInternal);
  return TRUE;
}

// The shared tool-tip window asks its owner for the texts of tools 1 and 2.
LRESULT onNotify(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* info = reinterpret_cast<NMTTDISPINFOA*>(lparam);
  if (info == nullptr || info->hdr.code != TTN_GETDISPINFOA) return byDefault(c, message, wparam, lparam);
  std::memset(info->szText, ' ', sizeof info->szText);
  // A null instance tells the tool tip that lpszText is a string address and not a resource id.
  info->hinst = nullptr;
  const char* text = info->hdr.idFrom == 1 ? "Open My Stuff" : info->hdr.idFrom == 2 ? "New Stuff" : nullptr;
  if (text != nullptr) {
    copyTerminated(info->szText, text);
    // The text lies in the structure's own buffer, so it stays valid after this handler returns.
    // For other tool ids lpszText is left unchanged.
    info->lpszText = info->szText;
  }
  return 0;
}

LRESULT onParentNotify(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_PARENTNOTIFY also reports child creation and mouse clicks; the low word picks out the
  // destruction of a child.
  if (LOWORD(wparam) == WM_DESTROY) {
    // The panel's event is traced first because the next statement overwrites it.
    mainTrace().line("Notified of destroy", TraceValue::text(textOf(c.cell->WC_PANEL_NAME)),
                     TraceValue::number(c.p1->EVENT_ID));
    c.p1->EVENT_ID = EventId::kActivated;
    reportFrameEvent(mainTrace(), c, EventId::kInactivated, EventKind::kInternal);
  }
  return byDefault(c, message, wparam, lparam);
}

// During WM_DESTROY the window and its children still exist, so the status bar can be cleared and
// the placement read. WM_NCDESTROY would be too late for the children.
LRESULT onDestroy(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  main_window::clearStatusMessages(c);
  main_window::saveState(c);
  return byDefault(c, message, wparam, lparam);
}

// A second copy of the application asks whether this is the instance with its atom.
LRESULT onGetMutexWindow(WindowContext& c, UINT, WPARAM, LPARAM lparam) {
  const std::int32_t atom = static_cast<std::int32_t>(lparam);
  const std::int32_t mine = c.globals->INSTANCE_ATOM;
  // Zero means that no atom is held, so a question carrying atom 0 is not answered with a match.
  // On a match the reply is the window handle itself, otherwise 0.
  if (mine != 0 && atom == mine) {
    mainTrace().line("ATOM matches    (MyAtom/Atom/hWnd) ", TraceValue::hex(mine), TraceValue::hex(atom),
                     TraceValue::hex(c.item()));
    return c.item();
  }
  mainTrace().line("ATOM does not match    (Atom/hWnd) ", TraceValue::hex(atom), TraceValue::hex(c.item()));
  return 0;
}

// Events travel through the slot; a real WM_USER_RETURN_EVENT reaching this window is a fault.
LRESULT onReturnEvent(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  c.cell->WC_FRESH_FLAG = 'C';
  win::nonfatalMessageBox(mainTrace().block(), c.globals->MAIN_HWND, c.cell,
                          "A WM_USER_RETURN_EVENT message was detected.");
  return byDefault(c, message, wparam, lparam);
}

// This is the last message a window gets, so the cell gives up its handles here. The order
// matters: closeHelp needs WC_HWND and destroyMenu needs WC_MENU before they are cleared.
LRESULT onNcDestroy(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const DebugBlock& b = mainTrace().block();
  WindowCell& cell = *c.cell;
  RuntimeGlobalData& g = *c.globals;
  closeHelp(b, g, static_cast<std::int32_t>(cell.WC_HWND));
  if (cell.WC_MENU != 0) win::destroyMenu(b, cell.WC_MENU);
  cell.WC_MENU = 0;
  // The popup of the default menu goes with its bar, so its handle is just forgotten and not
  // destroyed separately.
  cell.WC_POPUP_MENU = 0;
  cell.WC_HWND = 0;
  endGdiplus(mainTrace(), g);
  return byDefault(c, message, wparam, lparam);
}

using procedure::Needs;

// This type describes the window to the shared windowProcedure template: its trace, its default
// processing, the text for an out-of-memory failure and the table of handlers.
struct MainWindowKind : OwnCellKind<mainTrace, main_window::byDefault> {
  static constexpr std::string_view kFailure = ">QV_02P failed: out of memory";
  static const procedure::Route<Handler> kRoutes[];
};

// Handlers marked UsableCell use c.cell, c.globals or c.p1 without checking them, so a new handler
// that does the same needs that mark. onCreate cannot have it, because it is the one that connects
// the cell to the window.
const procedure::Route<MainWindowKind::Handler> MainWindowKind::kRoutes[] = {
    {WM_CREATE, onCreate, Needs::Nothing},
    {WM_ACTIVATEAPP, onActivateApp, Needs::UsableCell},
    {WM_SYSKEYDOWN, main_window::onSysKeyDown, Needs::UsableCell},
    {WM_KEYDOWN, main_window::onKeyDown, Needs::UsableCell},
    {WM_HELP, onHelp, Needs::UsableCell},
    {WM_COMMAND, onCommand, Needs::UsableCell},
    {WM_NOTIFY, onNotify, Needs::UsableCell},
    {WM_PARENTNOTIFY, onParentNotify, Needs::UsableCell},
    {WM_GETMINMAXINFO, onGetMinMaxInfo, Needs::UsableCell},
    {WM_SIZE, onSize, Needs::UsableCell},
    {WM_MOVE, onMove, Needs::UsableCell},
    {WM_SYSCOMMAND, onSysCommand, Needs::UsableCell},
    {WM_SETFOCUS, main_window::onSetFocus, Needs::Nothing},
    {WM_ACTIVATE, main_window::onActivate, Needs::UsableCell},
    {WM_MOUSEACTIVATE, onMouseActivate, Needs::Nothing},
    {WM_NCACTIVATE, main_window::onNcActivate, Needs::UsableCell},
    {WM_DESTROY, onDestroy, Needs::UsableCell},
    {WM_NCDESTROY, onNcDestroy, Needs::UsableCell},
    {static_cast<UINT>(PrivateMessage::kPanelUpdate), onPanelUpdate, Needs::UsableCell},
    {static_cast<UINT>(PrivateMessage::kMenuUpdate), onMenuUpdate, Needs::UsableCell},
    {static_cast<UINT>(PrivateMessage::kGetClientRect), onGetClientRect, Needs::UsableCell},
    {static_cast<UINT>(PrivateMessage::kGetMutexWindow), onGetMutexWindow, Needs::UsableCell},
    {static_cast<UINT>(PrivateMessage::kReturnEvent), onReturnEvent, Needs::UsableCell},
};

}  // namespace
}  // namespace qv

// Windows calls this function, and no exception may pass through the system's frames. With
// noexcept one that got this far would end the program.
extern "C" LRESULT CALLBACK QV_02P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return qv::procedure::windowProcedure<qv::MainWindowKind>(window, message, wparam, lparam);
}
