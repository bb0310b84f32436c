// The design window's toolbar, status bar, menu bar and context menu.
#include "editor/design/window/design_bars.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "runtime/entries/definition.h"
#include "runtime/entries/win.h"
#include "runtime/records/accelerator_keys.h"
#include "runtime/records/definition_view.h"
#include "runtime/records/string_request.h"

namespace qv::design {
namespace {

// Fills the frame's toolbar, status bar and menu bar for the design window in the context, and
// runs that window's context menu. Menu bar and context menu come from one element list:
// walkElements picks the elements of the wanted type and MenuStack nests their popups.
// buildMenuBar leaves the new handles in WC_MENU and WC_POPUP_MENU, which updateMenus and
// activateMenus then put on the main window. updateMenus also owns the menu bar that was replaced,
// and destroys it only when the new one is in place.
constexpr ToolbarEntry kToolbar[] = {
    {6, 8201, "Create a new panel"},
    {7, 8202, "Open panel copybook"},
    {8, 8204, "Save panel copybook"},
    {-1, 0, {}},
    {14, 8206, "Print panel image"},
    {-1, 0, {}},
    {15, 21, "Create a radiobutton control"},
    {16, 22, "Create a checkbox control"},
    {17, 23, "Create an edit control"},
    {18, 24, "Create a muliline edit control"},
    {19, 25, "Create a listbox control"},
    {20, 26, "Create a combobox control"},
    {25, 29, "Create a treeview control"},
    {26, 30, "Create a listview control"},
    {36, 384, "Create a selector field (data is loaded to it like an edit control but it acts like a pushbutton)"},
    {-1, 0, {}},
    {21, 27, "Create a static text control"},
    {23, 405, "Create an image control"},
    {35, 40, "Create a groupbox"},
    {-1, 0, {}},
    {22, 28, "Create a pushbutton control"},
    {-1, 0, {}},
    {27, 8350, "Nudge the marked control(s) left"},
    {28, 8351, "Nudge the marked control(s) right"},
    {29, 8352, "Nudge the marked control(s) up"},
    {30, 8353, "Nudge the marked control(s) down"},
    {-1, 0, {}},
    {31, 8354, "Make the marked control(s) narrower"},
    {32, 8355, "Make the marked control(s) wider"},
    {33, 8356, "Make the marked control(s) shorter"},
    {34, 8357, "Make the marked control(s) taller"},
    {-1, 0, {}},
    {24, 31, "Delete the marked control(s)"},
};

// The right edges of the status bar's nine parts, in pixels.
constexpr std::array<int, 9> kStatusParts = {90, 220, 320, 540, 650, 720, 760, 800, 930};
// Counted from 0, so this is the sixth part, from pixel 650 to pixel 720.
constexpr int kSnapPart = 5;

struct WindowMenuItem {
  int command;
  const char* text;
};
constexpr WindowMenuItem kWindowMenu[] = {
    {8281, "&Cascade"}, {8282, "Tile &Horizontally"}, {8283, "Tile &Vertically"}, {8284, "Arrange &Icons"}};

// The bottom menu takes one entry, which leaves room for eight popups nested in one another.
constexpr int kStackDepth = 9;
// On an element this flag asks for a separator after the item. It must be taken off before the
// item itself is appended, or Windows would draw the item as a line without text.
constexpr std::uint32_t kSeparatorFlag = MF_SEPARATOR;

// The stack of open popup menus while the elements are walked: the bottom is the menu bar or the
// context menu itself.
class MenuStack {
 public:
  // The bottom menu has no element and is never appended to anything, as closeTo stops at depth 1.
  MenuStack(DesignContext& c, HMENU bottom) : c_(c) { push(bottom, 0, 0); }
  int depth() const { return depth_; }
  HMENU current() const { return entries_[depth_ - 1].menu; }
  // A pushed popup is not yet part of its parent; closeTo attaches it. Until then the stack is the
  // only holder of the handle.
  void push(HMENU menu, int element, std::uint32_t flags) {
    if (depth_ == kStackDepth) {
      // Deeper than the stack holds: its items go to the deepest open menu.
      c_.trace().line("Submenu stack full (Element)", TraceValue::number(element));
      // A popup that finds no entry would never be attached, so no parent menu would destroy it
      // later.
      win::destroyMenu(c_.block(), menu);
      return;
    }
    entries_[depth_++] = {menu, element, flags};
  }
  // Pops popups until the depth is the level, but keeps the bottom menu even for level 0. Each
  // popped popup is appended to the menu then on top, so it joins its parent after its own items
  // are in. From depth 3 to level 1, the inner popup goes into the outer one first, then the outer
  // one into the bottom menu.
  void closeTo(int level, const std::function<std::string(int)>& text) {
    while (depth_ > std::max(level, 1)) {
      const Entry e = entries_[--depth_];
      appendItem(c_, current(), (e.flags & ~kSeparatorFlag) | MF_POPUP, itemOf(e.menu), text(e.element));
    }
  }

