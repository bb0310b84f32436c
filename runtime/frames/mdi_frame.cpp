// QV_01P: the frame window of an MDI application (class "QV_01P"). It holds the MDI client in
// which the MDI child panels are shown, its menu bar, a two-button toolbar and a status bar, turns
// the user's commands into events and keeps its placement under "Saved State".
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/internal/win.h"
#include "runtime/frames/frame_bars.h"
#include "runtime/frames/help_closing.h"
#include "runtime/panel/appearance/saved_placement.h"
#include "runtime/panel/own_queue_post.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/panel/window_context.h"
#include "runtime/records/event_slot.h"
#include "runtime/records/menu_commands.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/private_messages.h"
#include "runtime/records/string_request.h"
#include "runtime/trace/notification_names.h"
#include "runtime/winapi/gdiplus_session.h"

namespace qv {
namespace {

// This is the child id the toolbar is created with, unrelated to the command ids of its buttons.
constexpr std::int32_t kToolbarId = 1;
// The MDI client numbers its children from here on; the window menu lists them by these.
constexpr std::int32_t kFirstMdiChildIdentifier = 100;

// The toolbar is described to the control in its own 20-byte button records.
static_assert(sizeof(TBBUTTON) == 20);

// The trace is made on the first call and shared by the whole frame, since block() takes its debug
// block from the same object.
ProgramTrace& frameTrace() {
  static ProgramTrace trace("QV_01P", "101", QV_BUILD_STAMP);
  return trace;
}

const DebugBlock& block() {
  return frameTrace().block();
}

// Returns 0 while the globals are not bound or no client exists, so callers can treat both cases
// alike.
std::int32_t clientOf(const WindowContext& c) {
  return c.globals != nullptr ? c.globals->MDI_CLIENT_HWND : 0;
}

// An MDI frame's default procedure needs the client's handle as well. Before onCreate has bound
// the cell, 0 is passed in its place.
LRESULT byDefault(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const std::int32_t client = c.cell != nullptr ? clientOf(c) : 0;
  return procedure::callDefault<procedure::Default::Frame>(block(), c.window, message, wparam, lparam,
                                                           client);
}

// Sends plain numbers and returns the receiver's answer, so the message has been handled when this
// returns. Messages that carry a structure go through win::sendMessage instead.
std::int32_t send(std::int32_t window, std::int32_t message, std::int32_t wparam = 0,
                  std::int32_t lparam = 0) {
  return win::sendMessageByContent(block(), window, message, wparam, lparam);
}

// GW_CHILD yields the child at the top of the Z order, or nothing when the client is empty; 0
// therefore also means that no child is left.
std::int32_t firstChild(const WindowContext& c) {
  const std::int32_t client = clientOf(c);
  return client != 0 ? win::item(win::getWindow(block(), client, GW_CHILD)) : 0;
}

bool isWindow(std::int32_t window) {
  return window != 0 && win::isWindow(block(), window);
}

// The inactivation goes into the slot; every other event is posted to the frame itself, so that
// the loop takes it from the queue in turn.
void reportEvent(WindowContext& c, std::int16_t id, std::int16_t kind) {
  // The frame is named twice in the event because it is both of the windows the slot entry
  // records.
  const auto window = static_cast<std::int32_t>(c.cell->WC_HWND);
  writeEvent(frameTrace(), *c.cell, *c.globals, kMdiFrameSlot, SlotEvent{id, kind, window, window});
}

// ---- Toolbar ---------------------------------------------------------------------------------

void addButtons(std::int32_t toolbar, std::int32_t frame) {
  // The toolbar sends its notifications to the window named here. resetToolbar relies on this too
  // when it takes the toolbar back for the frame.
  send(toolbar, TB_SETPARENT, frame);
  const TBBUTTON buttons[2] = {
      {STD_FILENEW, EventId::kNewWindowCommand, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0},
      {STD_FILEOPEN, EventId::kOpenWindowCommand, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}};
  for (const TBBUTTON& b : buttons) {
    win::sendMessage(block(), toolbar, TB_ADDBUTTONSA, 1, const_cast<TBBUTTON*>(&b));
  }
}

// Lets the control choose its own height, then records it with one pixel added: a client height of
// 26 is stored as 27. onSize places the MDI client from this value, so call this before laying the
// client out.
void sizeToolbar(WindowContext& c) {
  auto toolbar = static_cast<std::int32_t>(c.cell->WC_TOOLBAR_HWND);
  if (toolbar == 0) return;
  send(toolbar, TB_AUTOSIZE);
  RECT r{};
  win::getClientRect(block(), toolbar, &r);
  c.globals->TOOLBAR_HEIGHT = r.bottom - r.top + 1;
}

void createToolbar(WindowContext& c) {
  RuntimeGlobalData& g = *c.globals;
  const std::int32_t frame = c.item();
  const std::int32_t toolbar = win::item(
      win::createWindowEx(block(), 0, TOOLBARCLASSNAMEA, nullptr,
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | CCS_TOP | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT,
                          0, 0, 0, 0, frame, kToolbarId, g.INSTANCE_HANDLE, nullptr));
  c.cell->WC_TOOLBAR_HWND = static_cast<std::uint32_t>(toolbar);
  if (toolbar == 0) return;
  // The control must know the record size before any bitmap or button is added.
  send(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  // The standard images go in first, so they start at index 0 and the STD_ constants used by
  // addButtons are valid image indexes. Any further bitmap must be added after them.
  TBADDBITMAP standard{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  win::sendMessage(block(), toolbar, TB_ADDBITMAP, 0, &standard);
  // The editor's own images, when the editor is the program that runs.
  if (const HMODULE editor = win::getModuleHandle(block(), "QVEDIT.exe")) {
    const HANDLE bitmap = win::loadImage(block(), editor, "toolbar", IMAGE_BITMAP, 0, 0,
                                         LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS);
    if (bitmap != nullptr) {
      // With a null instance the second field is a bitmap handle rather than a resource id. The 30
      // in the next call tells the control how many button images the bitmap holds.
      TBADDBITMAP own{nullptr, reinterpret_cast<UINT_PTR>(bitmap)};
      win::sendMessage(block(), toolbar, TB_ADDBITMAP, 30, &own);
    }
  }
  addButtons(toolbar, frame);
  sizeToolbar(c);
  // Published only once the toolbar is complete; a failed creation returns earlier and leaves the
  // global untouched.
  g.MAIN_TOOLBAR_HWND = toolbar;
}

void resetToolbar(WindowContext& c) {
  const auto toolbar = static_cast<std::int32_t>(c.cell->WC_TOOLBAR_HWND);
  if (toolbar == 0) return;
  send(toolbar, TB_SETPARENT, c.item());
  // Deleting button 0 moves the rest down, so the same index is used until the control reports
  // failure: with two buttons, two calls succeed and the third ends the loop. The bound of 100
  // keeps the loop finite.
  for (int i = 0; i < 100 && send(toolbar, TB_DELETEBUTTON, 0) != 0; ++i) {
  }
  addButtons(toolbar, c.item());
  sizeToolbar(c);
}

// ---- Creation --------------------------------------------------------------------------------

void createClient(WindowContext& c) {
  RuntimeGlobalData& g = *c.globals;
  // The null field means that no menu is given for the window list at creation. The client starts
  // with no size; onSize gives it its area.
  CLIENTCREATESTRUCT ccs{nullptr, kFirstMdiChildIdentifier};
  g.MDI_CLIENT_HWND =
      win::item(win::createWindowEx(block(), WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                    WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0,
                                    0, 0, c.window, 0, g.INSTANCE_HANDLE, &ccs));
}

void restorePlacement(WindowContext& c) {
  RuntimeGlobalData& g = *c.globals;
  WindowCell& cell = *c.cell;
  if (g.SAVE_STATE_SWITCH != 'Y') return;
  WINDOWPLACEMENT p{};
  if (!readSavedPlacement(block(), g, textOf(cell.WC_PANEL_NAME), p)) return;
  // The length is set here rather than taken from the stored bytes, because Windows checks it
  // before accepting the placement.
  p.length = sizeof p;
  // The stored show command is kept in the cell, since the frame itself is placed with SW_RESTORE.
  cell.WC_SAVED_SHOW_CMD = static_cast<std::int32_t>(p.showCmd);
  p.showCmd = SW_RESTORE;
  win::setWindowPlacement(block(), cell.WC_HWND, &p);
  // What Windows made of it is what WM_DESTROY compares with: an unmoved frame writes nothing.
  WINDOWPLACEMENT now{};
  now.length = sizeof now;
  const bool read = win::getWindowPlacement(block(), cell.WC_HWND, &now);
  // If the placement cannot be read back, the one that was requested becomes the basis for the
  // later comparison.
  std::memcpy(cell.WC_PLACEMENT, read ? &now : &p, sizeof cell.WC_PLACEMENT);
}

// Binds the window to its cell and then builds its parts. The creation parameter points to a
// 32-bit number that is the cell's address, so both the pointer and the cell are checked before
// use; if either fails, the message takes the default path and nothing is built.
LRESULT onCreate(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto& cs = *reinterpret_cast<const CREATESTRUCTA*>(lparam);
  const auto* cellItem = static_cast<const std::uint32_t*>(cs.lpCreateParams);
  const bool bad = cellItem == nullptr || win::isBadReadPtr(block(), cellItem, sizeof *cellItem);
  if (bad || !cellReadable(block(), *cellItem)) return byDefault(c, message, wparam, lparam);
  // The context arrives without a usable cell, so it is rebuilt here and the records are reached
  // through the addresses the cell holds. Everything below depends on these pointers.
  c = WindowContext{c.window, recordAt<WindowCell>(*cellItem)};
  WindowCell& cell = *c.cell;
  c.globals = recordAt<RuntimeGlobalData>(cell.WC_GLOBAL_DATA);
  c.classData = recordAt<WindowClassData>(cell.WC_CLASS_DATA);
  c.p1 = recordAt<Panel1Fixed>(cell.WC_PANEL_1);
  c.image = recordAt<const std::uint8_t>(cell.WC_PANEL_2);
  RuntimeGlobalData& g = *c.globals;

  cell.WC_WINDOW_KIND = WindowKind::kMdiFrame;
  cell.WC_HWND = static_cast<std::uint32_t>(c.item());
  g.MAIN_HWND = c.item();
  cell.WC_OWNER_HWND = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cs.hwndParent));
  std::memcpy(c.classData->NESTING_COUNT, "01", 2);
  c.nested = true;
  const std::int32_t window = c.item();
  if (!isWindow(window)) return byDefault(c, message, wparam, lparam);
  // From here on the window carries its cell's address in its user data.
  win::setWindowLong(block(), window, GWL_USERDATA, *cellItem);
  buildFrameMenuBar(frameTrace(), c);
  const auto menu = static_cast<std::int32_t>(cell.WC_MENU);
  win::setMenu(block(), window, menu);
  g.MAIN_MENU = menu;
  createToolbar(c);
  createFrameStatusBar(frameTrace(), c);
  createClient(c);
  // Restoring comes last because setting a placement can resize the frame, and the layout in
  // onSize works on the bars and the client created above.
  restorePlacement(c);
  return byDefault(c, message, wparam, lparam);
}

// ---- Messages --------------------------------------------------------------------------------

LRESULT onActivateApp(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  if (c.usable()) {
    // FALSE means that another application is becoming active. The state is kept in the globals as
    // 'I' or 'A', and only the inactivation is traced.
    if (wparam == FALSE) {
      frameTrace().line("Inactivating window:         (hWnd)", TraceValue::hex(c.item()));
      c.globals->APPLICATION_ACTIVE_STATE = 'I';
    } else {
      c.globals->APPLICATION_ACTIVE_STATE = 'A';
    }
  }
  return byDefault(c, message, wparam, lparam);
}

LRESULT onNotify(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* header = reinterpret_cast<NMHDR*>(lparam);
  if (header == nullptr) return byDefault(c, message, wparam, lparam);
  const UINT code = header->code;
  // The name is looked up only while tracing is on, as it serves nothing but the trace line.
  if (frameTrace().on()) {
    const char* name = notificationName(static_cast<std::int32_t>(code));
    frameTrace().line(std::string("Notify: ") + (name != nullptr ? name : "NM_OTHER"));
  }
  // Only the tooltip's request for its text is answered here; other notifications go on to the
  // default procedure.
  if (code != TTN_GETDISPINFOA) return byDefault(c, message, wparam, lparam);
  auto& info = *reinterpret_cast<NMTTDISPINFOA*>(lparam);
  // The buffer is blanked and its last byte set to NUL before the text is copied in. The null
  // instance says that the text is a string and not a resource.
  std::memset(info.szText, ' ', sizeof info.szText);
  info.hinst = nullptr;
  info.szText[sizeof info.szText - 1] = '\0';
  // Both the small numbers 1 and 2 and the buttons' command ids are accepted. Note that 1 belongs
  // to opening a window and 2 to a new one.
  const UINT_PTR tool = header->idFrom;
  const char* text = tool == 1 || tool == EventId::kOpenWindowCommand  ? "Open a window"
                     : tool == 2 || tool == EventId::kNewWindowCommand ? "New window"
                                                                       : "";
  copyTerminated(info.szText, text);
  // The text is handed back in the notification's own buffer, so no storage of the frame has to
  // outlive the call.
  info.lpszText = info.szText;
  return 0;
}

LRESULT onSetFocus(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  // For WM_SETFOCUS, wparam is the window that loses the focus. Only a move from a window inside
  // the main window is reported; focus coming from another application, or from nowhere, is not.
  const auto lost = static_cast<std::int32_t>(wparam);
  if (lost != 0 && win::isChild(block(), c.globals->MAIN_HWND, lost)) {
    // The panel record receives the activation while the slot receives the inactivation.
    // onMdiClosed sets the same pair when the last child has gone.
    c.p1->EVENT_ID = EventId::kActivated;
    reportEvent(c, EventId::kInactivated, EventKind::kInternal);
  }
  return byDefault(c, message, wparam, lparam);
}

LRESULT onSize(WindowContext& c, UINT, WPARAM wparam, LPARAM lparam) {
  static constexpr const char* kSizeNames[] = {nullptr, "(SIZE-MINIMIZED)", "(SIZE-MAXIMIZED)",
                                               "(SIZE-MAXSHOW)", "(SIZE-MAXHIDE)"};
  // The test guards the array index and also skips entry 0, which is null: a plain restore, with
  // wparam 0, is not traced.
  if (wparam >= 1 && wparam <= 4) frameTrace().line(kSizeNames[wparam]);
  RuntimeGlobalData& g = *c.globals;
  // The bars are laid out before the client because its rectangle is computed from their heights.
  layOutFrameStatusBar(frameTrace(), c, wparam, lparam);
  sizeToolbar(c);
  if (g.MDI_CLIENT_HWND != 0) {
    // For a client area of 800 by 600, a toolbar height of 27 and a status bar height of 20, the
    // MDI client starts at 28 and gets 600 - 28 - 20 = 552 rows.
    const std::int32_t top = g.TOOLBAR_HEIGHT + 1;
    win::moveWindow(block(), g.MDI_CLIENT_HWND, 0, top, LOWORD(lparam),
                    HIWORD(lparam) - top - g.STATUSBAR_HEIGHT, TRUE);
  }
  // The default frame procedure must not see this message: it would stretch the MDI client over
  // the whole client area and cover the bars.
  return 0;
}

const char* systemCommandName(WPARAM command) {
  // Windows uses the low four bits of a system command for itself, so they are masked off first:
  // 0xF012 becomes 0xF010, which is SC_MOVE.
  switch (command & 0xFFF0) {
    case SC_SIZE:
      return "SC-SIZE";
    case SC_MOVE:
      return "SC-MOVE";
    case SC_MINIMIZE:
      return "SC-MINIMIZE";
    case SC_MAXIMIZE:
      return "SC-MAXIMIZE";
    case SC_CLOSE:
      return "SC-CLOSE";
    case SC_VSCROLL:
      return "SC-VSCROLL";
    case SC_HSCROLL:
      return "SC-HSCROLL";
    case SC_MOUSEMENU:
      return "SC-MOUSEMENU";
    case SC_ARRANGE:
      return "SC-ARRANGE";
    case SC_RESTORE:
      return "SC-RESTORE";
    case SC_TASKLIST:
      return "SC-TASKLIST";
    case SC_KEYMENU:
      return "SC-KEYMENU";
    case SC_NEXTWINDOW:
      return "SC-NEXTWINDOW";
    case SC_PREVWINDOW:
      return "SC-PREVWINDOW";
    default:
      return "SC-OTHER";
  }
}

LRESULT onSysCommand(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  frameTrace().line(systemCommandName(wparam));
  if ((wparam & 0xFFF0) != SC_CLOSE) return byDefault(c, message, wparam, lparam);
  // The frame does not close by itself: the application decides on 8010.
  reportEvent(c, EventId::kCloseAndStop, EventKind::kSystem);
  // Returning without the default procedure matters, as that would turn SC_CLOSE into WM_CLOSE and
  // start the closing at once.
  return 0;
}

LRESULT onHelp(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const RuntimeGlobalData& g = *c.globals;
  // One nonzero entry among these three is enough for help to count as configured. Otherwise the
  // key is left to the default procedure.
  const bool configured = g.HELP_SETTINGS[0] != 0 || g.HELP_SETTINGS[1] != 0 || g.HELP_SETTINGS[2] != 0;
  if (!c.usable() || !configured) return byDefault(c, message, wparam, lparam);
  frameTrace().line("Posting QVID-HELPKEY (Panel/Event) ", TraceValue::text(textOf(c.cell->WC_PANEL_NAME)),
                    TraceValue::number(EventId::kHelpKey), TraceValue::text("(Help)"));
  reportEvent(c, EventId::kHelpKey, EventKind::kInternal);
  return 0;
}

// A window-menu command: the children are arranged and the application hears nothing (id 0).
bool arrange(WindowContext& c, std::int32_t id) {
  // The id must already be freed of the menu offset, as menuCommand does. A true result tells
  // menuCommand to clear the event, so the application receives no report.
  const std::int32_t client = clientOf(c);
  switch (id) {
    case EventId::kCascade:
      frameTrace().line(eventTraceName(id));
      send(client, WM_MDICASCADE);
      return true;
    case EventId::kTileHorizontally:
      frameTrace().line(eventTraceName(id));
      send(client, WM_MDITILE, MDITILE_HORIZONTAL);
      return true;
    case EventId::kTileVertically:
      frameTrace().line(eventTraceName(id));
      send(client, WM_MDITILE, MDITILE_VERTICAL);
      return true;
    case EventId::kArrangeIcons:
      frameTrace().line(eventTraceName(id));
      send(client, WM_MDIICONARRANGE);
      return true;
    default:
      return false;
  }
}

// The answer is 0 when no child is active, so callers test it with isWindow before sending to it.
std::int32_t activeChild(const WindowContext& c) {
  return send(clientOf(c), WM_MDIGETACTIVE);
}

// An entry of the window list that the MDI client keeps in "&Window": its id is the child's own.
bool listedChild(const WindowContext& c, std::int32_t command) {
  // List entries lie between the first child identifier and the menu offset, that is 100 to 9999.
  // An event id can fall in the same range, so the number alone does not decide.
  if (command < kFirstMdiChildIdentifier || command >= kMenuCommandBase) return false;
  for (std::int32_t child = firstChild(c); isWindow(child);
       child = win::item(win::getWindow(block(), child, GW_HWNDNEXT))) {
    // A command counts as a list entry only if a living child has that id: 101 is one while child
    // 101 exists, and otherwise is treated as a menu event.
    if (win::getWindowLong(block(), child, GWL_ID) == command) return true;
  }
  return false;
}

LRESULT menuCommand(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const std::int32_t command = LOWORD(wparam);
  // Menu items carry their event id + 10000; the window menu's ids are events of their own.
  const std::int32_t id =
      command > kMenuCommandBase && command < 2 * kMenuCommandBase ? command - kMenuCommandBase : command;
  // The offset is removed only between 10001 and 19999: 12345 gives 2345, while 101 stays 101.
  // SC_CLOSE, 61536, lies above that range, and the tests below compare the raw command with such
  // values.
  std::int32_t event = id;
  LRESULT result = 0;
  bool viaDefault = false;
  if (arrange(c, id)) {
    event = 0;
  } else if (command == SC_MINIMIZE) {
    frameTrace().line("COMMAND-MINIMIZE");
    // Sent back to the frame as a system command, so it takes the route through onSysCommand and
    // is minimized by the default procedure.
    send(c.item(), WM_SYSCOMMAND, SC_MINIMIZE);
    event = 0;
  } else if (command == SC_CLOSE) {
    frameTrace().line("COMMAND-CLOSE");
    // Choosing close here reports kCloseWindow, whereas the frame's own system command reports
    // kCloseAndStop. Neither closes a window directly.
    reportEvent(c, EventId::kCloseWindow, EventKind::kSystem);
    event = 0;
  } else if (command == SC_RESTORE) {
    frameTrace().line("COMMAND-RESTORE");
    result = byDefault(c, message, wparam, lparam);
    event = 0;
  } else if (listedChild(c, command)) {
    // The choice is a change of window, which the windows report as their activation moves; the
    // id is no event of the application's, where it could stand for one of its own.
    frameTrace().line("WINDOW LIST ENTRY CHOSEN      (ID) ", TraceValue::number(command));
    // The default frame procedure activates the child with this id; without the call the choice
    // would have no effect.
    result = byDefault(c, message, wparam, lparam);
    event = 0;
  } else {
    frameTrace().line("OTHER (USER) MENU EVENT       (ID) ", TraceValue::number(command));
    result = byDefault(c, message, wparam, lparam);
    // Forces the report below even when the command is 0, which the test on the event alone would
    // drop.
    viaDefault = true;
  }
  // The active child is asked for only now, because the command may just have changed it. The
  // message is sent, so the child has dealt with it before the frame reports its own event.
  const std::int32_t child = activeChild(c);
  if (isWindow(child)) send(child, PrivateMessage::kForcePost);
  if (event != 0 || viaDefault) reportEvent(c, static_cast<std::int16_t>(event), EventKind::kMenu);
  return result;
}

LRESULT onCommand(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto from = static_cast<std::int32_t>(lparam);
  // The high word separates the sources: 0 for a menu item or a toolbar button, 1 for an
  // accelerator, and any other value for a control's notification code.
  switch (HIWORD(wparam)) {
    case 0: {
      // Menu items come with lparam 0 and buttons with the toolbar's handle. The handle is
      // compared with both the cell's toolbar and the global one.
      const bool toolbar = from != 0 && (from == static_cast<std::int32_t>(c.cell->WC_TOOLBAR_HWND) ||
                                         from == c.globals->MAIN_TOOLBAR_HWND);
      if (!toolbar) return menuCommand(c, message, wparam, lparam);
      const std::int32_t command = LOWORD(wparam);
      // The two known buttons are reported as events 2 and 3 instead of their command ids; any
      // other button keeps its command number as the event.
      std::int16_t event = static_cast<std::int16_t>(command);
      if (command == EventId::kOpenWindowCommand) {
        frameTrace().line(eventTraceName(command));
        event = 2;
      } else if (command == EventId::kNewWindowCommand) {
        frameTrace().line(eventTraceName(command));
        event = 3;
      } else {
        frameTrace().line("WM_COMMAND   (Menu/Toolbar item)   ", TraceValue::number(command));
      }
      reportEvent(c, event, EventKind::kToolbar);
      return 0;
    }
    case 1:
      frameTrace().line("Accelerator");
      return byDefault(c, message, wparam, lparam);
    default: {
      frameTrace().line("Control Notification");
      const std::int32_t child = activeChild(c);
      // The notification is passed to the active child with both parameters unchanged, and the
      // frame's default procedure still sees it afterwards.
      if (isWindow(child)) send(child, WM_COMMAND, static_cast<std::int32_t>(wparam), from);
      return byDefault(c, message, wparam, lparam);
    }
  }
}

// Closing the frame first asks for every child to be closed; the frame goes only when none is left.
LRESULT onClose(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  // Sent rather than posted, so the request has run through onCommand before the children are
  // looked for.
  send(c.item(), WM_COMMAND, EventId::kCloseAll);
  // WM_QUERYENDSESSION is routed here as well, and there a 0 refuses the end of the session while
  // children remain.
  if (firstChild(c) != 0) return 0;
  return byDefault(c, message, wparam, lparam);
}

LRESULT onMdiClosed(WindowContext& c, UINT, WPARAM, LPARAM) {
  // While a child remains, it is only told to post, and the frame keeps its current menu and
  // toolbar.
  const std::int32_t child = firstChild(c);
  if (child != 0) {
    send(child, PrivateMessage::kForcePost);
    return 0;
  }
  ProgramTrace& trace = frameTrace();
  RuntimeGlobalData& g = *c.globals;
  trace.line("No open MDI Windows!");
  win::setActiveWindow(block(), g.MAIN_HWND);
  // With no child left, the frame's own menu from the cell is put back and the bar redrawn.
  const std::int32_t menu = static_cast<std::int32_t>(c.cell->WC_MENU);
  win::setMenu(block(), c.window, menu);
  win::drawMenuBar(block(), g.MAIN_HWND);
  trace.line("Restore menu (MDIClient/Msg/hMenu) ", TraceValue::hex(g.MDI_CLIENT_HWND),
             TraceValue::hex(PrivateMessage::kMdiClosed), TraceValue::hex(menu));
  // Whatever buttons the toolbar holds at this point are replaced by the frame's two, and its
  // notifications return to the frame.
  resetToolbar(c);
  c.p1->EVENT_ID = EventId::kActivated;
  reportEvent(c, EventId::kInactivated, EventKind::kInternal);
  return 0;
}

LRESULT onPanelUpdate(WindowContext& c, UINT, WPARAM, LPARAM) {
  // The title is fetched anew on each update and set on the main window before the status message
  // is refreshed.
  const std::string title = panelString(frameTrace(), c, StringKind::kTitle, 1);
  win::setWindowText(block(), c.globals->MAIN_HWND, title.c_str());
  showFrameMessage(frameTrace(), c);
  return 0;
}

LRESULT onMenuUpdate(WindowContext& c, UINT, WPARAM, LPARAM) {
  buildFrameMenuBar(frameTrace(), c);
  // If the rebuild leaves no menu, the bar that is attached now stays in place.
  if (c.cell->WC_MENU != 0) {
    win::setMenu(block(), c.globals->MAIN_HWND, c.cell->WC_MENU);
    win::drawMenuBar(block(), c.globals->MAIN_HWND);
  }
  return 0;
}

// Reached only when a modal loop other than the runtime's dispatched the frame's own event.
LRESULT onReturnEvent(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  c.cell->WC_FRESH_FLAG = 'C';
  return byDefault(c, message, wparam, lparam);
}

LRESULT onDestroy(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  RuntimeGlobalData& g = *c.globals;
  endGdiplus(frameTrace(), g);
  // This has to happen in WM_DESTROY, while the window still exists and its placement can be read.
  if (g.SAVE_STATE_SWITCH == 'Y')
    saveMovedPlacement(block(), g, textOf(c.cell->WC_PANEL_NAME), c.item(), c.cell->WC_PLACEMENT);
  // A deleted brush leaves its entry empty: no later deletion may hit a reused handle.
  for (std::int32_t& brush : g.GDI_OBJECT_TABLE) {
    if (brush == 0) continue;
    if (!win::deleteObject(block(), brush)) continue;
    // The count falls only for a deletion that succeeded. A failed one keeps both its entry and
    // its place in the count, so the two stay in step.
    --g.BRUSH_COUNT;
    brush = 0;
  }
  return byDefault(c, message, wparam, lparam);
}

LRESULT onNcDestroy(WindowContext& c, UINT message, WPARAM wparam, LPARAM lparam) {
  RuntimeGlobalData& g = *c.globals;
  WindowCell& cell = *c.cell;
  // Help is closed first because it needs the window handle, which is cleared further down.
  closeHelp(block(), g, static_cast<std::int32_t>(cell.WC_HWND));
  if (cell.WC_MENU != 0) {
    const std::int32_t menu = static_cast<std::int32_t>(cell.WC_MENU);
    win::destroyMenu(block(), menu);
    cell.WC_MENU = 0;
    // The global is cleared only if it names the same menu, so that it does not keep a destroyed
    // handle and another menu's handle is not lost.
    if (g.MAIN_MENU == menu) g.MAIN_MENU = 0;
  }
  // Puts WM_QUIT in the thread's queue, which ends a message loop once it is retrieved.
  win::postQuitMessage(block(), 0);
  cell.WC_HWND = 0;
  // Only a definition marked 'A' is released here. The mark is removed before the attempt, so a
  // second pass would not free it again.
  if (cell.WC_DEFINITION_ALLOCATED == 'A') {
    cell.WC_DEFINITION_ALLOCATED = ' ';
    const std::int32_t handle = static_cast<std::int32_t>(cell.WC_PANEL_2);
    // Starts at -1 so that only a 0 written by the call counts as success. Otherwise the address
    // and the allocation count stay as they were.
    std::int32_t freed = -1;
    QX_GLOBALFREE(&block(), &handle, &freed);
    if (freed == 0) {
      --g.ALLOCATION_COUNT;
      cell.WC_PANEL_2 = 0;
    }
  }
  // Cleared before the default call, which therefore passes 0 as the client.
  g.MDI_CLIENT_HWND = 0;
  return byDefault(c, message, wparam, lparam);
}

using procedure::Needs;

// Gives the shared window procedure what is particular to this window: its trace, its default
// handling, its failure text and its routes.
struct MdiFrameKind : OwnCellKind<frameTrace, byDefault> {
  static constexpr std::string_view kFailure = ">QV_01P failed: out of memory";
  static const procedure::Route<Handler> kRoutes[];
};

// WM_CREATE alone needs no cell, because onCreate is what binds it. The other handlers use the
// cell or its records, so a new route that does so must ask for Needs::Cell.
const procedure::Route<MdiFrameKind::Handler> MdiFrameKind::kRoutes[] = {
    {WM_CREATE, onCreate, Needs::Nothing},
    {WM_ACTIVATEAPP, onActivateApp, Needs::Cell},
    {WM_NOTIFY, onNotify, Needs::Cell},
    {WM_SETFOCUS, onSetFocus, Needs::Cell},
    {WM_SIZE, onSize, Needs::Cell},
    {WM_SYSCOMMAND, onSysCommand, Needs::Cell},
    {WM_HELP, onHelp, Needs::Cell},
    {WM_COMMAND, onCommand, Needs::Cell},
    {WM_CLOSE, onClose, Needs::Cell},
    {WM_QUERYENDSESSION, onClose, Needs::Cell},
    {WM_DESTROY, onDestroy, Needs::Cell},
    {WM_NCDESTROY, onNcDestroy, Needs::Cell},
    {static_cast<UINT>(PrivateMessage::kPanelUpdate), onPanelUpdate, Needs::Cell},
    {static_cast<UINT>(PrivateMessage::kMenuUpdate), onMenuUpdate, Needs::Cell},
    {static_cast<UINT>(PrivateMessage::kMdiClosed), onMdiClosed, Needs::Cell},
    {static_cast<UINT>(PrivateMessage::kReturnEvent), onReturnEvent, Needs::Cell},
};

}  // namespace
}  // namespace qv

// The procedure is noexcept because Windows calls it: an exception that reached this point would
// end the program instead of unwinding through system code.
extern "C" LRESULT CALLBACK QV_01P(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return qv::procedure::windowProcedure<qv::MdiFrameKind>(window, message, wparam, lparam);
}
