// Activation tracking of the panel window: which panel window is active, whether the application
// is, and the activation (8900) and inactivation (8901) events that follow from it.
#include <windows.h>

#include <cstring>

#include "runtime/entries/win.h"
#include "runtime/panel/own_queue_post.h"
#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/panel_areas.h"

namespace qv {
namespace {

// Keeps the shared activation state in step with the window messages and turns them into panel
// events. Where activation raises an event, it is written straight into the panel's EVENT_ID,
// while inactivation goes through postEvent. onActivateApp and onNcActivate share
// APPLICATION_ACTIVE_STATE, and onActivate compares the window's working set with the last one
// recorded to choose how focus returns. For MDI children, onMdiActivate and onChildActivate also
// swap the frame's menu.
constexpr std::int16_t kLastApplicationEvent = 7999;

void drawMainMenuBar(const PanelMessage& m) {
  win::drawMenuBar(m.block(), m.globals().MAIN_HWND);
}

bool hasMenu(const PanelMessage& m, std::uint32_t menu) {
  return win::isMenu(m.block(), static_cast<std::int32_t>(menu));
}

void setMdiMenu(const PanelMessage& m, std::uint32_t menu, std::uint32_t windowMenu) {
  sendTo(m.globals().MDI_CLIENT_HWND, WM_MDISETMENU, static_cast<std::int32_t>(menu),
         static_cast<std::int32_t>(windowMenu));
}

}  // namespace

MessageAnswer onActivateApp(const PanelMessage& m) {
  RuntimeGlobalData& g = m.globals();
  const std::int32_t window = m.window();
  if (m.wparam == FALSE) {
    // A repeated inactivation leaves LAST_ACTIVE_HWND alone, so it still names the window that saw
    // the first one; the branch below lets that window restore 'A'.
    if (g.APPLICATION_ACTIVE_STATE == 'I') {
      m.trace().line("Inactivating in process:     (hWnd)", TraceValue::hex(window));
    } else {
      g.LAST_ACTIVE_HWND = window;
      g.APPLICATION_ACTIVE_STATE = 'I';
    }
  } else if (g.LAST_ACTIVE_HWND == window || g.LAST_ACTIVE_HWND == 0) {
    g.APPLICATION_ACTIVE_STATE = 'A';
    if (g.MAIN_HWND != 0) {
      // Refreshes the main window's frame, which shows the application active again.
      win::setWindowPos(m.block(), g.MAIN_HWND, HWND_TOP, 0, 0, m.cell().WC_MAX_WIDTH, m.cell().WC_MAX_HEIGHT,
                        SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
  }
  return toDefault();
}

MessageAnswer onNcActivate(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  RuntimeGlobalData& g = m.globals();
  if (m.wparam == FALSE) {
    postEvent(m.trace(), m.c, EventId::kInactivated, EventKind::kInternal);
    return toDefault();
  }
  std::int16_t& event = m.c.p1->EVENT_ID;
  // With a working set above 0, an event from 1 to 7999 already in EVENT_ID survives: 1200 stays,
  // while 0 or 8901 is replaced by the activation event. With working set 0 it is replaced
  // whatever it holds.
  if (cell.WC_WORKING_SET > 0 && event >= 1 && event <= kLastApplicationEvent) {
    m.trace().line("Event preloaded: Multiset (Event)  ", TraceValue::number(event));
  } else {
    event = EventId::kActivated;
  }
  if (cell.WC_WORKING_SET > 0) g.APPLICATION_ACTIVE_STATE = 'A';
  g.ACTIVE_PANEL_HWND = m.window();
  std::memcpy(g.ACTIVATING_PANEL_NAME, cell.WC_PANEL_NAME, sizeof g.ACTIVATING_PANEL_NAME);
  g.ACTIVATING_WORKING_SET = cell.WC_WORKING_SET;
  return toDefault();
}

MessageAnswer onActivate(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  RuntimeGlobalData& g = m.globals();
  const WORD state = LOWORD(m.wparam);
  const std::int16_t option = m.c.p1->DISPLAY_OPTION;
  if ((state == WA_ACTIVE || state == WA_CLICKACTIVE) && cell.WC_WINDOW_KIND == WindowKind::kModelessDialog &&
      cell.WC_REFOCUS_CONTROL != 0 && cell.WC_FOCUS_REQUEST != 'P' &&
      option != DisplayOption::kDisplayAndReturn && option != DisplayOption::kSetPropertySheetMode) {
    m.trace().line("Set active ctrl on Activat(hWnd)   ",
                   TraceValue::hex(static_cast<std::int32_t>(cell.WC_REFOCUS_CONTROL)));
    const std::int32_t control = static_cast<std::int32_t>(cell.WC_REFOCUS_CONTROL);
    // The posted form is handled after this message is finished, the sent form before onActivate
    // returns. TRUE tells WM_NEXTDLGCTL that it gets a control's handle, not a direction.
    if (cell.WC_WORKING_SET == g.LAST_ACTIVATED_SET) {
      postToOwnQueue(m.trace(), m.window(), WM_NEXTDLGCTL, control, TRUE);
    } else {
      sendTo(m.window(), WM_NEXTDLGCTL, control, TRUE);
    }
  }
  // Must follow the comparison above, which would otherwise find the two sets equal every time.
  g.LAST_ACTIVATED_SET = cell.WC_WORKING_SET;
  return toDefault();
}

MessageAnswer onMdiActivate(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  const std::int32_t window = m.window();
  // WM_MDIACTIVATE reaches both children: lParam names the one gaining activation, wParam the one
  // losing it.
  if (static_cast<std::int32_t>(m.lparam) == window) {
    if (hasMenu(m, cell.WC_MENU)) setMdiMenu(m, cell.WC_MENU, cell.WC_POPUP_MENU);
    m.c.p1->EVENT_ID = EventId::kActivated;
  } else if (static_cast<std::int32_t>(m.wparam) == window) {
    setMdiMenu(m, static_cast<std::uint32_t>(m.globals().MAIN_MENU), 0);
    m.trace().line("Posting event(1)", TraceValue::number(EventId::kInactivated));
    postEvent(m.trace(), m.c, EventId::kInactivated, EventKind::kInternal);
  }
  // WM_MDISETMENU does not redraw the menu bar by itself.
  drawMainMenuBar(m);
  return toDefault();
}

MessageAnswer onChildActivate(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  if (hasMenu(m, cell.WC_MENU)) {
    setMdiMenu(m, cell.WC_MENU, cell.WC_POPUP_MENU);
    drawMainMenuBar(m);
  }
  return toDefault();
}

// Puts the activation event in EVENT_ID and posts the inactivation as well, then answers 0 with no
// default processing.
MessageAnswer onForcePost(const PanelMessage& m) {
  m.c.p1->EVENT_ID = EventId::kActivated;
  postEvent(m.trace(), m.c, EventId::kInactivated, EventKind::kInternal);
  return {0, false};
}

}  // namespace qv
