// The menus of a panel window: the menu bar built from the menu elements, the accelerator lookup
// of its keys, menu and toolbar commands, and the default context menu.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include "common/fixed_text.h"
#include "runtime/entries/internal/win.h"
#include "runtime/panel/bars/panel_bars.h"
#include "runtime/panel/menus/menu_commands.h"
#include "runtime/panel/menus/menu_elements.h"
#include "runtime/panel/menus/panel_focus.h"
#include "runtime/panel/panel_hooks.h"
#include "runtime/records/menu_commands.h"
#include "runtime/records/panel_definition.h"

namespace qv {
namespace {

// Builds a panel's menu bar and turns accelerator keys, menu and toolbar commands and context menu
// choices into posted events. buildMenus leaves its results in the window cell, the handle in
// WC_MENU and the accelerator mark in WC_ACCELERATORS_ON. For a key or a command the focused
// control is first told to move its text into panel-4, and only then is the event posted; that
// order must stay. The default context menu is built for one display and destroyed afterwards.
constexpr std::int32_t kDefaultMenuFlags =
    TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_NONOTIFY | TPM_RETURNCMD;

// Sets the caller's field to 0 as well, so that a repeated call does not destroy the same handle
// twice. Destroying a menu also destroys the submenus attached to it.
void destroyMenu(const DebugBlock& b, std::uint32_t& menu) {
  if (menu == 0) return;
  win::destroyMenu(b, static_cast<std::int32_t>(menu));
  menu = 0;
}

bool anyAccelerator(const MenuSource& s) {
  for (int n = 1; n <= s.count(); ++n) {
    if (s.element(n)->P2_ME_ACCELERATOR > 0) return true;
  }
  return false;
}

// A base panel without a menu bar keeps the main window's bar from growing and shrinking.
std::int32_t placeholderMenu(const DebugBlock& b, std::int32_t toolbar) {
  const std::int32_t bar = newMenu(b, false, toolbar), popup = newMenu(b, true, 0);
  // The single entry is greyed so that it cannot be opened. Once appended, the popup belongs to
  // the bar and goes when the bar is destroyed.
  win::appendMenu(b, bar, MF_POPUP | MF_GRAYED, popup, ".");
  return bar;
}

POINT contextPosition(const DebugBlock& b, std::int32_t window, LPARAM lparam) {
  // The coordinates are signed, since a screen to the left of or above the main one has negative
  // ones: 0xFFF6 must be read as -10, not 65526.
  POINT p{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  // Both values are -1 when the menu was called from the keyboard. It then opens at the middle of
  // the window: edges at 100 and 500 give 300.
  if (p.x != -1 || p.y != -1) return p;
  RECT r{};
  win::getWindowRect(b, window, &r);
  return POINT{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
}

MessageAnswer defaultContextMenu(ProgramTrace& trace, WindowContext& c, LPARAM lparam) {
  const DebugBlock& b = trace.block();
  trace.line("Panel default context menu:");
  const MenuSource source = menuSource(c);
  std::int32_t root = newMenu(b, true, 0);
  if (root == 0) return {0, true};
  ItemBuild rules;
  rules.kind = '1';
  rules.popupSubmenus = true;
  const int taken = buildMenuItems(trace, source, root, rules);
  // Without an element of kind '1' there is nothing to show, and the empty menu is released before
  // leaving.
  if (taken == 0) {
    win::destroyMenu(b, root);
    return {0, true};
  }
  const POINT at = contextPosition(b, c.item(), lparam);
  // With TPM_RETURNCMD the choice comes back as the result instead of as a WM_COMMAND, so the
  // event is posted here and does not pass through menuCommandFrom. A result of 0 means that
  // nothing was chosen.
  const std::int32_t command = win::trackPopupMenuEx(b, root, kDefaultMenuFlags, at.x, at.y, c.item(), nullptr);
  if (command != 0) {
    // Takes off the base that the build added: the command kMenuCommandBase + 15 gives event 15.
    const auto event = static_cast<std::int16_t>(command % kMenuCommandBase);
    trace.line("Posting event(15)", TraceValue::number(event));
    postEvent(trace, c, event, EventKind::kInternal);
  }
  // This menu is attached to no window, so Windows does not free it; it has to be destroyed here
  // whether or not something was chosen.
  win::destroyMenu(b, root);
  return answerZero(c);
}

}  // namespace

void buildMenus(ProgramTrace& trace, WindowContext& c) {
  if (!c.usable() || c.image == nullptr) return;
  const DebugBlock& b = trace.block();
  WindowCell& cell = *c.cell;
  const MenuSource source = menuSource(c);
  if (!source.image.valid()) return;
  trace.line("Panel menu update:         (Items)", TraceValue::number(source.count()));
  // The old menu goes and the accelerator mark is cleared before the returns below, so a panel
  // that gets no new bar does not keep stale values from an earlier build.
  destroyMenu(b, cell.WC_MENU);
  cell.WC_ACCELERATORS_ON = '\0';
  // Elements of every kind count here, so an accelerator on a context menu item is enough to
  // switch the lookup on.
  if (anyAccelerator(source)) {
    cell.WC_ACCELERATORS_ON = 'A';
    trace.line("Setting Accelerators ON");
  }
  const std::int32_t toolbar = c.globals != nullptr ? c.globals->MAIN_TOOLBAR_HWND : 0;
  // Without main menu elements only a base panel gets a bar, the placeholder; for other panel
  // types WC_MENU stays 0.
  if (source.image.header().P2_FIRST_MAIN_MENU_CELL == 0) {
    if (cell.WC_PANEL_TYPE == PanelType::kBase)
      cell.WC_MENU = static_cast<std::uint32_t>(placeholderMenu(b, toolbar));
    return;
  }
  trace.line("Creating SUB menu");
  const std::int32_t root = newMenu(b, false, toolbar);
  cell.WC_MENU = static_cast<std::uint32_t>(root);
  if (root == 0) return;
  ItemBuild rules;
  rules.kind = '0';
  rules.avoidHandle = toolbar;
  buildMenuItems(trace, source, root, rules);
}

MessageAnswer lookUpAccelerator(ProgramTrace& trace, WindowContext& c, std::uint32_t key, bool alt) {
  if (!c.usable()) return {0, true};
  const DebugBlock& b = trace.block();
  const MenuSource source = menuSource(c);
  // The search covers the whole element table, whatever the kind, and not only the items in the
  // menu bar.
  const int n = matchAccelerator(trace, source, key, heldModifiers(b, alt));
  if (n == 0) return {0, true};
  const FocusedControl focus = focusedPanelControl(b);
  trace.line("Found menu event     (hDlg/CtrlID)", TraceValue::hex(focus.panel),
             TraceValue::number(focus.identifier));
  // The control is told only if it lies in this very window; menuCommandFrom tells the focused
  // control of whichever panel has the focus.
  if (focus.panel == c.item() && focus.control != 0)
    notifyPanel(b, focus.panel, focus.control, focus.identifier, SubclassNotice::kGetText);
  // Read after the notice above, not before it: a nonzero WC_ERROR_CONTROL at this point holds the
  // event back, while the key still gets the zero answer.
  if (c.cell->WC_ERROR_CONTROL == 0) {
    c.cell->WC_FOCUS_ORIGIN = 'P';
    const std::int16_t event = source.element(n)->P2_ME_ID;
    trace.line("Posting event(5)", TraceValue::number(event));
    trace.line("Focus change via program   (Accel)", TraceValue::number(event));
    postEvent(trace, c, event, EventKind::kAccelerator);
  }
  return answerZero(c);
}

MessageAnswer menuCommandFrom(ProgramTrace& trace, WindowContext& c, std::int32_t identifier, LPARAM source) {
  if (!c.usable()) return {0, true};
  const DebugBlock& b = trace.block();
  const auto from = static_cast<std::int32_t>(source);
  // The test against 0 comes first because a menu command has no source window: in a panel whose
  // WC_TOOLBAR_HWND is 0, it would otherwise equal that field and be reported as a toolbar event.
  const bool toolbar = from != 0 && (from == static_cast<std::int32_t>(c.cell->WC_TOOLBAR_HWND) ||
                                     (c.globals != nullptr && from == c.globals->MAIN_TOOLBAR_HWND));
  c.cell->WC_FOCUS_ORIGIN = 'P';
  const auto event =
      static_cast<std::int16_t>(eventOfCommand(identifier));
  const FocusedControl focus = focusedPanelControl(b);
  if (focus.control != 0)
    notifyPanel(b, focus.panel, focus.control, focus.identifier, SubclassNotice::kGetText);
  bars::clearMessageCellsForCommand(trace, c);
  postEvent(trace, c, event, toolbar ? EventKind::kToolbar : EventKind::kMenu);
  return answerZero(c);
}

// The source of 0 makes this a menu event in every case.
MessageAnswer menuCommand(ProgramTrace& trace, WindowContext& c, std::int32_t identifier) {
  return menuCommandFrom(trace, c, identifier, 0);
}

MessageAnswer contextMenu(ProgramTrace& trace, WindowContext& c, WPARAM wparam, LPARAM lparam) {
  if (!c.usable()) return {0, true};
  const DebugBlock& b = trace.block();
  const auto target = static_cast<std::int32_t>(wparam);
  // A click on the panel itself, or a message naming no window, goes straight to the default
  // context menu.
  if (target != 0 && target != c.item()) {
    const std::int32_t identifier = win::getDlgCtrlId(b, target);
    const DefinitionView image = DefinitionView::ofImage(c.image);
    const ControlOffsetEntry* entry =
        image.control(entryOfIdentifier(identifier, image.valid() ? image.header().P2_CONTROL_COUNT : 0));
    // A control with a menu element of its own does not get the panel's default menu. A tree view
    // is sent the message to deal with; for other control types nothing is shown here. Controls
    // without such an element fall through to the default menu.
    if (entry != nullptr && entry->P2_C_MENU_ELEMENT != 0) {
      if (entry->P2_C_CONTROL_TYPE != ControlType::kTreeView) return {0, true};
      trace.line("Forward context menu to control", TraceValue::hex(target));
      win::sendMessageByContent(b, target, WM_CONTEXTMENU, target, lparam);
      return answerZero(c);
    }
  }
  return defaultContextMenu(trace, c, lparam);
}

}  // namespace qv