 private:
  struct Entry {
    HMENU menu;
    int element;
    std::uint32_t flags;
  };
  DesignContext& c_;
  std::array<Entry, kStackDepth> entries_{};
  int depth_ = 0;
};

// Element numbers count from 1 here, as they do in the walk that passes them.
std::string menuText(const DesignContext& c, int element) {
  StringRequest key{0, 2, static_cast<std::int16_t>(element)};
  std::array<char, 4096> buffer{};
  QV_GETSTRING(&key, buffer.data(), c.p1, c.image);
  std::string text(buffer.data(), strnlen(buffer.data(), buffer.size()));
  // Five spaces in a row end the text: "Open     Ctrl+O" becomes "Open", and walkElements adds the
  // key text itself. A text that starts with five spaces becomes empty, and its item is left out.
  const std::size_t gap = text.find("     ");
  if (gap != std::string::npos) text.resize(gap);
  if (text.size() > 255) text.resize(255);
  return text;
}

// An element's level is the stack depth it belongs to: level 1 goes into the bottom menu, level 2
// into a popup opened at level 1. The list must therefore hold a popup's items straight after it.
// Popups still open at the end stay on the stack, so the caller has to finish with closeTo(1).
void walkElements(DesignContext& c, char wanted, MenuStack& stack) {
  const DefinitionView view = DefinitionView::ofImage(c.image);
  c.cell->WC_ACCELERATORS_ON = '\0';
  const auto elements = view.menuElements();
  const auto text = [&](int element) { return menuText(c, element); };
  const auto* panel1 = reinterpret_cast<const unsigned char*>(c.p1);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const MenuElement& e = elements[i];
    const int number = static_cast<int>(i) + 1;
    // Tested before the type filter, so a key on any element turns the flag on, whichever of the
    // two menus is being built.
    if (e.P2_ME_ACCELERATOR > 0) c.cell->WC_ACCELERATORS_ON = 'A';
    if (e.P2_ME_TYPE != wanted) continue;
    const int level = e.P2_ME_LEVEL & 0x0F;
    if (stack.depth() > level) stack.closeTo(level, text);
    std::uint32_t flags = e.P2_ME_FLAGS;
    // The pointer is an offset into panel-1 that counts from 1; 0 means no switches. Two bytes
    // stand there: 'Y' in the first greys the item, 'Y' in the second checks it.
    if (e.P2_ME_SWITCH_PNTR > 0) {
      const unsigned char* at = panel1 + e.P2_ME_SWITCH_PNTR - 1;
      if (at[0] == 'Y') flags |= MF_GRAYED;
      if (at[1] == 'Y') flags |= MF_CHECKED;
    }
    // An element without an id opens a popup. Its number and flags wait on the stack, as its text
    // is needed only when it is closed.
    if (e.P2_ME_ID == 0) {
      stack.push(win::createPopupMenu(c.block()), number, flags);
      continue;
    }
    std::string item = text(number);
    // An item without text (an empty recent-file slot) is left out with its separator, as the
    // runtime's menus leave it out: appended, it would be a blank row of the menu.
    if (item.find_first_not_of(' ') == std::string::npos) continue;
    // Windows sets the text after a tab in a column of its own, where menus show their keys.
    if (e.P2_ME_ACCELERATOR > 0) {
      const std::string key = acceleratorText(e.P2_ME_ACCELERATOR, ModifierOrder::ShiftCtrlAlt);
      if (!key.empty()) item += "\t" + key;
    }
    appendItem(c, stack.current(), flags & ~kSeparatorFlag, e.P2_ME_ID, item);
    if ((flags & kSeparatorFlag) != 0) appendItem(c, stack.current(), MF_SEPARATOR, 0, {});
  }
}

bool isSheetPage(const DesignContext& c) { return c.cell->WC_WINDOW_KIND == DesignKind::kSheetPage; }

HWND mainWindow(const DesignContext& c) { return addressed<HWND__>(c.g->MAIN_HWND); }

}  // namespace

// Every item appended is traced with its text, id (a popup's menu), flags and menu.
void appendItem(DesignContext& c, HMENU menu, std::uint32_t flags, std::int32_t id, const std::string& text,
                ProgramTrace* by) {
  // A separator is appended without text, though the trace line still gets the text passed in.
  win::appendMenu(c.block(), menu, flags, id, (flags & MF_SEPARATOR) != 0 ? nullptr : text.c_str());
  (by != nullptr ? *by : c.trace()).line("Menu item (Text/Id/Flags/hMenu)   ", TraceValue::text(text), TraceValue::hex(id),
                 TraceValue::hex(static_cast<std::int32_t>(flags)), TraceValue::hex(itemOf(menu)));
}

