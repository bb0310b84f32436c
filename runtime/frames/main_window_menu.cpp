// The main window's menu bar from its panel's menu table. The items are built by the menu code
// that builds every panel window's menus; a main window over an MDI client adds "&Window".
#include "runtime/frames/main_window_menu.h"

#include <windows.h>

#include "runtime/entries.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/records/menu_commands.h"

namespace qv {
namespace {

void appendWindowPopup(ProgramTrace& trace, WindowCell& cell) {
  const DebugBlock& b = trace.block();
  std::int32_t popup = 0, result = 0;
  QX_CREATEMENU(&b, &popup);
  const std::int32_t noFlags = 0, popupFlags = MF_POPUP;
  for (const WindowMenuItem& item : kWindowMenu) {
    const std::int32_t command = menuCommandOf(item.event);
    QX_APPENDMENU(&b, &popup, &noFlags, &command, item.text, &result);
  }
  const std::int32_t bar = static_cast<std::int32_t>(cell.WC_MENU);
  QX_APPENDMENU(&b, &bar, &popupFlags, &popup, "&Window", &result);
  cell.WC_POPUP_MENU = static_cast<std::uint32_t>(popup);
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
