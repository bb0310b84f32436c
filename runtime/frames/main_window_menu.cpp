// The main window's menu bar from its panel's menu table. The items are built by the menu code
// that builds every panel window's menus; a main window over an MDI client adds "&Window".
#include "runtime/frames/main_window_menu.h"

#include <windows.h>

#include "runtime/entries.h"
#include "runtime/panel/panel_hooks.h"

namespace qv {
namespace {

constexpr std::int32_t kCommandBase = 10000;

struct ArrangeItem {
  std::int32_t event;
  const char* text;
};
constexpr ArrangeItem kWindowItems[] = {
    {9027, "&Cascade"},       {9028, "Tile &Horizontally"}, {9029, "Tile &Vertically"},
    {9030, "Arrange &Icons"}, {9031, "Close &All"},
};

void appendWindowPopup(ProgramTrace& trace, WindowCell& cell) {
  const DebugBlock& b = trace.block();
  std::int32_t popup = 0, result = 0;
  QX_CREATEMENU(&b, &popup);
  const std::int32_t noFlags = 0, popupFlags = MF_POPUP;
  for (const ArrangeItem& item : kWindowItems) {
    const std::int32_t command = item.event + kCommandBase;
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