// Elements of the menu bar and of the context menu are both searched, as the type is not tested.
int menuKeyEvent(DesignContext& c, int key) {
  const DebugBlock& b = c.block();
  // The high bit says that the key is down at this moment.
  const auto down = [&](int k) { return (win::getAsyncKeyState(b, k) & 0x8000) != 0; };
  const std::uint8_t held = KeyModifier::kNone | (down(VK_CONTROL) ? KeyModifier::kCtrl : 0) |
                            (down(VK_SHIFT) ? KeyModifier::kShift : 0) | (down(VK_MENU) ? KeyModifier::kAlt : 0);
  const auto* panel1 = reinterpret_cast<const unsigned char*>(c.p1);
  for (const MenuElement& e : DefinitionView::ofImage(c.image).menuElements()) {
    const AcceleratorKey* k = e.P2_ME_ACCELERATOR > 0 ? acceleratorKey(e.P2_ME_ACCELERATOR) : nullptr;
    // The modifiers must match exactly: with Ctrl and Shift held, an element whose key is Ctrl+S
    // is not found by S. Popups have no event and are passed over.
    if (k == nullptr || e.P2_ME_ID == 0 || k->VIRTUAL_KEY != static_cast<std::uint32_t>(key) || k->MODIFIERS != held)
      continue;
    // A greyed match ends the search, so a later element with the same key is not tried.
    if (e.P2_ME_SWITCH_PNTR > 0 && panel1[e.P2_ME_SWITCH_PNTR - 1] == 'Y') return 0;
    return e.P2_ME_ID;
  }
  return 0;
}

std::span<const ToolbarEntry> toolbarEntries() { return kToolbar; }

std::string_view tooltipOf(int command) {
  for (const ToolbarEntry& e : kToolbar)
    if (e.image >= 0 && e.command == command) return e.tooltip;
  return {};
}

// The toolbar belongs to the frame and is shared, so its buttons are made anew and its
// notifications are turned to this window.
void setUpToolbar(DesignContext& c) {
  const std::int32_t toolbar = c.g->MAIN_TOOLBAR_HWND;
  if (toolbar == 0) return;
  const DebugBlock& b = c.block();
  win::sendMessageByContent(b, toolbar, TB_SETPARENT, itemOf(c.window), 0);
  // Deletes the first button until the toolbar reports failure, which means it is empty; the limit
  // of 200 keeps the loop finite.
  for (int i = 0; i < 200 && win::sendMessageByContent(b, toolbar, TB_DELETEBUTTON, 0, 0) != 0; ++i) {
  }
  for (const ToolbarEntry& e : kToolbar) {
    TBBUTTON button{};
    // For a separator this member is its width, and 0 leaves that to the toolbar.
    button.iBitmap = e.image < 0 ? 0 : e.image;
    button.idCommand = e.command;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = e.image < 0 ? BTNS_SEP : BTNS_BUTTON;
    win::sendMessage(b, toolbar, TB_ADDBUTTONSA, 1, &button);
  }
}

void setUpStatusBar(DesignContext& c) {
  if (c.g->MAIN_STATUSBAR_HWND == 0) return;
  std::array<int, kStatusParts.size()> parts = kStatusParts;
  win::sendMessage(c.block(), c.g->MAIN_STATUSBAR_HWND, SB_SETPARTS, static_cast<std::int32_t>(parts.size()), parts.data());
}

// Reads the design state, so c.ds must be loaded, also for updateMenus. Only the horizontal step
// counts: 0 is off, 4 is fine, 8 is coarse.
void showSnapState(DesignContext& c) {
  if (c.g->MAIN_STATUSBAR_HWND == 0) return;
  const std::int32_t snap = c.ds->DS_SNAP_X;
  const char* text = snap <= 0 ? "Snap Off" : snap < 8 ? "Snap Fine" : "Snap Coarse";
  win::sendMessage(c.block(), c.g->MAIN_STATUSBAR_HWND, SB_SETTEXTA, kSnapPart, const_cast<char*>(text));
}

