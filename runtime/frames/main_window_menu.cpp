// The main window's menu bar from its panel's menu table. The items are built by the menu code
// that builds every panel window's menus; a main window over an MDI client adds "&Window".
#include "runtime/frames/main_window_menu.h"

#include <windows.h>

#include "runtime/entries.h"
#include "runtime/entries/win_ui.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/records/menu_commands.h"

namespace qv {
namespace {

void appendWindowPopup(ProgramTrace& trace, WindowCell& cell) {
  const DebugBlock& b = trace.block();
  const HMENU popup = win::createMenu(b);
  for (const WindowMenuItem& item : kWindowMenu)
    win::appendMenu(b, popup, 0, menuCommandOf(item.event), item.text);
  win::appendMenu(b, cell.WC_MENU, MF_POPUP, popup, "&Window");
  cell.WC_POPUP_MENU = static_cast<std::uint32_t>(win::item(popup));
}

}  // namespace

void buildMainMenuBar(ProgramTrace& trace, WindowContext& c) {
  trace.line("Creating Menu");
  buildMenus(trace, c);
  WindowCell& cell = *c.cell;
  if (cell.WC_MENU != 0 && c.globals->MDI_CLIENT_HWND != 0 && cell.WC_WINDOW_KIND != WindowKind::kSheetPage) {
    appendWindowPopup(trace, cell);
  }
}

}  // namespace qv
