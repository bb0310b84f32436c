// The MDI frame's menu bar and status bar.
#include "runtime/frames/frame_bars.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/entries/win_ui.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/menu_commands.h"
#include "runtime/records/panel_definition.h"
#include "runtime/records/string_request.h"

namespace qv {
namespace {

// Turns the menu elements of the panel image into a Windows menu and keeps a status bar along the
// frame's bottom. The menu is built in one pass over the elements with a stack of open menus,
// whose first entry is the bar itself. Handles are written both to the window's cell and to the
// run's globals, so the two must change together. The status bar has to be created before a layout
// does anything, and the height in the globals is measured again each time.
constexpr int kMenuLevels = 9;

const PanelDefinitionHeader& header(const WindowContext& c) {
  return *reinterpret_cast<const PanelDefinitionHeader*>(c.image);
}

// The menu-bar elements of the image, when their table lies inside it.
std::vector<MenuElement> menuElements(const WindowContext& c) {
  const auto elements = DefinitionView::ofImage(c.image).menuElements();
  return {elements.begin(), elements.end()};
}

// MF_GRAYED and MF_CHECKED from the element's two switches in panel-1.
std::uint32_t switchFlags(const WindowContext& c, const MenuElement& e) {
  if (e.P2_ME_SWITCH_PNTR <= 0) return 0;
  // The pointer counts from 1: a value of 5 gives offset 4, and both switches fit only when
  // panel-1 has at least 6 bytes.
  const auto at = static_cast<std::uint32_t>(e.P2_ME_SWITCH_PNTR - 1);
  if (at + 2 > header(c).P1_LENGTH) return 0;
  const char* switches = reinterpret_cast<const char*>(c.p1) + at;
  return (switches[0] == 'Y' ? MF_GRAYED : 0u) | (switches[1] == 'Y' ? MF_CHECKED : 0u);
}

// Passes over a new menu whose handle has the same number as the main toolbar's. A result of 0
// ends the loop, so a failed creation cannot run forever.
std::int32_t newMenu(const WindowContext& c, const DebugBlock& b) {
  std::int32_t menu = win::item(win::createMenu(b));
  while (menu != 0 && menu == c.globals->MAIN_TOOLBAR_HWND) menu = win::item(win::createMenu(b));
  return menu;
}

// A submenu still being filled. Its flags and text wait here until closeTo hangs it into its
// parent.
struct OpenMenu {
  std::int32_t handle = 0;
  std::uint32_t flags = 0;
  std::string text;
};

void append(const DebugBlock& b, std::int32_t menu, std::uint32_t flags, std::int32_t id,
            const std::string& text) {
  win::appendMenu(b, menu, flags, id, text.c_str());
}

// Depth must be at least 1, since each closed menu needs a parent left on the stack. With bar, A
// and B open, depth 1 appends B to A and then A to the bar.
void closeTo(const DebugBlock& b, std::vector<OpenMenu>& open, std::size_t depth) {
  while (open.size() > depth) {
    const OpenMenu sub = open.back();
    open.pop_back();
    // MF_POPUP makes Windows read the id argument as the submenu's handle.
    append(b, open.back().handle, sub.flags | MF_POPUP, sub.handle, sub.text);
  }
}

}  // namespace

void buildFrameMenuBar(ProgramTrace& trace, WindowContext& c) {
  const DebugBlock& b = trace.block();
  WindowCell& cell = *c.cell;
  // The old bar takes its submenus with it, so a rebuild does not pile up menus.
  if (cell.WC_MENU != 0) win::destroyMenu(b, cell.WC_MENU);
  trace.line("Creating SUB menu");
  std::vector<OpenMenu> open{{newMenu(c, b), 0, {}}};
  const std::vector<MenuElement> elements = menuElements(c);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const MenuElement& e = elements[i];
    if (e.P2_ME_TYPE != '0') continue;
    // The low four bits turn a digit character into its number: '2' is 0x32 and gives 2. A level
    // of 0 counts as 1, the bar, and higher ones stop at the limit.
    const std::size_t level =
        std::clamp<std::size_t>(static_cast<std::size_t>(e.P2_ME_LEVEL & 0x0F), 1, kMenuLevels);
    if (level < open.size()) closeTo(b, open, level);
    const std::uint32_t flags = e.P2_ME_FLAGS | switchFlags(c, e);
    // The text is asked for by the element's position in the whole table, counted from 1, so
    // elements skipped above still use up a number.
    const std::string text = panelString(trace, c, StringKind::kMenu, static_cast<std::int16_t>(i + 1));
    // An id of 0 marks the head of a submenu. At the depth limit no further one is opened.
    if (e.P2_ME_ID == 0) {
      if (open.size() < kMenuLevels) open.push_back({newMenu(c, b), flags, text});
      continue;
    }
    if (isBlank(text)) continue;
    const std::int32_t id = menuCommandOf(e.P2_ME_ID);
    // MF_SEPARATOR would turn the item itself into a line, so it is taken off here and the line
    // follows as an entry of its own.
    append(b, open.back().handle, flags & ~static_cast<std::uint32_t>(MF_SEPARATOR), id, text);
    if ((flags & MF_SEPARATOR) != 0) append(b, open.back().handle, MF_SEPARATOR, id, text);
  }
  // Submenus still open after the last element are hung in now; without this they would be missing
  // from the bar.
  closeTo(b, open, 1);
  cell.WC_MENU = static_cast<std::uint32_t>(open.front().handle);
  c.globals->MAIN_MENU = open.front().handle;
}

void createFrameStatusBar(ProgramTrace& trace, WindowContext& c) {
  const DebugBlock& b = trace.block();
  RuntimeGlobalData& g = *c.globals;
  // Position and size are 0 because a status bar sets its own from the parent's client area.
  const std::int32_t bar =
      win::item(win::createWindowEx(b, 0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                                    0, 0, 0, 0, c.item(), 2, g.INSTANCE_HANDLE, nullptr));
  c.cell->WC_STATUSBAR_HWND = static_cast<std::uint32_t>(bar);
  c.cell->WC_STATUSBAR_OWNER = 'D';
  g.MAIN_STATUSBAR_HWND = bar;
  RECT r{};
  // Without a bar the rectangle stays zero and the stored height becomes 0.
  if (bar != 0) win::getWindowRect(b, bar, &r);
  g.STATUSBAR_HEIGHT = r.bottom - r.top;
  showFrameMessage(trace, c);
}

void layOutFrameStatusBar(ProgramTrace& trace, WindowContext& c, WPARAM wparam, LPARAM lparam) {
  const std::uint32_t bar = c.cell->WC_STATUSBAR_HWND;
  if (bar == 0) return;
  // The bar places itself on WM_SIZE, so its height is read only afterwards.
  win::sendMessageByContent(trace.block(), bar, WM_SIZE, wparam, lparam);
  RECT r{};
  win::getWindowRect(trace.block(), bar, &r);
  c.globals->STATUSBAR_HEIGHT = r.bottom - r.top;
}

// The main panel's message as every main window shows it: in the bar's cells, in the standard box
// or in the custom box, whose answer the frame posts to its own queue.
void showFrameMessage(ProgramTrace& trace, WindowContext& c) {
  bars::updateMessage(trace, c, bars::MessageOwner::MdiFrame);
}

}  // namespace qv