std::uint32_t buildMenuBar(DesignContext& c) {
  const DefinitionView view = DefinitionView::ofImage(c.image);
  if (!view.valid()) return 0;
  c.trace().line("Panel menu update:         (Items) ", TraceValue::number(view.header().P2_MENU_ITEM_COUNT));
  // With no elements WC_MENU stays as it is, and the 0 returned tells the caller that nothing was
  // replaced.
  if (view.menuElements().empty()) return 0;
  const DebugBlock& b = c.block();
  const std::uint32_t old = c.cell->WC_MENU;
  // Elements exist but none for a menu bar: WC_MENU is emptied and the former handle goes to the
  // caller.
  if (view.header().P2_FIRST_MAIN_MENU_CELL == 0) {
    c.cell->WC_MENU = 0;
    return old;
  }
  c.trace().line("Creating SUB menu");
  const HMENU bar = win::createMenu(b);
  c.cell->WC_MENU = static_cast<std::uint32_t>(itemOf(bar));
  c.trace().line("Menu bar                   (hMenu)", TraceValue::hex(itemOf(bar)));
  MenuStack stack(c, bar);
  walkElements(c, '0', stack);
  stack.closeTo(1, [&](int element) { return menuText(c, element); });
  c.cell->WC_POPUP_MENU = 0;
  // "&Window" serves the MDI client's child windows, so a sheet page or a frame without a client
  // ends here.
  if (isSheetPage(c) || c.g->MDI_CLIENT_HWND == 0) return old;
  const HMENU window = win::createPopupMenu(b);
  for (const WindowMenuItem& m : kWindowMenu) appendItem(c, window, MF_STRING, m.command, m.text);
  appendItem(c, bar, MF_POPUP, itemOf(window), "&Window");
  // Kept for WM_MDISETMENU, which needs to know the popup where the client lists its windows.
  c.cell->WC_POPUP_MENU = static_cast<std::uint32_t>(itemOf(window));
  return old;
}

void activateMenus(DesignContext& c) {
  const DebugBlock& b = c.block();
  c.trace().line("Activate menus   (Menu/WindowMenu)", TraceValue::hex(static_cast<std::int32_t>(c.cell->WC_MENU)),
                 TraceValue::hex(static_cast<std::int32_t>(c.cell->WC_POPUP_MENU)));
  // The handle in the cell may name a menu that is gone by now, so it is checked before use.
  if (c.cell->WC_MENU != 0 && win::isMenu(b, c.cell->WC_MENU)) {
    if (isSheetPage(c)) win::setMenu(b, mainWindow(c), c.cell->WC_MENU);
    else win::sendMessageByContent(b, c.g->MDI_CLIENT_HWND, WM_MDISETMENU, static_cast<std::int32_t>(c.cell->WC_MENU),
                                   static_cast<std::int32_t>(c.cell->WC_POPUP_MENU));
    // Windows does not redraw the bar by itself after WM_MDISETMENU.
    win::drawMenuBar(b, mainWindow(c));
  }
  setUpToolbar(c);
}

void updateMenus(DesignContext& c) {
  const std::uint32_t old = buildMenuBar(c);
  c.trace().line("Menu update         (Old/New Menu)", TraceValue::hex(static_cast<std::int32_t>(old)),
                 TraceValue::hex(static_cast<std::int32_t>(c.cell->WC_MENU)));
  showSnapState(c);
  // The old menu bar goes once the new one has taken its place on the main window.
  const auto discard = [&] {
    // When buildMenuBar replaced nothing it returned 0, and the menu in the cell must live on.
    if (old != 0 && old != c.cell->WC_MENU) win::destroyMenu(c.block(), old);
  };
  if (c.cell->WC_MENU == 0) return discard();
  // The MDI client learns the new menus first, so that it keeps its list of windows in "&Window".
  if (!isSheetPage(c))
    win::sendMessageByContent(c.block(), c.g->MDI_CLIENT_HWND, WM_MDISETMENU, static_cast<std::int32_t>(c.cell->WC_MENU),
                              static_cast<std::int32_t>(c.cell->WC_POPUP_MENU));
  // SetMenu does not destroy the menu it replaces. If the call fails, the old bar may still be on
  // the window, so it is kept.
  const bool shown = win::setMenu(c.block(), mainWindow(c), c.cell->WC_MENU);
  win::drawMenuBar(c.block(), mainWindow(c));
  if (shown) discard();
}

int contextMenu(DesignContext& c, POINT at) {
  const DebugBlock& b = c.block();
  c.trace().line("Panel default context menu:        ");
  const HMENU popup = win::createPopupMenu(b);
  MenuStack stack(c, popup);
  walkElements(c, '1', stack);
  // Attaches the popups still open, so that they are shown and later destroyed along with the
  // context menu.
  stack.closeTo(1, [&](int element) { return menuText(c, element); });
  // With TPM_RETURNCMD the choice comes back as the result, and TPM_NONOTIFY keeps menu messages
  // from the window; the caller has to act on the id.
  const int chosen = win::trackPopupMenuEx(b, popup, TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD, at.x, at.y, c.window,
                                           nullptr);
  win::destroyMenu(b, popup);
  return chosen;
}

}  // namespace qv::design
