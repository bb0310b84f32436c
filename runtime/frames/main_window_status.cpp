// The main window's status bar: created with the window, kept along the bottom of its client area
// and shared with every panel window that writes into the main bar.
#include <windows.h>
// The common controls need the definitions of windows.h first.
#include <commctrl.h>

#include "runtime/entries.h"
#include "runtime/entries/win_ui.h"
#include "runtime/frames/main_window.h"
#include "runtime/panel/bars/panel_bars.h"

namespace qv::main_window {
namespace {

constexpr std::int32_t kStatusBarId = 1;

}  // namespace

void createStatusBar(WindowContext& c) {
  ProgramTrace& t = trace();
  const DebugBlock& b = t.block();
  WindowCell& cell = *c.cell;
  RuntimeGlobalData& g = *c.globals;
  t.line("Create the status bar              ");
  const std::int32_t bar = win::item(
      win::createWindowEx(b, 0, STATUSCLASSNAMEA, "", WS_CHILD | WS_BORDER | WS_VISIBLE | SBARS_SIZEGRIP, 0,
                          0, 0, 0, c.item(), kStatusBarId, g.INSTANCE_HANDLE, nullptr));
  cell.WC_STATUSBAR_HWND = static_cast<std::uint32_t>(bar);
  cell.WC_STATUSBAR_OWNER = 'D';
  g.MAIN_STATUSBAR_HWND = bar;
  RECT r{};
  if (bar != 0) win::getWindowRect(b, bar, &r);
  g.STATUSBAR_HEIGHT = r.bottom - r.top;
  showPanelMessage(c);
}

void positionStatusBar(WindowContext& c, std::int32_t clientWidth, std::int32_t clientHeight) {
  const std::int32_t bar = static_cast<std::int32_t>(c.cell->WC_STATUSBAR_HWND);
  if (bar == 0) return;
  const std::int32_t height = c.globals->STATUSBAR_HEIGHT;
  win::moveWindow(trace().block(), bar, 0, clientHeight - height, clientWidth, height, TRUE);
}

void showPanelMessage(WindowContext& c) {
  bars::updateMessage(trace(), c, bars::MessageOwner::MainWindow);
}

void clearStatusMessages(WindowContext& c) {
  bars::clearMessageCells(trace(), c);
}

}  // namespace qv::main_window
