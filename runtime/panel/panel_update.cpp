// The panel window while it is open: the application shows the panel again (panel update), the
// menu is rebuilt, the window is moved or sized.
#include <windows.h>

#include <string>

#include "runtime/entries/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/panel_window_parts.h"
#include "runtime/records/string_request.h"

namespace qv {
namespace {

void rebuildMenus(const PanelMessage& m) {
  buildMenus(m.trace(), m.c);
  attachMenu(m);
}

// A base panel's title is the main window's; every other panel window carries its own.
void showTitle(const PanelMessage& m) {
  const std::string title = panelString(m.trace(), m.c, StringKind::kTitle, 1);
  const std::int32_t window = m.cell().WC_PANEL_TYPE == PanelType::kBase ? m.globals().MAIN_HWND : m.window();
  win::setWindowText(m.block(), window, title.c_str());
}

}  // namespace

MessageAnswer onGetMinMaxInfo(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  const RuntimeGlobalData& g = m.globals();
  const std::int32_t window = m.window();
  RECT client{};
  win::getClientRect(m.block(), window, &client);
  cell.WC_CLIENT_WIDTH = client.right;
  cell.WC_CLIENT_HEIGHT = client.bottom;
  // Until the window's set-up has computed its largest size, Windows' own limits hold.
  if (cell.WC_MAX_WIDTH <= 0 || cell.WC_MAX_HEIGHT <= 0) return handledByKind(m.c);
  auto& info = *reinterpret_cast<MINMAXINFO*>(m.lparam);
  info.ptMaxSize = POINT{cell.WC_MAX_WIDTH, cell.WC_MAX_HEIGHT};
  info.ptMaxTrackSize = info.ptMaxSize;
  if (cell.WC_CLIENT_WIDTH < cell.WC_MAX_CLIENT_WIDTH) info.ptMaxTrackSize.y += g.HSCROLL_HEIGHT;
  if (cell.WC_CLIENT_HEIGHT < cell.WC_MAX_CLIENT_HEIGHT) info.ptMaxTrackSize.x += g.VSCROLL_WIDTH;
  return handledByKind(m.c);
}

MessageAnswer onMove(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  if (cell.WC_PANEL_TYPE != PanelType::kPopup) return toDefault();
  const std::int32_t window = m.window();
  RECT r{};
  win::getWindowRect(m.block(), window, &r);
  m.c.p1->X_POSITION = cell.WC_LAST_X = r.left;
  m.c.p1->Y_POSITION = cell.WC_LAST_Y = r.top;
  return toDefault();
}

MessageAnswer onPanelUpdate(const PanelMessage& m) {
  WindowCell& cell = m.cell();
  RuntimeGlobalData& g = m.globals();
  Panel1Fixed& p1 = *m.c.p1;
  const std::int32_t window = m.window();
  if (cell.WC_PANEL_TYPE == PanelType::kPopup &&
      (p1.X_POSITION != cell.WC_LAST_X || p1.Y_POSITION != cell.WC_LAST_Y)) {
    RECT r{};
    win::getWindowRect(m.block(), window, &r);
    win::moveWindow(m.block(), window, p1.X_POSITION, p1.Y_POSITION, r.right - r.left, r.bottom - r.top, TRUE);
  }
  if (g.LANGUAGE_INDEX != cell.WC_LANGUAGE_SHOWN && g.LANGUAGE_INDEX <= m.header().P2_LANGUAGE_COUNT) {
    showTitle(m);
    bars::updateMessage(m.trace(), m.c);
    rebuildMenus(m);
    updateFields(m.trace(), m.c);
    cell.WC_LANGUAGE_SHOWN = g.LANGUAGE_INDEX;
  } else {
    updateFields(m.trace(), m.c);
    bars::updateMessage(m.trace(), m.c);
  }
  if (cell.WC_PENDING_CLOSE != 0) {
    const auto event = static_cast<std::int16_t>(cell.WC_PENDING_CLOSE);
    m.trace().line("Posting event(D)", TraceValue::text(std::string_view(cell.WC_PANEL_NAME, 8)),
                   TraceValue::number(event));
    // A close the slot could not take now stays pending for the next update.
    const bool room = g.PENDING_EVENT.MESSAGE == 0;
    postEvent(m.trace(), m.c, event, EventKind::kSystem);
    if (room) cell.WC_PENDING_CLOSE = 0;
  }
  return handledByKind(m.c);
}

MessageAnswer onMenuUpdate(const PanelMessage& m) {
  rebuildMenus(m);
  return {0, false};
}

}  // namespace qv
